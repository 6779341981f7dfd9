/*
 * Runs a fishing visit as a chain of timed tweens and clips in place of the plain clip cycle of
 * InteractionRole. The fisher's role walks to the boat, rows out and casts, then leaves the clips
 * in between to the base class; at the end it rows back and climbs out. Each link looks the visit
 * up again before it goes on, so a chain whose visit is over simply stops. The point keeps the
 * mooring positions that trips return to, and the dinghy's driver answers the fisher's clip
 * events.
 */
#include "facilities/queue/fishing.h"

#include <algorithm>

#include "characters/role_state_data.h"
#include "characters/tenant/renter_state_data.h"
#include "facilities/queue/queue_info.h"
#include "facilities/queue/queue_messages.h"
#include "facilities/queue/queue_utility.h"
#include "platform/animation/skeleton_animation.h"

namespace doorstep {
namespace {

// Where the fisher sits to cast, from the boat; and the pet, when the seat is not in the template.
constexpr Vec2 kCastingSeat{0.3f, -0.02f};
constexpr Vec2 kPetBesideFisher{-0.957f, -0.75f};
// A pet has no wharf clips of its own: it trots where its tenant climbs.
constexpr const char* kStandIn = "zou";

float PlayOnce(RoleStateData* character, const std::string& name, bool loop) {
  const Ref<SkeletonAnimation> figure = character ? character->SkeletonAnim() : nullptr;
  if (!figure) return 0;
  const std::string clip = figure->HasAnimation(name) ? name : kStandIn;
  if (!figure->HasAnimation(clip)) return 0;
  figure->SetAnimation(0, clip, loop);
  figure->SetScaleX(1);
  return figure->Duration(clip);
}

void LoopBoat(const Ref<SkeletonAnimation>& boat, std::string_view name) {
  if (boat && boat->HasAnimation(name)) boat->SetAnimation(0, name, true);
}

}  // namespace

// The fisher

ConsumePointBase::Record FishingInteractionRole::Visit() const {
  // Records are pooled, so a pointer that still locks does not prove that this is the same visit.
  // The point must match too, and one of the record's two roles must be this one.
  ConsumePointBase::Record visit = visit_.lock();
  if (!visit || !consume_point_ || visit->ConsumePoint.Get() != consume_point_.Get() ||
      (visit->MainRole.get() != this && visit->PartnerRole.get() != this)) {
    return nullptr;
  }
  return visit;
}

Ref<FishingConsumePoint> FishingInteractionRole::Wharf() const {
  return consume_point_.As<FishingConsumePoint>();
}

RoleStateData* FishingInteractionRole::Pet() const {
  const ConsumePointBase::Record visit = Visit();
  return visit && visit->PartnerRole ? visit->PartnerRole->CurRoleData().Get() : nullptr;
}

float FishingInteractionRole::PlayStaged(StagedClip clip, bool loop) {
  const Ref<FishingConsumePoint> wharf = Wharf();
  const bool later = wharf && wharf->OwnerStage() > 1;
  return PlayOnce(cur_role_data_.Get(), later ? clip.later : clip.first, loop);
}

void FishingInteractionRole::PlayRcAnim() {
  const Ref<FishingConsumePoint> wharf = Wharf();
  if (wharf) {
    // The role is not handed its record, so it looks for the one that holds it. Until this has
    // run, Visit() returns null and no link of the trip can go on.
    for (const ConsumePointBase::Record& each : wharf->InteractingList()) {
      if (each->MainRole.get() == this || each->PartnerRole.get() == this) visit_ = each;
    }
  }
  RegisterAnimCallback();
  if (IsPet()) {
    // Its owner takes it aboard; it waits through its own clip.
    const float length = QueueUtility::PlayNewQueueRcAnim(anim_cfg_, Figure().Get());
    WaitThen(length, RoleInteractionStatus::PlayInteractionAnim);
    return;
  }
  if (!cur_role_data_ || !wharf || !wharf->Boat()) return InteractionRole::PlayRcAnim();
  cur_role_data_->SetPosition(wharf->GetMainRoleAnimPos());
  // UpdateRoleState has no case for Nothing, so from here on only the tweens below move the role
  // forward.
  cur_status_ = RoleInteractionStatus::Nothing;
  // It walks down the planks to its dinghy at its own pace, its pet at its heels, and climbs in.
  const float walk = WalkTo(cur_role_data_, wharf->BoatOriPos());
  if (RoleStateData* pet = Pet()) WalkTo(Ref<RoleStateData>(pet), wharf->PetOnBoatOriPos());
  Tweens::After(this, walk, [this] {
    if (!Visit()) return;
    const float length = QueueUtility::PlayNewQueueRcAnim(anim_cfg_, Figure().Get());
    Tweens::After(this, length, [this] {
      if (!Visit()) return;
      // Once the status is WaitingAnimEnd, the end of the casting clip lets the base class go on
      // to its random clips.
      RowBoatGo(true, [this] { cur_status_ = RoleInteractionStatus::WaitingAnimEnd; });
    });
  });
}

float FishingInteractionRole::WalkTo(Ref<RoleStateData> character, Vec2 to) {
  if (!character) return 0;
  const Vec2 way = to - character->Position();
  // The floor of 0.1 keeps a speed of zero from dividing by zero: 3 units at speed 1.5 take 2
  // seconds, and at speed 0 they take 30.
  const float seconds = glm::length(way) / std::max(character->PathSpeed(), 0.1f);
  if (seconds <= 0) return 0;
  character->SetRenterWalkAnim(way.y > 0, way.x > 0);
  Glide(character, to, seconds).SetEase(Ease::kLinear);
  return seconds;
}

void FishingInteractionRole::PlayTcAnim() {
  if (IsPet()) {
    // Its owner rows it back; the visit waits for the owner.
    cur_status_ = RoleInteractionStatus::WaitingEnd;
    return;
  }
  const Ref<FishingConsumePoint> wharf = Wharf();
  if (!wharf || !wharf->Boat() || !Visit()) return InteractionRole::PlayTcAnim();
  cur_status_ = RoleInteractionStatus::Nothing;
  // The landing clip plays out before the boat moves. WaitingEnd comes only after the row back and
  // the climb out, so the role does not report its end while still on the water.
  const float length = PlayStaged(kLanding, false);
  Tweens::After(this, length, [this] {
    if (!Visit()) return;
    RowBoatGo(false, [this] { cur_status_ = RoleInteractionStatus::WaitingEnd; });
  });
}

void FishingInteractionRole::RowBoatGo(bool going_out, std::function<void()> done) {
  const Ref<FishingConsumePoint> wharf = Wharf();
  const ConsumePointBase::Record visit = Visit();
  if (!wharf || !visit) return;
  // A trip out is counted when it starts and a trip back when it arrives, so the two differ while
  // the fisher is out.
  if (going_out) ++trips_out_;
  const Ref<SkeletonAnimation> boat = wharf->Boat();
  LoopBoat(boat, "kc");
  PlayStaged(kRowing, !going_out);
  // An interaction time of 30 gives a row of 5 each way. The boat, the pet and the fisher all use
  // this length, which keeps them together.
  const float trip = visit->CurInteractTime / FishingConsumePoint::kSliceCount;
  const Vec2 to = going_out ? wharf->FishingPos() : wharf->BoatOriPos();
  // The seat is kept as an offset from the boat so that it fits either end of the trip. A boat
  // moored at (2, 1) with its seat at (1.5, 1.2) gives (-0.5, 0.2), which is added to the target.
  const Vec2 seat =
      wharf->PetSeat() ? wharf->PetOnBoatOriPos() - wharf->BoatOriPos() : kPetBesideFisher;
  Tweens::Move(boat, to, trip).OwnedBy(this);
  if (RoleStateData* pet = Pet()) Glide(pet, to + seat, trip);
  // The fisher's glide alone carries the chain on. Wharf and visit are fetched again because the
  // visit may have ended during the row, and then done is not called.
  Glide(cur_role_data_, to, trip).OnComplete([this, going_out, done = std::move(done)] {
    const Ref<FishingConsumePoint> wharf = Wharf();
    const ConsumePointBase::Record visit = Visit();
    if (!wharf || !visit) return;
    if (!going_out) {
      ++trips_back_;
      LoopBoat(wharf->Boat(), "ab_xh");
      return PlayRoleXCAnim(done);
    }
    LoopBoat(wharf->Boat(), "dy_xh");
    wharf->PlayChangeEffect(*visit);
    if (cur_role_data_) cur_role_data_->SetPosition(cur_role_data_->Position() + kCastingSeat);
    PlayStaged(kCasting, false);
    done();
  });
}

// Call this only right after checking Wharf() and Visit(), since both are used here without a
// test. The pet glides ashore in the time of its own clip, but the fisher's glide decides when
// done runs.
void FishingInteractionRole::PlayRoleXCAnim(std::function<void()> done) {
  const Ref<FishingConsumePoint> wharf = Wharf();
  const ConsumePointBase::Record visit = Visit();
  wharf->PlayChangeEffect(*visit);
  const float length = PlayOnce(cur_role_data_.Get(), "ss_dy_xc", false);
  if (RoleStateData* pet = Pet()) {
    const float own = PlayOnce(pet, "ss_dy_xc", false);
    Glide(Ref<RoleStateData>(pet), wharf->GetPartnerInteractivePos(), own).SetEase(Ease::kOutQuad);
  }
  Glide(cur_role_data_, wharf->GetMainRoleInteractivePos(), length)
      .SetEase(Ease::kOutQuad)
      .OnComplete([this, done = std::move(done)] {
        if (Visit()) done();
      });
}

// The dinghy

FishingInteractionConsume::FishingInteractionConsume(ConsumePointBase& point,
                                                     Ref<SkeletonAnimation> renderer, int index)
    : InteractionConsume(point, renderer, index) {
  EventDispatchers::AddEventListener<RenterAnimEventEvent>(
      NewQueueMessageCenter::Instance(), this, &FishingInteractionConsume::OnRenterAnimEvent);
}

void FishingInteractionConsume::OnRenterAnimEvent(const RenterAnimEventEvent& event) {
  // All dinghies hear the events of all tenants, so the event must come from this point and from
  // the service the point now belongs to.
  if (event.EventName != "SC" || event.ConsumePoint.Get() != &owner_ || !event.ServiceBase ||
      event.ServiceBase != owner_.OwnerService().Get()) {
    return;
  }
  if (!consume_renderer_ || !consume_renderer_->HasAnimation("rc")) return;
  consume_renderer_->SetAnimation(0, "rc", false);
  if (consume_renderer_->HasAnimation("dy_xh")) consume_renderer_->AddAnimation(0, "dy_xh", true);
}

// The place

void FishingConsumePoint::OnCreate() {
  NormalConsumePoint::OnCreate();
  if (!consume_renderer_) return;
  // Read before any trip moves the boat; rowing back and OnPointEmptied both rely on this
  // position.
  boat_ori_pos_ = consume_renderer_->Position();
  pet_on_boat_trans_ = consume_renderer_->GetObject().Find("pet");
  pet_on_boat_ori_pos_ = pet_on_boat_trans_ ? pet_on_boat_trans_->Position() : boat_ori_pos_;
}

std::unique_ptr<InteractionRole> FishingConsumePoint::GetInteractionRoleData(
    Ref<RoleStateData> character, bool /*is_main_role*/, bool auto_play_anim) {
  // The role flag passed on is true for the pet as well, so the role class tells the two apart
  // with IsPet().
  return std::make_unique<FishingInteractionRole>(*OwnerService(), this, character, true,
                                                  auto_play_anim);
}

std::unique_ptr<InteractionConsume> FishingConsumePoint::GetInteractionConsume(
    Ref<SkeletonAnimation> renderer, int index) {
  return std::make_unique<FishingInteractionConsume>(*this, renderer, index);
}

// Without a linked spot the target is the mooring itself, so the trip keeps its timing but the
// boat stays where it is.
Vec2 FishingConsumePoint::FishingPos() const {
  return fishing_trans_ ? fishing_trans_->Position() : boat_ori_pos_;
}

int FishingConsumePoint::OwnerStage() const {
  return QueueInfo() ? QueueInfo()->GetQueueOwnerStage() : 1;
}

void FishingConsumePoint::OnConsumeStateRefresh() {
  const Ref<SkeletonAnimation> boat = consume_renderer_;
  // Stage 1 and below take skin "1", stage 2 and above skin "2", the same border that PlayStaged
  // uses for the clips.
  const std::string skin = OwnerStage() - 1 <= 0 ? "1" : "2";
  if (boat && boat->HasSkin(skin)) boat->SetSkin(skin);
}

void FishingConsumePoint::OnPointEmptied() {
  if (!consume_renderer_) return;
  consume_renderer_->SetPosition(boat_ori_pos_);
  if (pet_on_boat_trans_) pet_on_boat_trans_->SetPosition(pet_on_boat_ori_pos_);
  LoopBoat(consume_renderer_, "ab_xh");
}

REGISTER_COMPONENT(FishingNewPointsQueue);
REGISTER_COMPONENT(FishingConsumePoint);

}  // namespace doorstep
