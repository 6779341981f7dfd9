#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/boot/launch.h"

namespace doorstep {

class Engine;
class Runner;

// What a bot's play came to, in minutes of play from the new game.
struct BalanceTimeline {
  struct Event {
    double minute = 0;
    int level = 0;  // The prosperity level at the time.
    std::string what;
  };
  int district = 1;
  std::vector<Event> events;
  std::optional<double> first_tenant;
  std::vector<double> zone_opened;  // The second zone first.
  std::vector<double> levels;       // When each prosperity level was reached, the second first.
  std::optional<double> last_level;
  // The longest stretch with nothing bought and nothing claimed, in the first half hour and after.
  double longest_idle_first_half_hour = 0;
  double longest_idle = 0;
  // The mission that waited longest between being given and claimed, and for how long.
  int slowest_mission = 0;
  double slowest_mission_minutes = 0;
  std::vector<int> missions_left;
  double lowest_coins = 0;
  // Coins that the upgrade race paid, and the rooms' rent, over the whole play.
  double race_coins = 0;
  double rent_coins = 0;
  double played = 0;
  // The first step of each tutorial chain followed to its end, in the order played.
  std::vector<int> chains;
  // The house's commissions partied and paid.
  int commissions = 0;
  // The calendar's activities: how often each was played, and what the ledger's reasons paid in the
  // district, coins and diamonds ("coins RoomRent_Get").
  std::map<std::string, int> activities;
  std::map<std::string, double> income;
  // In a career: the minute the next district was bought, after saving for it from the last level.
  std::optional<double> next_bought;

  std::string Print() const;
  std::string PrintActivities() const;
};

// A whole career, from an empty profile to the last district's last level: each district's
// timeline, its minutes counted from its arrival, and when it was arrived in, from the new game.
struct CareerTimeline {
  std::vector<BalanceTimeline> districts;
  std::vector<double> arrived;
  // The whole game to the last district's last level, and the longest stretch of it with nothing
  // bought or claimed, the saving for each next district included.
  std::optional<double> finished;
  double longest_idle = 0;

  // One line a step: minutes of play, district, level, what was done.
  std::string Print() const;
};

// Plays district 1 by taps, as a sensible player would who watches no videos: claims what the
// missions pay, follows each mission's Go and does what it asks, finds tenants for empty rooms,
// builds the cheapest room or shop on offer, opens the next zone, keeps water and power ahead of
// the builds, and spends what is left on the cheapest piece of furniture. Launched at the title
// screen, it starts as a new player does: it agrees to the privacy terms, reads the opening comic
// and does what the tutorial shows.
class BalanceBot {
 public:
  explicit BalanceBot(LaunchOptions options);
  ~BalanceBot();

  // Plays until the district's last prosperity level, this many minutes or `enough`, whichever
  // comes first.
  BalanceTimeline Play(double most_minutes);
  // Plays a new player's whole career, district after district, each bought and travelled to in
  // the game once its last level is reached, for at most this many minutes of play in all.
  CareerTimeline PlayCareer(double most_minutes);

  // 2 for Neon Heights, 3 for Sunset Bay, 4 for Winter Valley: launched into the district before,
  // the bot first finishes it with the developers' tools, buys the next and travels there, as a
  // player who finished the district before would; the timeline's minutes count from the arrival.
  int arrive_in = 0;
  // Prints the timeline as it is played, too.
  bool echo = false;
  // How many of the board's twelve free dice of a server day the player throws.
  int board_rolls_a_day = 4;
  // Asked after each round.
  std::function<bool(const BalanceTimeline&)> enough;
  // If set, a picture of each step of the tutorial goes there, as CHAIN-STEP.png.
  std::filesystem::path guide_shots;

 private:
  // The play (balance_bot.cpp): the launch, a district's rounds, the saving for the next district.
  void Start();
  void Welcome();
  void ArriveFromTheDistrictBefore();
  void ResetDistrictState();
  void BeginDistrict();
  void PlayDistrict(double most_minutes);
  void EndDistrict();
  bool BuyNextDistrict(double most_minutes);

  // The timeline (balance_bot_timeline.cpp).
  double Minute() const;
  void Note(std::string what, bool spent_or_claimed = false);
  void Acted();
  void Look();

  // The taps (balance_bot_taps.cpp).
  bool Reachable(const std::string& target) const;
  bool TryTap(const std::string& target);
  bool TryLook(const std::string& target);
  bool AwaitPanel(const std::string& panel);
  void Lines(const std::string& script);
  bool FollowGuide();
  void BackToDistrict();
  double Coins() const;
  // The tutorial's chains about building, the water and the power, and happy tenants and shops,
  // which a new player waits for. One who has not met the last by this level builds shops all the
  // same.
  static constexpr int kFirstRoomChain = 3001;
  static constexpr int kSupplyChain = 5001;
  static constexpr int kHappyTenantsChain = 4001;
  static constexpr int kLevelShopsWait = 3;
  bool Taught(int chain) const;

  // The missions and the tenants (balance_bot_missions.cpp).
  bool ClaimMissions();
  bool FollowMissions();
  bool FindTenants();
  bool MakeRoomForMission();
  // Signs a tenant of that career, or of any when it is 0, or when `or_any` and the map has none.
  bool Recruit(int career, bool or_any = false);
  int WantedCareer() const;
  // Puts coins by for the cheapest build short, or for the cheapest room short when the mission's
  // own room waits for a level.
  void SaveForMissionBuild(bool room_only = false);
  bool Saving();
  // Builds what was saved for as soon as the coins reach it.
  void BuildOnceSaved();

  // Building and furnishing (balance_bot_building.cpp).
  // Opens the build list from the district; false when the tap was taken by a notice.
  bool OpenBuildList();
  bool BuildCheapest();
  bool OpenNextZone();
  bool RaiseSupplies();
  bool FurnishCheapest();
  bool UpgradeShownPieces(int most);
  bool FurnishForPets();

  // The shops and amenities, the power plant and the depots (balance_bot_venues.cpp).
  bool StaffShownShop();
  bool GrowShownShop();
  bool RunVenues();
  bool RunPlant();
  bool RunDepots();
  bool StockShownDepot(bool short_only);

  // The album (balance_bot_book.cpp): stars, the landmarks they win, and the landmarks' pools.
  bool UseTheBook();
  bool BuyStars();
  bool PlaceWonLandMarks();
  bool CollectLandMarkPools();

  // The house's commissions (balance_bot_house.cpp): the request, the map furnished to the brief,
  // the party and its pay.
  bool TakeCommission();
  bool OnMissionMap() const;
  void SettleOnArrival();
  void FurnishCommission();
  std::optional<std::pair<size_t, int>> ShowInBackpack(const std::function<bool(int)>& wanted);
  bool PlaceFromBackpack(int type);
  bool BuyPiece(int type);

  // The calendar's activities (balance_bot_activities.cpp): the sign-in week, the album's free
  // pack, the board and the entrance's activities, and the ledger of what they paid.
  bool PlayActivities();
  bool SignIn();
  bool OpenFreePack();
  bool RollTheBoard();
  bool VisitEntrance(bool new_day);
  bool Await(const std::string& panel);
  static const std::vector<std::string_view>& ActivityReasons();
  static std::map<std::string, double> Ledger();

  LaunchOptions options_;
  std::unique_ptr<Engine> engine_;
  std::ostringstream printed_;
  std::unique_ptr<Runner> runner_;
  BalanceTimeline timeline_;
  bool new_player_ = false;
  double start_ = 0;
  double last_action_ = 0;
  int tenants_ = 0;
  int level_ = 0;
  int zone_ = 0;
  // Current missions and when they came.
  std::vector<std::pair<int, double>> given_;
  // The careers signed for the missions that asked for them.
  std::set<int> mission_careers_;
  // The rooms whose tenant was kept for a shop's guest mission, with the tenant's career, as noted.
  std::set<std::pair<int, int>> spared_;
  std::set<std::string> out_of_reach_;
  double supply_wanted_ = 0;  // Spare water and power that the next zone asks for.
  // The cheapest build on offer that the coins did not reach, at the last look at the build list,
  // and the cheapest room among them.
  std::optional<double> cheapest_short_;
  std::optional<double> cheapest_room_short_;
  // Coins put by for a mission's build, since when, and the last sum given up on.
  double saving_for_ = 0;
  double saving_since_ = 0;
  double gave_up_on_ = 0;
  double gave_up_at_ = 0;
  // What the last build refused for the lack of water or power asked, as noted.
  std::string refused_;
  // What the next zone's card was short of when last refused, as noted.
  std::string zone_short_of_;
  // When the power plant was last looked after.
  std::optional<double> plant_seen_;
  // The rooms whose pets the pet shop had nothing for, and at which level it was looked at.
  std::map<int, int> pets_unserved_;
  // When the delivery depots were last looked after.
  std::optional<double> depots_seen_;
  // When the album was last visited, and the cheapest star it offered then, 0 to look again.
  std::optional<double> book_seen_;
  int cheapest_star_ = 0;
  mutable double last_coins_ = 0;
  // When the house's commissions were last looked at.
  std::optional<double> commission_seen_;
  // When the calendar was last looked at, the server's day then, and the board's rolls that day.
  std::optional<double> activities_seen_;
  int64_t activities_day_ = 0;
  int board_rolls_ = 0;
  std::string offered_;
  // The jigsaw's pieces taken on, by page and place.
  std::set<int> jigsaw_taken_;
  // The ledger at the district's arrival.
  std::map<std::string, double> ledger_at_arrival_;
};

}  // namespace doorstep
