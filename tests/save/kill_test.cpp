// The real game, killed at random moments of busy play in each district, in the house and while it
// moves from one district to another: every restart boots, the saved game is never damaged,
// nothing that was bought is lost, and no purchase is saved without its goods or the reverse.
// DOORSTEP_KILLS sets how many in each place; docs/testing.md says where the long round runs.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <regex>
#include <thread>

#include "cloud/building_mission_info.h"
#include "core/lc_helper.h"
#include "platform/base/assets.h"
#include "platform/base/date_time.h"
#include "platform/base/strings.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/ledger.h"
#include "save/values/game.h"
#include "support/card_audit.h"
#include "support/district_test.h"
#include "support/game_process.h"
#include "support/purchase_audit.h"
#include "support/saved_numbers.h"
#include "support/saved_profiles.h"
#include "support/venues.h"
#include "tables/building_mission.h"
#include "tables/building_system_furniture.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// A room's furniture record lists its pieces' ids, whose last digits grow with each upgrade.
bool IsFurnitureRecord(const std::string& key) {
  return !key.empty() && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
}

// What was bought before the kill is still there after it, and no balance is below nothing.
void ExpectNothingBoughtIsLost(const PrefTable& before, const PrefTable& after) {
  EXPECT_GE(SavedNumber(after, "scene1Diamond"), 0);
  for (int district = 1; district <= 4; ++district) {
    const std::string coins = fmt::format("scene{}Coin", district);
    const std::string zone = fmt::format("scene{}open_zone_id", district);
    EXPECT_GE(SavedNumber(after, coins), 0) << coins;
    EXPECT_GE(SavedNumber(after, zone), SavedNumber(before, zone)) << zone;
  }
  for (const auto& [key, value] : before) {
    const auto kept = after.find(key);
    if (key.ends_with("BuildInfo") && value == PrefValue("-1")) {
      EXPECT_TRUE(kept != after.end() && kept->second == value) << key << " was built";
    }
    if (!IsFurnitureRecord(key)) continue;
    ASSERT_NE(kept, after.end()) << "the furniture of room " << key;
    const std::vector<int> old_ids = SplitValidInts(std::get<std::string>(value), '|');
    const std::vector<int> new_ids = SplitValidInts(std::get<std::string>(kept->second), '|');
    ASSERT_EQ(old_ids.size(), new_ids.size()) << "the furniture of room " << key;
    for (size_t i = 0; i < old_ids.size(); ++i) {
      EXPECT_GE(new_ids[i], old_ids[i]) << "a piece in room " << key;
    }
  }
}

// Each piece that the house's rooms hold is saved whole: its kind, its grid, where it stands and
// which way it faces.
void ExpectTheHouseWhole(const PrefTable& after) {
  static const std::regex kPiece("LandlordId[0-9]+Idx[0-9]+(SchemeIdx[0-9]+)?");
  for (const auto& [key, value] : after) {
    if (!std::regex_match(key, kPiece)) continue;
    for (const char* part : {"CfgId", "GridType", "OriPosIndexX", "OriPosIndexY", "Dir"}) {
      EXPECT_TRUE(after.contains(key + part)) << key << " has no " << part;
    }
  }
}

// Every payment since the start has its goods, and no goods are there without their payment; a
// reason for spending that nothing audits or excuses is new, and must be looked at.
void ExpectPaymentsMatchTheGoods(const PrefTable& start, const PrefTable& now) {
  for (const PurchaseAudit& audit : AuditPurchases(start, now)) {
    for (const std::string& fault : audit.faults) ADD_FAILURE() << audit.goods << ": " << fault;
    if (audit.exact) {
      EXPECT_NEAR(audit.paid, audit.bought, 0.01) << "coins paid for " << audit.goods;
    } else {
      EXPECT_LE(audit.bought, audit.paid + 0.01) << audit.goods << " that were not paid for";
    }
  }
  // The festival coins, Christmas coins and card points buy only what their own audits price, and
  // experience is never bought with.
  const std::string spent = ":spent:";
  for (const auto& [key, value] : now) {
    const size_t at = key.find(spent);
    if (!key.starts_with(kLedgerPrefix) || at == std::string::npos) continue;
    const std::string_view currency =
        std::string_view(key).substr(kLedgerPrefix.size(), at - kLedgerPrefix.size());
    if (currency != "coins" && currency != "diamonds" && currency != "decoration") continue;
    const std::string_view reason = std::string_view(key).substr(at + spent.size());
    EXPECT_TRUE(IsAuditedSpending(reason) || IsUnpricedSpending(reason))
        << "spending that nothing here audits: " << key;
  }
}

// The commission whose map random play furnishes in the mission's place.
constexpr int kKillMission = 201;

// How many of each counted piece the player has: held in the backpack, standing in any slot of a
// house room or on a mission's map, or thrown away from the backpack. Pieces without a limit and
// the friends a mission lends are not the player's to lose.
std::map<int, int> PiecesOwned(const PrefTable& saved) {
  static const std::regex kHeld("BackpackFurniture([0-9]+)");
  // A record that was cleared keeps its fields, its own key at 0.
  static const std::regex kPlaced("(LandlordId[0-9]+Idx[0-9]+(SchemeIdx[0-9]+)?)CfgId");
  static const std::regex kThrown("ledger:furniture:thrown:([0-9]+)");
  std::map<int, int> pieces;
  for (const auto& [key, value] : saved) {
    std::smatch match;
    if (std::regex_match(key, match, kHeld) || std::regex_match(key, match, kThrown)) {
      pieces[std::stoi(match[1])] += static_cast<int>(SavedNumber(saved, key));
    } else if (std::regex_match(key, match, kPlaced) && SavedNumber(saved, match[1].str()) > 0) {
      ++pieces[static_cast<int>(SavedNumber(saved, key))];
    }
  }
  std::erase_if(pieces, [](const auto& piece) {
    return LC_Helper::IsUnLimitItemFurniture(piece.first) ||
           LC_Helper::CheckFurnitureIsFriendClassType(piece.first);
  });
  return pieces;
}

// What was spent in decoration coins, diamonds, festival coins and Christmas coins, by which alone
// pieces come.
double SpentOnPieces(const PrefTable& saved) {
  static const std::regex kPaid("ledger:(decoration|diamonds|festival|christmas):spent:.*");
  double spent = 0;
  for (const auto& [key, value] : saved) {
    if (std::regex_match(key, kPaid)) {
      spent += SavedNumber(saved, key);
    }
  }
  return spent;
}

constexpr int kNeverSold = 9999;

// No piece is lost; and while nothing was spent, none is copied either.
void ExpectNoPieceLostOrCopied(const PrefTable& before, const PrefTable& after) {
  const std::map<int, int> was = PiecesOwned(before), is = PiecesOwned(after);
  for (const auto& [id, count] : was) {
    const auto kept = is.find(id);
    EXPECT_GE(kept == is.end() ? 0 : kept->second, count) << "piece " << id << " was lost";
  }
  if (SpentOnPieces(after) > SpentOnPieces(before)) return;
  for (const auto& [id, count] : is) {
    const auto held = was.find(id);
    const int had = held == was.end() ? 0 : held->second;
    // The activities give their own pieces, which are never sold, once each: the follow page's
    // and the jigsaw's keepsakes.
    const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(id);
    const bool given = row && row.NeedProsperityLv() == kNeverSold;
    EXPECT_LE(count, given ? std::max(had, 1) : had) << "piece " << id << " was copied";
  }
}

// The party's place: whenever the last party on the commission's map is over and its pieces are
// home, the client's next begins there before the round, with up to three pieces moved from the
// backpack onto the map as placing them does, and its time ends `ends_in` into the round. What
// changed is written to the saved game and kept in `save`.
void BeginTheNextParty(const fs::path& profile, PrefTable& save, DateTime round_start,
                       int ends_in) {
  const std::string in_progress = save.contains("BMAllInProgressMissionIds")
                                      ? std::get<std::string>(save.at("BMAllInProgressMissionIds"))
                                      : "";
  const std::vector<int> ids = SplitValidInts(in_progress, '|');
  if (std::ranges::find(ids, kKillMission) != ids.end()) return;
  PrefKeys changed;
  const auto set = [&](const std::string& key, PrefValue value) {
    save[key] = std::move(value);
    changed.insert(key);
  };
  set("BMAllInProgressMissionIds",
      PrefValue(in_progress.empty() ? ToString(kKillMission)
                                    : fmt::format("{}|{}", in_progress, kKillMission)));
  set(fmt::format("BuildingMission_State{}", kKillMission),
      PrefValue(static_cast<int>(MissionState::Party)));
  const int party = BuildingMissionReps().GetByPK(kKillMission).PartyTime();
  set(fmt::format("BuildingMission_BeginPartyTime{}", kKillMission),
      PrefValue(ToString(round_start.AddSeconds(ends_in - party).ToBinary())));
  int placed = 0;
  for (const auto& [id, count] : PiecesOwned(save)) {
    const std::string held = fmt::format("BackpackFurniture{}", id);
    const int in_backpack = static_cast<int>(SavedNumber(save, held));
    if (in_backpack <= 0 || placed == 3) continue;
    set(held, PrefValue(in_backpack - 1));
    const std::string record = fmt::format("LandlordId{}Idx{}", kKillMission, ++placed);
    set(record, PrefValue(placed));
    const std::pair<const char*, int> fields[] = {
        {"CfgId", id},       {"GridType", 0},   {"OriPosIndexX", 2 + 4 * placed},
        {"OriPosIndexY", 4}, {"Dir", 0},        {"PoseIdx", -1},
        {"PoseOffsetX", 0},  {"PoseOffsetY", 0}};
    for (const auto& [field, number] : fields) set(record + field, PrefValue(number));
  }
  set(fmt::format("LandlordId{}MaxIdxKey", kKillMission), PrefValue(placed));
  PrefsFile(profile / "prefs.db").Write(changed, save);
}

enum class Place {
  kDistrict1,
  kDistrict2,
  kDistrict3,
  kDistrict4,
  kHouse,
  kSwitch,
  kCards,
  kMission,
  kParty,
  kBoard,
  kChristmas,
  kCalendar,
  kFestivalShop,
  kChristmasShop
};

// Where a round plays, from which save, and with which script. Each script prints a line once the
// district is open; the house's another once it is in the house, and the switch's just before the
// tap that moves.
struct KillPlace {
  const char* name;
  int district;         // The district the save starts in.
  bool four_districts;  // From a game of four districts, or else from district 1's middle game.
  const char* script;
  // The script opens what only its own district has: elsewhere, after random play moved there, the
  // round plays busily.
  bool only_at_home = false;
  // The rounds' clocks, `seconds_apart` from midnight of this day.
  const char* first_day = "2027-01-04";
  // On the game's own server, and with a calendar of the tests' own (tests/content/server/
  // calendars/NAME.json) if named; or else with none.
  bool own_server = false;
  const char* calendar = nullptr;
  // If given, what every other round that waits for the district plays instead of `script`.
  const char* alternate = nullptr;
  // How far apart the rounds' clocks are.
  int seconds_apart = 600;
};

constexpr char kBusyPlay[] = "keep-ledger\nprint pref CurrentSceneID\nmonkey 1000000\n";
// A restart may put up the no-network notice, a tutorial that a kill interrupted (which keeps the
// notice away) and, in a district with depots, the delivery news: all are closed before the
// round's own taps.
#define DOORSTEP_TO_THE_HUD "keep-ledger\nprint pref CurrentSceneID\nsettle 60\n"
// The house is entered as soon as the district is open, and its bank trades first.
constexpr char kHousePlay[] = DOORSTEP_TO_THE_HUD
    "wait-for MainUI/EnterBuildingSystem 30\ntap MainUI/EnterBuildingSystem\n"
    "wait-for Editor 20\nprint pref CurrentSceneID\n"
    "tap BuildingSystemMainUI/DecorationCoin/Add\nwait-for BankUI 2\n"
    "tap BankItemUI1/ExchangeInputField\ntype \"2\\n\"\ntap BankItemUI1/ComfirmBtn\n"
    "tap BankUI/Close\nwait-gone BankUI\nmonkey 1000000\n";
// The house's way in leads to the commission being furnished, which random play furnishes.
constexpr char kMissionPlay[] = DOORSTEP_TO_THE_HUD
    "wait-for MainUI/EnterBuildingSystem 30\ntap MainUI/EnterBuildingSystem\n"
    "wait-for Editor 20\nprint pref CurrentSceneID\nmonkey 1000000\n";
// The party's rounds play on the game's own server, whose calendar lets the missions' second-by-
// second audit run: the party ends, its notice comes, and random play closes it into the return.
constexpr char kPartyPlay[] = DOORSTEP_TO_THE_HUD "monkey 1000000\n";
// `{}` is the button towards the district to move to.
constexpr char kSwitchPlay[] = DOORSTEP_TO_THE_HUD
    "wait-for MainUI/Districts 30\ntap MainUI/Districts\nwait 0.5\n"
    "tap ChangeSceneUI/{}\nwait 1\nprint pref CurrentSceneID\ntap ChangeSceneUI/ChangeSceneBtn\n"
    "wait-for MainUI/TopMenu 60\nmonkey 1000000\n";
// The valley's busy play begins at its first depot, buying one of each of the first two shops'
// goods: random taps seldom find the purchase, and its payment and stock are saved apart. A second
// line marks the end of that walk, in which nothing else is saved.
constexpr char kDepotPlay[] = DOORSTEP_TO_THE_HUD
    "look DeliveryCenterObject/DeliveryCenterManager/DeliveryCenter1/Center\n"
    "tap DeliveryCenterObject/DeliveryCenterManager/DeliveryCenter1/Center\n"
    "wait-for DeliveryCenterUI/OrderTab 5\ntap DeliveryCenterUI/PurchaseButton\n"
    "wait-for DeliveryCenterPurchaseUI/Goods 2\n"
    "tap DeliveryCenterPurchaseUI/DeliveryPurchaseItemObj[1]/BuyButton\n"
    "tap DeliveryCenterPurchaseUI/DeliveryPurchaseItemObj[2]/BuyButton\n"
    "back\nwait 0.3\nback\nprint pref CurrentSceneID\nmonkey 1000000\n";
// The season's pack shop, opened from the HUD's entrance, where random taps buy, open and watch.
constexpr char kCardPlay[] = DOORSTEP_TO_THE_HUD
    "wait-for CollectionCardEntrance 10\ntap CollectionCardEntrance\n"
    "wait-for CollectionCardAlbumUI 5\ntap CollectionCardAlbumUI/Shop\n"
    "wait-for CollectionCardShopUI_GN 5\nmonkey 1000000\n";
// The board, from its button, the calendar's only one: random play rolls, plays the squares, buys
// dice for diamonds and goes back to the district and in again.
constexpr char kBoardPlay[] = DOORSTEP_TO_THE_HUD
    "wait-for LeftTopMenu/CloudActivityButton/Icon 10\ntap LeftTopMenu/CloudActivityButton/Icon\n"
    "wait-for ChessMainUI 10\nprint pref CurrentSceneID\nmonkey 1000000\n";
// Christmas's panel, from the head of the entrance, where random play signs, makes up missed days,
// claims the day's tasks and buys in the shop of Christmas coins; its errands raise the corner
// shop's festive piece among the rest.
constexpr char kChristmasPlay[] = DOORSTEP_TO_THE_HUD
    "tap MainUI/GameObj_ActivityEntry\nlook ActivityEntranceUI/Content/Christmas\n"
    "tap ActivityEntranceUI/Content/Christmas\nwait-for ActivityChristmas2022UI 5\n"
    "print pref CurrentSceneID\nmonkey 1000000 errands\n";
// Christmas's shop, with Christmas coins to spend: random play buys coins, diamonds and the winter
// lodge's pieces, and wanders to the other tabs and out.
constexpr char kChristmasShopPlay[] = DOORSTEP_TO_THE_HUD
    "tap MainUI/GameObj_ActivityEntry\nlook ActivityEntranceUI/Content/Christmas\n"
    "tap ActivityEntranceUI/Content/Christmas\nwait-for ActivityChristmas2022UI 5\n"
    "tap ActivityChristmas2022UI/ShopTab\nprint pref CurrentSceneID\nmonkey 1000000\n";
// Every other round that plays begins in the corner shop's panel, its festive piece chosen, which
// random taps raise.
constexpr char kFestivePiecePlay[] = DOORSTEP_TO_THE_HUD
    "look Shop10003_left\ntap Shop10003_left\nwait-for FacilityUpdateUI 2\nwait 1\n"
    "tap FacilityUpdateUI/ChristmasPiece\nprint pref CurrentSceneID\nmonkey 1000000\n";
// The Spring Festival's board of the shipped calendar (the third of the HUD's activity buttons),
// its exchange shop open: random play buys coins, diamonds, experience and pieces for festival
// coins, and goes back to the board and the district and in again.
constexpr char kFestivalShopPlay[] = DOORSTEP_TO_THE_HUD
    "wait-for LeftTopMenu/CloudActivityButton[2]/Icon 10\n"
    "tap LeftTopMenu/CloudActivityButton[2]/Icon\nwait-for ChessMainUI 15\nwait 1\n"
    "tap ChessMainUI/ExChangeShopEnter\nwait-for FestivalChessExchangeShopUI 2\n"
    "print pref CurrentSceneID\nmonkey 1000000\n";
#undef DOORSTEP_TO_THE_HUD

// Districts 2 to 4 start as a player some way into them has them; the house and the switch from the
// game of four districts.
constexpr KillPlace kPlaces[] = {
    {"District1", 1, false, kBusyPlay},
    {"District2", 2, true, kBusyPlay},
    {"District3", 3, true, kBusyPlay},
    {"District4", 4, true, kDepotPlay, true},
    {"House", 1, true, kHousePlay},
    {"Switch", 1, true, kSwitchPlay},
    {"Cards", 1, false, kCardPlay, true},
    {"Mission", 1, true, kMissionPlay},
    {"Party", 1, true, kPartyPlay, false, "2027-01-04", true},
    {"Board", 1, false, kBoardPlay, true, "2027-01-04", true, "board"},
    {"Christmas", 1, false, kChristmasPlay, true, "2027-12-19", false, nullptr, kFestivePiecePlay},
    // The shipped calendar's first fortnight, its sign-in week greeting with days to make up, its
    // board and its commissions running: random play among their buttons, panels and claims.
    {"Calendar", 1, false, kBusyPlay, false, "2027-01-07", true},
    // Five minutes apart, the long round's clocks stay within the festival's second day on the
    // server's calendar, on which the board is the HUD's third activity button.
    {"FestivalShop", 1, false, kFestivalShopPlay, true, "2027-02-07", true, nullptr, nullptr, 300},
    {"ChristmasShop", 1, false, kChristmasShopPlay, true, "2027-12-19"},
};

const KillPlace& PlaceOf(Place place) { return kPlaces[static_cast<int>(place)]; }

class KillTest : public DistrictTest, public testing::WithParamInterface<Place> {
 protected:
  // The save a place starts from: district 1's middle game, a later district as a player some way
  // into it has it, or the game of four districts; with coins to spend.
  PrefTable StartingSave(const KillPlace& place) {
    PrefTable save;
    if (!place.four_districts) {
      for (auto& [key, value] : PrefsFromText(*ReadFile(MidGameSavePath()))) save[key] = value;
    } else if (GetParam() >= Place::kDistrict2 && GetParam() <= Place::kDistrict4) {
      save = MiddleDistrict(place.district);
    } else {
      for (auto& [key, value] : PrefsFromText(*ReadFile(FixturePath("four_district_game.prefs")))) {
        save[key] = value;
      }
      save["DecorationCoin"] = PrefValue(5000);
    }
    save["CurrentSceneID"] = PrefValue(place.district);
    for (int district = 1; district <= 4; ++district) {
      save[fmt::format("scene{}Coin", district)] = PrefValue(5e6f);
    }
    save["PrivacyStatementAndUserAgree"] = PrefValue(1);
    if (GetParam() == Place::kCards) {
      // The season of the rounds' clock owns the state, its help seen, one card whole to claim.
      save["scene1Diamond"] = PrefValue(2000);
      save["CollectionCardLastActivityID"] = PrefValue(13);
      save["CollectionCardNewAction"] = PrefValue(0);
      save["CollectionCardSystemExchangePoint"] = PrefValue(90);
      save["CollectionCardFragmentList"] = PrefValue(std::string("201:0-1-2-3-4-5-6-7-8|202:0"));
    }
    // The tutorials of the house, of the first shopkeeper and of the commissions were followed
    // long ago: one that a kill interrupts comes back at the next start, and waits for taps that
    // random play may not give; the commissions' leads from the HUD to a map, where the round's
    // settle would wait for a HUD in vain.
    save["BUildingMissionGuideInfo"] = PrefValue(4);
    save["BuildingSystemCartoonInfo"] = PrefValue(1);
    save["BuildingHomeGuideInfo"] = PrefValue(4);
    save["PlaceRenterGuideInfo"] = PrefValue(1);
    save["LeaderUnlockGuideInfo"] = PrefValue(1);
    if (GetParam() == Place::kMission) {
      // A daily commission being furnished, handed out with no activity running.
      save["BMAllInProgressMissionIds"] = PrefValue(ToString(kKillMission));
      save[fmt::format("BuildingMission_State{}", kKillMission)] = PrefValue(3);
      save["BMGoMapMissionId"] = PrefValue(kKillMission);
      save["BuildingMissionChangeRoomTip"] = PrefValue(1);
    }
    if (GetParam() == Place::kBoard) {
      // The board's week begun this morning with the day's dice, and diamonds to buy more.
      save["scene1Diamond"] = PrefValue(2000);
      save["CurChessKey"] = PrefValue(std::string("Chess&2027-01-04 00:00:00&2027-01-10 23:59:59"));
      save["NowPosIndex"] = PrefValue(1);
      save["diceNum"] = PrefValue(12);
      save["LastResetDiceTime"] = PrefValue(2027004);
    }
    if (GetParam() == Place::kChristmas || GetParam() == Place::kChristmasShop ||
        GetParam() == Place::kCalendar) {
      // Christmas's fourth day, or the sign-in week's, with three to make up.
      save["scene1Diamond"] = PrefValue(2000);
    }
    if (GetParam() == Place::kChristmas) {
      save["scene13FacilityId"] = PrefValue(10003);  // the corner shop, with its festive piece
    }
    if (GetParam() == Place::kChristmasShop) {
      save["ActivityChristmas_ChristmasCoinNum"] = PrefValue(3000);
    }
    if (GetParam() == Place::kCalendar) {
      // The shipped board's window, this day's dice given.
      save["CurChessKey"] = PrefValue(std::string("Chess&2027-01-05 00:00:00&2027-01-16 23:59:59"));
      save["diceNum"] = PrefValue(12);
      save["LastResetDiceTime"] = PrefValue(2027007);
    }
    if (GetParam() == Place::kFestivalShop) {
      // The Spring Festival's board begun, with festival coins for many a purchase.
      save["CurChessKey"] = PrefValue(std::string("Chess&2027-02-06 00:00:00&2027-02-12 23:59:59"));
      save["FestivalCoin"] = PrefValue(100000);
      save["diceNum"] = PrefValue(12);
      save["LastResetDiceTime"] = PrefValue(2027038);
    }
    if (GetParam() == Place::kParty) {
      // Pieces enough for a few parties, one of each kind on the map at a time.
      save["BackpackFurniture1"] = PrefValue(3);
      save["BackpackFurniture51"] = PrefValue(2);
    }
    return save;
  }

  // A folder in front of the game's content whose server's calendar is the place's.
  std::string Calendar(const KillPlace& place) {
    const fs::path overlay = options_.profile.parent_path() / "calendar";
    const fs::path rule = Assets::ProgramDir() / "test-content/server/calendars" /
                          (std::string(place.calendar) + ".json");
    EXPECT_TRUE(WriteFile(overlay / "server/schedule.json", ReadFile(rule).value_or("")));
    return overlay.string();
  }

  // Every district bought, and this one with its first zone built, some rooms furnished and let,
  // and every shop and amenity standing at its first level, the shops with their staff.
  PrefTable MiddleDistrict(int district) {
    const fs::path profile = options_.profile;
    options_.profile = profile.parent_path() / (profile.filename().string() + "-made");
    options_.scene = GameDataManager::GetDistrictSceneName(district);
    options_.prefs = {{"GuideInfo", -1},
                      {"bFirstEnterGame", 1},
                      {"GetMaxSceneIDKey", 4},
                      {"CurrentSceneID", district},
                      {"WeatherDeliveryGuideInfo", 1},
                      {"Sleepless_CityPowerGuide", -1},
                      {"Sunset_CityGuide", -1}};
    Start();
    SaveMiddleDistrict();
    SaveEveryVenue();
    Restart();
    StaffEveryVenue();
    const fs::path made = options_.profile;
    options_.profile = profile.parent_path() / (profile.filename().string() + "-elsewhere");
    options_.prefs.clear();
    Start();  // Quits the one that was made.
    options_.profile = profile;
    return ReadSavedPrefs(made);
  }
};

TEST_P(KillTest, EveryRestartBootsAndEveryPaymentHasItsGoods) {
  const KillPlace& place = PlaceOf(GetParam());
  const fs::path profile = options_.profile;
  const PrefTable start = StartingSave(place);
  fs::create_directories(profile);
  {
    PrefKeys keys;
    for (const auto& [key, value] : start) keys.insert(key);
    PrefsFile::Create(profile / "prefs.db");
    PrefsFile(profile / "prefs.db").Write(keys, start);
  }

  std::mt19937 dice(7);
  PrefTable before = start;
  std::vector<PrefTable> saved;  // After each kill, audited once the tables are at hand.
  const int kills = KillsAsked();
  int played = 0;
  int in_play = 0;  // Rounds killed after the district opened and the script's own walk.
  int switched = 0;
  int parties = 0;  // In the party's place, rounds after which its pieces were all home.
  milliseconds boot(500);
  for (int round = 0; round < kills; ++round) {
    const int district = std::clamp(static_cast<int>(SavedNumber(before, "CurrentSceneID")), 1, 4);
    const char* played_here = place.alternate && round % 4 == 2 ? place.alternate : place.script;
    if (place.only_at_home && district != place.district) played_here = kBusyPlay;
    std::string script =
        fmt::format(fmt::runtime(played_here), district < 4 ? "NextButton" : "PreButton");
    // On the game's own server random taps can sign in, upload and later take the cloud copy
    // back. That puts the whole game back as uploaded, coins and purchases alike, and an unbought
    // room's slots get its first layout again, as at a first start; but the ledger, which no copy
    // holds, keeps the payments undone, and the audit's start knows nothing of the copy. The
    // cloud's own kill rounds play the download; these leave it alone.
    if (place.own_server) {
      script = Replace(script, "monkey 1000000", "monkey 1000000 refusing DownloadConfirm");
    }
    // The party's rounds start at one moment, so that no time away pays its earnings over the HUD,
    // where the client's news waits to be told.
    const int at = GetParam() == Place::kParty ? 0 : round;
    const DateTime moment =
        DateTime::ParseExact(place.first_day, "yyyy-MM-dd").AddSeconds(at * place.seconds_apart);
    const std::string clock =
        moment.ToString("yyyy-MM-dd") + "T" + moment.ToString("HH:mm") + ":00Z";
    if (GetParam() == Place::kParty) {
      const int ends_in = static_cast<int>(dice() % (1 + 2 * boot.count() / 1000 + 2));
      BeginTheNextParty(profile, before, DateTime::Parse(clock), ends_in);
    }
    std::vector<std::string> arguments = {
        "--profile", profile.string(),
        "--scene",   GameDataManager::GetDistrictSceneName(district),
        "--seed",    ToString(round + 1),
        "--clock",   clock};
    if (!place.own_server) arguments.insert(arguments.end(), {"--server", "none"});
    if (place.calendar) arguments.insert(arguments.end(), {"--content", Calendar(place)});
    arguments.push_back(ScriptFile(profile, script));
    GameProcess game(arguments);
    // Half the kills may fall while the game boots, and half come while it plays; the moments are
    // scaled to how long a boot takes on this build. In the house and the switch, the
    // half that come in play fall in the house, or while the game moves.
    const auto spawned = std::chrono::steady_clock::now();
    if (round % 2 == 0) {
      game.WaitForTheDistrict();
      boot = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - spawned);
      if (GetParam() == Place::kHouse || GetParam() == Place::kSwitch ||
          GetParam() == Place::kMission) {
        game.WaitForTheDistrict();
      }
    }
    std::this_thread::sleep_for(milliseconds(dice() % (500 + 2 * boot.count())));
    ASSERT_TRUE(game.Kill()) << "round " << round
                             << " ended before it was killed: " << game.Printed();

    PrefTable after = PrefsFile(profile / "prefs.db").ReadAll();
    SCOPED_TRACE(testing::Message() << place.name << " round " << round);
    ExpectNothingBoughtIsLost(before, after);
    ExpectTheHouseWhole(after);
    for (const std::string& fault : CardStateFaults(before, after)) ADD_FAILURE() << fault;
    if (GetParam() == Place::kMission || GetParam() == Place::kParty) {
      ExpectNoPieceLostOrCopied(before, after);
    }
    // The valley's walk to its depot takes 60 ms after the district opens on the release build, and
    // some 4 s under the sanitizers (a boot there takes 8 times as long, the walk 65 times), so
    // that there a kill that waited for the district often falls in the walk, with nothing saved
    // yet: only a round whose walk was over counts as killed in play.
    const bool walked =
        played_here != kDepotPlay || game.Printed().find("CurrentSceneID") != std::string::npos;
    in_play += round % 2 == 0 && walked;
    played += round % 2 == 0 && walked && after != before;
    parties += !SavedNumber(after, fmt::format("LandlordId{}MaxIdxKey", kKillMission)) &&
               SavedNumber(before, fmt::format("LandlordId{}MaxIdxKey", kKillMission)) > 0;
    switched += SavedNumber(after, "CurrentSceneID") != district;
    saved.push_back(after);
    before = std::move(after);
  }
  // The save need not change in every short spell of random play, but it must in some: in a fifth
  // of the rounds killed in play, and in one at least of a short round's five spells, which on a
  // loaded machine under the sanitizers are often too short for a change. A short round in the
  // valley may have none killed in play there; a long one must.
  std::cout << place.name << ": " << played << " of " << in_play
            << " rounds killed in play changed the save\n";
  if (in_play > 0 || kills >= 50) {
    EXPECT_GE(played, std::max(1, in_play / 5))
        << "the game hardly played before it was killed, in " << in_play << " rounds in play";
  }
  if (GetParam() == Place::kSwitch && kills >= 10) {
    EXPECT_GT(switched, 0) << "no move to another district was saved";
  }
  for (const auto& entry : fs::directory_iterator(profile)) {
    EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
  }

  // And the game goes on from there, with nothing to tell the player. Each district is entered, so
  // that the audit knows its amenities; play may have moved to any.
  for (int district = 1; district <= 4; ++district) {
    options_.scene = GameDataManager::GetDistrictSceneName(district);
    options_.prefs = {{"CurrentSceneID", district}, {"GetMaxSceneIDKey", 4}};
    options_.profile =
        profile.parent_path() / (profile.filename().string() + "-district" + ToString(district));
    Start();
    NoteTheAmenities();
  }
  options_.profile = profile;
  options_.prefs.clear();
  options_.scene = GameDataManager::GetDistrictSceneName(
      std::clamp(static_cast<int>(SavedNumber(before, "CurrentSceneID")), 1, 4));
  Start();
  for (size_t round = 0; round < saved.size(); ++round) {
    SCOPED_TRACE(testing::Message() << place.name << " after kill " << round);
    ExpectPaymentsMatchTheGoods(start, saved[round]);
  }
  // A short round, under the sanitizers above all, may end before anything is bought, and the
  // switch's rounds hardly play.
  for (const PurchaseAudit& audit : AuditPurchases(start, saved.back())) {
    std::cout << place.name << ": " << audit.goods << " paid " << audit.paid << ", priced "
              << audit.bought << "\n";
  }
  if (kills >= 50 && GetParam() != Place::kSwitch) {
    EXPECT_TRUE(std::ranges::any_of(AuditPurchases(start, saved.back()),
                                    [](const PurchaseAudit& audit) { return audit.paid > 0; }))
        << "nothing was bought in all that play";
  }
  if (GetParam() == Place::kParty) {
    // A party that was over at the last kill tells its client's news, and its pieces come home.
    Play("wait 2 \n monkey 200");
    // A party comes home in a round that plays, and under the sanitizers many a round is killed
    // before its save changes at all: the parties asked are a fifth of the rounds that played.
    std::cout << place.name << ": " << parties << " parties came home\n";
    EXPECT_GT(parties, played / 5)
        << "hardly a party ended and came home, in " << played << " rounds that played";
    return;
  }
  if (GetParam() == Place::kCalendar || GetParam() == Place::kFestivalShop) {
    // A commission taken on the shipped calendar has ended on the tests' own, and says so.
    Play("wait 2 \n settle 10 \n monkey 50");
    return;
  }
  Play("wait 2 \n wait-gone NormalNoticeUI 1 \n monkey 50");
}

std::string NameOf(const testing::TestParamInfo<Place>& place) { return PlaceOf(place.param).name; }

INSTANTIATE_TEST_SUITE_P(Places, KillTest,
                         testing::Values(Place::kDistrict1, Place::kDistrict2, Place::kDistrict3,
                                         Place::kDistrict4, Place::kHouse, Place::kSwitch,
                                         Place::kCards, Place::kMission, Place::kParty,
                                         Place::kBoard, Place::kChristmas, Place::kCalendar,
                                         Place::kFestivalShop, Place::kChristmasShop),
                         NameOf);

}  // namespace
}  // namespace doorstep
