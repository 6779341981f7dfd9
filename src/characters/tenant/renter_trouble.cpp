// A tenant with a trouble, and the taps on it.

#include "characters/tenant/renter_home_states.h"
#include "core/framework/guide_answers.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "platform/animation/tween.h"
#include "platform/render/collider.h"
#include "platform/scene/input.h"
#include "platform/storage/saved.h"
#include "rooms/troubles/tree_hole_manager.h"

namespace doorstep {
namespace {

// By the tenant's id.
constexpr SavedFor<int, int> kTroubleConsulted{"{0}Renter_ConsultTroubleID"};
constexpr float kLongestTap = 20;  // Pixels.

// Null in any state but RenterInTrouble, so both icon animations do nothing for a tenant without
// an icon.
Ref<Object> TroubleIcon(const RenterStateData& renter) {
  const auto trouble = renter.CurrentState().As<RenterInTrouble>();
  return trouble ? trouble->GetTroubleIconTrans() : nullptr;
}

}  // namespace

// A tenant that is leaving ignores the trouble, so moving out is not held up. The collider goes on
// at once, though the state itself is only queued here.
void RenterStateData::ForceInTroubleState() {
  if (IsLeaving()) return;
  SetColliderState(true);
  Interrupt();
  SetForceNextState(RenterStateType::InTrouble);
}

// The trouble may still be queued or may have begun. A queued one is withdrawn, so that it cannot
// start after the consultation; one under way is interrupted. Record decides whether the saved
// mark becomes 1.
void RenterStateData::EndConsult(bool record) {
  SetColliderState(false);
  if (ForceNextState() == RenterStateType::InTrouble) SetForceNextState(RenterStateType::InValid);
  if (cur_renter_state_ == RenterStateType::InTrouble) Interrupt();
  if (record) SetHasRefreshTroubleID(1);
}

int RenterStateData::HasRefreshTroubleID() const { return kTroubleConsulted(UniqueID()); }

void RenterStateData::SetHasRefreshTroubleID(int value) {
  kTroubleConsulted.Set(UniqueID(), value);
}

void RenterStateData::SetColliderState(bool show) { renter_collider_->SetEnabled(show); }

bool RenterStateData::CanResponseClick() const {
  if (PanelBlocksWorld() || LC_Helper::IsOverUIGameObject()) return false;
  return !InGazeMode();
}

void RenterStateData::OnPress() {
  // Noted even when the press gets no response, because OnRelease measures the finger's travel
  // from here.
  mouse_position_ = Input::PointerPosition();
  if (CanResponseClick()) PlayInTroubleIconBeginAni();
}

void RenterStateData::OnRelease() {
  if (cur_renter_state_ != RenterStateType::InTrouble || !CanResponseClick()) return;
  PlayInTroubleIconEndAni();
  // The icon has already been told to grow back, so a drag restores it too but asks nothing.
  // Moving 16 by 12 pixels is a distance of 20 and still a tap; 20 by 10 is about 22.4 and is not.
  if (glm::distance(Input::PointerPosition(), mouse_position_) > kLongestTap) return;
  const Ref<TreeHoleManager> troubles = TreeHoleManager::Instance();
  if (troubles && troubles->CurTroubleRenterId() == UniqueID()) {
    TreeHoleManager::AskAboutTrouble(this);
  }
}

void RenterStateData::PlayInTroubleIconBeginAni() {
  if (const Ref<Object> icon = TroubleIcon(*this)) icon->SetLocalScale(0.95f);
}

void RenterStateData::PlayInTroubleIconEndAni() {
  if (const Ref<Object> icon = TroubleIcon(*this)) {
    Tweens::Scale(icon, Vec2(1), 0.08f).SetEase(Ease::kInOutSine);
  }
}

}  // namespace doorstep
