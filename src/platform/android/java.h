#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/ref.h"

namespace doorstep {

// The running activity, which some Java methods take as an argument.
struct JavaActivity {
  bool operator==(const JavaActivity&) const = default;
};

// Byte arrays travel as strings.
using JavaValue = std::variant<std::monostate, bool, int, std::string, JavaActivity>;
using JavaArguments = std::vector<JavaValue>;

// A class of the Android side, whose static methods are called by name.
class JavaClass {
 public:
  explicit JavaClass(std::string_view name) : name_(name) {}

  // Throws if there is no such method, or if the method fails.
  JavaValue CallStatic(std::string_view method, const JavaArguments& arguments = {}) const;

 private:
  std::string name_;
};

// The Android side as a whole. There is no Java here: its methods are C++ functions, those of
// java_stand_ins.cpp unless something defines its own. It answers by messages, each addressed to a
// method of a named object; they arrive in order, in the replies phase of the next frame.
class Java {
 public:
  using Method = std::function<JavaValue(const JavaArguments&)>;
  using Receiver = std::function<void(const std::string& text)>;

  static constexpr std::string_view kPublisherSdk = "com.Tessivo.sdk.SDKUtil";
  static constexpr std::string_view kMainActivity = "com.doorstep.sdk.SDKMainActivity";
  static constexpr std::string_view kSystemHelper = "com.doorstep.sdk.SystemHelper";
  // The object to which the main activity addresses its answers.
  static constexpr std::string_view kMessageObject = "AndroidBridge";

  static void Define(std::string_view class_name, std::string_view method, Method body);

  static void Listen(Owner owner, std::string_view object, std::string_view method,
                     Receiver receiver);
  // A message that nobody listens for when it arrives is lost.
  static void Send(std::string_view object, std::string_view method, std::string text = {});
  // For the plug-ins that answer through a callback.
  static void Post(Action answer);

  // The engine calls this once a frame.
  static void DeliverMessages();
};

}  // namespace doorstep
