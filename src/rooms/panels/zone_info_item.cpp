/*
 * Fills one zone's part of the build list from the zone object, the scene and the tables. Rows for
 * building units come first, in the order of the zone's unit list, then amenities and shops merged
 * into one order. The ManagementUI is stored before any row is made, because each row is handed
 * it. InitZone adds rows and clears none, so call it once per item.
 */
#include "rooms/panels/zone_info_item.h"

#include <algorithm>
#include <functional>

#include "facilities/panels/facility_item_ui.h"
#include "facilities/public/public_service_slot.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"
#include "platform/base/format.h"
#include "rooms/building_zone.h"
#include "rooms/panels/room_build_info_item.h"
#include "tables/facility.h"
#include "tables/public_service.h"
#include "tables/scene.h"

namespace doorstep {

REGISTER_COMPONENT(ZoneInfoItem);

void ZoneInfoItem::InitZone(const BuildingZone& zone, Ref<ManagementUI> manage_ui) {
  manage_ui_ = manage_ui;
  for (const Ref<BuildingUnit>& unit : zone.UnitList()) {
    // InitBuildingUnitItem names its row after the first room with front(), which needs a list
    // that is not empty, so a unit without rooms is passed over here.
    if (!unit->IncludeRoomID().empty()) InitBuildingUnitItem(unit->IncludeRoomID());
  }
  InitVenueItems(zone.ZoneId());
  if (const SceneRow row = SceneReps().GetByPK(zone.ZoneId())) {
    zone_name_text_->SetKey(row.ZoneBuildingName());
  }
}

// The zone's amenities and the shops that can be built in it, in the order of the prosperity that
// they need.
void ZoneInfoItem::InitVenueItems(int zone_id) {
  struct ZoneItem {
    int need_prosperity_lv;
    std::function<void()> need_func;
  };
  // No row is made while the tables are read. Each entry holds a level and a function that makes
  // the row, so sorting the entries settles the order in which rows are added under the parent.
  std::vector<ZoneItem> items;
  for (const Ref<PublicServiceSlot>& slot : FindAllOfType<PublicServiceSlot>(true)) {
    const PublicServiceRow row = PublicServiceReps().GetByPK(slot->PublicServiceID());
    if (!row || row.ZoneLevel() != zone_id) continue;
    items.push_back({row.NeedProsperityLv(), [this, slot] {
                       const auto item = Instantiate<PublicServiceBuildInfoItem>(
                           PublicServiceBuildInfoItem::kTemplate, item_parent_trans_);
                       item->GetObject().SetName(ToString(slot->PublicServiceID()));
                       item->InitItem(slot, manage_ui_);
                     }});
  }
  const Ref<FacilityManager> shops = FacilityManager::Instance();
  for (FacilityRow row : FacilityReps()) {
    // With no FacilityManager there are no slots to look up, and only the amenities are listed.
    if (row.MinSlotTyps() <= ESlotType::Small || row.ZoneLevel() != zone_id || !shops) continue;
    const Ref<FacilitySlot> slot = shops->GetFacilitySlotBySlotId(row.SlotId());
    if (!slot) continue;
    items.push_back({row.NeedProsperityLv(), [this, slot, id = row.Id()] {
                       const auto item = Instantiate<FacilityItemUI>(FacilityItemUI::kTemplate,
                                                                     item_parent_trans_);
                       item->GetObject().SetName(ToString(id));
                       item->InitUI(slot, id, manage_ui_);
                     }});
  }
  // The sort must be stable to keep ties in the order they were gathered, amenities before shops.
  // An amenity at 3, a shop at 3 and a shop at 2 come out as shop 2, amenity 3, shop 3.
  std::ranges::stable_sort(items, std::less(), &ZoneItem::need_prosperity_lv);
  for (const ZoneItem& item : items) item.need_func();
}

void ZoneInfoItem::InitBuildingUnitItem(const std::vector<int>& room_list) {
  const auto row = Instantiate<RoomBuildInfoItem>(RoomBuildInfoItem::kTemplate, item_parent_trans_);
  row->GetObject().SetName(ToString(room_list.front()));
  row->InitItem(manage_ui_, room_list);
}

}  // namespace doorstep
