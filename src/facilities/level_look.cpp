/*
 * Sets the pictures of a building's fittings from its stage and the levels of its pieces.
 */
#include "facilities/level_look.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"

namespace doorstep {

REGISTER_COMPONENT(LevelLook);

// A fitting whose piece has no entry in levels keeps the look it had.
void LevelLook::Show(const Object& building, int stage, const std::map<int, int>& levels) {
  for (const Ref<LevelLook>& look : building.GetAllInChildren<LevelLook>(true)) {
    if (look->piece_ == kStage) {
      look->ShowLevel(stage);
    } else if (const auto level = levels.find(look->piece_); level != levels.end()) {
      look->ShowLevel(level->second);
    }
  }
}

// With from at 2, level 1 hides the fitting and level 2 shows it.
void LevelLook::ShowLevel(int level) {
  renderer_->SetEnabled(level >= from_);
  // A damaged save may hold a stage that has no picture.
  if (Sprite sprite = Sprite::Find(*looks_ + std::to_string(level))) {
    renderer_->SetSprite(std::move(sprite));
  }
}

}  // namespace doorstep
