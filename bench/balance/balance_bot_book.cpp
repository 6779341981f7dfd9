// The bot's use of the album, as a sensible player's: once the renter experience buys a star, it
// buys it for the district's careers, cheapest first; the landmarks that the stars win go up in
// their squares at once; and a landmark's pool is collected when the bot comes by.

#include <fmt/format.h>

#include <cctype>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "bench/balance/balance_bot.h"
#include "city/landmarks/land_mark_slot.h"
#include "config/districts.h"
#include "platform/canvas/inspect.h"
#include "platform/canvas/text.h"
#include "playtest/target.h"
#include "rooms/collection/collection_rules.h"
#include "save/values/game.h"
#include "tables/land_mark.h"

namespace doorstep {
namespace {

constexpr double kBookEvery = 15;  // Minutes of play between visits to the album.
// In its first half hour a district's experience buys no star yet, and its rooms keep the player
// busy: the album waits until then (in the first district its tutorial chain shows it earlier).
constexpr double kBookFrom = 30;

bool Shown(const std::string& target) {
  const std::vector<Ref<Object>> found = Target(target).Matches();
  return !found.empty() && IsShown(*found.front());
}

// The whole number that a shown label under the object reads, perhaps with separators.
std::optional<int> ShownWhole(const Object& object) {
  for (const Ref<Text>& label : object.GetAllInChildren<Text>()) {
    if (!IsShown(label->GetObject())) continue;
    std::string digits;
    for (const char c : label->PlainContent()) {
      if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    if (!digits.empty()) return std::stoi(digits);
  }
  return std::nullopt;
}

std::optional<int> ShownExp(const std::string& target) {
  const std::vector<Ref<Object>> found = Target(target).Matches();
  return found.empty() ? std::nullopt : ShownWhole(*found.front());
}

std::vector<int> DistrictZones() {
  const BigSceneRow district = FindDistrict(GameDataManager::CurrentSceneID());
  std::vector<int> zones;
  if (district) {
    for (const int zone : district.ZoneIdList()) zones.push_back(zone);
  }
  return zones;
}

}  // namespace

bool BalanceBot::UseTheBook() {
  if (Minute() < kBookFrom || (book_seen_ && Minute() - *book_seen_ < kBookEvery)) return false;
  if (!Reachable("MainUI/Collection")) return false;
  book_seen_ = Minute();
  bool did = CollectLandMarkPools();
  BackToDistrict();
  if (!TryTap("MainUI/Collection")) return did;
  Lines("wait 0.3");
  did = BuyStars() || did;
  BackToDistrict();
  return PlaceWonLandMarks() || did;
}

// On the tenant page: the stars of this district's careers, cheapest first, as far as the renter
// experience goes. The panel of the first career shows the experience at hand: while it is short of
// the cheapest star seen last time, the others are not looked at.
bool BalanceBot::BuyStars() {
  std::vector<std::string> cells;
  for (const int zone : DistrictZones()) {
    for (const int career : CollectionCareersOfZone(zone)) {
      const std::string cell = fmt::format(
          "CollectionUI/AreaRenterCollectionItem_{}/RenterCollectionItem_{}", zone, career);
      if (Shown(cell + "/UnlockState")) cells.push_back(cell);
    }
  }
  const auto open = [this](const std::string& cell) {
    if (!TryLook(cell) || !TryTap(cell)) return false;
    Lines("wait 0.2");
    return true;
  };
  if (cells.empty() || !open(cells.front())) return false;
  std::optional<int> have = ShownExp("RenterUpgradeUI/Balance/Value");
  Lines("back\nwait 0.2");
  if (!have || *have < cheapest_star_) return false;
  std::vector<std::pair<int, std::string>> stars;
  for (const std::string& cell : cells) {
    if (!open(cell)) continue;
    if (const std::optional<int> need = ShownExp("RenterUpgradeUI/Cost/Value")) {
      stars.emplace_back(*need, cell);
    }
    Lines("back\nwait 0.2");
  }
  std::ranges::sort(stars);
  cheapest_star_ = stars.empty() ? std::numeric_limits<int>::max() : stars.front().first;
  bool did = false;
  for (const auto& [need, cell] : stars) {
    if (need > *have || !open(cell)) break;
    if (!TryTap("RenterUpgradeUI/Upgrade")) break;
    Lines("wait 0.5");
    Note(fmt::format("bought a star for {} renter experience", need), true);
    *have -= need;
    did = true;
    // A star that carries the zone past a threshold wins its landmark: the gift opens and is
    // closed.
    for (int i = 0; i < 8 && Shown("LandMarkRewardUI"); ++i) {
      Lines("wait 0.5");
      if (!Reachable("LandMarkRewardUI/Close")) continue;
      Note("won a landmark");
      Lines("tap LandMarkRewardUI/Close\nwait 0.3");
    }
    Lines("back\nwait 0.2");
  }
  // The next star of each career bought asks more: the next visit looks again.
  if (did) cheapest_star_ = 0;
  return did;
}

// Every landmark of the district that is won and not yet up goes up, from its page in the album.
bool BalanceBot::PlaceWonLandMarks() {
  bool did = false;
  bool open = false;
  for (const int zone : DistrictZones()) {
    for (const LandMarkRow row : LandMarkReps()) {
      if (row.BelongZoneId() != zone) continue;
      if (!open) {
        BackToDistrict();
        if (!TryTap("MainUI/Collection")) return did;
        Lines("wait 0.6");
        if (!TryTap("CollectionUI/LandMarkTab")) break;
        Lines("wait 0.6");
        open = true;
      }
      const std::string cell = fmt::format("CollectionUI/{}_{}", zone, row.Id());
      if (!Shown(cell + "/UnlockState") || Shown(cell + "/UnlockState/Placed") || !TryLook(cell) ||
          !TryTap(cell)) {
        continue;
      }
      Lines("wait 0.4");
      if (!TryTap("LandMarkInfoUI/UnLockGo/PlaceBtn")) continue;
      Lines("wait 0.5");
      if (TryTap("SecondConfirmUI/Confirm")) Lines("wait 0.5");
      // The album closes; the camera goes to the square, and the landmark goes up there.
      Lines("wait 2");
      Note(fmt::format("placed landmark {}", row.Id()), true);
      open = false;
      did = true;
    }
  }
  BackToDistrict();
  return did;
}

// A landmark whose bubble shows coins is tapped, and its pool flies in.
bool BalanceBot::CollectLandMarkPools() {
  bool did = false;
  const int district = GameDataManager::CurrentSceneID();
  for (const LandMarkRow row : LandMarkReps()) {
    if (row.BelongSceneId() != district) continue;
    const std::string build =
        fmt::format("LandMarks/LandMarkSlot{}/Stand/LandMark_{}", row.BelongSlotId(), row.Id());
    const std::vector<Ref<Object>> found = Target(build).Matches();
    const Ref<LandMarkBuild> land_mark =
        found.empty() ? nullptr : found.front()->Get<LandMarkBuild>();
    const Ref<LandMarkCoinShow> bubble = land_mark ? land_mark->LandMarkCoinItem() : nullptr;
    if (!bubble || !IsShown(bubble->GetObject())) continue;
    const std::optional<int> pool = ShownWhole(bubble->GetObject());
    BackToDistrict();
    if (!pool || !TryLook(build) || !TryTap(build)) continue;
    Lines("wait 1.5");
    Note(fmt::format("collected {} coins from landmark {}", *pool, row.Id()), true);
    did = true;
  }
  return did;
}

}  // namespace doorstep
