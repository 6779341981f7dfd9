// The delivery centres' place in the district's comings and goings. The centres restore themselves
// as they start; the manager starts the day's weather once the clock is set, and the orders, the
// stock, the couriers and the district's time played travel in its section of the cloud copy.
#include "city/delivery/delivery_center_manager.h"
#include "city/delivery/delivery_order.h"
#include "core/framework/feature.h"
#include "core/framework/hud_buttons.h"
#include "core/session/time_manager.h"
#include "platform/base/strings.h"
#include "platform/storage/prefs.h"
#include "save/records/archive_json.h"
#include "save/scene/delivery.h"
#include "tables/big_scene.h"
#include "tables/delivery_center.h"

namespace doorstep {
namespace {

void StartDeliveries() {
  if (const Ref<DeliveryCenterManager> manager = DeliveryCenterManager::Instance()) manager->Init();
}

// The zones of a district that have a centre.
std::vector<int> ZonesOf(int scene_id) {
  std::vector<int> zones;
  const BigSceneRow district = BigSceneReps().GetByPK(scene_id);
  if (!district) return zones;
  for (const int zone : district.ZoneIdList()) {
    for (const DeliveryCenterRow& centre : DeliveryCenterPoReps()) {
      if (centre.ZoneLevel() == zone) {
        zones.push_back(zone);
        break;
      }
    }
  }
  return zones;
}

constexpr char kOrders[] = "DOList";
// The orders' times count in the district's own clock, so its time played goes with them.
constexpr char kTimePlayed[] = "GameTotalTime";

// None for a district without centres.
Json WriteDeliveries(int scene_id) {
  if (ZonesOf(scene_id).empty()) return {};
  std::vector<Json> orders;
  std::vector<Json::Member> members;
  const Ref<DeliveryCenterManager> manager = DeliveryCenterManager::Instance();
  const bool running = manager && !manager->AllDeliverCenterInfo().empty();
  for (const int zone : ZonesOf(scene_id)) {
    const Ref<DeliveryCenterBuild> centre = running ? manager->CenterOfZone(zone) : nullptr;
    if (centre) {
      for (const DeliveryOrder& order : centre->AllInProgressOrderList()) {
        DeliveryOrderInfoServerData record;
        record.FillSaveData(*order);
        orders.push_back(record.WriteData());
      }
    } else {
      for (const std::string& id :
           SplitNonEmpty(CommonSceneData::GetDeliveryCenterAllOrderList(zone), '|')) {
        DeliveryOrderInfo order;
        order.OrderId = id;
        order.GetInfo();
        DeliveryOrderInfoServerData record;
        record.FillSaveData(order);
        orders.push_back(record.WriteData());
      }
    }
    members.emplace_back(Concat("DCAllStock", zone), CommonSceneData::GetDeliveryCenterStock(zone));
    members.emplace_back(Concat("DCStaff", zone),
                         CommonSceneData::GetDeliveryCenterStaffInfo(zone));
    members.emplace_back(Concat("DCTmpStaff", zone),
                         CommonSceneData::GetDeliveryCenterTmpStaffTimeInfo(zone));
    members.emplace_back(Concat("DCAllOrderInfo", zone),
                         CommonSceneData::GetDeliveryCenterAllOrderList(zone));
  }
  members.emplace_back(Concat("DeliveryEvent_", scene_id),
                       CommonSceneData::GetDeliveryEventInfo(scene_id));
  members.emplace_back(kOrders, Json::Array(std::move(orders)).Dump());
  members.emplace_back(kTimePlayed,
                       Prefs::GetString(TimeManager::GetOfflineTotalSecondKey(scene_id)));
  return Json::Object(std::move(members));
}

// Each depot's texts as they were saved, which the depots read leniently as they start; the orders'
// list must be a list. Nothing saved is a district that has played no time.
Json ParseDeliveries(int scene_id, const Json& district) {
  using namespace ArchiveJson;
  if (ZonesOf(scene_id).empty()) return {};
  if (district.IsNull()) return Json::Object({{kTimePlayed, ""}});
  std::vector<Json::Member> members;
  const auto pick = [&](const std::string& name) {
    if (const Json* member = district.Find(name)) members.emplace_back(name, *member);
  };
  for (const int zone : ZonesOf(scene_id)) {
    for (const char* text : {"DCAllStock", "DCStaff", "DCTmpStaff", "DCAllOrderInfo"}) {
      pick(Concat(text, zone));
    }
  }
  pick(Concat("DeliveryEvent_", scene_id));
  const Json* list = district.Find(kOrders);
  if (list && !ReadText(*list, kOrders).empty()) ReadList(*list, kOrders);
  pick(kOrders);
  const Json* time = district.Find(kTimePlayed);
  members.emplace_back(kTimePlayed, time ? ReadText(*time, kTimePlayed) : "");
  return Json::Object(std::move(members));
}

// The zones' texts first, then each order's keys; what cannot be read is left out.
void ReadDeliveries(int scene_id, const Json& section) {
  if (!section.IsObject()) return;
  const auto text = [&](const std::string& name) -> std::optional<std::string> {
    const Json* member = section.Find(name);
    if (!member || !member->IsString()) return std::nullopt;
    return member->AsString();
  };
  for (const int zone : ZonesOf(scene_id)) {
    if (auto value = text(Concat("DCAllStock", zone))) {
      CommonSceneData::SetDeliveryCenterStock(zone, *value);
    }
    if (auto value = text(Concat("DCStaff", zone))) {
      CommonSceneData::SetDeliveryCenterStaffInfo(zone, *value);
    }
    if (auto value = text(Concat("DCTmpStaff", zone))) {
      CommonSceneData::SetDeliveryCenterTmpStaffTimeInfo(zone, *value);
    }
    if (auto value = text(Concat("DCAllOrderInfo", zone))) {
      CommonSceneData::SetDeliveryCenterAllOrderList(zone, *value);
    }
  }
  if (auto value = text(Concat("DeliveryEvent_", scene_id))) {
    CommonSceneData::SetDeliveryEventInfo(scene_id, *value);
  }
  if (auto value = text(kTimePlayed)) {
    Prefs::SetString(TimeManager::GetOfflineTotalSecondKey(scene_id), *value);
  }
  const std::optional<std::string> list = text(kOrders);
  const std::optional<Json> orders = list ? Json::TryParse(*list) : std::nullopt;
  if (!orders || !orders->IsArray()) return;
  for (const Json& each : orders->Items()) {
    DeliveryOrderInfoServerData record;
    if (record.ParseGameData(each)) record.ApplyServerGameData();
  }
}

}  // namespace

DOORSTEP_HUD_BUTTON(NotEnoughGoodsFlag, "NotEnoughGoodsFlag", [] {
  if (const Ref<DeliveryCenterManager> manager = DeliveryCenterManager::Instance()) {
    manager->OnNotEnoughGoodsBtnClick();
  }
});

// After the prosperity level, which the weather's events read, and before the clock's reset signal.
DOORSTEP_FEATURE(Deliveries,
                 {.clock_set = {-350, &StartDeliveries},
                  .archive = {300, &WriteDeliveries, &ReadDeliveries, &ParseDeliveries}});

}  // namespace doorstep
