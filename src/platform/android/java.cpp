#include "platform/android/java.h"

#include <map>
#include <stdexcept>

#include "platform/android/java_stand_ins.h"
#include "platform/base/fault.h"
#include "platform/base/per_run.h"
#include "platform/base/signal.h"

namespace doorstep {
namespace {

struct JavaSide {
  std::map<std::string, Java::Method> methods;
  std::map<std::string, Signal<const std::string&>> receivers;
  std::vector<Action> answers;
};

std::string Member(std::string_view owner, std::string_view name) {
  return fmt::format("{}.{}", owner, name);
}

}  // namespace

JavaValue JavaClass::CallStatic(std::string_view method, const JavaArguments& arguments) const {
  const auto& methods = PerRun<JavaSide>().methods;
  const auto defined = methods.find(Member(name_, method));
  // Held as a copy, so a body that redefines its own method does not destroy itself while running.
  const Java::Method body = defined != methods.end() ? defined->second : FindStandIn(name_, method);
  if (!body) throw std::runtime_error("no Java method " + Member(name_, method));
  return body(arguments);
}

void Java::Define(std::string_view class_name, std::string_view method, Method body) {
  PerRun<JavaSide>().methods[Member(class_name, method)] = std::move(body);
}

void Java::Listen(Owner owner, std::string_view object, std::string_view method,
                  Receiver receiver) {
  PerRun<JavaSide>().receivers[Member(object, method)].Add(owner, std::move(receiver));
}

void Java::Send(std::string_view object, std::string_view method, std::string text) {
  // Receivers are looked up on delivery, so one added after the send still hears the message.
  Post([address = Member(object, method), text = std::move(text)] {
    PerRun<JavaSide>().receivers[address].Emit(text);
  });
}

void Java::Post(Action answer) { PerRun<JavaSide>().answers.push_back(std::move(answer)); }

void Java::DeliverMessages() {
  auto* java = PerRunIfMade<JavaSide>();
  if (java == nullptr || java->answers.empty()) return;
  // The queue is emptied first: an answer posted while these run waits for the next call and
  // cannot disturb the loop.
  for (const Action& answer : std::exchange(java->answers, {})) Guarded("a Java message", answer);
}

}  // namespace doorstep
