#pragma once

#include "ui/framework/float_canvas.h"

namespace doorstep {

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

}  // namespace doorstep
