#pragma once

#include <filesystem>

#include "shell/boot/launch.h"
#include "ui/framework/panel.h"

namespace doorstep {

// Says, in the game's own window, that another window of the game holds the profile: the desktop's
// own message box is not there on every machine. Closing it ends the run.
class ProfileInUseUI final : public ABaseSingletonFloatCanvas<ProfileInUseUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ProfileInUseUI"};

  static Ref<ProfileInUseUI> Open(const std::filesystem::path& folder);

  void OnCloseButtonClick() override;
  void OnEscKey() override { OnCloseButtonClick(); }
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  Child<Text> message_{this, "Message"};
};

// Starts a run that shows only the box, in the language the game was started in; the profile is
// left alone. Window::Run then shows it until it is closed.
std::unique_ptr<Engine> LaunchProfileInUse(LaunchOptions options,
                                           const std::filesystem::path& folder);

}  // namespace doorstep
