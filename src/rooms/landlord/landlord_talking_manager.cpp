/*
 * Speaks the landlord's lines and stores the hints that wait for their turn. Taps and greetings
 * are spoken at once, while the Add methods fill one slot for each kind of hint and a timer
 * empties one slot at a time. All lines go through Say, which dismisses the earlier bubble before
 * it shows the next.
 */
#include "rooms/landlord/landlord_talking_manager.h"

#include "config/po_repository_manager.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "events/festivals/festival_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/clock.h"
#include "rooms/landlord/landlord_room_info.h"
#include "rooms/remarks/common_talking.h"
#include "rooms/remarks/remark_text.h"
#include "tables/facility.h"
#include "tables/landlord_comment.h"
#include "tables/public_service.h"
#include "tables/room.h"

namespace doorstep {
namespace {

// The timer starts at 5, so the first automatic line is due after 55 seconds.
constexpr float kSecondsBetweenHints = 60;
// For RollAtMost.
constexpr int kGreetingRoll = 60;
constexpr int kUnrentedRoll = 70;

PoRepositoryManager& Config() { return PoRepositoryManager::Instance(); }

}  // namespace

REGISTER_COMPONENT(LandlordTalkingManager);

void LandlordTalkingManager::ShowClickTalking() {
  Say(RemarkText(LandlordCommentReps(), Config().GetLandlordClickTalk()));
  // The tap is reported even if Say had no text to show.
  ActivityMissionManager::Report(ActivityMissionType::TalkLandlord,
                                 [](std::vector<int>& v) { v.push_back(1); });
}

void LandlordTalkingManager::ShowVIPTalking() {
  if (!RollAtMost(kGreetingRoll)) return;
  Say(RemarkText(LandlordCommentReps(), Config().GetLandlordVIPTalk()));
}

template <class Row>
void LandlordTalkingManager::AddHint(Hint hint, int comment_id, std::string_view blank,
                                     const Row& subject) {
  // An id without a row leaves the slot free for a later call.
  if (!subject) return;
  hints_[hint] = RemarkText(LandlordCommentReps(), comment_id, {{blank, Tr(subject.Name())}});
}

void LandlordTalkingManager::AddFacilityCrowdedTalking(int facility_id) {
  // Testing the slot first spares the table lookup and the text building on the frames when a hint
  // is already waiting.
  if (!hints_[kCrowdedShop].empty()) return;
  AddHint(kCrowdedShop, Config().GetLandlordCrowedTalk(), "{facility}",
          FacilityReps().GetByPK(facility_id));
}

void LandlordTalkingManager::AddPublicServiceCrowdedTalking(int public_service_id) {
  if (!hints_[kCrowdedAmenity].empty()) return;
  AddHint(kCrowdedAmenity, Config().GetLandlordCrowedTalk(), "{facility}",
          PublicServiceReps().GetByPK(public_service_id));
}

void LandlordTalkingManager::AddNoWorkerTalking(int facility_id) {
  if (!hints_[kNoWorker].empty()) return;
  AddHint(kNoWorker, Config().GetLandlordNoWorkerTalk(), "{facility}",
          FacilityReps().GetByPK(facility_id));
}

void LandlordTalkingManager::AddUnrentedTalking(int room_id) {
  // A failed roll leaves the slot free, so the next call rolls again; called every frame, the hint
  // is delayed rather than prevented.
  if (!hints_[kUnrented].empty() || !RollAtMost(kUnrentedRoll)) return;
  AddHint(kUnrented, Config().GetLandlordUnrentedTalk(), "{room}", RoomReps().GetByPK(room_id));
}

void LandlordTalkingManager::ShowAutomaticTalking() {
  // The old bubble goes even when no hint is waiting.
  Hush();
  for (std::string& hint : hints_) {
    // The exchange frees the slot as its text is taken, and the return leaves the others waiting.
    // With a missing worker and an unrented room stored, this call speaks of the worker and the
    // next of the room, unless something more urgent has come in.
    if (!hint.empty()) return Say(std::exchange(hint, {}));
  }
}

void LandlordTalkingManager::OnUpdate() {
  // Unscaled time keeps the interval the same whatever the game's time scale.
  talking_timer_ += Clock::UnscaledDelta();
  if (talking_timer_ < kSecondsBetweenHints) return;
  talking_timer_ = 0;
  ShowAutomaticTalking();
}

void LandlordTalkingManager::Say(const std::string& text) {
  // Returning before Hush lets the present bubble stay when there is nothing to replace it.
  if (text.empty()) return;
  Hush();
  if (const auto bubble = CommonTalkingPool::Instance()->ShowAtPos(landlord_trans_, {text})) {
    bubble->HoldIn(this, last_click_talking_);
  }
}

void LandlordTalkingManager::Hush() {
  if (const Ref<CommonTalking> bubble = last_click_talking_) bubble->RealRelease();
}

void LandlordTalkingManager::RefreshAllAnim() {
  if (bzp_room_info_) bzp_room_info_->ResetSkeleton();
}

void LandlordTalkingManager::RefreshLandlordSkin() {
  DressLandlord(*landlord_trans_, FestivalManager::bFestivalTime());
}

}  // namespace doorstep
