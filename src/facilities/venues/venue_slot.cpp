/*
 * Takes a plot from a running construction to its finished building. Each update compares the end
 * time with the server's clock, shows a countdown badge while time remains, and completes the
 * construction once none does. The badge can also complete it early through its callback, which
 * ends in the same FinishBuild.
 */
#include "facilities/venues/venue_slot.h"

#include <utility>

#include "core/framework/guide_answers.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "facilities/venues/venue_manager.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "rooms/building/room_building_cd_show.h"
#include "rooms/district_state.h"
#include "ui/feedback/effect_obj_show.h"

namespace doorstep {
namespace {

constexpr int64_t kVideoSpeedUp = 600;  // Seconds.

}  // namespace

int64_t ServerSecondsNow() { return TimeManager::Instance().GetServerDateTime().WholeSeconds(); }

int VenueSlot::SceneId() { return GameManager::PlayedSceneID(); }

void VenueSlot::OnCreate() {
  collider2d_->pressed.Add(this, &VenueSlot::OnPress);
  collider2d_->released.Add(this, &VenueSlot::OnRelease);
}

void VenueSlot::OnStart() {
  if (const Ref<VenueManager> registry = Registry()) registry->AddSlot(slot_id_, this);
  Restore();
}

int64_t VenueSlot::GetRemainTime() const {
  const int64_t now = ServerSecondsNow();
  // With an end of 1000, a clock at 940 gives 60 and a clock at 1000 already gives 0.
  return build_end_time_ > 0 && now < build_end_time_ ? build_end_time_ - now : 0;
}

void VenueSlot::RefreshBuildInfo() {
  const int building = ConstructionId();
  if (building <= 0) return;
  const int64_t remaining = GetRemainTime();
  // A construction is done when its time is up, whether or not its countdown was ever shown.
  if (remaining == 0) return FinishBuild();
  // A kind's own GetRemainTime may be negative, which neither finishes nor shows anything. Once a
  // badge is held, later updates stop here, so the registry and the pool are not asked again; if
  // the pool gave none, the next update tries again.
  if (remaining < 0 || building_cd_) return;
  OnCountdownShown();
  if (const Ref<VenueManager> registry = Registry()) {
    registry->ChangeBuiltTypeList(this, building, true, false);
  }
  // The plot must not take taps as an empty one while its countdown runs.
  collider2d_->SetEnabled(false);
  building_cd_ = RoomBuildingCdShowPool::Instance()->ShowAtPos(cd_show_pos_->Position(), building,
                                                               BadgeType());
  if (building_cd_) {
    building_cd_->get_remain_time_callback = [this] { return GetRemainTime(); };
    building_cd_->fast_complete_action = Bind(this, &VenueSlot::FinishBuild);
  }
}

void VenueSlot::FinishBuild() {
  // The member is emptied and the id read before OnCompleteBuild, which may change both. The kind
  // must clear its ConstructionId there, or the next update would finish the same construction
  // again.
  const Ref<RoomBuildingCdShow> badge = std::exchange(building_cd_, nullptr);
  const int building = ConstructionId();
  OnCompleteBuild();
  // It may have let itself go already, and be counting down for another building by now.
  if (badge && badge->Shows(building, BadgeType())) badge->Release();
}

void VenueSlot::ReduceBuildTime() {
  // An end of 1000 becomes 400; if that has passed, the next update finishes the construction.
  build_end_time_ -= kVideoSpeedUp;
  SaveBuildEnd();
}

void VenueSlot::ShowPlot(int venue_id) {
  slot_obj_->SetActive(venue_id == 0);
  building_parent_->SetActive(venue_id > 0);
  collider2d_->SetEnabled(venue_id == 0);
}

Ref<Object> VenueSlot::PlaceBuilding(const Template& building) {
  const Ref<Object> made = building.Instantiate(building_parent_);
  made->SetLocalPosition(Vec2(0));
  made->SetLocalScale(1);
  return made;
}

void VenueSlot::Celebrate() const {
  ShowEffect(cd_show_pos_->Position(), "EffectBuildLock");
  SoundManager::PlaySound("UI/UI_construction_finished");
}

bool VenueSlot::CanTap() const {
  if (Input::PointerCancelled() || OpenedZoneID() < belong_to_zone_) return false;
  if (PanelBlocksWorld() || LC_Helper::IsOverUIGameObject()) return false;
  return !InGazeMode();
}

void VenueSlot::OnPress() { mouse_position_ = Input::PointerPosition(); }

void VenueSlot::OnRelease() {
  // A press that moved farther than the slack before its release is no tap.
  if (CanTap() && glm::distance(Input::PointerPosition(), mouse_position_) <= Input::kWorldTapSlack)
    OnTap();
}

}  // namespace doorstep
