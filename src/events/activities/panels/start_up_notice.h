#pragma once

#include "events/activities/cloud_activity_info.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

// The red of a level that the district has not reached, on every notice that names it.
inline constexpr Color kLevelShort = Color::Rgb(0xF22C2C);

// The base of a calendar activity's notice, which may stand among the start-up pop-ups: closed by
// its button or the back key, it clicks and gives the queue its next turn. A notice that sends
// the player into its activity leaves the queue waiting instead (LeaveForTheActivity).
class StartUpNotice : public AFloatCanvas {
 public:
  void Close();

 protected:
  void LeaveForTheActivity();

 private:
  void OnPhysicsExitClick() override { Close(); }
  void OnCloseButtonClick() override { Close(); }
};

// An activity announced, or running while the district is below its level: the time to its start
// while it is announced ("Time", "Time/Value"), and the level it needs ("Condition"), in red while
// it is not reached. It closes itself as the activity starts, or as one opened running ends.
class ActivityComingNotice : public StartUpNotice {
 public:
  void Open(const CloudActivityInfo& info);

 private:
  void OnUpdate() override;

  Child<Object> time_go_{this, "Time"};
  Child<Text> time_txt_{this, "Time/Value"};
  Child<Text> condition_txt_{this, "Condition"};
  CloudActivityInfo info_;
  bool is_in_coming_ = false;
  bool open_ = false;
};

}  // namespace doorstep
