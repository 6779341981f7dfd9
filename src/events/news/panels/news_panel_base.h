#pragma once

#include <string>

#include "core/sound/sound_manager.h"
#include "events/news/news_broadcast_manager.h"
#include "ui/framework/panel.h"

namespace doorstep {

// Shows the activity entrance again, as every news panel does when it closes.
void ReturnToActivityEntrance();
// Hands a previewed panel's detail to the news editor, if it is open.
void WriteNewsPanelData(const std::string& detail_json);

// What the five news panels share: the title and text of the news's detail, its picture, the
// editor's button, and closing back to the activity entrance.
template <class T>
class NewsPanelBase : public ABaseSingletonFloatCanvas<T> {
 public:
  void OnCloseButtonClick() override {
    SoundManager::PlaySound("UI/UI_click_normal");
    if (!previewing_) ReturnToActivityEntrance();
    this->Close();
  }
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

  // Opened by the news editor: its button writes the detail that the panel shows back into the
  // editor, and closing goes back to the editor alone.
  void ShowEditorButton() {
    previewing_ = true;
    editor_btn_->SetActive(true);
    editor_btn_->OnClick(this, [this] { GenerateData(); });
  }
  void GenerateData() {
    WriteNewsPanelData(ToJson(static_cast<T&>(*this).Detail()).Dump());
    this->Close();
  }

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
    manager->GetNewsTextureFromCOS(
        folder, picture, [folder, icon = Ref<Image>(icon_)](const Sprite& sprite) {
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
  bool previewing_ = false;
};

}  // namespace doorstep
