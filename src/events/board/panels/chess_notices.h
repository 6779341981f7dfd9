#pragma once

#include "events/activities/cloud_activity_info.h"
#include "events/activities/panels/start_up_notice.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

// The board game is announced: when it starts, and the level it needs.
class ChessNoticeComingUI final
    : public ABaseSingletonFloatCanvas<ChessNoticeComingUI, StartUpNotice> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ChessNoticeComingUI"};

  void Open(const CloudActivityInfo& info);

 private:
  void OnUpdate() override;

  Child<Text> time_{this, "Time/Value"};
  Child<Text> condition_{this, "Condition"};
  Child<Image> picture_{this, "Picture"};
  Child<Text> introduction_{this, "Introduction"};
  Child<Text> title_{this, "TitleTab/Title"};
  CloudActivityInfo info_;
};

// The board game runs: the time left, the dice in hand, and Go onto the board.
class ChessNoticeDuringUI final
    : public ABaseSingletonFloatCanvas<ChessNoticeDuringUI, StartUpNotice> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ChessNoticeDuringUI"};

  void Open(const CloudActivityInfo& info);
  void OnGo();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  // The variant shown: a festival's board has its own, with its coins.
  struct Variant {
    Child<Object> root;
    Child<Text> time;
    Child<Text> dice;
    Child<Button> go;
  };
  const Variant& Shown() const { return info_.IsFestival() ? festival_ : normal_; }

  Variant normal_{{this, "NormalDuring"},
                  {this, "NormalDuring/Time/Value"},
                  {this, "NormalDuring/Information/Dice/Value"},
                  {this, "NormalDuring/GoBtn"}};
  Variant festival_{{this, "FestivalDuring"},
                    {this, "FestivalDuring/Time/Value"},
                    {this, "FestivalDuring/Information/Dice/Value"},
                    {this, "FestivalDuring/GoBtn"}};
  Child<Image> festival_picture_{this, "FestivalDuring/Picture"};
  Child<Text> festival_title_{this, "FestivalDuring/Title"};
  Child<Image> festival_coin_{this, "FestivalDuring/Information/Coin/Icon"};
  Child<Text> festival_coins_{this, "FestivalDuring/Information/Coin/Value"};
  CloudActivityInfo info_;
};

}  // namespace doorstep
