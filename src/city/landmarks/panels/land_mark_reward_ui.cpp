/*
 * Opens a gift and reveals the landmark in it. Open resets the widgets and starts the animation,
 * whose callback runs OnPackageOpen; when the picture has risen, the name and the album button
 * appear. land_mark_id_ doubles as the busy mark: while it is above 0, Init puts further ids in
 * waiting_, and the close button takes the next from there before it really closes.
 */
#include "city/landmarks/panels/land_mark_reward_ui.h"

#include "city/landmarks/land_mark_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/tween.h"
#include "platform/canvas/rect_transform.h"
#include "rooms/collection/panels/collection_ui.h"
#include "rooms/tenants/panels/renter_upgrade_ui.h"
#include "tables/land_mark.h"
#include "ui/base/delay.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(LandMarkRewardUI);

namespace {

constexpr float kRiseSeconds = 0.5f;
constexpr float kRiseTo = 200;
constexpr float kNextGiftDelay = 0.1f;  // Seconds: this panel is gone by then.

}  // namespace

void LandMarkRewardUI::OnCreate() {
  go_collection_->OnClick(this, &LandMarkRewardUI::OnGoCollectionButtonClick);
}

void LandMarkRewardUI::Init(int land_mark_id) {
  // One that comes while another is showing waits its turn.
  if (land_mark_id_ > 0) return waiting_.push_back(land_mark_id);
  Open(land_mark_id);
}

void LandMarkRewardUI::Open(int land_mark_id) {
  land_mark_id_ = land_mark_id;
  anim_->SetActive(true);
  // Everything the previous gift revealed is hidden again, because the same panel is used for the
  // next one.
  show_part_obj_->SetActive(false);
  flash_effect_obj_->SetActive(false);
  land_mark_img_->SetActive(false);
  land_mark_img_->SetSprite(LandMarkManager::GetLandMarkIconSprite(land_mark_id, true));
  if (const LandMarkRow row = FindLandMark(land_mark_id)) {
    land_mark_name_->SetContent(Tr(row.Name()));
  }
  anim_->Play("rc", this, [this] {
    OnPackageOpen();
    SoundManager::PlaySound("UI/UI_Landmark_Unlocked");
  });
}

void LandMarkRewardUI::OnPackageOpen() {
  land_mark_img_->SetActive(true);
  land_mark_img_->GetObject().SetLocalScale(Vec2(0.2f));
  Tweens::Scale(land_mark_img_, 1.0f, kRiseSeconds);
  // The tween's functions hold this reference themselves and test it on each call, as the picture
  // can go away before the rise ends.
  const Ref<RectTransform> rect = land_mark_img_->GetObject().Get<RectTransform>();
  Tweens::To(
      this, [rect] { return rect ? rect->AnchoredPosition().y : 0.0f; },
      [rect](float y) {
        if (rect) rect->SetAnchoredY(y);
      },
      kRiseTo, kRiseSeconds)
      .OnComplete(this, [this] {
        flash_effect_obj_->SetActive(true);
        show_part_obj_->SetActive(true);
        anim_->SetActive(false);
      });
}

void LandMarkRewardUI::ShowNextOrClose() {
  if (waiting_.empty()) return Close();
  const int next = waiting_.front();
  waiting_.pop_front();
  Open(next);
}

void LandMarkRewardUI::OnCloseButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  ShowNextOrClose();
}

void LandMarkRewardUI::OnGoCollectionButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  const int id = land_mark_id_;
  // Taken out before Close, so the remaining ids do not depend on this panel any more.
  std::deque<int> waiting = std::move(waiting_);
  Close();
  if (!RenterUpgradeUI::InstanceIsNull()) RenterUpgradeUI::Instance()->Close();
  CollectionUI::Instance()->InitUI(CollectionUI::TabType::LandMark, id);
  if (waiting.empty()) return;
  // The gifts still to come open over the album, in a panel made once this one has gone.
  DelayCallExtention::Delay(
      Owner::Run(),
      [waiting] {
        // With 7 and 9 waiting, the first call opens 7 and the second finds the panel busy and
        // queues 9.
        for (const int next : waiting) Instance()->Init(next);
      },
      kNextGiftDelay);
}

}  // namespace doorstep
