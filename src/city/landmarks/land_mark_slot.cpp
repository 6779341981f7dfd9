/*
 * Runs a landmark's place and what stands on it. A LandMarkSlot reads its saved id as it starts,
 * registers with LandMarkManager, and lets RefreshSlotUI make or destroy a LandMarkBuild to match
 * that id. The build reads its coins from the save, adds to them as tenants arrive and gives them
 * up when tapped, keeping a bubble borrowed from the pool in step. Placing and cancelling both
 * change the id, refresh the scene and then save.
 */
#include "city/landmarks/land_mark_slot.h"

#include "characters/tenant/renter_state_data.h"
#include "city/landmarks/land_mark_manager.h"
#include "city/landmarks/landmark_rules.h"
#include "city/power/power_system_manager.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "save/scene/landmarks.h"
#include "save/values/game.h"
#include "ui/feedback/effect_obj_show.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/color_define.h"

namespace doorstep {

REGISTER_COMPONENT(LandMarkCoinShow);
REGISTER_COMPONENT(LandMarkBuild);
REGISTER_COMPONENT(LandMarkSlot);

namespace {

constexpr Color kPoolColor = Color::Rgb(0x00C78E);

int CurrentScene() { return GameDataManager::CurrentSceneID(); }

}  // namespace

// LandMarkCoinShow

void LandMarkCoinShow::Show(int coin, bool change, bool full) {
  // A bubble taken from the pool may have been released before, so the flag is reset to let its
  // next Release through.
  has_rlease_ = false;
  if (anim_) anim_->PlayThenLoop(change ? "sj_2" : "rc", "xh");
  coin_text_->SetColor(full ? ColorDefine::kRedColor : kPoolColor);
  coin_text_->SetContent(ToString(coin, "N0"));
  // With no coins the bubble is hidden but still held, so a later Show can bring it back.
  SetActive(coin != 0);
}

void LandMarkCoinShow::Release() {
  // A second call before the next Show does nothing, so one bubble is not returned to the pool
  // twice.
  if (std::exchange(has_rlease_, true)) return;
  CommonPoolObj::Release();
}

Ref<LandMarkCoinShow> LandMarkCoinShowPool::ShowAtPos(Vec2 world, int coin, bool full) {
  const Ref<LandMarkCoinShow> bubble = GetFromPool();
  if (!bubble) return nullptr;
  UILvRoot::Place(bubble->GetObject(), world);
  bubble->Show(coin, false, full);
  return bubble;
}

// LandMarkBuild

void LandMarkBuild::OnCreate() {
  if (renter_stroll_trans_) {
    for (const Ref<Object>& point : renter_stroll_trans_->Children())
      stroll_points_.push_back(point);
  }
  if (collider_) {
    collider_->pressed.Add(this, &LandMarkBuild::OnPress);
    collider_->released.Add(this, &LandMarkBuild::OnRelease);
  }
}

void LandMarkBuild::OnStart() {
  if (const Ref<PowerSystemManager> plant = PowerSystemManager::Instance()) {
    plant->RegisterElectricStateChangeHandle(this, &LandMarkBuild::PowerSystemChange);
  }
}

void LandMarkBuild::OnDisable() {
  if (!PowerSystemManager::IsNullInstance()) {
    if (const Ref<PowerSystemManager> plant = PowerSystemManager::Instance()) {
      plant->UnRegisterElectricStateChangeHandle(this);
    }
  }
  // The bubble is on loan, so it goes back with the landmark. Dropping the reference keeps this
  // build from changing a bubble that now serves another.
  if (coin_item_) coin_item_->Release();
  coin_item_ = nullptr;
}

Ref<Object> LandMarkBuild::CameraFollowTargetTrans() const {
  return camera_follow_target_ ? Ref<Object>(camera_follow_target_) : Ref<Object>(&GetObject());
}

void LandMarkBuild::InitLandMarkBuild(Ref<LandMarkSlot> slot, int land_mark_id) {
  owner_slot_ = slot;
  land_mark_id_ = land_mark_id;
  cfg_ = FindLandMark(land_mark_id);
  // cfg_ stays empty here, and OnRenterArriveLandMark and OnTap test it and do nothing.
  if (!cfg_) {
    LogError("landMark 为null， 是不应该的： {}", land_mark_id);
    return;
  }
  capacity_ = cfg_.Capacity();
  cur_coin_ = CommonSceneData::GetLandMarkCoin(cfg_.BelongSceneId(), cfg_.BelongSlotId());
  if (show_coin_trans_) {
    coin_item_ = LandMarkCoinShowPool::Instance()->ShowAtPos(
        show_coin_trans_->Position(), cur_coin_, LandMarkPoolIsFull(cur_coin_, capacity_));
  }
}

// Raises the pool, saves it and tells the tenant what was really added. With 45 coins, an addition
// of 10 and a capacity of 50, the pool becomes 50 and the tenant is credited with 5, not 10. A
// full pool takes nothing.
void LandMarkBuild::OnRenterArriveLandMark(Ref<RenterStateData> renter) {
  if (!cfg_ || LandMarkPoolIsFull(cur_coin_, capacity_)) return;
  const int before = cur_coin_;
  cur_coin_ = LandMarkPoolAfterVisit(cur_coin_, cfg_.AdditionCoin(), capacity_);
  CommonSceneData::SetLandMarkCoin(cfg_.BelongSceneId(), cfg_.BelongSlotId(), cur_coin_);
  if (coin_item_) coin_item_->Show(cur_coin_, true, LandMarkPoolIsFull(cur_coin_, capacity_));
  if (renter) renter->GiveLandMarkCoin(cur_coin_ - before);
}

void LandMarkBuild::OnTap() {
  if (!cfg_ || !owner_slot_) return;
  LandMarkManager::Instance().GainPLaceLandMarkCoin(cfg_.BelongSceneId(), owner_slot_->SlotId());
  // The manager empties the saved pool and not cur_coin_, so the count is read back; at 0 the
  // bubble hides.
  cur_coin_ = CommonSceneData::GetLandMarkCoin(cfg_.BelongSceneId(), cfg_.BelongSlotId());
  if (coin_item_) coin_item_->Show(cur_coin_, true, false);
}

void LandMarkBuild::OnPress() { press_position_ = Input::PointerPosition(); }

void LandMarkBuild::OnRelease() {
  // A release counts as a tap only if the pointer was not cancelled, world taps are not held and
  // no UI lies under it. The distance test after it rules out drags, which began at
  // press_position_.
  if (Input::PointerCancelled() || WorldTapsHeld() || LC_Helper::IsOverUIGameObject()) return;
  if (glm::distance(Input::PointerPosition(), press_position_) > Input::kWorldTapSlack) return;
  OnTap();
}

void LandMarkBuild::PowerSystemChange(bool has_power) {
  if (mask_light_) mask_light_->SetActive(has_power);
}

// LandMarkSlot

void LandMarkSlot::OnStart() {
  // From here on the manager can find this slot, which BeginPlaceLandMark needs after a change of
  // district.
  LandMarkManager::Instance().AddLandMarkSlot(*slot_id_, this);
  cur_build_ = nullptr;
  land_mark_id_ = CommonSceneData::GetLandMarkSlotBuildInfo(CurrentScene(), *slot_id_);
  RefreshSlotUI();
}

Vec2 LandMarkSlot::ParentPosition() const {
  return parent_ ? parent_->Position() : GetObject().Position();
}

// Makes the scene match land_mark_id_. An id of 0 hides the parent and destroys the build, an
// unchanged id keeps the build, and a different one replaces it. A missing row or template leaves
// the place without a build.
void LandMarkSlot::RefreshSlotUI() {
  const bool placed = land_mark_id_ > 0;
  if (parent_) parent_->SetActive(placed);
  // Only a real landmark is built: 0 would otherwise be the table's first, hidden but counted.
  if (cur_build_ && (!placed || cur_build_->LandMarkId() != land_mark_id_)) {
    cur_build_->GetObject().Destroy();
    cur_build_ = nullptr;
  }
  if (!placed || cur_build_) return;
  const LandMarkRow row = FindLandMark(land_mark_id_);
  if (!row) return;
  const Template look = Template::Find(row.Prefab());
  if (!look) return;
  const Ref<Object> made =
      look.Instantiate(parent_ ? Ref<Object>(parent_) : Ref<Object>(&GetObject()));
  if (!made) return;
  // Set before InitLandMarkBuild, which places the bubble at the build's world position.
  made->SetLocalPosition(Vec2(0));
  cur_build_ = made->Get<LandMarkBuild>();
  if (cur_build_) cur_build_->InitLandMarkBuild(this, land_mark_id_);
}

void LandMarkSlot::ShowPlacedEffect() const { ShowEffect(ParentPosition(), "EffectLockZone"); }

void LandMarkSlot::OnPlaceLandMark(int land_mark_id) {
  // An id of 0 or less skips the effect and sound, but is still refreshed and saved as an empty
  // slot.
  if (land_mark_id > 0) {
    ShowEffect(cd_show_pos_ ? cd_show_pos_->Position() : ParentPosition(), "EffectBuildLock");
    if (const LandMarkRow row = FindLandMark(land_mark_id)) {
      SoundManager::PlaySound(Concat("UI/UI_Landmark_place_", row.Sound()));
    }
  }
  land_mark_id_ = land_mark_id;
  RefreshSlotUI();
  SaveSlotBuildInfo();
}

void LandMarkSlot::OnCancelPlaceLandMark() {
  // An empty slot returns without touching the save.
  if (land_mark_id_ <= 0) return;
  land_mark_id_ = 0;
  if (cur_build_) cur_build_->GetObject().Destroy();
  cur_build_ = nullptr;
  RefreshSlotUI();
  SaveSlotBuildInfo();
}

void LandMarkSlot::SaveSlotBuildInfo() const {
  // Saved under the scene in view, so this is only right for a slot of that scene;
  // CancelPlaceOneLandMark writes other scenes' slots directly.
  CommonSceneData::SetLandMarkSlotBuildInfo(CurrentScene(), *slot_id_, land_mark_id_);
}

}  // namespace doorstep
