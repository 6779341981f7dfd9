#pragma once

#include <string>

#include "platform/scene/component.h"

namespace doorstep {

// Gives its object the name to which the main activity addresses its messages, and
// passes them on.
class ReceiveAndroidToMsg : public Component {
 private:
  void OnCreate() override;

  void ReceiveAuthorizeMsg(const std::string& code);
  void ReceiveAuthorizeErrorMsg(const std::string& error);
  void ReceiveShareCallBack(const std::string& /*result*/) {}
  void ReceiveFileDownSize(const std::string& megabytes);
};

}  // namespace doorstep
