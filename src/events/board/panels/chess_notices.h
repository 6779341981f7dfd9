#pragma once

#include "events/activities/cloud_activity_info.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

// The board game is announced: when it starts, and the level it needs.
class ChessNoticeComingUI final : public ABaseSingletonFloatCanvas<ChessNoticeComingUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ChessNoticeComingUI"};

  void Open(const CloudActivityInfo& info);
  void Close();

 private:
  void OnUpdate() override;
  void OnPhysicsExitClick() override { Close(); }
  void OnCloseButtonClick() override { Close(); }

  Child<Text> time_{this, "Time/Value"};
  Child<Text> condition_{this, "Condition"};
  CloudActivityInfo info_;
};

// The board game runs: the time left, the dice in hand, and Go onto the board.
class ChessNoticeDuringUI final : public ABaseSingletonFloatCanvas<ChessNoticeDuringUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ChessNoticeDuringUI"};

  void Open(const CloudActivityInfo& info);
  void Close();
  void OnGo();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnPhysicsExitClick() override { Close(); }
  void OnCloseButtonClick() override { Close(); }

  Child<Text> time_{this, "NormalDuring/Time/Value"};
  Child<Text> dice_{this, "NormalDuring/Information/Dice/Value"};
  Child<Button> go_{this, "NormalDuring/GoBtn"};
  CloudActivityInfo info_;
};

}  // namespace doorstep
