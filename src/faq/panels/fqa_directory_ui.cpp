/*
 * Fills the topic panel with one button for each listed topic, and a tap hands that topic's type
 * to the question list before the panel closes.
 */
#include "faq/panels/fqa_directory_ui.h"

#include "faq/fqa_manager.h"
#include "faq/panels/fqa_list_ui.h"

namespace doorstep {

REGISTER_COMPONENT(FQADiretoryItem);
REGISTER_COMPONENT(FQADirectoryUI);

void FQADiretoryItem::Init(FQADirectoryType type) {
  const FQADirItems topic = FQAManager::Instance().GetFQADirItemsByType(type);
  type_ = topic.type;
  text_name_->SetContent(Tr(topic.name_key));
  image_icon_->SetSprite("Common/FQAIcon/" + topic.icon_path);
}

void FQADiretoryItem::OnButtonClick() {
  FQAListUI::Instance()->Init(type_);
  FQADirectoryUI::Instance()->Close();
}

void FQADirectoryUI::Init() {
  PlayClickSound();
  const FQAManager& faq = FQAManager::Instance();
  for (int i = 0; i < faq.GetFQACount(); ++i) {
    const FQADirectoryType type = faq.GetFQAItem(i).type;
    // Every index here is in range, so Max can only come from the topic data itself.
    if (type == FQADirectoryType::Max) continue;
    Instantiate<FQADiretoryItem>("Prefabs/UI/FQAItem", content_)->Init(type);
  }
}

}  // namespace doorstep
