// How the bot plays a district round by round, and the whole career district after district.

#include "bench/balance/balance_bot.h"

#include <fmt/format.h>

#include <algorithm>

#include "bench/balance/balance_bot_reading.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "economy/currency_reasons.h"
#include "events/missions/mission_manager.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/canvas/inspect.h"
#include "platform/canvas/text.h"
#include "platform/scene/engine.h"
#include "platform/storage/prefs.h"
#include "playtest/ledger.h"
#include "playtest/runner.h"
#include "playtest/target.h"
#include "rooms/district_state.h"
#include "save/values/game.h"

namespace doorstep {

using namespace balance;

namespace {

// How long the player looks at the district between rounds of play, in seconds.
constexpr double kPause = 5;

}  // namespace

BalanceBot::BalanceBot(LaunchOptions options) : options_(std::move(options)) {}

BalanceBot::~BalanceBot() {
  runner_.reset();
  engine_.reset();
}

// A new player's first minute: the privacy terms, agreed to, and the opening comic, read page by
// page, since a tap while a page is still coming in does nothing.
void BalanceBot::Welcome() {
  Lines(
      "wait-for PrivacyUI 30\ntap PrivacyUI/AgreeToggle\ntap PrivacyUI/EnterGame\n"
      "wait-for CartoonCanvas/Pages 30");
  for (int taps = 0; taps < 40; ++taps) {
    Lines("wait 1");
    if (!TryTap("CartoonCanvas/Pages")) break;
  }
  Lines("wait-gone CartoonCanvas 5");
}

// The district before finished by the developers' panel (its every zone built, furnished and let,
// which is its last level, with coins to spare), then the next bought from the district panel and
// travelled to, as tests/journeys/boot/travel.play and sunset_bay/travel.play do it.
void BalanceBot::ArriveFromTheDistrictBefore() {
  // The day's first entry shows the building missions' commissions, which wait for the house.
  if (TryTap("BuildingMissionActivityUI/Close")) {
    Note("left the day's commission for the house");
    Lines("wait-gone BuildingMissionActivityUI 2");
  }
  // Every district has three zones.
  const int last_zone_before = 3 * (arrive_in - 1);
  Lines(fmt::format(
      "tap MainUI/TestUI/Debug\nwait-for DebugUI/ZoneId 2\ntap DebugUI/ZoneId\ntype {0}\n"
      "tap DebugUI/OpenZone\ntap PrivacyUI/AgreeToggle\ntap PrivacyUI/EnterGame\n"
      "wait-for MainUI/TopMenu 60\nwait 3\nwait-for MainUI/Districts/RedDot 2\n"
      "tap MainUI/Districts\nwait 1\ntap ChangeSceneUI/NextButton\nwait 1\n"
      "wait-for ChangeSceneUI/CanBuyGo 1\ntap ChangeSceneUI/BuySceneBtn\nwait 0.5\n"
      "expect pref GetMaxSceneIDKey = {1}\ntap ChangeSceneUI/ChangeSceneBtn\n"
      "wait-for LoadingUI/SceneIcon 1\nwait-gone LoadingUI 10\nexpect pref CurrentSceneID = {1}\n"
      "wait-for GuideUI 10",
      last_zone_before, arrive_in));
}

// Launches the game, at the title screen for a new player or in the district before.
void BalanceBot::Start() {
  if (arrive_in > 0) {
    const int before = arrive_in - 1;
    options_.scene = fmt::format("Scene{}_new", before);
    options_.debug = true;
    options_.prefs.emplace_back("GuideInfo", -1);
    options_.prefs.emplace_back("bFirstEnterGame", 1);
    // The calendar's sign-in week has greeted on the repeatable day (2027-01-04), so that the bot
    // finds the HUD as before.
    options_.prefs.emplace_back("SignInGreetedDay", 2027004);
    if (before > 1) {
      // Bought and entered before, its power guide seen; the rent cap was told of in the first
      // district, as it is to a player who comes this far.
      options_.prefs.emplace_back("CurrentSceneID", before);
      options_.prefs.emplace_back("GetMaxSceneIDKey", before);
      options_.prefs.emplace_back("Sleepless_CityPowerGuide", 1);
      options_.prefs.emplace_back("RenterCannotAffordTips", 1);
    }
    // The bay's recruiting and pets lessons were seen there.
    if (before == 3) options_.prefs.emplace_back("Sunset_CityGuide", 1);
  }
  // The landlord's house is a game of its own, which tests/journeys/house/first_visit.play plays:
  // its comic counts as seen, so the bot stays in the district it is measuring.
  options_.prefs.emplace_back("BuildingSystemCartoonInfo", 1);
  engine_ = Launch(options_);
  runner_ = std::make_unique<Runner>(*engine_, printed_);
  // What came in by each reason, for the figures of the end.
  KeepLedgerInSavedGame();
  // At the title screen, the game is new; then the tutorial hides the HUD's menu at first.
  new_player_ = !options_.scene.starts_with("Scene");
  if (new_player_) Welcome();
  if (arrive_in > 0) ArriveFromTheDistrictBefore();
  Lines("wait-for MainUI 30\nwait 1");
}

// What the bot knew of the district it left is no use in the next.
void BalanceBot::ResetDistrictState() {
  tenants_ = 0;
  level_ = 0;
  zone_ = 0;
  given_.clear();
  mission_careers_.clear();
  spared_.clear();
  out_of_reach_.clear();
  supply_wanted_ = 0;
  cheapest_short_.reset();
  cheapest_room_short_.reset();
  saving_for_ = 0;
  saving_since_ = 0;
  gave_up_on_ = 0;
  gave_up_at_ = 0;
  refused_.clear();
  zone_short_of_.clear();
  plant_seen_.reset();
  pets_unserved_.clear();
  depots_seen_.reset();
  book_seen_.reset();
  cheapest_star_ = 0;
  commission_seen_.reset();
  activities_seen_.reset();
}

// The district's minutes count from now.
void BalanceBot::BeginDistrict() {
  start_ = Clock::RealNow();
  timeline_ = {};
  timeline_.district = GameDataManager::CurrentSceneID();
  timeline_.lowest_coins = Coins();
  ledger_at_arrival_ = Ledger();
  Note(timeline_.district == 1
           ? fmt::format("a new game, with {:.0f} coins", Coins())
           : fmt::format("arrived in district {}, with {:.0f} coins", timeline_.district, Coins()));
  Look();
  last_action_ = 0;
  BackToDistrict();
}

void BalanceBot::PlayDistrict(double most_minutes) {
  while (Minute() < most_minutes && !timeline_.last_level && !(enough && enough(timeline_))) {
    // Each step says whether it did anything, which the timeline measures on its own.
    for (bool (BalanceBot::*step)() :
         {&BalanceBot::ClaimMissions, &BalanceBot::FollowMissions, &BalanceBot::FindTenants,
          &BalanceBot::MakeRoomForMission, &BalanceBot::OpenNextZone, &BalanceBot::RaiseSupplies,
          &BalanceBot::BuildCheapest, &BalanceBot::RunVenues, &BalanceBot::RunPlant,
          &BalanceBot::RunDepots, &BalanceBot::UseTheBook, &BalanceBot::TakeCommission,
          &BalanceBot::PlayActivities, &BalanceBot::FurnishForPets, &BalanceBot::FurnishCheapest,
          &BalanceBot::ClaimMissions}) {
      (this->*step)();
      BuildOnceSaved();
      Look();
    }
    BackToDistrict();
    for (double paused = 0; paused < kPause; ++paused) {
      Lines("wait 1");
      BuildOnceSaved();
    }
  }
}

// The district's figures, as the play stands.
void BalanceBot::EndDistrict() {
  const double now = Minute();
  timeline_.longest_idle = std::max(timeline_.longest_idle, now - last_action_);
  if (last_action_ < 30) {
    timeline_.longest_idle_first_half_hour =
        std::max(timeline_.longest_idle_first_half_hour, std::min(now, 30.0) - last_action_);
  }
  // Where the play stands, for a run that ends short of the last level.
  const Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
  const ProsperityProgress progress = prosperity->GetCurProsperityProgressInfo(OpenedZoneID());
  Note(
      fmt::format("the end: {:.0f} coins, level {} and {}% on, {} rooms wanted, completions {}; "
                  "water {:.0f}, power {:.0f}",
                  Coins(), prosperity->CurProsperityLevel(), prosperity->GetCurProsperityProgress(),
                  progress.room_count, fmt::join(progress.completions, " "),
                  ShownNumber("MainUI/TopBar/Water/Value").value_or(0),
                  ShownNumber("MainUI/TopBar/Power/Value").value_or(0)));
  const auto got = [](std::string_view reason) {
    return TryParseDouble(Prefs::GetString(fmt::format("{}coins:got:{}", kLedgerPrefix, reason)))
        .value_or(0);
  };
  timeline_.race_coins = got("UpActivity");
  timeline_.rent_coins = got(GoldReason::RoomRent) + got(GoldReason::SatisfyRoomRent);
  timeline_.played = now;
  for (const auto& [reason, sum] : Ledger()) {
    const double here = sum - ledger_at_arrival_[reason];
    if (here != 0) timeline_.income[reason] = here;
  }
  timeline_.missions_left = MissionManager::Instance()->CurMissionIDs();
  for (int id : timeline_.missions_left) {
    const auto given = std::ranges::find(given_, id, &std::pair<int, double>::first);
    if (given != given_.end() && now - given->second > timeline_.slowest_mission_minutes) {
      timeline_.slowest_mission = id;
      timeline_.slowest_mission_minutes = now - given->second;
    }
  }
}

BalanceTimeline BalanceBot::Play(double most_minutes) {
  Start();
  BeginDistrict();
  PlayDistrict(most_minutes);
  EndDistrict();
  return timeline_;
}

// At a district's last level the map's marker shows the next district for sale. A player who wants
// it puts the coins by, claiming and letting as before but buying nothing, until its price is at
// hand; then buys it from the district panel and travels there. Whether it was bought.
bool BalanceBot::BuyNextDistrict(double most_minutes) {
  const int here = GameDataManager::CurrentSceneID();
  const auto open_next = [this] {
    BackToDistrict();
    if (!TryTap("MainUI/Districts")) return false;
    Lines("wait-for ChangeSceneUI 2\nwait 1\ntap ChangeSceneUI/NextButton\nwait 1");
    return Reachable("ChangeSceneUI/CanBuyGo");
  };
  // The price, as the shown page tells it.
  std::optional<double> price;
  for (int looks = 0; !price && looks < 60 && Minute() < most_minutes; ++looks) {
    if (open_next()) {
      for (const Ref<Object>& label : Target("ChangeSceneUI/BuyNeedCoin").Matches()) {
        const Ref<Text> text = label->Get<Text>();
        if (text && IsShown(*label)) price = ParsePrice(text->PlainContent());
      }
    }
    BackToDistrict();
    if (!price) Lines("wait 10");
  }
  if (!price) {
    Note("the next district never came up for sale");
    return false;
  }
  Note(fmt::format("saving up {:.0f} for the next district", *price));
  const double since = Minute();
  while (Coins() < *price && Minute() < most_minutes) {
    ClaimMissions();
    FindTenants();
    Look();
    BackToDistrict();
    Lines(fmt::format("wait {}", kPause));
  }
  if (Coins() < *price || !open_next()) return false;
  Lines("tap ChangeSceneUI/BuySceneBtn\nwait 0.5");
  if (GameDataManager::GetMaxSceneID() <= here) {
    Note("the next district's purchase was refused");
    return false;
  }
  timeline_.next_bought = Minute();
  Note(fmt::format("bought the next district for {:.0f}, after saving {:.1f} min", *price,
                   Minute() - since),
       true);
  Lines(
      "tap ChangeSceneUI/ChangeSceneBtn\nwait-for LoadingUI/SceneIcon 1\nwait-gone LoadingUI 10\n"
      "wait-for MainUI 30\nwait 1");
  return GameDataManager::CurrentSceneID() > here;
}

CareerTimeline BalanceBot::PlayCareer(double most_minutes) {
  CareerTimeline career;
  Start();
  double arrived = 0;
  for (;;) {
    ResetDistrictState();
    BeginDistrict();
    career.arrived.push_back(arrived);
    const double left = most_minutes - arrived;
    PlayDistrict(left);
    EndDistrict();
    // Once the player has been through the tutorial, each district's lessons come as they come.
    new_player_ = false;
    const bool last = level_ >= ProsperityLevelManager::MaxProsperityLevel();
    // The district's figures end at its last level; the career's take in the saving after it.
    const double idle = timeline_.longest_idle;
    const bool bought = timeline_.last_level && !last && BuyNextDistrict(left);
    career.longest_idle = std::max(career.longest_idle, timeline_.longest_idle);
    timeline_.longest_idle = idle;
    if (timeline_.last_level && last) career.finished = arrived + *timeline_.last_level;
    career.districts.push_back(timeline_);
    if (!bought) break;
    arrived += Minute();
  }
  return career;
}

}  // namespace doorstep
