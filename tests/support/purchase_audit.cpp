#include "support/purchase_audit.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "city/delivery/delivery_rules.h"
#include "city/weather/weather_rules.h"
#include "config/po_repository_manager.h"
#include "economy/currency_reasons.h"
#include "facilities/panels/facility_panel_rules.h"
#include "facilities/public/public_service_slot.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "rooms/furniture/furniture_list.h"
#include "save/scene/delivery.h"
#include "save/scene/facilities.h"
#include "save/scene/power.h"
#include "save/scene/zones.h"
#include "save/values/game.h"
#include "support/activity_audit.h"
#include "support/card_audit.h"
#include "support/house_audit.h"
#include "support/saved_numbers.h"
#include "tables/common_queue_consume.h"
#include "tables/common_queue_employee.h"
#include "tables/delivery_center.h"
#include "tables/facility.h"
#include "tables/facility_furniture.h"
#include "tables/furniture_level_up.h"
#include "tables/pet_furniture.h"
#include "tables/power_system.h"
#include "tables/power_system_furniture.h"
#include "tables/public_service.h"
#include "tables/public_service_furniture.h"
#include "tables/room.h"
#include "tables/scene.h"

namespace doorstep {
namespace {

constexpr int kDistricts = 4;

double Spent(const PrefTable& values, std::string_view reason) {
  return LedgerSum(values, "coins", "spent", reason);
}

// The number before `suffix` in a key that is nothing else.
std::optional<int> NumberBefore(std::string_view key, std::string_view prefix,
                                std::string_view suffix) {
  if (!key.starts_with(prefix) || !key.ends_with(suffix)) return std::nullopt;
  const std::string_view digits =
      key.substr(prefix.size(), key.size() - prefix.size() - suffix.size());
  if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return TryParseInt(digits);
}

std::vector<int> Ints(FieldList<int> list) { return {list.begin(), list.end()}; }

// A record of pieces, "ID|ID|…", each climbing a chain of levels that the tables price.
struct PieceKind {
  std::string_view prefix;  // Before the owner's id in the record's key.
  std::string_view suffix;  // After it.
  std::vector<int> (*first)(int owner);
  int (*next)(int piece);
  double (*price)(int owner, int piece);
};

const PieceKind kRoomFurniture{
    "", "", [](int room) { return SplitValidInts(RoomReps().GetByPK(room).FurnitureList(), '|'); },
    [](int piece) { return FindFurniture(piece).NextLevel(); },
    [](int room, int piece) -> double {
      const int level = PoRepositoryManager::Instance().GetFurnitureLevelUpTblID(room, piece);
      return FurnitureLevelUpReps().GetByPK(level).NeedCoin();
    }};
const PieceKind kVenuePieces[] = {
    {"", ":facility", [](int shop) { return Ints(FacilityReps().GetByPK(shop).FurnitureList()); },
     [](int piece) { return FacilityFurnitureReps().GetByPK(piece).NextLevel(); },
     [](int, int piece) -> double { return FacilityFurnitureReps().GetByPK(piece).NeedCoin(); }},
    {"", ":publicservice",
     [](int amenity) { return Ints(PublicServiceReps().GetByPK(amenity).FurnitureList()); },
     [](int piece) { return PublicServiceFurnitureReps().GetByPK(piece).NextLevel(); },
     [](int, int piece) -> double {
       return PublicServiceFurnitureReps().GetByPK(piece).NeedNum();
     }},
};
// A machine's parts, by district and machine: "scene{district}{machine}PowerMachineFurnitureInfo".
std::vector<int> MachineParts(int machine) {
  return Ints(PowerSystemReps().GetByPK(machine).FurnitureList());
}
int NextPart(int part) { return PowerSystemFurnitureReps().GetByPK(part).NextLevel(); }
double PartPrice(int, int part) { return PowerSystemFurnitureReps().GetByPK(part).NeedCoin(); }
constexpr std::string_view kParts = "PowerMachineFurnitureInfo";
const PieceKind kMachineParts[] = {{"scene1", kParts, MachineParts, NextPart, PartPrice},
                                   {"scene2", kParts, MachineParts, NextPart, PartPrice},
                                   {"scene3", kParts, MachineParts, NextPart, PartPrice},
                                   {"scene4", kParts, MachineParts, NextPart, PartPrice}};

// What the levels that the pieces of `kind` have climbed since the start cost.
void AddPieces(const PieceKind& kind, const PrefTable& start, const PrefTable& now,
               PurchaseAudit& audit) {
  for (const auto& [key, value] : now) {
    const std::optional<int> owner = NumberBefore(key, kind.prefix, kind.suffix);
    const auto* text = std::get_if<std::string>(&value);
    if (!owner || !text) continue;
    // A record that lists no piece stands for the owner's first pieces: a machine raised to its
    // next model has its parts written "null".
    auto pieces = [&](const std::string& record) {
      std::vector<int> listed = SplitValidInts(record, '|');
      return listed.empty() ? kind.first(*owner) : listed;
    };
    const std::string* was = SavedText(start, key);
    const std::vector<int> from = was ? pieces(*was) : kind.first(*owner);
    const std::vector<int> to = pieces(*text);
    if (from.size() != to.size()) {
      audit.faults.push_back(fmt::format("the pieces of {} changed in number", key));
      continue;
    }
    for (size_t i = 0; i < to.size(); ++i) {
      for (int piece = from[i]; piece != to[i];) {
        piece = kind.next(piece);
        if (piece <= 0) {
          audit.faults.push_back(
              fmt::format("{} in {} is not an upgrade of {}", to[i], key, from[i]));
          break;
        }
        audit.bought += kind.price(*owner, piece);
      }
    }
  }
}

// Rooms and amenities are begun, and so bought, once they have an end of construction.
double RoomsBegun(const PrefTable& start, const PrefTable& now, PurchaseAudit& audit) {
  double coins = 0;
  for (const RoomRow room : RoomReps()) {
    if (room.OpenTime() < 1) continue;  // It stands from the start.
    for (int district = 1; district <= kDistricts; ++district) {
      const std::string key = fmt::format("scene{}{}BuildInfo", district, room.Id());
      const bool was = SavedNumber(start, key) != 0;
      const bool is = SavedNumber(now, key) != 0;
      if (was && !is) audit.faults.push_back("room " + ToString(room.Id()) + " is gone");
      if (is && !was) coins += room.OpenMoney();
    }
  }
  return coins;
}

// By the key of its end of construction, what each amenity that has been seen costs.
std::map<std::string, double>& AmenityPrices() {
  static std::map<std::string, double> prices;
  return prices;
}

double AmenitiesBegun(const PrefTable& start, const PrefTable& now, PurchaseAudit& audit) {
  NoteTheAmenities();
  double coins = 0;
  for (const auto& [key, value] : now) {
    if (!key.ends_with("PublicServiceBuildFacilityEndTime")) continue;
    const bool was = SavedNumber(start, key) != 0;
    const bool is = SavedNumber(now, key) != 0;
    if (was && !is) audit.faults.push_back(key + " is gone");
    if (!is || was) continue;
    const auto price = AmenityPrices().find(key);
    if (price == AmenityPrices().end()) {
      audit.faults.push_back(key + " is of a district whose amenities were not noted");
    } else {
      coins += price->second;
    }
  }
  return coins;
}

// By slot: the shop that stands there, or is being built, in a district.
std::map<int, int> Shops(const PrefTable& values, int district) {
  const std::string prefix = fmt::format("scene{}", district);
  std::map<int, int> shops;
  for (const auto& [key, value] : values) {
    const std::optional<int> standing = NumberBefore(key, prefix, "FacilityId");
    const std::optional<int> building = NumberBefore(key, prefix, "SlotBuildingFacilityId");
    if (!standing && !building) continue;
    const int id = static_cast<int>(SavedNumber(values, key));
    if (standing && id > 0) shops.try_emplace(*standing, id);
    if (building && id > 0) shops[*building] = id;
  }
  return shops;
}

// A shop is bought as the first of its chain; the rest are upgrades.
double ShopsBegun(const PrefTable& values) {
  std::map<int, int> earlier;
  for (const FacilityRow row : FacilityReps()) {
    if (row.NextLevel() > 0) earlier[row.NextLevel()] = row.Id();
  }
  double coins = 0;
  for (int district = 1; district <= kDistricts; ++district) {
    for (auto [slot, id] : Shops(values, district)) {
      for (auto before = earlier.find(id); before != earlier.end(); before = earlier.find(id)) {
        id = before->second;
      }
      coins += static_cast<float>(FacilityReps().GetByPK(id).NeedMoney()) * 0.01f;
    }
  }
  return coins;
}

// The least that the staff hired, or the points built, in the shops since the start cost: each
// member or point has its price by how many there are already, and one let go is paid for again.
// A group's count is saved as save/scene/facilities.cpp keys them.
template <class Row>
double LeastPaidFor(const PrefTable& start, const PrefTable& now, std::string_view what,
                    FieldList<int> (FacilityRow::*list)() const, PoRepository<Row> rows,
                    FieldList<int> (Row::*prices)() const) {
  double coins = 0;
  for (int district = 1; district <= kDistricts; ++district) {
    for (const auto& [slot, shop] : Shops(now, district)) {
      std::set<std::string> counted;
      for (const int id : (FacilityReps().GetByPK(shop).*list)()) {
        const Row row = rows.GetByPK(id);
        if (!row || row.NeedUnlock() != 1) continue;
        const std::string key = fmt::format("scene{}{}{}{}", district, shop, what,
                                            row.OriKey() == 1 ? "" : ToString(row.Group()));
        if (!counted.insert(key).second) continue;
        const std::vector<int> price = Ints((row.*prices)());
        for (int count = static_cast<int>(SavedNumber(start, key)); count < SavedNumber(now, key);
             ++count) {
          coins += NextUnitPrice(price, count);
        }
      }
    }
  }
  return coins;
}

// The machines that the plants' slots hold now cost more than those they held at the start by the
// levels between; a slot never saved holds its first model.
double MachinesRaised(const PrefTable& start, const PrefTable& now, PurchaseAudit& audit) {
  constexpr int kMostSlots = 16;
  double coins = 0;
  for (int district = 1; district <= kDistricts; ++district) {
    for (int slot = 1; slot <= kMostSlots; ++slot) {
      const std::string key = CommonSceneData::GetSlotMachineIdKey(slot, district);
      if (!now.contains(key)) continue;
      const int from = start.contains(key) ? static_cast<int>(SavedNumber(start, key))
                                           : CommonSceneData::GetDefaultMachineId(slot, district);
      const int to = static_cast<int>(SavedNumber(now, key));
      for (int model = from; model != to;) {
        model = PowerSystemReps().GetByPK(model).NextLevel();
        if (model <= 0 || !PowerSystemReps().GetByPK(model)) {
          audit.faults.push_back(fmt::format("{} in {} is not an upgrade of {}", to, key, from));
          break;
        }
        coins += PowerSystemReps().GetByPK(model).NeedMoney();
      }
    }
  }
  return coins;
}

// The pets' pieces that stand in the rooms' slots and did not stand there at the start.
double PetPiecesPlaced(const PrefTable& start, const PrefTable& now) {
  double coins = 0;
  for (const auto& [key, value] : now) {
    if (!key.ends_with("petFurnitureId")) continue;
    const int piece = static_cast<int>(SavedNumber(now, key));
    if (piece > 0 && piece != static_cast<int>(SavedNumber(start, key))) {
      coins += PetFurnitureReps().GetByPK(piece).Price();
    }
  }
  return coins;
}

// The couriers hired since the start, each at its price by how many the depot had: a depot's
// record lists one entry a courier, "-1" for one with no order, and none is ever let go.
double CouriersHired(const PrefTable& start, const PrefTable& now, PurchaseAudit& audit) {
  double coins = 0;
  for (const DeliveryCenterRow depot : DeliveryCenterPoReps()) {
    const std::string key = CommonSceneData::GetDeliveryCenterStaffInfo.Key(depot.ZoneLevel());
    auto count = [&](const PrefTable& values) {
      const std::string* text = SavedText(values, key);
      return text ? static_cast<int>(SplitNonEmpty(*text, '|').size()) : 0;
    };
    const std::vector<int> prices = Ints(depot.EmployeeMoney());
    const int to = count(now);
    if (to < count(start)) audit.faults.push_back(key + " lost couriers");
    for (int hired = count(start); hired < to; ++hired) {
      if (hired >= static_cast<int>(prices.size())) {
        audit.faults.push_back(fmt::format("{} has a courier past its prices", key));
        break;
      }
      coins += prices[hired];
    }
  }
  return coins;
}

// The least a unit of a depot's goods can have cost: at the price of the cheapest stage of the shop
// that sells it, with its cheapest pieces, on the cheapest day's weather.
double LeastUnitPrice(int goods) {
  constexpr int kLongestChain = 100;  // Past this, a chain of pieces runs in a circle.
  std::optional<int> least;
  for (const FacilityRow shop : FacilityReps()) {
    if (shop.DeliveryGoods() != goods) continue;
    int price = 0;
    for (const int first : shop.FurnitureList()) {
      int cheapest = FacilityFurnitureReps().GetByPK(first).CoinPerPeson();
      int piece = first;
      for (int step = 0; step < kLongestChain && piece > 0; ++step) {
        const FacilityFurnitureRow row = FacilityFurnitureReps().GetByPK(piece);
        if (!row) break;
        cheapest = std::min(cheapest, row.CoinPerPeson());
        piece = row.NextLevel();
      }
      price += cheapest;
    }
    least = std::min(least.value_or(price), price);
  }
  float factor = LookOf(EWeatherType::Sun).factor;
  for (const EWeatherType weather : {EWeatherType::SmallSnow, EWeatherType::BigSnow}) {
    factor = std::min(factor, LookOf(weather).factor);
  }
  return least.value_or(0) * static_cast<double>(factor);
}

// The depots' goods that stand now beyond what stood at the start, each unit at the least it can
// have cost: orders take stock away and nothing saves what they took, so only no stock without its
// payment holds.
double StockGained(const PrefTable& start, const PrefTable& now) {
  double coins = 0;
  for (const DeliveryCenterRow depot : DeliveryCenterPoReps()) {
    const std::string key = CommonSceneData::GetDeliveryCenterStock.Key(depot.ZoneLevel());
    auto stock = [&](const PrefTable& values) {
      const std::string* text = SavedText(values, key);
      return text ? ParseDeliveryStock(*text) : DeliveryStock{};
    };
    const DeliveryStock was = stock(start);
    for (const auto& [goods, count] : stock(now)) {
      const int gained = count - StockCount(was, goods);
      if (gained > 0) coins += gained * LeastUnitPrice(goods);
    }
  }
  return coins;
}

double Got(const PrefTable& values, std::string_view reason) {
  return LedgerSum(values, "coins", "got", reason);
}

}  // namespace

void NoteTheAmenities() {
  for (const Ref<PublicServiceSlot>& slot : FindAllOfType<PublicServiceSlot>(true)) {
    AmenityPrices()[CommonSceneData::GetPublicServiceBuildEndTimeKey(
        GameDataManager::CurrentSceneID(), slot->SlotId())] =
        PublicServiceReps().GetByPK(slot->PublicServiceID()).NeedMoney();
  }
}

std::vector<PurchaseAudit> AuditPurchases(const PrefTable& start, const PrefTable& now) {
  const bool shops_changed =
      Spent(now, GoldReason::UpgradeFacility) > 0 || Got(now, GoldReason::BuildFacilityRefund) > 0;
  std::vector<PurchaseAudit> audits;
  audits.reserve(10);  // So that each reference below stays good while it is used.

  PurchaseAudit& furniture = audits.emplace_back(PurchaseAudit{.goods = "room furniture"});
  for (const std::string_view reason :
       {GoldReason::RoomUpdate, GoldReason::WaterUpdate, GoldReason::ElecUpdate}) {
    furniture.paid += Spent(now, reason);
  }
  AddPieces(kRoomFurniture, start, now, furniture);

  // A shop's or an amenity's piece is paid under the missions' reason.
  PurchaseAudit& pieces = audits.emplace_back(PurchaseAudit{.goods = "shops' and amenities' pieces",
                                                            .paid = Spent(now, GoldReason::Mission),
                                                            .exact = !shops_changed});
  for (const PieceKind& kind : kVenuePieces) AddPieces(kind, start, now, pieces);

  PurchaseAudit& rooms = audits.emplace_back(
      PurchaseAudit{.goods = "rooms", .paid = Spent(now, GoldReason::RoomLock)});
  rooms.bought = RoomsBegun(start, now, rooms);

  PurchaseAudit& zones = audits.emplace_back(
      PurchaseAudit{.goods = "zones", .paid = Spent(now, GoldReason::UnlockZone)});
  for (int district = 1; district <= kDistricts; ++district) {
    const std::string key = fmt::format("scene{}open_zone_id", district);
    if (!now.contains(key)) continue;
    const int first = start.contains(key) ? static_cast<int>(SavedNumber(start, key))
                                          : CommonSceneData::GetFirstZoneIdForScene(district);
    for (int zone = first + 1; zone <= SavedNumber(now, key); ++zone) {
      zones.bought += SceneReps().GetByPK(zone).UpgradeMoney();
    }
  }

  audits.push_back({.goods = "shops",
                    .paid = Spent(now, GoldReason::BuildFacility),
                    .bought = ShopsBegun(now) - ShopsBegun(start),
                    .exact = !shops_changed});

  PurchaseAudit& amenities = audits.emplace_back(
      PurchaseAudit{.goods = "amenities", .paid = Spent(now, GoldReason::PublicServiceLock)});
  amenities.bought = AmenitiesBegun(start, now, amenities);

  // A machine replaced by a new one starts its parts again, and a model raised takes the next
  // model's first parts: the price of the parts it had is lost then.
  const bool machines_renewed = Spent(now, GoldReason::PowerMachineReplaceNew) > 0 ||
                                Spent(now, GoldReason::PowerMachineUpgrade) > 0;
  PurchaseAudit& machines = audits.emplace_back(
      PurchaseAudit{.goods = "machines", .paid = Spent(now, GoldReason::PowerMachineUpgrade)});
  machines.bought = MachinesRaised(start, now, machines);
  PurchaseAudit& parts =
      audits.emplace_back(PurchaseAudit{.goods = "machines' parts",
                                        .paid = Spent(now, GoldReason::PowerMachineFurnitureUpdate),
                                        .exact = !machines_renewed});
  for (const PieceKind& kind : kMachineParts) AddPieces(kind, start, now, parts);

  // A piece sold gives some of its price back, and the slot may take another.
  audits.push_back({.goods = "pets' pieces",
                    .paid = Spent(now, GoldReason::BuyPetFurniture),
                    .bought = PetPiecesPlaced(start, now),
                    .exact = Got(now, GoldReason::SellPetFurniture) == 0});

  // Wages are paid under the reason that hires, and the price of whatever is let go or taken
  // down is lost: only no goods without their payment holds. A shop raised to the next carries
  // its staff and points into new counts, which are not priced.
  if (!shops_changed) {
    audits.push_back(
        {.goods = "staff",
         .paid = Spent(now, GoldReason::Salary),
         .bought = LeastPaidFor(start, now, "EmployeeCount", &FacilityRow::EmployeeList,
                                CommonQueueEmployeeReps(), &CommonQueueEmployeeRow::EmployeeMoney),
         .exact = false});
    audits.push_back(
        {.goods = "points",
         .paid = Spent(now, GoldReason::ConsumeMaintain),
         .bought = LeastPaidFor(start, now, "ConsumeCount", &FacilityRow::ConsumeList,
                                CommonQueueConsumeReps(), &CommonQueueConsumeRow::ConsumUnlockCost),
         .exact = false});
  }
  PurchaseAudit couriers{.goods = "couriers",
                         .paid = Spent(now, GoldReason::EmployeeDeliveryStaff)};
  couriers.bought = CouriersHired(start, now, couriers);
  audits.push_back(std::move(couriers));
  audits.push_back({.goods = "the depots' stock",
                    .paid = Spent(now, GoldReason::BuyStockItem),
                    .bought = StockGained(start, now),
                    .exact = false});
  for (PurchaseAudit& audit : AuditTheHouseAndBanks(start, now)) audits.push_back(std::move(audit));
  audits.push_back(AuditCardPacks(start, now));
  audits.push_back(AuditExchangedFragments(start, now));
  for (PurchaseAudit& audit : AuditActivitySpending(start, now)) audits.push_back(std::move(audit));
  return audits;
}

bool IsAuditedSpending(std::string_view reason) {
  static constexpr std::string_view kAudited[] = {GoldReason::RoomUpdate,
                                                  GoldReason::WaterUpdate,
                                                  GoldReason::ElecUpdate,
                                                  GoldReason::Mission,
                                                  GoldReason::RoomLock,
                                                  GoldReason::UnlockZone,
                                                  GoldReason::BuildFacility,
                                                  GoldReason::PublicServiceLock,
                                                  GoldReason::Salary,
                                                  GoldReason::ConsumeMaintain,
                                                  GoldReason::PowerMachineUpgrade,
                                                  GoldReason::PowerMachineFurnitureUpdate,
                                                  GoldReason::BuyPetFurniture,
                                                  GoldReason::EmployeeDeliveryStaff,
                                                  GoldReason::BuyStockItem,
                                                  GoldReason::BuyHouseFurniture,
                                                  GoldReason::BuyHouseRoom,
                                                  GoldReason::UnlockScheme,
                                                  GoldReason::DecorationBank,
                                                  GoldReason::DistrictBank,
                                                  DiamondReason::BuyThemeFurniture,
                                                  DiamondReason::UnlockThemeSlot,
                                                  kCardPacksReason,
                                                  DiamondReason::SevenSignRepair,
                                                  DiamondReason::ChristmasActivitySignRepair,
                                                  DiamondReason::BuyChessDice,
                                                  GoldReason::ChristmasFurniture};
  return std::ranges::count(kAudited, reason) > 0;
}

bool IsUnpricedSpending(std::string_view reason) {
  static constexpr std::string_view kUnpriced[] = {
      GoldReason::RecruitRenter, GoldReason::UpgradeFacility, DiamondReason::FastBuildUI,
      DiamondReason::SkipAdsByDiamond, DiamondReason::RenterEXP, DiamondReason::BuyAdsSkipTickets,
      // A repair buys back a machine's life, which the clock runs down again; a replacement, a
      // new life for the same model.
      GoldReason::PowerMachineRepair, GoldReason::PowerMachineReplaceNew,
      // A draw of shopkeepers gives what chance gives.
      DiamondReason::GetLeader,
      // A new theme offer is another draw; a plan laid out is the work of laying it, its pieces
      // bought before; and the fraction of a balance that a bank's trade drops buys nothing.
      DiamondReason::RenewThemeOffer, GoldReason::LayOutPlan, GoldReason::ExchangeFraction,
      // A board event's worst luck takes coins, and gives nothing for them.
      GoldReason::ChessActivity};
  return std::ranges::count(kUnpriced, reason) > 0;
}

}  // namespace doorstep
