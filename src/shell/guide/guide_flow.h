#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/routine.h"

namespace doorstep::guide {

// One step of a flow. It is told its neighbours' names, empty at the ends, and calls `go_next` when
// it is done.
class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual std::string Name() const = 0;
  virtual void Run(const std::string& last_name, const std::string& next_name, Action go_next) = 0;
};

// Logs its line, and never finishes.
class DialogueCommand final : public ICommand {
 public:
  explicit DialogueCommand(std::string content) : content_(std::move(content)) {}
  std::string Name() const override { return "Dialogue"; }
  void Run(const std::string&, const std::string&, Action) override;

 private:
  std::string content_;
};

// Stands for a tap on the object at a path, and never finishes.
class ClickCommand final : public ICommand {
 public:
  explicit ClickCommand(std::string_view /*path*/) {}
  std::string Name() const override { return "Click"; }
  void Run(const std::string&, const std::string&, Action) override {}
};

class CustomeCommand final : public ICommand {
 public:
  using Body = std::function<void(const std::string&, const std::string&, Action)>;

  CustomeCommand(std::string name, Body body) : name_(std::move(name)), body_(std::move(body)) {}
  std::string Name() const override { return name_; }
  void Run(const std::string& last_name, const std::string& next_name, Action go_next) override {
    Call(body_, last_name, next_name, std::move(go_next));
  }

 private:
  std::string name_;
  Body body_;
};

// Commands that run one after another: a guide written in code, where the tutorial is a table.
class Flow {
 public:
  // Waits for all before it.
  Flow& Add(std::shared_ptr<ICommand> command);
  // Starts together with the one before it.
  Flow& Join(std::shared_ptr<ICommand> command);
  Flow& OnEnd(Action action);

  // A running flow heeds none of these.
  void Start() { is_started_ = true; }
  void Pause() {}
  void Stop() {}
  bool IsStarted() const { return is_started_; }

  // Runs a copy, so the flow itself need not be kept.
  Routine CoRun() const { return RunNodes(nodes_, on_end_); }

 private:
  struct Node {
    bool immediatly_run;
    std::shared_ptr<ICommand> command;
  };

  static Routine RunNodes(std::vector<Node> nodes, Action on_end);

  std::vector<Node> nodes_;
  Action on_end_;
  bool is_started_ = false;
};

}  // namespace doorstep::guide
