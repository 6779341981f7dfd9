#include "rooms/panels/zone_info_item.h"

#include "rooms/building_zone.h"
#include "rooms/panels/room_build_info_item.h"
#include "tables/scene.h"

namespace doorstep {

REGISTER_COMPONENT(ZoneInfoItem);

void ZoneInfoItem::InitZone(const BuildingZone& zone, Ref<ManagementUI> manage_ui) {
  manage_ui_ = manage_ui;
  for (const Ref<BuildingUnit>& unit : zone.UnitList()) {
    if (!unit->IncludeRoomID().empty()) InitBuildingUnitItem(unit->IncludeRoomID());
  }
  // TODO(PublicServiceBuildInfoItem): a ZoneItem for each of the zone's amenities.
  // TODO(FacilityItemUI): one for each of its shops; then make the rows, by prosperity needed.
  if (const SceneRow row = SceneReps().GetByPK(zone.ZoneId())) {
    zone_name_text_->SetKey(row.ZoneBuildingName());
  }
}

void ZoneInfoItem::InitBuildingUnitItem(const std::vector<int>& room_list) {
  const auto row = Instantiate<RoomBuildInfoItem>(RoomBuildInfoItem::kTemplate, item_parent_trans_);
  row->GetObject().SetName(ToString(room_list.front()));
  row->InitItem(manage_ui_, room_list);
}

}  // namespace doorstep
