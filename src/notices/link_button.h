#pragma once

#include <string>

#include "core/sound/sound_manager.h"
#include "platform/canvas/button.h"
#include "ui/feedback/open_link.h"

namespace doorstep {

// Makes a button open a page in the browser, or hides it if there is no address.
inline void MakeLinkButton(Button& button, const std::string& url) {
  button.SetActive(!url.empty());
  button.OnClick(&button, [url] {
    SoundManager::PlaySound("UI/UI_click_normal");
    OpenLink(url);
  });
}

}  // namespace doorstep
