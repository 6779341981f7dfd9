#pragma once

#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/tween.h"
#include "ui/framework/panel.h"

namespace doorstep {

class DeliveryEventForWeather;

// A new delivery event on the district's television: the presenter switches on, speaks five
// lines, one a tap (greeting, the goods, the story, the terms, sign-off), and switches off, which
// closes the panel. It closes at once when the event ends while it is open.
//
// The presenter's clips are told apart by their names: "tc" switches off and "rc" on, so that no
// other clip of the presenter may hold either.
class DeliveryEventUI final : public ABaseSingletonFloatCanvas<DeliveryEventUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/DeliveryEventUI"};
  static constexpr float kSecondsPerCharacter = 0.04f;
  static constexpr float kArabicWaitSeconds = 1;

  enum class PlayStep { RC, Welcome, brief, Detail, Detail_Format, End, TC };

  void InitUI();
  void SetAnimationStep(PlayStep step);
  void OnBgClick();
  void DestroyUI() { Close(); }
  virtual void state_Complete(const std::string& animation);

  PlayStep CurStep() const { return cur_step_; }
  bool CanClickBackground() const { return can_click_bg_; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void SetContentText(const std::string& text);
  void CanClickBg();
  const DeliveryEventForWeather& Event() const;
  void ShowGoodsBoard(bool shown);
  // The line and the bubble it is spoken in.
  void ShowLine(bool shown);

  Child<SkeletonGraphic> event_anim_{this, "EventAnim"};
  Child<Object> arrow_obj_{this, "ArrowObj"};
  Child<SkeletonGraphic> goods_anim_{this, "GoodsAnim"};
  Child<Text> content_txt_{this, "ContentTxt"};
  Child<Object> speech_{this, "Speech"};
  Child<Image> good_brief_img_{this, "GoodsAnim/Good_briefImg"};
  Child<Image> good_detail_img_{this, "GoodsAnim/Good_detailImg"};
  Child<Object> up_trend_obj_{this, "GoodsAnim/Good_detailImg/UpTrendObj"};
  Child<Object> down_trend_obj_{this, "GoodsAnim/Good_detailImg/DownTrendObj"};
  Child<Text> event_format_text_1_{this, "GoodsAnim/Good_detailImg/EventFormatText_1"};
  Child<Text> event_format_text_2_{this, "GoodsAnim/EventFormatText_2"};
  Child<Button> background_{this, "Background"};
  Child<Button> speech_button_{this, "Speech"};
  Child<Button> arrow_button_{this, "ArrowObj"};

  PlayStep cur_step_ = PlayStep::RC;
  Tween typing_;
  bool text_typing_ = false;
  bool can_click_bg_ = false;
  float waiting_talk_ = -1;
};

}  // namespace doorstep
