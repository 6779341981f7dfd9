#pragma once

#include "events/activities/cloud_activity_info.h"
#include "events/activities/panels/start_up_notice.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

// The face puzzle runs: the time left, the keys and points, and Go to the reward track. It greets
// the player among the start-up pop-ups.
class FacePuzzleNoticeUI final
    : public ABaseSingletonFloatCanvas<FacePuzzleNoticeUI, StartUpNotice> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FacePuzzleNoticeUI"};

  void Open(const CloudActivityInfo& info);
  void Go();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  CloudActivityInfo info_;
  Child<Text> time_txt_{this, "Time/Value"};
  Child<Text> key_txt_{this, "Information/Keys/Value"};
  Child<Text> bonus_txt_{this, "Information/Points/Value"};
  Child<Button> go_{this, "GoBtn"};
};

// The face puzzle is announced, or runs while the district is below its level.
class FacePuzzleNoticeComingUI final
    : public ABaseSingletonFloatCanvas<FacePuzzleNoticeComingUI, ActivityComingNotice> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FacePuzzleNoticeComingUI"};
};

}  // namespace doorstep
