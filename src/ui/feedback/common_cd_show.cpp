/*
 * Runs a timed fill on a pooled object. CommonCdShowPool::ShowAtPos takes one, places it and calls
 * Show, which resets the clock; OnUpdate then advances it by Clock::Delta and redraws from
 * Progress. Running out of time only hides the object, while Release hands it back.
 */
#include "ui/feedback/common_cd_show.h"

#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "ui/framework/ui_roots.h"

namespace doorstep {

REGISTER_COMPONENT(CommonCdShow);

constexpr float kSparkOrbit = 30;

void CommonCdShow::Show(float time, float time_offset, float buff_value) {
  show_time_ = time;
  now_time_ = time_offset;
  pause_time_ = 0;
  has_released_ = paused_ = false;
  ShowBuff(buff_value);
  mask_img_->SetFillAmount(Progress());
  SetActive(true);
}

void CommonCdShow::ShowBuff(float buff_value) {
  const bool buffed = buff_value > 0;
  mask_img_->SetColor(buffed ? *buff_color_ : *default_color_);
  buff_trs_->SetActive(buffed);
  if (buffed) buff_text_->SetContent(Format("-{0}%", buff_value));
}

void CommonCdShow::OnUpdate() {
  if (paused_) return;
  now_time_ += Clock::Delta();
  // Held first, so that one long step at a high game speed cannot carry it past its hold.
  if (pause_time_ > 0) now_time_ = std::min(now_time_, pause_time_);
  // Strictly greater, so a ring held at exactly show_time_ stays visible.
  if (now_time_ > show_time_) {
    buff_trs_->SetActive(false);
    return SetActive(false);
  }
  mask_img_->SetFillAmount(Progress());
  if (buff_trs_->ActiveSelf()) {
    // The angle runs from -1 to 1 radian: half way it is 0, which puts the spark at (0, 30).
    const float angle = 2 * Progress() - 1;
    vfx_trs_->SetLocalPosition(Vec2(std::sin(angle), std::cos(angle)) * kSparkOrbit);
  }
}

void CommonCdShow::Release() {
  // A second call returns here, so the object goes back to its pool once per Show.
  if (std::exchange(has_released_, true)) return;
  ShowBuff(0);
  CommonPoolObj::Release();
}

Ref<CommonCdShow> CommonCdShowPool::ShowAtPos(Vec2 world, float time, float time_offset,
                                              float buff_value) {
  const Ref<CommonCdShow> bar = GetFromPool();
  if (!bar) return nullptr;
  UILvRoot::Place(bar->GetObject(), world);
  bar->Show(time, time_offset, buff_value);
  return bar;
}

}  // namespace doorstep
