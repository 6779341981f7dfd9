/*
 * Takes a tenant out to a shop or an amenity and back. A visit may first go home for the pet, then
 * shows the venue's icon, walks to the entrance, joins the queue, and at its end may walk home
 * again to settle the pet. cur_action_type_ records the step, and OnPathFindingFinish reads it to
 * tell what an arrival means. The shared class runs this course, while the two kinds supply their
 * lookup, their remarks and their check at the entrance. The venue is looked up anew at each step,
 * since it can change during a walk.
 */
#include "characters/activities/venue_visits.h"

#include "characters/pet/pet_states.h"
#include "characters/tenant/renter_state_data.h"
#include "city/delivery/delivery_center_manager.h"
#include "core/session/game_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/facility_types.h"
#include "facilities/public/public_service_build.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/public/public_service_slot.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/queue/queue_utility.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"
#include "platform/base/per_run.h"
#include "platform/base/random.h"
#include "rooms/remarks/common_emotion.h"
#include "rooms/remarks/renter_talking_manager.h"
#include "tables/common_queue_animation.h"
#include "tables/facility.h"
#include "tables/public_service.h"

namespace doorstep {
namespace {

using Step = ISubState::OutHouseActionType;
using Talk = FacilityUnSatisfyTalkingType;

constexpr float kReadyMin = 0.8f, kReadyMax = 1.4f;
constexpr float kRefusalSeconds = 1;

struct Finder {
  VenueFinder finder;
};

// Both enums arrive as plain numbers, so the flag is what tells a shop from an amenity of the same
// number.
std::optional<VisitVenue> Find(bool shop, int type) {
  if (const VenueFinder& finder = PerRun<Finder>().finder) return finder(shop, type);
  return std::nullopt;
}

}  // namespace

// A finder that has been set answers alone, and the registry is not asked. No slot gives no venue;
// a slot without a building gives one that has its entrance but isn't marked as built, which
// CheckCanEnterState refuses.
std::optional<VisitVenue> FindShop(EFacilityType type) {
  if (PerRun<Finder>().finder) return Find(true, static_cast<int>(type));
  const Ref<FacilityManager> registry = FacilityManager::Instance();
  const Ref<FacilitySlot> slot = registry ? registry->GetFacilitySlotByType(type) : nullptr;
  if (!slot) return std::nullopt;
  VisitVenue venue{.entrance = slot->RenterEnterQueueTrans()};
  if (const Ref<FacilityBuild> shop = registry->GetFacilityBuildByFacilityType(type)) {
    venue.queue = shop->NewPointsQueue();
    venue.row_id = shop->FacilityId();
    venue.built = true;
    venue.no_employee = shop->NoEmployeeState();
    venue.open = shop->IsFacilityOpen();
  }
  return venue;
}

// Works as FindShop does, but an amenity reports whether it uses the new queue instead of its
// staff and opening.
std::optional<VisitVenue> FindAmenity(EPublicServiceType type) {
  if (PerRun<Finder>().finder) return Find(false, static_cast<int>(type));
  const Ref<PublicServiceManager> registry = PublicServiceManager::Instance();
  const Ref<PublicServiceSlot> slot =
      registry ? registry->GetPublicServiceSlotByType(type) : nullptr;
  if (!slot) return std::nullopt;
  VisitVenue venue{.entrance = slot->RenterEnterQueueTrans()};
  if (const Ref<PublicServiceBuild> amenity = registry->GetPublicServiceBuildByType(type)) {
    venue.queue = amenity->NewPointsQueue();
    venue.row_id = amenity->PublicServiceId();
    venue.built = true;
    venue.use_new_queue = amenity->UseNewQueue();
  }
  return venue;
}

// Setting an empty finder hands the lookups back to the registries.
void SetVenueFinder(VenueFinder finder) { PerRun<Finder>().finder = std::move(finder); }

// Both kinds

bool SubStateVisit::CheckCanEnterState() {
  const std::optional<VisitVenue> venue = Venue();
  return venue && venue->built;
}

// Replaces the base's start, so it opens the run itself and clears what the last visit left.
// Staying in is settled before the venue is checked, and hands over to the in-house state with no
// walk.
void SubStateVisit::BeginSubState(PathFinding& state) {
  StartRun(state);
  Renter().pet_out_house_state = nullptr;
  cur_action_type_ = Step::Begin;
  joined_ = nullptr;
  if (StaysHome()) return Renter().ReplaceInHouseState();
  if (!CheckCanEnterState()) {
    AngryAndLeave();
    if (IsShop()) ShowUnSatisfy(Talk::UnBuilt);
    return;
  }
  // GetReady waits for the arrival at home if there is a pet to fetch, and is called at once if
  // not.
  if (GoHomePickupPet()) {
    cur_action_type_ = Step::GoPickupPet;
  } else {
    GetReady();
  }
}

void SubStateVisit::GetReady() {
  cur_action_type_ = Step::GoReadyPoint;
  ShowEmotion(IconName());
  // This countdown is what makes SubStateUpdate call ExecuteGotoTargetPos, after 0.8 to 1.4
  // seconds under the icon.
  rnd_execute_go_time_ = Random::Range(kReadyMin, kReadyMax);
}

void SubStateVisit::ExecuteGotoTargetPos() {
  ReleaseEmotion();
  const std::optional<VisitVenue> venue = Venue();
  // An unbuilt amenity is refused here, but a shop that has lost its building is still walked to,
  // and the tenant finds out at the entrance.
  if (!venue || !venue->entrance || (!IsShop() && !venue->built)) {
    AngryAndLeave();
    if (IsShop()) ShowUnSatisfy(Talk::UnBuilt);
    return;
  }
  const Vec2 entrance = venue->entrance->Position();
  Renter().OnRenterPickupPet([this, entrance](Ref<PetGoOutHouse> pet) {
    // The pet may be handed over after the visit has ended or moved on, and then no walk may
    // start.
    if (!InSubState() || cur_action_type_ != Step::GoReadyPoint) return;
    path_finding_->GotoPosByNodeList(BuildingLayer::Floor0, entrance, true);
    if (pet) {
      Renter().pet_out_house_state = pet;
      path_finding_->SetRndSpeedOffset(0);
      pet->BeginGoReadyPoint(entrance);
    }
  });
}

// Sorts arrivals by the step in hand. Arrivals outside a run, or in a step that expects none,
// change nothing.
void SubStateVisit::OnPathFindingFinish() {
  if (!InSubState()) return;
  switch (cur_action_type_) {
    case Step::GoPickupPet:
      return GetReady();
    case Step::GoReadyPoint: {
      const std::optional<VisitVenue> venue = Venue();
      if (!venue || !venue->built) {
        AngryAndLeave();
        return ShowUnSatisfy(Talk::UnBuilt);
      }
      return ArriveAtEntrance(*venue);
    }
    case Step::Interacting: {
      const int place = InQueueIndex(joined_);
      // Below 0 the tenant has no place in the queue, or never joined one.
      if (place < 0) return;
      // Puts the tenant on the exact spot of its place, unless the queue is still to move.
      if (!joined_->NeedMoveQueue()) Renter().SetPosition(joined_->GetQueueWorldPos(place));
      if (const std::optional<VisitVenue> venue = Venue()) PlayWaitingClip(*venue);
      return;
    }
    case Step::SettlePetHome:
      Renter().OnRenterSettlePet();
      // The base's ExitState is called directly, because this class's own returns early while the
      // pet is being settled.
      cur_action_type_ = Step::Exit;
      return ISubState::ExitState();
    case Step::Begin:
    case Step::Exit:
      return;
  }
}

// The place in the queue picks the clip: with three clips, places 0 to 2 get one each and place 3
// keeps what it was playing. A venue with no clips gives every place the looped "huxi". The place
// must not be below 0, which the caller has checked.
void SubStateVisit::PlayWaitingClip(const VisitVenue& venue) {
  const int place = InQueueIndex(joined_);
  std::vector<int> clips;
  if (venue.row_id <= 0) {
    // No row to ask.
  } else if (IsShop()) {
    if (const FacilityRow row = FacilityReps().GetByPK(venue.row_id)) clips = row.QueueAnimList();
  } else if (const PublicServiceRow row = PublicServiceReps().GetByPK(venue.row_id)) {
    clips = row.QueueAnimList();
  }
  if (clips.empty()) return Renter().SetAnimByName("huxi", true);
  if (place >= static_cast<int>(clips.size())) return;
  if (const CommonQueueAnimationRow row = CommonQueueAnimationReps().GetByPK(clips[place])) {
    QueueUtility::PlayQueueAnim(row, &Renter());
  }
}

// Only a queue that took the tenant in is kept in joined_, as ExitState and IsVisitOf rely on it.
void SubStateVisit::JoinQueue(const VisitVenue& venue) {
  if (AddQueue(venue.queue)) {
    joined_ = venue.queue;
    cur_action_type_ = Step::Interacting;
    return;
  }
  const Ref<GameManager> session = GameManager::Instance();
  // With electricity below 0 the remark on a full queue is left out, since AddQueue may have
  // refused for want of power and made its own.
  if (!session || session->GetElectric() >= 0) ShowUnSatisfy(Talk::QueueFull);
}

void SubStateVisit::ExitState() {
  // A visit ends once: later calls, from a queue that has forgotten it, change nothing.
  if (!InSubState() || cur_action_type_ == Step::SettlePetHome || cur_action_type_ == Step::Exit) {
    return;
  }
  // An end that the queue did not make, such as a walk that failed, lets go of its place too.
  if (const Ref<NewCommonPointsQueue> queue = std::exchange(joined_, nullptr)) {
    // joined_ is already empty at this point, so a call that comes back here from the queue won't
    // ask it a second time.
    queue->ForceRoleLeaveQueue(path_finding_->CurRenterData());
  }
  // With a pet to settle the run stays open during the walk home, and on_exit_state is called only
  // once that walk arrives.
  if (GoHomeSettlePet()) {
    cur_action_type_ = Step::SettlePetHome;
    return;
  }
  cur_action_type_ = Step::Exit;
  ISubState::ExitState();
}

// Ends the visit on the spot: the place in the queue is given up and the pet settled without a
// walk home. The base's ExitState closes the run at once.
void SubStateVisit::ForceExitState() {
  if (!InSubState()) return;
  if (cur_action_type_ == Step::Interacting && joined_) {
    joined_->ForceRoleLeaveQueue(path_finding_->CurRenterData());
  }
  joined_ = nullptr;
  if (Renter().NeedSettlePetHome()) Renter().OnRenterSettlePet();
  cur_action_type_ = Step::Exit;
  ISubState::ExitState();
}

// False once the visit is on its way home, although its run is still open then.
bool SubStateVisit::IsVisitOf(const NewCommonPointsQueue& queue) const {
  return InSubState() && cur_action_type_ == Step::Interacting && joined_.Get() == &queue;
}

// Shows why the tenant turns away, and books the exit. An unbuilt venue gets its own icon in the
// no-object state; a built one that can't serve gets the common emotion.
void SubStateVisit::Refuse(bool built) {
  Role().SetIdleAnim();
  if (!built) {
    ShowEmotion(IconName());
    if (emotion_show_) emotion_show_->SetNoObjState(true);
  } else {
    ShowEmotion("qp_sq");
  }
  ExitAfter(kRefusalSeconds);
}

// Looks the venue up again, so one refusal serves for the unbuilt, the closed and the full.
void SubStateVisit::AngryAndLeave() { Refuse(CheckCanEnterState()); }

// Unlike the base's version it plays no clip, so the wait is always 1 second.
void SubStateVisit::TriggerPowerCutEvent() {
  ShowUnSatisfy(Talk::PowerCut);
  ExitAfter(kRefusalSeconds);
}

// A shop

std::string_view SubStateGoFacility::IconName() const {
  return GetFacilityIconName(static_cast<int>(type_));
}

void SubStateGoFacility::ShowUnSatisfy(FacilityUnSatisfyTalkingType kind) {
  if (const auto talk = RenterTalkingManager::Instance()) {
    talk->ShowFacilityUnSatisfyTalking(path_finding_->CurRenterData(), type_, kind);
  }
}

// Where the district has delivery centres, the weather may keep the tenant in, ordering.
bool SubStateGoFacility::StaysHome() {
  const Ref<DeliveryCenterManager> deliveries = DeliveryCenterManager::Instance();
  // Where there is no delivery manager the tenant always goes out.
  return deliveries && deliveries->OrderInstead(path_finding_->CurRenterData(), type_);
}

// Staff is checked before opening, so a shop that lacks staff and is closed too gets the remark on
// staff. Each refusal books its exit, and the queue is joined only when both checks pass.
void SubStateGoFacility::ArriveAtEntrance(const VisitVenue& venue) {
  if (venue.no_employee) {
    AngryAndLeave();
    return ShowUnSatisfy(Talk::NoEmployeeState);
  }
  if (!venue.open) {
    AngryAndLeave();
    return ShowUnSatisfy(Talk::Closed);
  }
  JoinQueue(venue);
}

// An amenity

std::string_view SubStateGoPublicService::IconName() const {
  return GetPublicServiceIconName(static_cast<int>(type_));
}

void SubStateGoPublicService::ShowUnSatisfy(FacilityUnSatisfyTalkingType kind) {
  if (const auto talk = RenterTalkingManager::Instance()) {
    talk->ShowPublicServiceUnSatisfyTalking(path_finding_->CurRenterData(), type_, kind);
  }
}

// Without the new queue the tenant counts as interacting on arrival, but joined_ stays null:
// IsVisitOf is then false for every queue, later arrivals do nothing, and the end has to come from
// a call to ExitState or ForceExitState.
void SubStateGoPublicService::ArriveAtEntrance(const VisitVenue& venue) {
  if (!venue.use_new_queue) {
    cur_action_type_ = Step::Interacting;
    return;
  }
  JoinQueue(venue);
}

}  // namespace doorstep
