/*
 * Drives the start of a root: Init registers parts into two pending lists, and Initialise then
 * runs the models' list before the systems'. Once inited_ is set, Adopt initialises a part
 * directly instead of queueing it. A command is bound to the root just before it executes.
 */
#include "core/framework/manager.h"

#include "core/vals.h"
#include "platform/base/log.h"

namespace doorstep {

void IBelongToManager::DebugLog(std::string_view text) const { belonger_->DebugLog(text); }

void IBelongToManager::DebugLogError(std::string_view text) const {
  belonger_->DebugLogError(text);
}

void IManager::Initialise() {
  Init();
  for (Parts* pending : {&models_plan_to_init_, &systems_plan_to_init_}) {
    // By index, since a part may register another.
    for (size_t i = 0; i < pending->size(); ++i) (*pending)[i]->Init();
    pending->clear();
  }
  inited_ = true;
}

void IManager::Adopt(std::shared_ptr<detail::ManagerPart> part, Parts& pending) {
  // The part gets its root before its Init runs, since OnInit may look up other parts through it.
  part->SetBelonger(this);
  inited_ ? part->Init() : pending.push_back(std::move(part));
}

void IManager::ExecuteCommand(AbstractCommand& command) {
  command.SetBelonger(this);
  command.Execute();
}

void IManager::DebugLog(std::string_view text) const {
  if (is_debug_log_ && Vals::Instance().debug_mod) LogLine(LogLevel::kInfo, text);
}

void IManager::DebugLogError(std::string_view text) const {
  if (is_debug_log_ && Vals::Instance().debug_mod) LogLine(LogLevel::kError, text);
}

}  // namespace doorstep
