#pragma once

#include <string>

#include "platform/scene/component.h"

namespace doorstep {

// A stopwatch on real time, running from its construction.
class TimerHelper {
 public:
  TimerHelper();
  double GetMillisecs() const;

 private:
  double start_;
};

// Destroys its object after two seconds of real time.
class DestroyTimer : public Component {
 private:
  void OnStart() override { timer_ = {}; }
  void OnUpdate() override;

  TimerHelper timer_;
};

// Logs how long a piece of work took, when it is disposed of or goes out of scope.
class Watcher {
 public:
  explicit Watcher(std::string name) : watcher_name_(std::move(name)) {}
  Watcher(const Watcher&) = delete;
  ~Watcher() { Dispose(); }

  void Dispose();

 private:
  std::string watcher_name_;
  TimerHelper watcher_;
  bool disposed_ = false;
};

}  // namespace doorstep
