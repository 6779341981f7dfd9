/*
 * Runs one shop on its plot: it loads the saved furniture and stage, derives prices, seats and
 * progress from them, and then keeps the signs, lights and shopkeeper's mark in step with the
 * hours, the staffing and the power. InitBuild must come first, since nearly everything else looks
 * up tables and saved values by the venue id it sets. After that OnUpdate drives the display
 * through RefreshFacilityShowState, which compares the wanted state with cur_show_state_. The
 * queue calls in for service time, price and remarks, and the shopkeeper's buffs are applied at
 * that moment, not stored.
 */
#include "facilities/building/facility_build.h"

#include <algorithm>

#include "core/session/game_manager.h"
#include "core/session/time_data.h"
#include "core/session/time_manager.h"
#include "events/festivals/christmas/activity_christmas_manager.h"
#include "events/festivals/festival_manager.h"
#include "events/missions/mission_manager.h"
#include "facilities/panels/facility_update_ui.h"
#include "facilities/points/consume_point_base.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/shopkeepers/leader_buff.h"
#include "facilities/shopkeepers/leader_display.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "facilities/slots/facility_slot.h"
#include "facilities/staff/consume_service_manager.h"
#include "facilities/staff/employee_manager.h"
#include "facilities/staff/staff_state_data.h"
#include "facilities/upgrade_types.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "platform/storage/prefs.h"
#include "rooms/landlord/landlord_talking_manager.h"
#include "rooms/remarks/renter_talking_manager.h"
#include "save/scene/facilities.h"
#include "save/values/game.h"
#include "tables/common_queue_consume.h"
#include "tables/common_queue_employee.h"
#include "tables/facility.h"
#include "tables/facility_furniture.h"
#include "tables/facility_furniture_activity.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

// An id of zero or below skips the table and gives an empty row, which tests false, so callers
// check the row and not the id.
FacilityFurnitureRow Piece(int id) {
  return id > 0 ? FacilityFurnitureReps().GetByPK(id) : FacilityFurnitureRow();
}

CommonQueueEmployeeRow StaffRow(int id) {
  return id > 0 ? CommonQueueEmployeeReps().GetByPK(id) : CommonQueueEmployeeRow();
}

}  // namespace

REGISTER_COMPONENT(FacilityBuild);

// Setting up

void FacilityBuild::InitBuild(Ref<FacilitySlot> slot, int facility_id) {
  // The slot and id are stored before the row is checked, because LoadFurnitureList and the
  // methods after it read venue_id_ instead of taking an argument.
  owner_slot_ = slot;
  venue_id_ = facility_id;
  const Ref<FacilityManager> registry = FacilityManager::Instance();
  if (registry) registry->InitStageData(facility_id);
  const FacilityRow facility =
      facility_id > 0 ? FacilityReps().GetByPK(facility_id) : FacilityRow();
  if (!facility) {
    LogError("facility 为null， 是不应该的： {}", facility_id);
    return;
  }
  const std::vector<std::string> hours = Split(facility.BusinessTime(), ' ');
  // Hours must split at the space into exactly two parts; otherwise both times stay 0 and the
  // error below is logged. A part that is no number also becomes 0, but without that message.
  open_time_ = hours.size() == 2 ? TryParseInt(hours[0]).value_or(0) : 0;
  close_time_ = hours.size() == 2 ? TryParseInt(hours[1]).value_or(0) : 0;
  if (hours.size() != 2) LogError("facility {} has no opening hours", facility_id);
  open_time_for_seconds_ = MinutesOfDay(open_time_);
  close_time_for_seconds_ = MinutesOfDay(close_time_);
  cur_facility_type_ = facility.FType();

  std::vector<int> ids = LoadFurnitureList();
  // The list is written back if its length differs from the table's own list or its text from the
  // saved one. The second test catches ids that LoadFurnitureList dropped or filled in.
  const bool changed =
      ids.size() != static_cast<size_t>(facility.FurnitureList().size()) ||
      CommonSceneData::GetFacilityFurnitureInfo(facility_id) != FurnitureListText(ids);
  if (changed && registry) registry->SaveFacilityFurnitureInfo(ids, facility_id);

  // The registry may correct the saved stage to suit the pieces, and only a differing result is
  // saved. Without a registry the saved stage is used as it is, so the comparison below finds
  // nothing to write.
  const int stage = registry ? registry->CorrectFacilityStage(facility_id, ids)
                             : CommonSceneData::GetFacilityStageInfo(facility_id);
  if (stage != CommonSceneData::GetFacilityStageInfo(facility_id)) {
    CommonSceneData::SaveFacilityStageInfo(facility_id, stage);
  }
  RefreshFacilityAbilityData(ids);
  // The shopkeeper is spawned before the first refresh of the show state: on a new shop that state
  // is None, so a shop that starts within its hours already triggers the opening speech and
  // animation in that refresh.
  LeaderManager::Instance().GetSystem<LeaderDisplaySystem>()->SpawnLeader(this);
  RefreshFacilityShowState(
      NoEmployeeStateNew() ? eFacilityShowStateType::NoEmployee : GetFacilityOpenTimeState(),
      false);
  SetRenterQueueVisibleState(false, false);
  SetFacilityStage(stage);
  SetFacilityFestivalState(FestivalManager::bFestivalTime());
  ShowChristmasPiece();
  if (slot && slot->AutoLayer()) SetRenderLayer(slot->GetBuildingLayer());
  InitNewQueueInfo();
  if (leader_vfx_obj_) leader_vfx_obj_->SetActive(false);
}

// The saved pieces, with the first of every chain that the list lacks. An id that no row knows is
// dropped, since nothing would tell what kind of piece it stood for.
std::vector<int> FacilityBuild::LoadFurnitureList() const {
  const FacilityRow facility = FacilityReps().GetByPK(venue_id_);
  std::vector<int> ids;
  std::vector<int> seen_types;
  const std::string saved = CommonSceneData::GetFacilityFurnitureInfo(venue_id_);
  // The text "null" stands for no saved list, in which case every piece comes from the table
  // below.
  if (saved != "null") {
    for (const int id : SplitValidInts(saved, '|')) {
      const FacilityFurnitureRow piece = Piece(id);
      if (!piece) continue;
      ids.push_back(id);
      // Only the type is kept unique, not the piece: two saved pieces of one type both stay. Say 5
      // and 9 are saved, both of type 1, and the table lists 2 (type 1) and 3 (type 2). The result
      // is 5, 9, 3, as type 1 is already covered.
      if (std::ranges::find(seen_types, piece.FacilityUpgradeType()) == seen_types.end()) {
        seen_types.push_back(piece.FacilityUpgradeType());
      }
    }
  }
  for (const int id : facility.FurnitureList()) {
    const FacilityFurnitureRow piece = Piece(id);
    // Types added in this loop count as seen too, so of two table pieces of one type only the
    // first is taken.
    if (!piece || std::ranges::find(seen_types, piece.FacilityUpgradeType()) != seen_types.end()) {
      continue;
    }
    ids.push_back(id);
    seen_types.push_back(piece.FacilityUpgradeType());
  }
  return ids;
}

// The list is stored before anything else because the build progress is worked out from the stored
// copy, and OnFacilityStageUpgrade reads it again later.
void FacilityBuild::RefreshFacilityAbilityData(const std::vector<int>& furniture_id_list) {
  newest_furniture_id_list_ = furniture_id_list;
  TakePieces(furniture_id_list);
  // Seats are switched after TakePieces, since a piece carries a queue count. With a QueueCount of
  // 3 and five seats, seats 0 to 2 show and 3 and 4 are hidden.
  for (int i = 0; i < std::ssize(seat_objs_); ++i) seat_objs_[i]->SetActive(i < QueueCount());
  if (const Ref<FacilityManager> registry = FacilityManager::Instance()) {
    build_progress_ = static_cast<float>(
        registry->GetFacilityBuildProgress(venue_id_, newest_furniture_id_list_));
  }
  ShowLooks();
}

// Hands the venue code the fields it needs from a furniture row; nullopt means the id has no row.
std::optional<VenuePiece> FacilityBuild::PieceOf(int furniture_id) const {
  const FacilityFurnitureRow piece = Piece(furniture_id);
  if (!piece) return std::nullopt;
  return VenuePiece{.upgrade_type = piece.FacilityUpgradeType(),
                    .level = piece.Level(),
                    .server_time = piece.ServerTime(),
                    .queue_count = piece.QueueCount(),
                    .coin_per_person = piece.CoinPerPeson()};
}

int FacilityBuild::SavedStage() const { return CommonSceneData::GetFacilityStageInfo(venue_id_); }

std::vector<int> FacilityBuild::ConsumeIds() const {
  const FacilityRow facility = FacilityReps().GetByPK(venue_id_);
  if (!facility) return {};
  const FieldList<int> list = facility.ConsumeList();
  return {list.begin(), list.end()};
}

// The pieces stay the same here, but the progress is asked for again. The stage is set before the
// points and the staff manager are told, so that whoever reacts finds the new stage in place.
void FacilityBuild::OnFacilityStageUpgrade(int stage_index) {
  if (const Ref<FacilityManager> registry = FacilityManager::Instance()) {
    build_progress_ = static_cast<float>(
        registry->GetFacilityBuildProgress(venue_id_, newest_furniture_id_list_));
  }
  SetFacilityStage(stage_index);
  DispatchPointsChanged();
  if (const Ref<EmployeeManager> staff = EmployeeManager::Instance()) {
    staff->OnFacilityStageChanged(venue_id_, stage_index);
  }
}

void FacilityBuild::SetFacilityFestivalState(bool state) {
  if (const Ref<Object> festival = FestivalObj()) festival->SetActive(state);
  // Skins are refreshed even when the building has no festival object, as the staff change with
  // the festival on their own account.
  RefreshAllStaffSkin();
}

void FacilityBuild::ShowChristmasPiece() {
  if (!christmas_piece_) return;
  const ActivityChristmasManager& christmas = ActivityChristmasManager::Instance();
  const int piece = christmas.GetFurnitureId(venue_id_);
  const FacilityFurnitureActivityRow row =
      piece > 0 ? FacilityFurnitureActivityReps().GetByPK(piece) : FacilityFurnitureActivityRow();
  // A look needs a row, a level above 1 and the activity to be running. Level 3, for example, asks
  // for Festival/Christmas/ShopPiece3. If any condition fails or the sprite is not found, the
  // empty look hides the object below.
  const Sprite look = row && row.Level() > 1 && christmas.CheckIsInActivityTime()
                          ? Sprite::Find(Concat("Festival/Christmas/ShopPiece", row.Level()))
                          : Sprite();
  if (look) christmas_piece_->SetSprite(look);
  christmas_piece_->GetObject().SetActive(static_cast<bool>(look));
}

void FacilityBuild::RefreshAllStaffSkin() {
  for (const Ref<StaffStateData>& staff : AllStaff()) staff->RefreshStaffSkin();
}

void FacilityBuild::SetRenderLayer(BuildingLayer layer) {
  const std::string name(EnumName(layer));
  for (const Ref<SpriteRenderer>& sprite : GetObject().GetAllInChildren<SpriteRenderer>(true)) {
    // Sprites tagged NoLight keep the sorting layer they have.
    if (sprite->GetObject().Tag() != "NoLight") sprite->SetSortingLayer(name);
  }
}

void FacilityBuild::OnDestroyBuild() {
  if (const Ref<NewCommonPointsQueue> queue = NewPointsQueue()) queue->DismissAllRoles();
}

std::string FacilityBuild::GetFacilityName() const {
  return FacilityManager::GetFacilityName(venue_id_);
}

// Opening hours and what the shop shows

bool FacilityBuild::IsFacilityInOpenTime() const {
  const int64_t now = TimeManager::Instance().GetCurrentTimeForSeconds();
  // Both ends count as open, so the shop still shows as open at the exact closing time.
  return open_time_for_seconds_ <= now && now <= close_time_for_seconds_;
}

eFacilityShowStateType FacilityBuild::GetFacilityOpenTimeState() const {
  return IsFacilityInOpenTime() ? eFacilityShowStateType::OpenTime
                                : eFacilityShowStateType::CloseTime;
}

bool FacilityBuild::NoEmployeeStateNew() const {
  // The change counter is read before the answer is worked out. A value saved in between then
  // leaves an older number in the record, and the next call works it out afresh.
  const uint64_t saved_changes = Prefs::Changes();
  // The venue id is part of the match because InitBuild can give this object another id while no
  // saved value changes.
  if (unstaffed_.known && unstaffed_.venue_id == venue_id_ &&
      unstaffed_.saved_changes == saved_changes) {
    return unstaffed_.value;
  }
  unstaffed_ = {.known = true,
                .value = WorkOutUnstaffed(),
                .venue_id = venue_id_,
                .saved_changes = saved_changes};
  return unstaffed_.value;
}

bool FacilityBuild::WorkOutUnstaffed() const {
  const FacilityRow facility = FacilityReps().GetByPK(venue_id_);
  if (!facility || venue_id_ <= 0) return false;
  for (const int id : facility.EmployeeList()) {
    const CommonQueueEmployeeRow row = StaffRow(id);
    // One missing kind is enough: with two hired of one required kind and none of another, the
    // shop is unstaffed. Kinds whose NeedUnlock is not 1 are passed over.
    if (row && row.NeedUnlock() == 1 && GetHiredEmployeeCount(id) == 0) return true;
  }
  for (const int id : facility.ConsumeList()) {
    if (GetConsumeOpenCount(id) == 0) return true;
  }
  return false;
}

void FacilityBuild::OnUpdate() {
  if (GameDataManager::DoubleSpeedForChangeScene() || venue_id_ <= 0) return;
  if (cur_show_state_ == eFacilityShowStateType::NoEmployee) {
    if (const Ref<LandlordTalkingManager> landlord = LandlordTalkingManager::Instance()) {
      landlord->AddNoWorkerTalking(venue_id_);
    }
  }
  // Calling this in every step is cheap: the staffing answer is kept between saves, and a refresh
  // to the state already shown skips the shopkeeper's triggers.
  if (!NoEmployeeStateNew()) RefreshFacilityShowState(GetFacilityOpenTimeState(), false);
}

void FacilityBuild::RefreshFacilityShowState(eFacilityShowStateType target_type,
                                             bool update_ui_showing) {
  // Only a real change of state makes the shopkeeper speak and move. The signs further down are
  // set on every call, because the power or the update panel can change while the state does not.
  if (target_type != cur_show_state_) {
    // Stored before SetBuffState runs, which takes the mark's colour from this field.
    cur_show_state_ = target_type;
    if (target_type == eFacilityShowStateType::OpenTime) {
      LeaderDisplaySystem& leaders = *LeaderManager::Instance().GetSystem<LeaderDisplaySystem>();
      leaders.TriggerSpeakByFacility(LeaderSpeakTrigger::shangban, venue_id_);
      leaders.TriggerAnimationByFacility(LeaderAnimationTrigger::shangban, venue_id_);
    }
    SetBuffState();
  }
  using enum eFacilityShowStateType;
  const bool has_power = !GameManager::Instance() || GameManager::Instance()->HasPower();
  if (facility_close_state_) {
    // This sign gives way while the update panel is open; the separate no-employee sign, set at
    // the end, stays on.
    facility_close_state_->SetActive(target_type == NoEmployee && !update_ui_showing);
  }
  if (facility_close_light_state_) {
    // While the shop is open, or its panel is showing, this object appears only when the power is
    // out. In any other case it is on whatever the power does. Without a game manager the power
    // counts as present.
    facility_close_light_state_->SetActive(target_type == OpenTime || update_ui_showing ? !has_power
                                                                                        : true);
  }
  if (facility_name_board_open_) facility_name_board_open_->SetActive(target_type == OpenTime);
  if (facility_name_board_close_) facility_name_board_close_->SetActive(target_type == CloseTime);
  ChangeNoEmployeeState(target_type == NoEmployee);
}

void FacilityBuild::ChangeNoEmployeeState(bool on) {
  if (facility_no_employee_state_) facility_no_employee_state_->SetActive(on);
}

void FacilityBuild::PowerSystemChange(bool /*has_power*/) {
  // The refresh asks the game manager for the power itself and not the argument, so the manager
  // must already hold the new value when this is called.
  RefreshFacilityShowState(cur_show_state_, !FacilityUpdateUI::InstanceIsNull());
}

void FacilityBuild::OpenUpdateFacilityUI() {
  RefreshFacilityShowState(cur_show_state_, true);
  FacilityUpdateUI::Instance()->InitUI(owner_slot_, this, false);
}

void FacilityBuild::OnCloseFacilityUpdateUI() {
  // Passes false outright instead of asking whether the panel exists, so the result does not
  // depend on the panel being gone yet.
  RefreshFacilityShowState(cur_show_state_, false);
  SetRenterQueueVisibleState(false, false);
  SetNextQueueAnimVisible(false);
}

// Staff, pay and costs

int FacilityBuild::GetEmployeeCountNew(int employee_id) const {
  if (employee_id == -1) {
    const FacilityRow facility = FacilityReps().GetByPK(venue_id_);
    for (const int id : facility ? facility.EmployeeList() : FieldList<int>()) {
      if (const CommonQueueEmployeeRow row = StaffRow(id); row && row.NeedUnlock() == 1) {
        employee_id = id;
        break;
      }
    }
    // With no kind that must be hired the answer is -1, which callers can tell from 0, a kind that
    // has nobody.
    if (employee_id == -1) return -1;
  }
  return StaffCountOf(employee_id);
}

int FacilityBuild::GetEmployeeCount(int interaction_idx) const {
  return interaction_idx == -1 ? GetEmployeeCountNew(-1) : 0;
}

Ref<StaffStateData> FacilityBuild::GetOneEmployeeNew(int employee_id) {
  return TakeNewestStaff(employee_id);
}

void FacilityBuild::SetStaffData(StaffStateData& staff) const {
  if (owner_slot_) {
    staff.StaffHomePos = owner_slot_->EmployeeHomeTrans()->Position();
    staff.FacilityOpenPos = owner_slot_->RenterEnterQueueTrans()->Position();
  }
  if (staff.NewQueue) {
    // The present count serves as the newcomer's index, which holds only while the newcomer is not
    // yet on the list. With two of that kind there, the third gets index 2 and so the third work
    // position. EmployeeId must be set beforehand.
    staff.SetStaffIndex(GetEmployeeCountNew(staff.EmployeeId));
    staff.SetStaffWorkPos(GetEmployeeWorkPosNew(staff.EmployeeId, staff.StaffIndex()));
  }
  const CommonQueueEmployeeRow row = StaffRow(staff.EmployeeId);
  // A row's own hours count only when both are above zero; if either is not, the staff member
  // keeps the shop's hours.
  if (row && row.WorkBeginTime() > 0 && row.WorkEndTime() > 0) {
    staff.WorkBeginTime = row.WorkBeginTime();
    staff.WorkEndTime = row.WorkEndTime();
  } else {
    staff.WorkBeginTime = open_time_;
    staff.WorkEndTime = close_time_;
  }
}

int FacilityBuild::GetConsumeOpenCount(int cfg_id) const {
  return ConsumeServiceManager::GetConsumeOpenCount(venue_id_, cfg_id);
}

// Wages go by position within a kind, so a second person can cost more than the first. With wages
// of 100 and 150 and three people of that kind, the sum is 250.
float FacilityBuild::GetSalaryPayNew() const {
  float sum = 0;
  for (const auto& [id, staff] : Staff()) {
    const CommonQueueEmployeeRow row = StaffRow(id);
    if (!row) continue;
    const FieldList<int> salary = row.Salary();
    // A position that the table gives no wage costs nothing.
    for (int i = 0; i < std::ssize(staff) && i < salary.size(); ++i) {
      sum += static_cast<float>(salary[i]);
    }
  }
  return sum;
}

float FacilityBuild::GetMaintainPayNew() const {
  // Open points only, so also none below their stage.
  float sum = 0;
  for (const Ref<ConsumePointBase>& point : GetConsumePointList()) sum += point->GetMaintainPay();
  return sum;
}

// The queue's questions

std::vector<int> FacilityBuild::GetInteractionRegularList() const {
  const FacilityRow facility = FacilityReps().GetByPK(venue_id_);
  if (!facility || venue_id_ <= 0) return {};
  const FieldList<int> list = facility.InteractionRegularList();
  return {list.begin(), list.end()};
}

void FacilityBuild::ShowCrowdedTalking() const {
  if (const Ref<LandlordTalkingManager> landlord = LandlordTalkingManager::Instance()) {
    landlord->AddFacilityCrowdedTalking(venue_id_);
  }
}

void FacilityBuild::ShowServiceTalking(Ref<RenterStateData> role) {
  if (const Ref<RenterTalkingManager> talk = RenterTalkingManager::Instance()) {
    talk->ShowFacilityServingTalking(role, cur_facility_type_);
  }
  LeaderManager::Instance().GetSystem<LeaderDisplaySystem>()->TriggerSpeakByFacility(
      LeaderSpeakTrigger::jiesuan, venue_id_);
}

void FacilityBuild::NotifyReceptionMission() const {
  if (const auto missions = MissionManager::Instance()) {
    missions->NotifyReceptionMission(static_cast<int>(cur_facility_type_));
  }
}

float FacilityBuild::GetQueueInteractionTime(int update_type) const {
  int time = ServerTimeOf(update_type);
  const LeaderBuffSystem& buffs = LeaderBuffs();
  // The buff works on the table's whole number, before the scaling below.
  if (buffs.IsHaveBuff(venue_id_, ELeaderBuff::TimeReduce)) {
    time = buffs.GetBuffResult(venue_id_, ELeaderBuff::TimeReduce, time);
  }
  // The table counts in hundredths of a second: 250 becomes 2.5 seconds.
  return static_cast<float>(time) * 0.01f;
}

int FacilityBuild::GetConsumeGold() const {
  // The buff is applied on each request and coin_per_person_ stays as it was, so
  // GetBaseConsumeGold can still give the plain price.
  return LeaderBuffs().GetBuffResult(venue_id_, ELeaderBuff::IncomeAdd, coin_per_person_);
}

bool FacilityBuild::IsHaveBuff(ELeaderBuff buff_type) const {
  return LeaderBuffs().IsHaveBuff(venue_id_, buff_type);
}

// ---- The shopkeeper's mark ----

namespace {

constexpr Color kShutMark{0.5f, 0.5f, 0.5f, 1};

// The mark is found by its place, as the first child of its parent, so nothing else may be put
// there ahead of it. A null or childless parent gives null, which spares callers a check of the
// parent.
Ref<Object> FirstChild(const Ref<Object>& parent) {
  return parent && parent->ChildCount() > 0 ? parent->ChildAt(0) : nullptr;
}

}  // namespace

void FacilityBuild::ShowBuffAnim(int leader_id) {
  if (!buff_parent_trans_) return;
  Ref<Object> mark = FirstChild(buff_parent_trans_);
  // The mark is made once and then reused: HideBuffAnim merely deactivates it, and the other
  // branch turns it on again.
  if (!mark) {
    const Template made = Template::Find("Prefabs/Facility/FacilityBuff");
    if (!made) return;
    mark = made.Instantiate(buff_parent_trans_);
    mark->SetLocalPosition({0, 0});
    mark->SetLocalScale(1);
  } else {
    mark->SetActive(true);
  }
  const LeaderRow row = FindLeaderRow(leader_id);
  if (const Ref<Object> head = mark->Find("Follower/LeaderHeadIcon"); head && row) {
    head->Get<SpriteRenderer>()->SetSprite(
        Sprite::Load(Concat("Common/LeaderHeadIcon/", row.HeadIconName())));
  }
  // The colour is set here as well, because a mark made while the shop is shut would otherwise
  // keep the template's colour until the next change of state.
  SetBuffState();
}

void FacilityBuild::HideBuffAnim() {
  if (const Ref<Object> mark = FirstChild(buff_parent_trans_)) mark->SetActive(false);
}

void FacilityBuild::SetBuffState() {
  const Ref<Object> mark = FirstChild(buff_parent_trans_);
  if (!mark) return;
  // Grey covers every state but OpenTime, so an unstaffed shop is greyed like one that is shut for
  // the night.
  const Color colour =
      cur_show_state_ == eFacilityShowStateType::OpenTime ? Color::Rgb(0xFFFFFF) : kShutMark;
  if (const Ref<SkeletonAnimation> skeleton = mark->Get<SkeletonAnimation>()) {
    skeleton->SetColor(colour);
  }
  if (const Ref<Object> head = mark->Find("Follower/LeaderHeadIcon")) {
    head->Get<SpriteRenderer>()->SetColor(colour);
  }
}

void FacilityBuild::SetBuffVFX(bool is_show, ELeaderBuff buff_type) {
  if (leader_vfx_obj_) leader_vfx_obj_->SetActive(is_show);
  // Set before the checks below, so that the queue gets the right answer from LeaderIsWorking even
  // when the shop has no mark.
  leader_is_working_ = is_show;
  const Ref<Object> mark = FirstChild(buff_parent_trans_);
  if (!mark) return;
  const Ref<Object> head = mark->Find("Follower/LeaderHeadIcon");
  if (!head) return;
  Ref<Object> icon = mark->Find("Follower/LeaderBuffIcon");
  if (!icon) {
    // The icon starts as a copy of the head and so takes over its place and size. It is named at
    // once, since later calls find it by that name instead of making another.
    icon = Clone(*head, mark->Find("Follower"));
    icon->SetName("LeaderBuffIcon");
  }
  // The head may be grey when it is copied, and SetBuffState never colours this icon, so it is set
  // to white here.
  icon->Get<SpriteRenderer>()->SetColor(Color::Rgb(0xFFFFFF));
  icon->Get<SpriteRenderer>()->SetSprite(
      Sprite::Load(Concat("Common/LeaderHeadIcon/", GetBuffIconName(buff_type))));
  // Head and icon take turns: exactly one of them is active after this.
  head->SetActive(!is_show);
  icon->SetActive(is_show);
}

// Neither this nor the two methods below look at the queue; the caller judges how crowded it is
// and picks the method, which only chooses the trigger.
void FacilityBuild::ShowEmptyLeaderTalking() const {
  LeaderManager::Instance().GetSystem<LeaderDisplaySystem>()->TriggerSpeakByFacility(
      LeaderSpeakTrigger::paidui0, venue_id_);
}

void FacilityBuild::ShowCrowdedLeaderTalking() const {
  LeaderManager::Instance().GetSystem<LeaderDisplaySystem>()->TriggerSpeakByFacility(
      LeaderSpeakTrigger::paidui50, venue_id_);
}

void FacilityBuild::ShowVeryCrowdedLeaderTalking() const {
  LeaderManager::Instance().GetSystem<LeaderDisplaySystem>()->TriggerSpeakByFacility(
      LeaderSpeakTrigger::paidui95, venue_id_);
}

}  // namespace doorstep
