#pragma once

#include <string>

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "ui/base/pool.h"

namespace doorstep {

// The ring that fills while a tenant is served. When its time is up it hides, but stays taken
// until its owner releases it.
class CommonCdShow final : public CommonPoolObj {
 public:
  // `time_offset` seconds have passed already; `buff_value` is the percentage of time saved.
  void Show(float time, float time_offset, float buff_value);
  void ShowBuff(float buff_value);
  // Moves on the moment at which the ring holds. At 0 it does not hold.
  void AddPauseTime(float time) { pause_time_ += time; }
  void SetPauseState(bool pause) { paused_ = pause; }
  bool Pause() const { return paused_; }
  float GetRemainProgress() const { return 1 - Progress(); }
  void Release() override;

 private:
  void OnUpdate() override;
  float Progress() const { return show_time_ > 0 ? now_time_ / show_time_ : 1; }

  Child<Image> mask_img_{this, "Fill"};
  Child<Object> buff_trs_{this, "Buff"};
  Child<Text> buff_text_{this, "Buff/Value"};
  Child<Object> vfx_trs_{this, "Buff/Spark"};
  Value<Color> default_color_{this, "defaultColor"};
  Value<Color> buff_color_{this, "buffColor"};

  float show_time_ = 0;
  float now_time_ = 0;
  float pause_time_ = 0;
  bool has_released_ = false;
  bool paused_ = false;
};

class CommonCdShowPool final : public AMonoPool<CommonCdShowPool, CommonCdShow> {
 public:
  Ref<CommonCdShow> ShowAtPos(Vec2 world, float time, float time_offset = 0, float buff_value = 0);

 private:
  std::string PrefabPath() const override { return "Prefabs/UI/ComCdShow"; }
};

}  // namespace doorstep
