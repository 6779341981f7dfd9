// How the bot runs what serves its tenants: the shops and amenities, the power plant and the
// delivery depots.

#include "bench/balance/balance_bot.h"

#include <fmt/format.h>

#include <map>
#include <string_view>
#include <vector>

#include "bench/balance/balance_bot_reading.h"
#include "city/delivery/delivery_center_build.h"
#include "city/delivery/delivery_center_manager.h"
#include "platform/base/strings.h"
#include "platform/canvas/text.h"
#include "playtest/target.h"
#include "rooms/district_state.h"

namespace doorstep {

using namespace balance;

namespace {

// How often the player looks the power plant over, in minutes, unless the HUD flags a machine.
constexpr double kPlantEvery = 3;
// How often the player looks the delivery depots over, in minutes, unless the HUD flags one short;
// the stock of each goods kept there, twice that on a cheap day; and how many of the coins at hand
// a round of stock may take, unless an order waits for it.
constexpr double kDepotsEvery = 3;
constexpr int kStockKept = 6;
constexpr double kStockShare = 0.25;

bool Built(const Object& amenity) {
  for (const Ref<Object>& child : amenity.Children()) {
    if (child->Name() == "Building") return !child->Children().empty();
  }
  return false;
}

// The shops and amenities that stand in the district, as the world names them.
std::vector<std::string> BuiltVenues() {
  std::vector<std::string> venues;
  for (const char* list : {"SlotList", "PublicServiceSlotList"}) {
    for (const Ref<Object>& root : Target(list).Matches()) {
      std::vector<Ref<Object>> all = root->Children();
      for (size_t i = 0; i < all.size(); ++i) {
        for (const Ref<Object>& child : all[i]->Children()) all.push_back(child);
      }
      for (const Ref<Object>& each : all) {
        const std::string& name = each->Name();
        const bool shop = name.starts_with("Shop") && name.find('_') != name.npos;
        // An amenity's plot stands empty until it is built: its `Building` then holds it.
        const bool amenity = std::string_view(list) == "PublicServiceSlotList" &&
                             each->Parent() == root && name.ends_with("Slot") && Built(*each);
        if ((shop || amenity) && each->Active()) {
          venues.push_back(PathOf(*each));
        }
      }
    }
  }
  return venues;
}

}  // namespace

// In a shop's panel: staff, so that it opens, and places for its customers, while they are cheap
// beside what the player has.
bool BalanceBot::StaffShownShop() {
  if (!TryTap("FacilityUpdateUI/StaffTab")) return false;
  Lines("wait 0.5");
  bool did = false;
  const std::vector<Ref<Object>> lists = Target("FacilityUpdateUI/StaffPage/Content").Matches();
  // Rows of one kind share a name: each is told by its place among them.
  std::map<std::string, int> rows_of_a_kind;
  for (const Ref<Object>& row : lists.empty() ? lists : lists.front()->Children()) {
    if (!row->Active()) continue;
    const std::string item = fmt::format("{}[{}]", PathOf(*row), rows_of_a_kind[PathOf(*row)]++);
    const std::string path = item + "/AddBtn";
    if (Target(path).Matches().empty()) continue;
    const auto count = ShownNumber(item + "/CountText");
    const auto price = ShownNumber(item + "/UnlockNeedCoinText");
    const bool staff = item.find("/EmployeeItem[") != std::string::npos;
    if (!count || !price || *count >= (staff ? 2 : 3)) continue;
    // A shop with none of a kind of its staff, or of a kind of its places, stays shut.
    if (*price > (*count == 0 ? Coins() : Coins() / (staff ? 2 : 4))) continue;
    const double before = Coins();
    if (!TryLook(path) || !TryTap(path)) continue;
    Lines("wait 0.5");
    if (Coins() < before) {
      Note(fmt::format("{} for {:.0f}", staff ? "hired staff" : "added a place", before - Coins()),
           true);
      did = true;
    }
  }
  TryTap("FacilityUpdateUI/FurnitureTab");
  Lines("wait 0.3");
  return did;
}

// A shop whose pieces have all reached its stage grows into the next, from the chosen piece.
bool BalanceBot::GrowShownShop() {
  const double before = Coins();
  if (!TryTap("FacilityUpdateUI/Piece/StageUpgrade")) return false;
  Lines("wait 0.5");
  if (TryTap("FacilityUpdateUI/StageNotice/Confirm")) Lines("wait 1");
  if (Coins() >= before) return false;
  Note(fmt::format("grew a shop for {:.0f}", before - Coins()), true);
  return true;
}

bool BalanceBot::RunVenues() {
  if (Saving()) return false;
  bool did = false;
  for (const std::string& venue : BuiltVenues()) {
    if (out_of_reach_.contains(venue)) continue;
    BackToDistrict();
    if (!TryLook(venue) || !TryTap(venue)) continue;
    Lines("wait 1");
    if (Reachable("FacilityUpdateUI/Close")) did = StaffShownShop() || did;
    const double before = Coins();
    if (UpgradeShownPieces(1)) {
      did = true;
      Note(fmt::format("upgraded {} for {:.0f}", venue.substr(venue.rfind('/') + 1),
                       before - Coins()),
           true);
    }
    BackToDistrict();
  }
  return did;
}

// The power plant, every few minutes or when the HUD flags a machine: each machine that is broken
// is replaced and each below half its life repaired, whatever the saving; then, unless saving, the
// model upgraded when it costs at most half the coins, and one part bought.
bool BalanceBot::RunPlant() {
  if (Target("WaterAndElectricRoom/PowerSystem/powermachineslot").Matches().empty()) return false;
  const bool flagged = Reachable("MainUI/OutageFlag");
  if (!flagged && plant_seen_ && Minute() - *plant_seen_ < kPlantEvery) return false;
  plant_seen_ = Minute();
  BackToDistrict();
  if (!TryTap("MainUI/Power") || !AwaitPanel("PowerMachineUI")) return false;
  bool did = false;
  const size_t slots = Target("WaterAndElectricRoom/PowerSystem/powermachineslot").Matches().size();
  for (size_t slot = 0; slot < slots && Reachable("PowerMachineUI/Close"); ++slot) {
    const double before = Coins();
    const auto replace = ShownNumber("PowerMachineUI/ReplaceNewBtn/Price");
    const auto repair = ShownNumber("PowerMachineUI/RepairBtn/Price");
    // The panel reads the life left as "left/most".
    std::vector<std::string> life;
    for (const Ref<Object>& rate : Target("PowerMachineUI/LifeCountRate").Matches()) {
      for (const Ref<Text>& label : rate->GetAllInChildren<Text>()) {
        life = Split(label->PlainContent(), "/");
      }
    }
    const bool worn = life.size() == 2 && std::stod(life[0]) * 2 <= std::stod(life[1]);
    if (Reachable("PowerMachineUI/ReplaceNewBtn") && replace && *replace <= Coins()) {
      TryTap("PowerMachineUI/ReplaceNewBtn");
      Lines("wait 0.5");
      if (Coins() < before)
        Note(fmt::format("replaced a machine for {:.0f}", before - Coins()), true);
    } else if (worn && Reachable("PowerMachineUI/RepairBtn") && repair && *repair <= Coins()) {
      TryTap("PowerMachineUI/RepairBtn");
      Lines("wait 0.5");
      if (Coins() < before)
        Note(fmt::format("repaired a machine for {:.0f}", before - Coins()), true);
    }
    if (!Saving()) {
      // The next model is offered beside the output part, which the panel opens on, once that
      // part is at its top.
      if (TryTap("PowerMachineUI/UpgradeMachineBtn")) {
        Lines("wait 0.5");
        const auto price = ShownNumber("PowerMachineUI/ComfirmUpgradeBtn/Price");
        const double model_before = Coins();
        if (price && *price <= Coins() / 2 && TryTap("PowerMachineUI/ComfirmUpgradeBtn")) {
          Lines("wait 1");
          if (Coins() < model_before) {
            Note(fmt::format("upgraded a machine's model for {:.0f}", model_before - Coins()),
                 true);
          }
        }
        TryTap("PowerMachineUI/UpgradeUI/Close");
        Lines("wait 0.3");
      }
      const double parts_before = Coins();
      if (UpgradeShownPieces(1)) {
        Note(fmt::format("upgraded a machine's part for {:.0f}", parts_before - Coins()), true);
      }
    }
    did = did || Coins() < before;
    if (!TryTap("PowerMachineUI/NextButton")) break;
    Lines("wait 0.5");
  }
  BackToDistrict();
  return did;
}

// In an open depot's stock panel: each goods that can be had is brought up to what the player
// keeps, twice that while the weather makes it cheap, for a share of the coins; or, when
// `short_only`, only what is short, for whatever the coins reach.
bool BalanceBot::StockShownDepot(bool short_only) {
  if (!TryTap("DeliveryCenterUI/PurchaseButton")) return false;
  Lines("wait-for DeliveryCenterPurchaseUI/Goods 2\nwait 0.8");
  bool bought = false;
  const std::vector<Ref<Object>> rows =
      Target("DeliveryCenterPurchaseUI/DeliveryPurchaseItemObj").Matches();
  // The rows follow the depot's shops, as its stock's slots do.
  for (size_t j = 0; j < rows.size(); ++j) {
    const std::string row = fmt::format("DeliveryCenterPurchaseUI/DeliveryPurchaseItemObj[{}]", j);
    if (!rows[j]->Active() || !Reachable(row + "/AddNumButton")) continue;
    const auto held =
        ShownNumber(fmt::format("DeliveryCenterPurchaseUI/Stock/Slot{}/Count", j + 1));
    const auto unit = ShownNumber(row + "/CurrentPrice/Value");
    const auto usual = ShownNumber(row + "/OriginalPrice/Value");
    if (!held || !unit || *unit <= 0) continue;
    const bool cheap = usual && *unit < *usual;
    const int kept = cheap ? 2 * kStockKept : kStockKept;
    if (short_only && *held > 0) continue;
    const double budget = short_only ? Coins() : Coins() * kStockShare;
    const int amount = std::min(kept - static_cast<int>(*held), static_cast<int>(budget / *unit));
    if (amount < 1) continue;
    std::string taps;
    for (int i = 1; i < amount; ++i) taps += fmt::format("tap {}/AddNumButton\n", row);
    if (!taps.empty()) Lines(taps);
    const double before = Coins();
    if (!TryTap(row + "/BuyButton")) continue;
    Lines("wait 0.3");
    if (Coins() < before) {
      Note(fmt::format("bought {} of a depot's goods for {:.0f}", amount, before - Coins()), true);
      bought = true;
    }
  }
  TryTap("DeliveryCenterPurchaseUI/Close");
  Lines("wait 0.3");
  return bought;
}

// The valley's delivery depots, every few minutes or when the HUD flags one short of stock: the
// flag leads to the depot that is short, whose missing goods are bought; then each depot of an open
// zone is visited, a courier hired while one costs at most half the coins, and its stock kept up,
// unless saving for a mission's build.
bool BalanceBot::RunDepots() {
  const Ref<DeliveryCenterManager> depots = DeliveryCenterManager::Instance();
  if (!depots) return false;
  const bool flagged = Reachable("MainUI/NotEnoughGoodsFlag");
  if (!flagged && depots_seen_ && Minute() - *depots_seen_ < kDepotsEvery) return false;
  depots_seen_ = Minute();
  bool did = false;
  if (flagged) {
    BackToDistrict();
    TryTap("MainUI/NotEnoughGoodsFlag");
    if (AwaitPanel("DeliveryCenterUI")) did = StockShownDepot(true);
    BackToDistrict();
  }
  for (const auto& [zone, depot] : depots->AllDeliverCenterInfo()) {
    if (!depot || zone > OpenedZoneID()) continue;
    const std::string centre = PathOf(depot->GetObject()) + "/Center";
    BackToDistrict();
    if (!TryLook(centre) || !TryTap(centre) || !AwaitPanel("DeliveryCenterUI")) continue;
    Lines("tap DeliveryCenterUI/StaffTab\nwait 0.5");
    const auto price = ShownNumber("DeliveryCenterUI/EmployeeBtn/Price");
    if (price && (*price == 0 || (!Saving() && *price <= Coins() / 2))) {
      const double before = Coins();
      if (TryTap("DeliveryCenterUI/EmployeeBtn")) Lines("wait 0.5");
      if (Coins() < before || *price == 0) {
        Note(fmt::format("hired a courier for {:.0f}", before - Coins()), true);
        did = true;
      }
    }
    Lines("tap DeliveryCenterUI/OrderTab\nwait 0.3");
    if (!Saving()) did = StockShownDepot(false) || did;
    BackToDistrict();
  }
  return did;
}

}  // namespace doorstep
