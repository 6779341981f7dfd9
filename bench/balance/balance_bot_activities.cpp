// The bot's calendar, as a player's who looks in on it every so often: it signs the day's card of
// the sign-in week, opens the album's free pack, rolls the board a few times a server day, and
// visits the activities' entrance (follow us, the jigsaw's pieces and chests, the rich man's
// road). The upgrade race counts the upgrades that the bot makes anyway, and the house's
// commissions have a step of their own. It watches no video, so the road, whose rolls come only
// from videos, is only looked at.

#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/balance/balance_bot.h"
#include "bench/balance/balance_bot_reading.h"
#include "core/session/game_manager.h"
#include "platform/base/clock.h"
#include "platform/canvas/image.h"
#include "platform/canvas/inspect.h"
#include "platform/canvas/text.h"
#include "platform/storage/prefs.h"
#include "playtest/ledger.h"
#include "playtest/target.h"

namespace doorstep {

using namespace balance;

namespace {

constexpr double kActivitiesEvery = 20;  // Minutes of play between looks at the calendar.
// The first half hour of a district keeps the player busy with its rooms, as the album waits.
constexpr double kActivitiesFrom = 30;
constexpr int kJigsawPieces = 6;
constexpr int kJigsawPages = 4;
constexpr int kJigsawChests = 3;

bool Shown(const std::string& target) {
  const std::vector<Ref<Object>> found = Target(target).Matches();
  return !found.empty() && IsShown(*found.front());
}

// The server's day (UTC+8), as a day count.
int64_t ServerDay() {
  return (Clock::UtcTicks() + Clock::LocalOffsetTicks()) / (Clock::kTicksPerSecond * 86400);
}

// The HUD's activity button whose icon is that picture, when it is not under its lock.
std::optional<std::string> ActivityButton(std::string_view picture) {
  const std::vector<Ref<Object>> buttons = Target("LeftTopMenu/CloudActivityButton").Matches();
  for (size_t i = 0; i < buttons.size(); ++i) {
    const Ref<Object> icon = buttons[i]->Search("Icon/Picture");
    const Ref<Object> lock = buttons[i]->Search("Icon/Lock");
    const Ref<Image> image = icon ? icon->Get<Image>() : nullptr;
    if (image && image->GetSprite().Path() == picture && !(lock && IsShown(*lock))) {
      return fmt::format("LeftTopMenu/CloudActivityButton[{}]/Icon", i);
    }
  }
  return std::nullopt;
}

// Whether a picture of that path shows under the target.
bool ShowsPicture(const std::string& target, std::string_view picture) {
  for (const Ref<Object>& found : Target(target).Matches()) {
    for (const Ref<Image>& image : found->GetAllInChildren<Image>()) {
      if (IsShown(image->GetObject()) && image->GetSprite().Path() == picture) return true;
    }
  }
  return false;
}

// The first whole number that the shown label reads: "11/12", "Rolls: 0".
int LeadingNumber(const std::string& target) {
  for (const Ref<Object>& found : Target(target).Matches()) {
    const Ref<Text> text = found->Get<Text>();
    if (!text || !IsShown(*found)) continue;
    const std::string line = text->PlainContent();
    const size_t digit = line.find_first_of("0123456789");
    if (digit != line.npos) return std::atoi(line.c_str() + digit);
  }
  return 0;
}

int Diamonds() {
  const Ref<GameManager> district = GameManager::Instance();
  return district ? district->GetDiamond() : 0;
}

}  // namespace

// What the activities paid, by reason, from the ledger that the run keeps.
const std::vector<std::string_view>& BalanceBot::ActivityReasons() {
  static const std::vector<std::string_view> reasons = {"SevenSignActivity_Get",
                                                        "UpActivity",
                                                        "CloudActivity_Growup_Get",
                                                        "CloudActivity_Chess_Get",
                                                        "BuildingMission",
                                                        "BuildingMission_Get",
                                                        "CollectionCardReward_Get",
                                                        "AttentonActivity_Get",
                                                        "PuzzleActivity_Get",
                                                        "RichManActivity_Get",
                                                        "RoomRent_Get",
                                                        "Satisfy_RoomRent_Get",
                                                        "Mission_Get"};
  return reasons;
}

std::map<std::string, double> BalanceBot::Ledger() {
  std::map<std::string, double> sums;
  for (const char* currency : {"coins", "diamonds"}) {
    for (std::string_view reason : ActivityReasons()) {
      const std::string key = fmt::format("{}{}:got:{}", kLedgerPrefix, currency, reason);
      const double sum = std::atof(Prefs::GetString(key).c_str());
      if (sum != 0) sums[fmt::format("{} {}", currency, reason)] = sum;
    }
  }
  return sums;
}

// Whether the panel came within a few seconds.
bool BalanceBot::Await(const std::string& panel) {
  for (int wait = 0; wait < 12 && !Reachable(panel); ++wait) Lines("wait 0.25");
  return Reachable(panel);
}

bool BalanceBot::PlayActivities() {
  if (Minute() < kActivitiesFrom) return false;
  if (activities_seen_ && Minute() - *activities_seen_ < kActivitiesEvery) return false;
  activities_seen_ = Minute();
  // What the calendar offers, as its buttons show, noted when it changes.
  std::string offered;
  for (const Ref<Object>& button : Target("LeftTopMenu/CloudActivityButton").Matches()) {
    const Ref<Object> icon = button->Search("Icon/Picture");
    const Ref<Image> image = icon ? icon->Get<Image>() : nullptr;
    const Ref<Object> lock = button->Search("Icon/Lock");
    if (!image) continue;
    std::string name = image->GetSprite().Path();
    name = name.substr(name.rfind('/') + 1);
    offered += (offered.empty() ? "" : ", ") + name + (lock && IsShown(*lock) ? " (coming)" : "");
  }
  if (offered != offered_) {
    offered_ = offered;
    Note("the calendar shows " + (offered.empty() ? std::string("nothing") : offered));
  }
  const bool new_day = ServerDay() != activities_day_;
  if (new_day) {
    activities_day_ = ServerDay();
    board_rolls_ = 0;
  }
  bool did = false;
  did |= SignIn();
  did |= OpenFreePack();
  did |= RollTheBoard();
  did |= VisitEntrance(new_day);
  BackToDistrict();
  return did;
}

// The day's card of the sign-in week, while its button's red dot says one waits.
bool BalanceBot::SignIn() {
  BackToDistrict();
  const std::optional<std::string> button = ActivityButton("UI/Icons/Calendar");
  if (!button || !Shown(*button + "/RedPoint")) return false;
  // The time away's panel, say, may stand over the HUD until it is answered.
  if (!TryTap(*button) || !Await("ActivitySignUI")) return false;
  Lines("wait 1");
  bool signed_one = false;
  for (int day = 1; day <= 7 && !signed_one; ++day) {
    const std::string sign = fmt::format("ActivitySignUI/Day{}/ButtonSign", day);
    if (!Reachable(sign)) continue;
    const double coins = Coins();
    const int diamonds = Diamonds();
    Lines(fmt::format("tap {}\nwait 1.5", sign));
    ++timeline_.activities["signed a day"];
    Note(fmt::format("signed day {} of the sign-in week: {:.0f} coins, {} diamonds", day,
                     Coins() - coins, Diamonds() - diamonds),
         true);
    signed_one = true;
  }
  BackToDistrict();
  return signed_one;
}

// The album's free pack of the day; the packs after it are videos, which the bot never watches.
bool BalanceBot::OpenFreePack() {
  BackToDistrict();
  if (!Shown("CollectionCardEntrance/RedDot") || !TryTap("CollectionCardEntrance") ||
      !Await("CollectionCardAlbumUI")) {
    BackToDistrict();
    return false;
  }
  Lines("wait 0.5");
  bool opened = false;
  if (TryTap("CollectionCardAlbumUI/Shop") && Await("CollectionCardShopUI_GN")) {
    Lines("wait 0.5");
    if (ShowsPicture("CollectionCardShopUI_GN/Free", "UI/Icons/Gift") &&
        TryTap("CollectionCardShopUI_GN/Free")) {
      Lines(
          "wait-for CollectionCardOpenPackageAnimationUI/Continue 15\n"
          "tap CollectionCardOpenPackageAnimationUI/Continue\n"
          "wait-gone CollectionCardOpenPackageAnimationUI 3");
      ++timeline_.activities["free card packs"];
      Note("opened the day's free card pack", true);
      opened = true;
    }
  }
  BackToDistrict();
  return opened;
}

// A few of the day's free dice on the board, each square's event, quiz or photograph answered,
// and then back to the district.
bool BalanceBot::RollTheBoard() {
  if (board_rolls_ >= board_rolls_a_day) return false;
  BackToDistrict();
  const std::optional<std::string> button = ActivityButton("UI/Icons/Dice");
  if (!button) return false;
  if (!TryTap(*button)) return false;
  Lines("wait 1");
  // Below its level the button only says so.
  for (int wait = 0; wait < 30 && !Reachable("ChessMainUI/DownMenu/Roll"); ++wait) {
    Lines("wait 0.5");
  }
  if (!Reachable("ChessMainUI/DownMenu/Roll")) {
    BackToDistrict();
    return false;
  }
  Lines("wait 1");
  // On the board the coins are the highest district's, and its own counters show them.
  const auto won = [] {
    const std::map<std::string, double> ledger = Ledger();
    const auto coins = ledger.find("coins CloudActivity_Chess_Get");
    return coins == ledger.end() ? 0.0 : coins->second;
  };
  const double before = won();
  int rolls = 0;
  while (board_rolls_ < board_rolls_a_day && Reachable("ChessMainUI/DownMenu/Roll")) {
    if (LeadingNumber("ChessMainUI/DownMenu/Gauge/Count") <= 0) break;
    Lines("tap ChessMainUI/DownMenu/Roll\nwait 3");
    ++board_rolls_;
    ++rolls;
    // Whatever the square starts is played to its end: OK, the wheel's Go, the quiz's first
    // answer, the camera's shutter.
    for (int step = 0; step < 40; ++step) {
      bool tapped = false;
      for (const char* answer :
           {"ChessResultUI/BtnOk", "ChessEventUI/Go", "ChessTalkUI/Answers/Buttons/0/Bg",
            "ChessMiniGameCameraUI/Root/Camera/Shutter", "BonusUI/Close", "RewardGainUI/Close"}) {
        if (TryTap(answer)) {
          Lines("wait 1");
          tapped = true;
          break;
        }
      }
      if (!tapped) {
        if (Reachable("ChessMainUI/DownMenu/Roll")) break;
        Lines("wait 0.5");
      }
    }
  }
  // Return lands in the district; a reward or a notice still open is closed first.
  for (int step = 0; step < 30 && !Reachable("MainUI/Missions"); ++step) {
    if (TryTap("ChessMainUI/TopMenu/Return")) {
      for (int wait = 0; wait < 30 && !Reachable("MainUI/Missions"); ++wait) Lines("wait 0.5");
    } else if (!TryTap("ChessResultUI/BtnOk") && !TryTap("NormalNoticeUI/Confirm")) {
      Lines("back\nwait 1");
    }
  }
  if (!Reachable("MainUI/Missions")) {
    Lines("expect text ChessMainUI/TopMenu/Return \"the district, after the board\"");
  }
  Lines("wait 1");
  timeline_.activities["board rolls"] += rolls;
  if (rolls > 0) {
    Note(fmt::format("rolled the board {} times, {:.0f} coins", rolls, won() - before), true);
  }
  BackToDistrict();
  return rolls > 0;
}

// The activities' entrance: follow us once, the jigsaw's pieces taken on once a day and claimed
// when its banner's red point says one is done, its chests opened, and the rich man's road when
// it has a roll.
bool BalanceBot::VisitEntrance(bool new_day) {
  BackToDistrict();
  bool did = false;
  const auto open = [this](const std::string& banner, const std::string& panel) {
    BackToDistrict();
    if (!TryTap("MainUI/GameObj_ActivityEntry") || !Await("ActivityEntranceUI")) return false;
    Lines("wait 0.5");
    if (!TryTap("ActivityEntranceUI/Content/" + banner) || !Await(panel)) return false;
    Lines("wait 0.5");
    FollowGuide();
    return Reachable(panel);
  };
  // A banner's red point says that something waits there; the jigsaw's pieces not yet taken on are
  // taken on whatever it says.
  const auto waits = [this](const std::string& banner) {
    BackToDistrict();
    if (!TryTap("MainUI/GameObj_ActivityEntry") || !Await("ActivityEntranceUI")) return false;
    Lines("wait 0.5");
    return Shown(fmt::format("ActivityEntranceUI/Content/{}/RedPointObj", banner));
  };
  if (waits("Attention") && open("Attention", "ActivityAttention")) {
    for (const char* page : {"XiaoHongShu", "WeiBo"}) {
      if (!TryTap(fmt::format("ActivityAttention/{}", page))) continue;
      Lines("wait 1.5");
      ++timeline_.activities["followed pages"];
      Note(fmt::format("followed the {} page", page), true);
      did = true;
      if (Reachable("BonusUI")) Lines("back\nwait 1");
    }
  }
  if ((waits("Puzzle") || new_day) && open("Puzzle", "ActivityPuzzleUI")) {
    for (int page = 0; page < kJigsawPages; ++page) {
      for (int piece = 0; piece < kJigsawPieces; ++piece) {
        const std::string target = fmt::format("ActivityPuzzleUI/Content/{}/Piece{}", page, piece);
        if (!Reachable(target)) continue;
        const bool done = Shown(target + "/FinishedFlag");
        if (!done && !jigsaw_taken_.insert(page * kJigsawPieces + piece).second) continue;
        Lines(fmt::format("tap {}\nwait 0.5", target));
        if (done) {
          ++timeline_.activities["jigsaw pieces"];
          Note(fmt::format("claimed jigsaw piece {}", piece), true);
          did = true;
          if (Reachable("BonusUI")) Lines("wait 1\nback\nwait 1");
        }
        if (TryTap("ActivityPuzzleUI/ClosePieceInfo")) Lines("wait 0.3");
      }
    }
    for (int chest = 0; chest < kJigsawChests; ++chest) {
      const std::string target = fmt::format("ActivityPuzzleUI/Chest{}", chest);
      if (Shown(target + "/DiamondGet") || !Reachable(target)) continue;
      const int before = Diamonds();
      Lines(fmt::format("tap {}\nwait 0.5", target));
      if (Diamonds() > before) {
        Note(fmt::format("opened jigsaw chest {}, {} diamonds", chest, Diamonds() - before), true);
        did = true;
      }
    }
  }
  if (waits("RichMan") && open("RichMan", "ActivityRichManUI") &&
      LeadingNumber("ActivityRichManUI/RollCount") > 0 && TryTap("ActivityRichManUI/RollBtn")) {
    Lines("wait 6");
    Note("rolled the rich man's road", true);
    did = true;
  }
  BackToDistrict();
  return did;
}

}  // namespace doorstep
