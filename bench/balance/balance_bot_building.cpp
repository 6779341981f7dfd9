// What the bot builds and furnishes: the cheapest build on offer, the next zone, the water and the
// power ahead of the builds, and the rooms' and the pets' furniture, cheapest first.

#include "bench/balance/balance_bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "bench/balance/balance_bot_reading.h"
#include "characters/pet/pet_state_data.h"
#include "characters/tenant/renter_state_data.h"
#include "platform/canvas/inspect.h"
#include "playtest/runner.h"
#include "playtest/script_line.h"
#include "playtest/target.h"
#include "rooms/district_state.h"
#include "rooms/panels/room_build_info_item.h"
#include "rooms/pets/pet_furniture_slot.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "tables/pet_furniture.h"

namespace doorstep {

using namespace balance;

namespace {

// Rooms furnished in one round, beyond the missions', and pieces bought in each.
constexpr int kUpgradesARound = 4;
constexpr int kPiecesAVisit = 4;

// The traits of a room's pets that none of its pieces serves, each with the pet's size, as the
// pets' cards show them unlit.
std::set<std::pair<EPetAttribute, EScaleType>> UnservedTraits(const RoomInfo& room) {
  std::set<std::pair<EPetAttribute, EScaleType>> traits;
  for (const Ref<RenterStateData>& renter : room.Renters()) {
    const Ref<PetStateData> pet = renter ? renter->renter_pet : nullptr;
    if (!pet || !pet->CurPetCfg) continue;
    for (const EPetAttribute trait : pet->CurPetCfg.PetAttribute()) {
      if (!room.HasPetFurniture(trait, pet->CurPetCfg.PetScale()))
        traits.emplace(trait, pet->CurPetCfg.PetScale());
    }
  }
  return traits;
}

// Whether a row of the build list offers rooms, not a shop or an amenity.
bool IsRoomRow(const std::string& row) {
  const std::vector<Ref<Object>> found = Target(row).Matches();
  return !found.empty() && found.front()->Get<RoomBuildInfoItem>();
}

bool HasOpenEmptySlot(const RoomInfo& room, int level) {
  return std::ranges::any_of(room.AllPetFurnitureSlotDic(), [&](const auto& entry) {
    return entry.second->GetPetFurnitureId() <= 0 && entry.second->NeedProsperityLevel() <= level;
  });
}

}  // namespace

// From the district, the build list. A notice that comes up on the tap's frame (a commission's
// party over, its pieces home) takes the tap: it is answered, and the list waits for the next step.
bool BalanceBot::OpenBuildList() {
  BackToDistrict();
  if (!TryTap("MainUI/Management")) return false;
  try {
    runner_->Play("wait-for ManagementUI 2", "balance bot");
  } catch (const ScriptError&) {
    Note("the build list did not open for a tap");
    BackToDistrict();
    return false;
  }
  Lines("wait 0.5");
  return true;
}

// In the open build list: the cheapest row whose price is shown and paid.
bool BalanceBot::BuildCheapest() {
  if (!Taught(kFirstRoomChain)) return false;
  if (!Reachable("ManagementUI/Close") && !OpenBuildList()) return false;
  std::vector<std::pair<double, std::string>> offers;
  cheapest_short_.reset();
  cheapest_room_short_.reset();
  for (const Ref<Object>& button : Target("ManagementUI/Build").Matches()) {
    const std::string path = PathOf(*button);
    if (path.find("/Rows/") == std::string::npos) continue;
    // A shop's or an amenity's row tells what a visitor pays.
    const std::string row = path.substr(0, path.rfind("/Build"));
    if (!Taught(kHappyTenantsChain) && level_ < kLevelShopsWait &&
        !Target(row + "/About/Business").Matches().empty()) {
      continue;
    }
    const auto price = ShownNumber(path + "/Coins/Value");
    if (!price) continue;
    if (*price <= Coins()) {
      offers.emplace_back(*price, path);
    } else {
      if (!cheapest_short_ || *price < *cheapest_short_) cheapest_short_ = price;
      const bool room = IsRoomRow(row);
      if (room && (!cheapest_room_short_ || *price < *cheapest_room_short_)) {
        cheapest_room_short_ = price;
      }
    }
  }
  std::ranges::sort(offers);
  bool built = false;
  for (const auto& [price, path] : offers) {
    const double before = Coins();
    Lines("look " + path);
    // A row of rooms is named by its first; the room built is the next of them.
    const std::string row = path.substr(0, path.rfind("/Build"));
    std::string built_name = row.substr(row.rfind('/') + 1);
    if (const std::vector<Ref<Object>> found = Target(row).Matches(); !found.empty()) {
      if (const auto rooms = found.front()->Get<RoomBuildInfoItem>()) {
        built_name = fmt::format("room {}", rooms->CurBuildInfo().build_id);
      }
    }
    if (!TryTap(path)) continue;
    Lines("wait 0.5");
    if (Coins() < before) {
      Note(fmt::format("built {} for {:.0f}", built_name, before - Coins()), true);
      // The camera flies to the site.
      Lines("wait 3");
      built = true;
      saving_for_ = 0;
      break;
    }
    // Paid for in coins but not built: the water or the power is short.
    std::string asked;
    for (const char* supply : {"Water", "Power"}) {
      const auto needed = ShownNumber(fmt::format("{}/{}/Value", path, supply));
      const auto left = ShownNumber(fmt::format("MainUI/TopBar/{}/Value", supply));
      supply_wanted_ = std::max(supply_wanted_, needed.value_or(0));
      asked += fmt::format(" {} {:.0f} of {:.0f};", supply, needed.value_or(0), left.value_or(0));
    }
    if (asked != refused_) Note("a build refused, asking" + asked);
    refused_ = asked;
    // The coins saved are there; the saving goes on while the supplies are raised for the build.
    if (saving_for_ > 0) saving_since_ = Minute();
    if (!Reachable("ManagementUI/Close")) break;
  }
  BackToDistrict();
  return built;
}

bool BalanceBot::OpenNextZone() {
  if (!OpenBuildList()) return false;
  bool opened = false;
  if (!Target("ManagementUI/NextZone/Open").Matches().empty()) {
    Lines("look ManagementUI/NextZone/Open");
    const int zone = OpenedZoneID();
    TryTap("ManagementUI/NextZone/Open");
    Lines("wait 1");
    opened = OpenedZoneID() > zone;
    // What the zone's rooms will use must be spare first. The timeline tells what it waited for,
    // each time that changes.
    if (!opened) {
      const double price = ShownNumber("ManagementUI/NextZone/Open/Coins/Value").value_or(0);
      std::string asked = fmt::format(" coins {:.0f} of {:.0f};", price, Coins());
      std::string short_of = price > Coins() ? " coins" : "";
      for (const char* supply : {"Water", "Power"}) {
        const auto needed = ShownNumber(fmt::format("ManagementUI/NextZone/Open/{}/Value", supply));
        const auto left = ShownNumber(fmt::format("MainUI/TopBar/{}/Value", supply));
        supply_wanted_ = std::max(supply_wanted_, needed.value_or(0));
        asked += fmt::format(" {} {:.0f} of {:.0f};", supply, needed.value_or(0), left.value_or(0));
        if (needed.value_or(0) > left.value_or(0)) short_of += fmt::format(" {}", supply);
      }
      if (short_of != zone_short_of_) Note("the next zone refused, asking" + asked);
      zone_short_of_ = short_of;
    }
    if (opened) Lines("wait 5");
  }
  BackToDistrict();
  return opened;
}

// A sensible player keeps the supplies ahead of what the next builds take.
bool BalanceBot::RaiseSupplies() {
  bool did = false;
  for (const char* supply : {"Water", "Power"}) {
    const auto left = ShownNumber(fmt::format("MainUI/TopBar/{}/Value", supply));
    if (!left || *left >= std::max(15.0, supply_wanted_)) continue;
    // Unless a build has been refused for the lack of it.
    if (!Taught(kSupplyChain) && supply_wanted_ <= *left) continue;
    BackToDistrict();
    if (!TryTap(fmt::format("MainUI/{}", supply))) continue;
    Lines("wait 1.5");
    const double before = Coins();
    if (UpgradeShownPieces(1)) {
      did = true;
      supply_wanted_ = 0;
      Note(fmt::format("raised the {} for {:.0f}",
                       std::string_view(supply) == "Water" ? "water" : "power", before - Coins()),
           true);
    }
    BackToDistrict();
  }
  return did;
}

// In an open furnishing panel: buys the next levels of its pieces, the cheapest first.
bool BalanceBot::UpgradeShownPieces(int most) {
  const std::vector<Ref<Object>> lists = Target("Pieces/Content").Matches();
  if (lists.empty()) return false;
  std::vector<std::pair<double, std::string>> offers;
  for (const Ref<Object>& piece : lists.front()->Children()) {
    if (!IsShown(*piece)) continue;
    const std::string path = PathOf(*piece);
    if (!TryLook(path) || !TryTap(path)) continue;
    Lines("wait 0.2");
    if (GrowShownShop()) return true;
    if (!Reachable("Piece/Upgrade") || Target("Upgrade/Offer").Matches().empty()) continue;
    if (const auto price = ShownNumber("Upgrade/Offer/Price")) offers.emplace_back(*price, path);
  }
  std::ranges::sort(offers);
  int bought = 0;
  for (const auto& [price, path] : offers) {
    if (bought >= most || price > Coins()) break;
    const double before = Coins();
    if (!TryLook(path) || !TryTap(path)) continue;
    Lines("wait 0.2");
    TryTap("Piece/Upgrade");
    Lines("wait 0.5");
    if (Coins() < before) ++bought;
  }
  return bought > 0;
}

bool BalanceBot::FurnishCheapest() {
  if (Saving()) return false;
  // The prosperity bar asks for every room to come along, so the least furnished go first.
  std::vector<Ref<RoomInfo>> rooms;
  for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
    if (IsOpen(*room)) rooms.push_back(room);
  }
  const auto complete = [](const Ref<RoomInfo>& room) {
    return RoomManager::Instance()->GetOneRoomComplete(room->RoomID());
  };
  std::ranges::stable_sort(rooms, {}, complete);
  int bought = 0;
  for (const Ref<RoomInfo>& room : rooms) {
    if (bought >= kUpgradesARound) break;
    const std::string name = fmt::format("Room{}", room->RoomID());
    BackToDistrict();
    if (!TryLook(name) || !TryTap(name) || !AwaitPanel(RoomPanel())) continue;
    const double before = Coins();
    if (UpgradeShownPieces(kPiecesAVisit)) {
      ++bought;
      Note(fmt::format("furnished {} for {:.0f}", name, before - Coins()), true);
    }
    BackToDistrict();
  }
  return bought > 0;
}

// A pet whose room serves none of its traits spends the day's plays in complaints, and its praise
// is what the pet district's levels ask for. So the player reads each pet's card and buys, in the
// room's pet-furniture tab, the cheapest piece of the pet's size that serves a trait left unlit,
// one into each open empty slot.
bool BalanceBot::FurnishForPets() {
  if (Saving()) return false;
  int bought = 0;
  for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
    if (bought >= kUpgradesARound) break;
    if (!IsOpen(*room) || !HasOpenEmptySlot(*room, level_)) continue;
    const auto unserved = UnservedTraits(*room);
    const auto tried = pets_unserved_.find(room->RoomID());
    if (unserved.empty() || (tried != pets_unserved_.end() && tried->second == level_)) continue;
    const std::string name = fmt::format("Room{}", room->RoomID());
    BackToDistrict();
    if (!TryLook(name) || !TryTap(name) || !AwaitPanel(RoomPanel())) continue;
    const std::string panel = RoomPanel();
    Lines(fmt::format("tap {}/PetTab\nwait 0.5\ntap {}/PetFurnitureTab\nwait 0.5", panel, panel));
    const double before = Coins();
    const std::vector<Ref<Object>> slots = Target(panel + "/PetFurnitureItem").Matches();
    for (size_t slot = 0; slot < slots.size(); ++slot) {
      const auto wanted = UnservedTraits(*room);
      if (wanted.empty()) break;
      TryTap(fmt::format("{}/PetFurnitureItem[{}]", panel, slot));
      Lines("wait 0.3");
      if (!TryTap(panel + "/GoShop")) continue;
      Lines("wait-for PetFurnitureShopUI/Rows 2\nwait 0.5");
      std::vector<std::pair<double, std::string>> offers;
      const std::vector<Ref<Object>> lists = Target("PetFurnitureShopUI/Rows/Content").Matches();
      for (const Ref<Object>& row : lists.empty() ? lists : lists.front()->Children()) {
        const std::string buy = PathOf(*row) + "/Buy";
        const PetFurnitureRow piece =
            PetFurnitureReps().GetByPK(std::atoi(row->Name().substr(20).c_str()));
        const auto price = ShownNumber(buy + "/Price");
        if (!piece || !price || *price > Coins() || !Reachable(buy)) continue;
        const bool serves = std::ranges::any_of(piece.FurnitureAttribute(), [&](auto trait) {
          return wanted.contains({static_cast<EPetAttribute>(trait), piece.FurnitureScale()});
        });
        if (serves) offers.emplace_back(*price, buy);
      }
      std::ranges::sort(offers);
      const double piece_before = Coins();
      if (!offers.empty()) {
        Lines("look " + offers.front().second);
        TryTap(offers.front().second);
        Lines("wait 0.5");
      }
      if (Coins() < piece_before) continue;
      TryTap("PetFurnitureShopUI/Close");
      Lines("wait 0.3");
      break;
    }
    if (Coins() < before) {
      ++bought;
      Note(fmt::format("bought {}'s pets a piece for {:.0f}", name, before - Coins()), true);
    } else {
      pets_unserved_[room->RoomID()] = level_;
    }
    BackToDistrict();
  }
  return bought > 0;
}

}  // namespace doorstep
