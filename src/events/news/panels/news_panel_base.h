#pragma once

#include <string>

#include "core/sound/sound_manager.h"
#include "events/news/news_broadcast_manager.h"
#include "ui/framework/panel.h"

namespace doorstep {

// Shows the activity entrance again, as every news panel does when it closes.
void ReturnToActivityEntrance();

// What the five news panels share: the title and text of the news's detail, its picture, the
// editor's button, and closing back to the activity entrance.
template <class T>
class NewsPanelBase : public ABaseSingletonFloatCanvas<T> {
 public:
  void OnCloseButtonClick() override {
    SoundManager::PlaySound("UI/UI_click_normal");
    ReturnToActivityEntrance();
    this->Close();
  }
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 protected:
  void ShowTexts(const std::string& title, const std::string& des) {
    editor_btn_->SetActive(false);
    title_name_->SetContent(title);
    des_->SetContent(des);
  }

  // The picture that came last time, or the one that comes now. One that never comes leaves the
  // template's.
  void ShowPicture(const std::string& folder, const std::string& picture) {
    Ref<NewsBroadcastManager> manager = NewsBroadcastManager::Instance();
    NewsServerInfo* info = manager->FindNews(folder);
    if (!info || picture.empty()) return;
    if (info->cacheTex) return NewsBroadcastManager::SetTexture(icon_, info->cacheTex);
    manager->GetNewsTextureFromCOS(folder, picture, [folder, icon = Ref<Image>(icon_)](
                                                        const Sprite& sprite) {
      if (NewsServerInfo* cached = NewsBroadcastManager::Instance()->FindNews(folder)) {
        cached->cacheTex = sprite;
      }
      NewsBroadcastManager::SetTexture(icon, sprite);
    });
  }

  Child<Text> title_name_{this, "TitleName"};
  Child<Text> des_{this, "Des"};
  Child<Button> editor_btn_{this, "EditorBtn"};
  OptionalChild<Image> icon_{this, "Icon"};  // The tree-hole story has none.
};

}  // namespace doorstep
