#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/animation/tween.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"

namespace doorstep {

struct SceneLoad;

// The progress bar of the title screen and of the loading panel. It glides towards each figure it
// is given, from 0 to 100, and counts along in its caption.
class LoadingBar final : public Component {
 public:
  static constexpr float kFullWidth = 645.45f;

  // Empties the bar. Each glide will take so many seconds.
  void Begin(float seconds, std::function<std::string(int percent)> caption);
  // Replaces the glide under way.
  void DoProgress(float percent);
  // Fills up as a held load comes on, and ends when the bar is full.
  Routine Follow(std::shared_ptr<const SceneLoad> load);

 private:
  void Show(float percent);

  Child<RectTransform> progress_{this, "Progress"};
  Child<Text> progress_text_{this, "ProgressText"};
  std::function<std::string(int)> caption_;
  float seconds_ = 0;
  int last_progress_value_ = 0;
  Tween progress_tweener_;
};

}  // namespace doorstep
