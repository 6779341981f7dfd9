/*
 * Drives one row of the build list through an ordered block of rooms, offering the first that is
 * not opened or, once all are, showing the last. InitItem puts the room on show in room_cfg_, and
 * the remaining time, icon, build position and both buttons work from it, so it must run before
 * any of them.
 */
#include "rooms/panels/room_build_info_item.h"

#include <algorithm>

#include "cloud/server_data_helper.h"
#include "core/camera/camera_move_controller.h"
#include "core/lc_helper.h"
#include "economy/currency_reasons.h"
#include "platform/android/analytics.h"
#include "rooms/building/room_building_cd_show.h"
#include "rooms/panels/management_ui.h"
#include "rooms/room_manager.h"

namespace doorstep {

REGISTER_COMPONENT(RoomBuildInfoItem);

void RoomBuildInfoItem::OnCreate() {
  BuildInfoItem::OnCreate();
  add_speed_btn_->OnClick(this, &RoomBuildInfoItem::OnClickAddSpeedFinish);
}

void RoomBuildInfoItem::InitItem(Ref<ManagementUI> manager_ui, std::vector<int> room_list) {
  room_list_ = std::move(room_list);
  // With rooms 101, 102 and 103 and only 101 opened, this stops at 102 and the row shows 1 of 3.
  // With all opened it reaches the end, giving 3 of 3. The count is thus the opened rooms at the
  // front of the list, whose order matters.
  const auto next = std::ranges::find_if_not(
      room_list_, [](int id) { return RoomManager::Instance()->GetRoomIsOpened(id); });
  const bool all_built = next == room_list_.end();
  // The list must hold at least one id, as back() needs an element. room_cfg_ is set before
  // InitBuildInfoItem, so the overrides already answer for the new room.
  const RoomRow room = room_cfg_ = RoomReps().GetByPK(all_built ? room_list_.back() : *next);
  InitBuildInfoItem(
      {.build_name = all_built ? Concat(room.BuildUnit(), Tr("ManagementUI_DY")) : Tr(room.Name()),
       .now_build_num = static_cast<int>(next - room_list_.begin()),
       .max_build_num = static_cast<int>(room_list_.size()),
       .build_id = room.Id(),
       .build_des = Tr(room.Description()),
       .build_time = room.OpenTime(),
       .build_cost = {static_cast<float>(room.OpenMoney()), room.OpenElectric(), room.OpenWater()}},
      manager_ui);
}

// Looks through the whole block, so the build list can scroll here for a room other than the one
// on show.
bool RoomBuildInfoItem::HaveThisID(int room_id) const {
  return std::ranges::count(room_list_, room_id) > 0;
}

int64_t RoomBuildInfoItem::GetUpdateRemainTime() const {
  return RoomManager::Instance()->GetRoomUpdateRemainTime(room_cfg_.Id());
}

Sprite RoomBuildInfoItem::GetIconSprite() const {
  return ManagementUI::GetSpriteIconByRoomID(room_cfg_.Id());
}

std::string_view RoomBuildInfoItem::GetBuildReason() const { return GoldReason::RoomLock; }

Ref<Object> RoomBuildInfoItem::GetBuildTransByBuildID() const {
  return RoomManager::Instance()->GetBuildTransByRoomID(room_cfg_.Id());
}

// The end time is recorded before the save is requested, so that the save can take it in.
void RoomBuildInfoItem::OnBuildBtnClick() {
  RoomManager::Instance()->SaveBuildEndTime(room_cfg_.Id());
  Analytics::NewDesignEvent("gameplay_unlock:" + CurBuildInfo().build_name);
  LC_Helper::SendGameKeyPointLog("[build]", Format("[room]roomid:{0}", room_cfg_.Id()));
  ServerDataHelper::Instance()->SaveDataByAuto();
}

// The room may have no countdown badge, in which case only the panel closes and the camera moves
// to the room.
void RoomBuildInfoItem::OnClickAddSpeedFinish() {
  const Ref<RoomInfo> room = RoomManager::Instance()->GetRoomByID(room_cfg_.Id());
  if (const Ref<RoomBuildingCdShow> badge = room->GetRoomBuildingCd()) badge->OpenFastBuildingUI();
  ManagerUI()->OnClickCloseButton();
  CameraMoveController::Instance()->SetFollower(room->CDShowPos());
}

}  // namespace doorstep
