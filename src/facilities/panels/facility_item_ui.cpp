/*
 * Fills the build list's rows for shops and amenities, both on top of BuildInfoItem. InitUI and
 * InitItem store the slot and the table row first, then pass name, price, time and built state to
 * InitBuildInfoItem. The overrides below read those stored members, so they depend on that order.
 * A tap on build goes to the slot, followed by a request to save, and the speed-up buttons leave
 * the list for the building itself through LeaveForSpeedUp.
 */
#include "facilities/panels/facility_item_ui.h"

#include "cloud/server_data_helper.h"
#include "core/camera/camera_move_controller.h"
#include "economy/currency_reasons.h"
#include "facilities/facility_types.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/public/public_service_slot.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"
#include "platform/android/analytics.h"
#include "platform/base/format.h"
#include "rooms/building/room_building_cd_show.h"
#include "rooms/panels/management_ui.h"

namespace doorstep {

REGISTER_COMPONENT(FacilityItemUI);
REGISTER_COMPONENT(PublicServiceBuildInfoItem);

namespace {

// Splits a plot's number into zone and slot: 203 is slot 3 of zone 2.
constexpr int kSlotsPerZone = 100;

// Opens the speed-up panel from the building's badge, closes the management panel and turns the
// camera to the building. A missing badge skips only the first step.
void LeaveForSpeedUp(Ref<RoomBuildingCdShow> badge, Ref<ManagementUI> overview,
                     Ref<Object> target) {
  if (badge) badge->OpenFastBuildingUI();
  overview->OnClickCloseButton();
  const Ref<CameraMoveController> camera = CameraMoveController::Instance();
  camera->SetFollower(target);
  // The flag is set only when there is something to follow.
  camera->set_null_when_static = static_cast<bool>(target);
}

}  // namespace

// The base class sets up its own part before this row rearranges its children and hooks its
// button.
void FacilityItemUI::OnCreate() {
  BuildInfoItem::OnCreate();
  // Its own line, where the description stands until the shop is begun.
  business_->SetParent(description_->Parent(), false);
  // The index counts among the children of the new parent, so the move to that parent has to come
  // first.
  business_->SetSiblingIndex(description_->SiblingIndex() + 1);
  add_speed_btn_->OnClick(this, &FacilityItemUI::OnClickAddSpeedFinish);
}

void FacilityItemUI::InitUI(Ref<FacilitySlot> slot, int facility_id, Ref<ManagementUI> manage_ui) {
  building_slot_ = slot;
  cur_facility_id_ = facility_id;
  cur_facility_cfg_ = FacilityReps().GetByPK(facility_id);
  // An id without a table row leaves the texts as they were, and GetUpdateRemainTime then answers
  // -1.
  if (!cur_facility_cfg_) return;
  const FacilityRow row = cur_facility_cfg_;
  business_time_->SetContent(row.ShowBusinessTime());
  ori_coin_->SetContent(Tr("SlotBuildUI_Coin", ToString(row.OriCoin(), "N0")));
  const Ref<FacilityManager> shops = FacilityManager::Instance();
  // The price is held in hundredths of a coin, so 12500 shows as 125. A kind can be built once, so
  // the built count is simply whether a shop of that kind exists, 0 or 1.
  InitBuildInfoItem({.build_name = Tr(row.Name()),
                     .now_build_num = shops && shops->IsExitSpecificTypeFacility(row.FType()),
                     .max_build_num = 1,
                     .build_id = facility_id,
                     .build_des = Tr(row.Describe()),
                     .build_time = row.BuildTime(),
                     .build_cost = {static_cast<float>(row.NeedMoney()) * 0.01f, row.NeedElectric(),
                                    row.NeedWater()}},
                    manage_ui);
}

// Compares both halves of the number with this row's plot, not with cur_facility_id_. A row
// without a slot matches nothing.
bool FacilityItemUI::HaveThisID(int id) const {
  return building_slot_ && id / kSlotsPerZone == building_slot_->BelongToZone() &&
         id % kSlotsPerZone == building_slot_->SlotId();
}

// Asks by kind and not by id, which is enough because there is at most one shop of a kind.
int64_t FacilityItemUI::GetUpdateRemainTime() const {
  if (!cur_facility_cfg_) return -1;
  return FacilityManager::Instance()->GetFacilityUpdateRemainTime(cur_facility_cfg_.FType());
}

Sprite FacilityItemUI::GetIconSprite() const {
  return GetFacilityTypeSmallIcon(static_cast<int>(cur_facility_cfg_.FType()));
}

std::string_view FacilityItemUI::GetBuildReason() const { return GoldReason::BuildFacility; }

Ref<Object> FacilityItemUI::GetBuildTransByBuildID() const {
  return building_slot_ ? building_slot_->GetSlotTrans() : nullptr;
}

// The slot takes the new building before the save is requested, so that the save can include it.
void FacilityItemUI::OnBuildBtnClick() {
  if (!building_slot_) return;
  building_slot_->SaveSlotBuildInfo(cur_facility_id_);
  Analytics::NewDesignEvent("gameplay_unlock:" + Tr(cur_facility_cfg_.Name()));
  ServerDataHelper::Instance()->SaveDataByAuto();
}

void FacilityItemUI::ExtraSetContentColor(Color color) {
  business_time_->SetColor(color);
  ori_coin_->SetColor(color);
}

// The two objects share one place in the layout, so exactly one of them is active in any state.
void FacilityItemUI::ExtraInitOpenState(OpenState state) {
  // What a visitor pays, and when, stand in for the description until the shop is begun.
  business_->SetActive(state == OpenState::unOpen);
  description_->SetActive(state != OpenState::unOpen);
}

// The slot is looked up by the shop's id rather than taken from building_slot_. If the manager
// finds none, the list stays open and nothing happens.
void FacilityItemUI::OnClickAddSpeedFinish() {
  const Ref<FacilitySlot> slot =
      FacilityManager::Instance()->GetFacilitySlotByFacilityId(cur_facility_id_);
  if (!slot) return;
  LeaveForSpeedUp(slot->GetFacilityBuildingCd(), ManagerUI(), slot->GetSlotTrans());
}

void PublicServiceBuildInfoItem::OnCreate() {
  BuildInfoItem::OnCreate();
  add_speed_btn_->OnClick(this, &PublicServiceBuildInfoItem::OnClickAddSpeedFinish);
}

// The slot decides which amenity the row is for, so unlike InitUI there is no id to pass. If its
// id has no table row, nothing is filled in.
void PublicServiceBuildInfoItem::InitItem(Ref<PublicServiceSlot> slot,
                                          Ref<ManagementUI> manage_ui) {
  owner_slot_ = slot;
  public_service_cfg_ = PublicServiceReps().GetByPK(slot->PublicServiceID());
  if (!public_service_cfg_) return;
  const PublicServiceRow row = public_service_cfg_;
  const Ref<PublicServiceManager> amenities = PublicServiceManager::Instance();
  // Unlike a shop's, an amenity's price is in whole coins.
  InitBuildInfoItem(
      {.build_name = Tr(row.Name()),
       .now_build_num = amenities && amenities->GetPublicServiceIsOpened(row.Id()),
       .max_build_num = 1,
       .build_id = row.Id(),
       .build_des = Tr(row.Describe()),
       .build_time = row.BuildTime(),
       .build_cost = {static_cast<float>(row.NeedMoney()), row.NeedElectric(), row.NeedWater()}},
      manage_ui);
}

int64_t PublicServiceBuildInfoItem::GetUpdateRemainTime() const {
  return PublicServiceManager::Instance()->GetPublicServiceUpdateRemainTime(
      public_service_cfg_.Id());
}

Sprite PublicServiceBuildInfoItem::GetIconSprite() const {
  return GetPublicServiceTypeSmallIcon(static_cast<int>(public_service_cfg_.PSType()));
}

std::string_view PublicServiceBuildInfoItem::GetBuildReason() const {
  return GoldReason::PublicServiceLock;
}

// Gives the slot's own object, where a shop's row gives what GetSlotTrans returns.
Ref<Object> PublicServiceBuildInfoItem::GetBuildTransByBuildID() const {
  return owner_slot_ ? owner_slot_->ObjectRef() : nullptr;
}

void PublicServiceBuildInfoItem::OnBuildBtnClick() {
  if (!owner_slot_) return;
  owner_slot_->SaveSlotBuildInfo(false);
  ServerDataHelper::Instance()->SaveDataByAuto();
}

// Like the shop's button, but the slot is found by the amenity's type and the badge comes from
// that slot.
void PublicServiceBuildInfoItem::OnClickAddSpeedFinish() {
  const Ref<PublicServiceSlot> slot =
      PublicServiceManager::Instance()->GetPublicServiceSlotByType(public_service_cfg_.PSType());
  if (!slot) return;
  LeaveForSpeedUp(slot->GetPublicServiceBuildingCd(), ManagerUI(), slot->GetSlotTrans());
}

}  // namespace doorstep
