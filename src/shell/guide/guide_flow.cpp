/*
 * Collects commands and plays them in a routine that counts those begun but not yet done.
 */
#include "shell/guide/guide_flow.h"

#include "platform/base/log.h"

namespace doorstep::guide {

void DialogueCommand::Run(const std::string&, const std::string&, Action) {
  LogInfo("{}", content_);
}

Flow& Flow::Add(std::shared_ptr<ICommand> command) {
  nodes_.push_back({false, std::move(command)});
  return *this;
}

Flow& Flow::Join(std::shared_ptr<ICommand> command) {
  nodes_.push_back({true, std::move(command)});
  return *this;
}

Flow& Flow::OnEnd(Action action) {
  on_end_ = std::move(action);
  return *this;
}

Routine Flow::RunNodes(std::vector<Node> nodes, Action on_end) {
  // Shared, since a command may finish after the routine has gone.
  const auto unfinished = std::make_shared<int>(0);
  const Action go_next = [unfinished] { --*unfinished; };
  for (size_t i = 0; i < nodes.size(); ++i) {
    const bool is_last = i + 1 == nodes.size();
    // Counted before Run, since a command may call go_next at once.
    ++*unfinished;
    nodes[i].command->Run(i > 0 ? nodes[i - 1].command->Name() : "",
                          is_last ? "" : nodes[i + 1].command->Name(), go_next);
    // A joined successor starts in this same frame, and the wait covers the group: after Add A,
    // Join B, Add C, C starts once A and B have both called go_next.
    if (!is_last && nodes[i + 1].immediatly_run) continue;
    while (*unfinished > 0) co_await NextFrame();
  }
  LogInfo("Done");
  Call(on_end);
}

}  // namespace doorstep::guide
