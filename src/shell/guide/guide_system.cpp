/*
 * Keeps flow builders in numbered slots and plays a freshly built flow on request.
 */
#include "shell/guide/guide_system.h"

namespace doorstep {

REGISTER_COMPONENT(SpecialManager);

namespace {

using guide::DialogueCommand;

guide::Flow Guide01() {
  return guide::Flow()
      .Add(std::make_shared<DialogueCommand>("This is a test111!"))
      .Add(std::make_shared<DialogueCommand>("This is a test122!"));
}

guide::Flow Guide02() { return Guide01(); }

}  // namespace

void GuideSystem::Init() {
  // The flag is set before the slots are filled, since Add calls Init again and would recurse.
  if (std::exchange(is_inited_, true)) return;
  Add(1, Guide01);
  Add(2, Guide02);
}

void GuideSystem::Add(int index, std::function<guide::Flow()> builder) {
  // The samples go in first, or a later Init would overwrite a caller's 1 or 2.
  Init();
  guides_.at(index) = std::move(builder);
}

void GuideSystem::Begin(int id) {
  Init();
  if (id >= 0 && id < std::ssize(guides_) && guides_[id]) StartRoutine(guides_[id]().CoRun());
}

}  // namespace doorstep
