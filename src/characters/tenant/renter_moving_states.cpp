/*
 * Handles a tenant's first and last walk through the building. Moving in goes from a staggered
 * start to the room, then through a timed round of cleaning spots borrowed from the room, and
 * EndState gives the last spot back. Moving out tells the room first, walks to the work exit and
 * then has the manager delete the tenant. In both, a failed walk continues as if the tenant had
 * arrived.
 */
#include "characters/tenant/renter_moving_states.h"

#include "config/guide_moments.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "platform/base/random.h"
#include "rooms/room_info.h"
#include "rooms/tenants/renter_manager.h"
#include "save/values/tutorial.h"

namespace doorstep {
namespace {

constexpr float kGapBetweenRoomMates = 0.1f;
constexpr int kCleaningSeconds = 60;
constexpr int kSecondsAtEachPoint = 5;
constexpr int kCleaningSound = 5;

}  // namespace

void RenterCheckIn::SetNormalAction() {
  const auto place = static_cast<float>(Renter().CurRenterSpawnData()->room_index);
  // Keeps room-mates from setting off as one: room index 0 starts at once, index 2 after 0.2.
  TimeManager::Instance().RegisterDelayFuncEvent(Stay(), place * kGapBetweenRoomMates, [this] {
    WalkInRoom(Room().RoomCheckIn()->Position());
  });
}

void RenterCheckIn::OnFinishPathFinding() {
  RenterState::OnFinishPathFinding();
  // Arrival ends the luggage clips in CurrentWalkClips and keeps ChooseState from picking the
  // check-in again.
  Renter().check_in = false;
  cleaning_ = true;
  PlayCleanSound();
  SetAnimByName("RZ_QS", true);

  TimeManager& clock = TimeManager::Instance();
  // Queues a change of place at 0, 5, 10 and so on up to 55; the end of the state follows at 60.
  for (int second = 0; second < kCleaningSeconds; second += kSecondsAtEachPoint) {
    clock.RegisterDelayFuncEvent(Stay(), static_cast<float>(second),
                                 [this] { ChangeDaSaoPosition(); });
  }
  clock.RegisterDelayFuncEvent(Stay(), kCleaningSeconds, [this] { EndState(); });

  const Ref<GameManager> session = GameManager::Instance();
  if (session && IsGuideMoment("WaitsForFirstTenant", GameDataManager::BaseGuideInfo())) {
    session->SetArrivalGuideDue();
  }
  Renter().InitPetForCheckIn();
}

// The tenant is put in the middle of the room first, since the cleaning takes for granted that it
// is inside.
void RenterCheckIn::OnWalkFailed() {
  Renter().SetRenterInHomeForFirst();
  OnFinishPathFinding();
}

void RenterCheckIn::PlayCleanSound() const {
  if (cleaning_ && CanPlayInteractSound()) PlayRoomSound(kCleaningSound);
}

void RenterCheckIn::ChangeDaSaoPosition() {
  const int held = clean_pos_idx_;
  Renter().SetPosition(Room().GetValidCleanPos(held, clean_pos_idx_));
  // The old spot is returned only after the new one is taken, and not if both are the same,
  // because the tenant still holds it then.
  if (held >= 0 && held != clean_pos_idx_) Room().PushBackCleanIdx(held);
  Renter().SetRenterAnimFlipReset(Random::Range(0, 2) == 0 ? -1 : 1);
}

void RenterCheckIn::EndState() {
  RenterState::EndState();
  cleaning_ = false;
  // The -1 marks that no spot is held, so a second call cannot return the same one twice.
  if (clean_pos_idx_ >= 0) Room().PushBackCleanIdx(std::exchange(clean_pos_idx_, -1));
  Renter().ReleaseEffect();
}

void RenterCheckOut::SetNormalAction() {
  Renter().SetRenterInHomeForFirst();
  Renter().SetColliderState(false);
  // Switches CurrentWalkClips to the luggage walk for the way out.
  Renter().check_out_go_out_map = true;
  Renter().ReleaseEffect();
  Room().OnRenterCheckOut(Renter().CurRenterSpawnData());
  WalkToWorkExit();
}

void RenterCheckOut::OnFinishPathFinding() {
  RenterState::OnFinishPathFinding();
  RenterManager::Instance()->DeleteOneRenter(CurRenterData());
}

}  // namespace doorstep
