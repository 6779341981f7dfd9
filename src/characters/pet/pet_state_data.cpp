/*
 * Decides what a pet does through the day and keeps its lives, skin and trips outside.
 * DetermineNextAction runs each second and on each entry to idle: from idle it fires the trigger
 * of the next state, and in a state that no longer fits the hour it only asks for the end, which
 * leads back to idle and a new choice. An outing goes the same way, as a flag that the next entry
 * to idle picks up before the schedule. Lives are kept in the tenant's record and refilled when
 * they are looked at on a new day.
 */
#include "characters/pet/pet_state_data.h"

#include <algorithm>

#include "characters/pet/pet_rules.h"
#include "characters/pet/pet_states.h"
#include "characters/tenant/renter_state_data.h"
#include "core/session/time_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_spawn_data.h"

namespace doorstep {
namespace {

constexpr float kSulkSeconds = 10;

template <class List>
std::vector<EPetAttribute> Traits(const List& list) {
  return {list.begin(), list.end()};
}

}  // namespace

void PetStateData::OnCreate() {
  AddPetStates(*animator_);
  // The callbacks are read at each event, so an activity can set or clear them without subscribing
  // to the figure itself.
  if (const auto figure = SkeletonAnim()) {
    figure->on_event.Add(
        this, [this](const std::string& name) { Call(OnEventAnimCallback, *this, name); });
    figure->on_complete.Add(
        this, [this](const std::string& clip) { Call(OnCompleteAnimCallback, *this, clip); });
  }
}

void PetStateData::Init() {
  RoleStateData::Init();
  sleep_time_list_.clear();
  interactive_time_list_.clear();
  interactive_with_renter_time_list_.clear();
  normal_pet_attribute_list_.clear();
  need_renter_pet_attribute_list_.clear();
  if (CurPetCfg) {
    can_go_out_ = CurPetCfg.CanGoOut() == 1;
    sleep_time_list_ = ParsePetWindows(CurPetCfg.SleepTime());
    interactive_time_list_ = ParsePetWindows(CurPetCfg.InteractiveTime());
    interactive_with_renter_time_list_ = ParsePetWindows(CurPetCfg.InteractiveWithRenterTime());
    need_renter_pet_attribute_list_ = Traits(CurPetCfg.PetNeedRenterAttribute());
    // Left out here, a trait that takes the tenant cannot be drawn outside the shared window.
    normal_pet_attribute_list_ =
        TraitsAlone(Traits(CurPetCfg.PetAttribute()), need_renter_pet_attribute_list_);
  }
  pet_in_room_ = true;
  SetPetInRoom();
  // The choice of a state waits for OnIdleEntered: until then the calls of each second find no
  // case to act on.
  cur_pet_state_ = PetStateType::Invalid;
  SetAndResetOtherTriggers("Idle");
  // Init may run again on the same object; a second subscription would make each handler run
  // twice.
  if (!initialised_) {
    TimeManager& clock = TimeManager::Instance();
    clock.OnSecondChangeHandler.Add(this, &PetStateData::DetermineNextAction);
    clock.OnDayChangeHandler.Add(this, &PetStateData::RefreshPetLifeCount);
  }
  initialised_ = true;
  pet_name_ = PetData().pet_name;
  CheckRefreshPetLifeCount();
}

// Looked up until it is found and then kept, so a call made before the tenant's record or the room
// is there gives none and does no harm to later ones.
Ref<RoomInfo> PetStateData::OwnRoom() const {
  if (!own_room_ && BelongRenterSpawnData) {
    if (const auto rooms = RoomManager::Instance()) {
      own_room_ = rooms->GetRoomByID(BelongRenterSpawnData->rent_room_id);
    }
  }
  return own_room_;
}

// Needs the tenant's record with a pet in it; neither is checked here.
PetSpawnData& PetStateData::PetData() const { return *BelongRenterSpawnData->pet_data; }

void PetStateData::SetPetInRoom() {
  if (const auto room = OwnRoom()) {
    SetRendererLayer(room->RoomLayer(), room->RenterSortingOrder(), false);
  }
}

void PetStateData::SetPetInRoomState(bool in_room) {
  pet_in_room_ = in_room;
  if (in_room) SetPetInRoom();
}

void PetStateData::SetPlayerIdle() {
  RoleStateData::SetPlayerIdle();
  SetIdleAnim();
  cur_pet_state_ = PetStateType::Invalid;
}

// A trigger stays set until a transition uses it, so one left over from an earlier choice could
// later pull the pet into the wrong state.
void PetStateData::SetAndResetOtherTriggers(std::string_view trigger_name) {
  for (const std::string_view trigger : {"Idle", "CheckIn", "InHouse", "Sleep", "OutHouse"}) {
    if (trigger != trigger_name) animator_->ResetTrigger(trigger);
  }
  animator_->SetTrigger(trigger_name);
}

void PetStateData::OnIdleEntered() {
  cur_pet_state_ = PetStateType::Idle;
  // A pending outing goes before the schedule, which would otherwise send the pet to sleep or play
  // first.
  if (go_out_house_) return SetPetInOutHouseState();
  DetermineNextAction();
}

void PetStateData::DetermineNextAction() {
  // A pet that is out, or not in its room, is left alone, except that one checking in is not in
  // its room yet and must still get its state.
  if (cur_pet_state_ == PetStateType::OutHouse || (!BCheckIn && !pet_in_room_)) return;
  const bool sleep = InSleepWindow();
  switch (cur_pet_state_) {
    case PetStateType::Idle:
      if (BCheckIn) {
        // Set along with the trigger, not on arrival, so that the next second does not choose
        // again while the animator is still changing over.
        cur_pet_state_ = PetStateType::CheckIn;
        SetAndResetOtherTriggers("CheckIn");
      } else if (sleep) {
        cur_pet_state_ = PetStateType::Sleep;
        SetAndResetOtherTriggers("Sleep");
      } else {
        cur_pet_state_ = PetStateType::AwakeInHouse;
        SetAndResetOtherTriggers("InHouse");
      }
      break;
    case PetStateType::AwakeInHouse:
    case PetStateType::Sleep:
      // True when state and hour disagree: awake in a sleep window gives true == true, asleep
      // outside one gives false == false. As a state may put its end off, the request is repeated
      // each second until it leaves.
      if (sleep == (cur_pet_state_ == PetStateType::AwakeInHouse) && CurrentState()) {
        CurrentState()->EndState();
      }
      break;
    default:
      break;
  }
}

bool PetStateData::CheckIsInTime(const std::vector<TimeData>& windows) const {
  return InAnyWindow(windows, TimeManager::Instance().GetCurrentTimeForSeconds());
}

// Either window will do, but a life must be left and the sulk be over.
bool PetStateData::GetCanInteractivePetFurniture() const {
  return (CheckIsInTime(interactive_time_list_) ||
          CheckIsInTime(interactive_with_renter_time_list_)) &&
         GetPetLifeCount() > 0 && Clock::Now() > nagative_time_;
}

// The shared window wins where the two overlap, and then only traits that take the tenant are
// drawn.
const std::vector<EPetAttribute>& PetStateData::DrawList() const {
  return CheckIsInTime(interactive_with_renter_time_list_) ? need_renter_pet_attribute_list_
                                                           : normal_pet_attribute_list_;
}

// Draws from a list that must not be empty, so HasValidPetAttribute is asked first.
EPetAttribute PetStateData::GetRndPetAttribute() const { return Random::Pick(DrawList()); }

bool PetStateData::HasValidPetAttribute() const { return !DrawList().empty(); }

bool PetStateData::NeedPlayWithRenter(EPetAttribute attribute) const {
  return Lists(need_renter_pet_attribute_list_, attribute);
}

// Counts over all the row's traits, those that take the tenant included, so that it compares with
// GetTotalPetAttributeCount.
int PetStateData::GetMatchPetAttributeCount() const {
  const Ref<RoomInfo> room = OwnRoom();
  if (!room || !CurPetCfg) return 0;
  return static_cast<int>(std::ranges::count_if(CurPetCfg.PetAttribute(), [&](EPetAttribute a) {
    return room->HasPetFurniture(a, PetScale());
  }));
}

int PetStateData::GetTotalPetAttributeCount() const {
  return CurPetCfg ? static_cast<int>(CurPetCfg.PetAttribute().size()) : 0;
}

// The count and its day are the tenant's record's, saved under the present district.

void PetStateData::RefreshPetLifeCount() const {
  if (!BelongRenterSpawnData || !CurPetCfg) return;
  BelongRenterSpawnData->SavePetLifeCount(CurPetCfg.LifeCount());
  BelongRenterSpawnData->SavePetLifeRefreshTime();
}

// Covers a change of day that the day handler did not hear, as when the record was saved on an
// earlier day.
void PetStateData::CheckRefreshPetLifeCount() const {
  if (LivesAreStale(TimeManager::Instance().GetTotalDayOfGame(), PetData().pet_life_refresh_time)) {
    RefreshPetLifeCount();
  }
}

int PetStateData::GetPetLifeCount() const {
  CheckRefreshPetLifeCount();
  return PetData().pet_life_count;
}

void PetStateData::ReduceOneLifeCount() {
  // Refills first, so that the life comes off today's count: with 1 left from yesterday and 5 a
  // day, this leaves 4.
  CheckRefreshPetLifeCount();
  const int count = PetData().pet_life_count - 1;
  BelongRenterSpawnData->SavePetLifeCount(count);
  LogDebug("Pet Reduce one life,current life count :{}", count);
}

void PetStateData::SetNagativeTime() { nagative_time_ = Clock::Now() + kSulkSeconds; }

// A pet may be asked to go out, come home or leave while it runs no state at all: idle, just set
// idle, not yet initialised, or hidden on its tenant's ride. Then only the flags change.

void PetStateData::ForceInOutHouseState(OutAction out_action, float speed) {
  const Ref<PathFinding> running = CurrentState();
  ori_pet_speed_ = PathSpeed();
  SetPathSpeed(speed);
  PetOutBeginAction = std::move(out_action);
  // Must be set before the running state is ended, since the entry to idle that follows reads it.
  // With no state running and the pet not idle, it waits for the next entry.
  go_out_house_ = true;
  if (running) return running->ForceEndState();
  if (cur_pet_state_ == PetStateType::Idle) SetPetInOutHouseState();
}

void PetStateData::SetPetInOutHouseState() {
  go_out_house_ = false;
  cur_pet_state_ = PetStateType::OutHouse;
  SetAndResetOtherTriggers("OutHouse");
}

// Also calls off an outing that has not begun. The pet is placed and its layer set before it goes
// idle, and the idle entry then chooses by the hour.
void PetStateData::SettlePetInHome() {
  if (const Ref<PathFinding> running = CurrentState()) running->EndState();
  go_out_house_ = false;
  PetOutBeginAction = nullptr;
  if (ori_pet_speed_ > 0) SetPathSpeed(ori_pet_speed_);
  if (const auto room = OwnRoom()) SetPosition(room->PetBornTrans()->Position());
  SetPetInRoomState(true);
  SetPlayerIdle();
}

void PetStateData::OnPetLeave() {
  if (const Ref<PathFinding> running = CurrentState()) running->ForceEndState();
  go_out_house_ = false;
  PetOutBeginAction = nullptr;
  // Together with the invalid state this keeps the calls of each second from starting anything for
  // a pet that has left.
  pet_in_room_ = false;
  cur_pet_state_ = PetStateType::Invalid;
}

void PetStateData::SetPetSkin() {
  const auto figure = SkeletonAnim();
  PetSpawnData& pet = PetData();
  // The fallback is written to the record and saved, so it holds from then on. Without a figure a
  // name cannot be checked, so only an empty one is replaced.
  if (pet.pet_skin_name.empty() || (figure && !figure->HasSkin(pet.pet_skin_name))) {
    pet.pet_skin_name = "1";
    BelongRenterSpawnData->SaveRenterInfo();
  }
  if (figure) return figure->SetSkin(pet.pet_skin_name);
  LogError("error renter {}, petSkinName: {}", BelongRenterSpawnData->career_type,
           pet.pet_skin_name);
}

REGISTER_COMPONENT(PetStateData, Animator);

}  // namespace doorstep
