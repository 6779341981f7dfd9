/*
 * Starts a reduced engine that shows one notice, that the saved game is in use, and asks the
 * engine to quit when the notice is closed.
 */
#include "shell/boot/profile_in_use_ui.h"

#include "core/language/language_manager.h"
#include "platform/scene/engine.h"

namespace doorstep {

REGISTER_COMPONENT(ProfileInUseUI);

Ref<ProfileInUseUI> ProfileInUseUI::Open(const std::filesystem::path& folder) {
  const Ref<ProfileInUseUI> box = Instance();
  if (box) box->message_->SetContent(Tr("ProfileInUse_Text", folder.string()));
  return box;
}

void ProfileInUseUI::OnCloseButtonClick() { Engine::RequestQuit(); }

std::unique_ptr<Engine> LaunchProfileInUse(LaunchOptions options,
                                           const std::filesystem::path& folder) {
  options.profile.clear();  // The other run's to use.
  options.scene.clear();
  options.prefs.clear();
  // The seed, the clock and the profile folder are not passed on, so the engine uses its defaults
  // for them.
  auto engine = std::make_unique<Engine>(EngineOptions{
      .content_overlays = options.content,
      .screen_size = options.size,
      .windowed = options.windowed,
  });
  SetLaunchedWith(options);
  // The language has to be settled before the box opens, as its text is translated at that moment.
  LanguageManager::Instance().InitLanguageType();
  ProfileInUseUI::Open(folder);
  return engine;
}

}  // namespace doorstep
