/*
 * Moves a bar and its caption together. Begin has to come first, since Show calls the caption it
 * stores. DoProgress glides from the last figure shown, and Follow drives it from a scene load.
 */
#include "scenes/loading_bar.h"

#include "platform/scene/scene_manager.h"

namespace doorstep {

REGISTER_COMPONENT(LoadingBar);

namespace {

constexpr int kReadyPercent = 89;  // A held load stops at 90, less rounding.

int PercentOf(const SceneLoad& load) { return static_cast<int>(load.progress * 100); }

}  // namespace

void LoadingBar::Begin(float seconds, std::function<std::string(int)> caption) {
  seconds_ = seconds;
  caption_ = std::move(caption);
  Show(0);
}

void LoadingBar::DoProgress(float percent) {
  // Two glides at once would both write to the bar.
  progress_tweener_.Kill();
  const auto show = [this](float value) { Show(value); };
  progress_tweener_ = Tweens::Value(this, last_progress_value_, percent, seconds_, show);
  // Keeps the bar moving when game time is slowed or stopped.
  progress_tweener_.SetUnscaled();
}

Routine LoadingBar::Follow(std::shared_ptr<const SceneLoad> load) {
  while (PercentOf(*load) < kReadyPercent) {
    if (PercentOf(*load) > last_progress_value_) DoProgress(PercentOf(*load));
    co_await NextFrame();
  }
  // A held load does not reach 100 by itself, so a last glide fills the rest.
  DoProgress(100);
  co_await progress_tweener_;
}

void LoadingBar::Show(float percent) {
  last_progress_value_ = static_cast<int>(percent);
  progress_text_->SetContent(caption_(last_progress_value_));
  progress_->SetWidth(percent * kFullWidth / 100);
}

}  // namespace doorstep
