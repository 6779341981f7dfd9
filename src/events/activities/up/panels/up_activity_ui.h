/*
 * Declares the race's panel and the cell that it repeats along its track. The panel clones
 * template_ once per threshold, and each clone copies its own item_ once per reward, so both serve
 * as hidden patterns. Whether a threshold is reached is decided by the panel and passed in; the
 * cell does not ask the model.
 */
#pragma once

#include <vector>

#include "config/reward_info.h"
#include "events/activities/cloud_activity_info.h"
#include "platform/scene/routine.h"
#include "ui/framework/panel.h"

namespace doorstep {

class Image;
class ScrollView;
class Text;

// One threshold of the race on the panel's track.
class UpUnitUI final : public Component {
 public:
  // Index 0 is for a threshold not yet reached, 1 for a reached one.
  static constexpr Color LevelTiaoColors[2] = {Color::Rgb(0xD9CDB8), Color::Rgb(0xFFC93C)};
  // Chosen by position, not by progress: index 1 is for the last threshold.
  static constexpr Color LockImgColors[2] = {Color::Rgb(0x8B6B4A), Color::Rgb(0xC98A0B)};

  void RefreshPanel(const ValueRewardPair& pair, bool reached, bool last);
  // The segment towards the next threshold, in the colour of one not yet reached.
  void ResetTiao();
  void SetTiaoColor(Color color);
  bool Reached() const { return reached_; }

 private:
  Child<Image> level_tiao_{this, "LevelTiao"};
  Child<Image> level_bg_{this, "LevelBg"};
  Child<Text> level_text_{this, "LevelText"};
  Child<Image> lock_img_{this, "LockImg"};
  Child<Object> high_img_{this, "HighImg"};
  Child<Object> reward_{this, "Reward"};
  Child<Object> item_{this, "Reward/Item"};
  // Sprite names, not reached first and reached second; with fewer than two the background is left
  // as it is.
  Value<std::vector<std::string>> level_bgs_{this, "levelBgs"};
  bool reached_ = false;
};

// The race's panel: UpActivityUI::Instance()->OpenUI(info), from its button while it runs.
class UpActivityUI final : public ABaseSingletonFloatCanvas<UpActivityUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/UpActivityUI"};

  void OpenUI(const CloudActivityInfo& info);
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }
  void OnCloseButtonClick() override;

  const std::vector<Ref<UpUnitUI>>& Units() const { return units_; }

 private:
  void OnUpdate() override;
  void Build();
  Routine ScrollToCurrent(int current);

  Child<Text> remain_time_{this, "RemainTime"};
  Child<Image> progress_{this, "Progress/Fill"};
  Child<Text> progress_text_{this, "Progress/Value"};
  Child<Object> all_ok_{this, "AllOK"};
  Child<ScrollView> unit_parent_{this, "Units"};
  Child<UpUnitUI> template_{this, "Units/UpUnitUI"};
  // In the order of the model's thresholds, so that CurrIndex finds the matching cell.
  std::vector<Ref<UpUnitUI>> units_;
  CloudActivityInfo info_;
  // The server second last written, so that the text changes at most once a second.
  int64_t written_second_ = -1;
};

}  // namespace doorstep
