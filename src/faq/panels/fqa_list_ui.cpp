/*
 * Lists the questions of one topic and shows the answer to the one chosen. The list makes an item
 * for each table row; tapping an item hands its row to the details panel and hides the list
 * without closing it. Closing the details brings that same list back, or builds another from the
 * row's own topic if there is none.
 */
#include "faq/panels/fqa_list_ui.h"

#include "cloud/server_data_helper.h"
#include "core/language/hardcore_manager.h"
#include "faq/fqa_manager.h"
#include "faq/panels/fqa_directory_ui.h"

namespace doorstep {

REGISTER_COMPONENT(FQAListItem);
REGISTER_COMPONENT(FQAListUI);
REGISTER_COMPONENT(FQAQuestionDetailsUI);

void FQAListItem::Init(FQARow row) {
  question_details_ = row;
  text_question_->SetContent(Tr(row.Question()));
}

void FQAListItem::OnButtonClick() {
  FQAQuestionDetailsUI::Instance()->Init(question_details_);
  FQAListUI::Instance()->SetActive(false);
}

void FQAListUI::Init(FQADirectoryType type) {
  PlayClickSound();
  const FQAManager& faq = FQAManager::Instance();
  text_title_->SetContent(Tr(faq.GetFQADirItemsByType(type).name_key));
  for (FQARow row : faq.GetFQADetailsListByType(type)) {
    // Rows are only added to content_, never cleared, so Init expects a newly made panel.
    Instantiate<FQAListItem>("Prefabs/UI/FQAListItem", content_)->Init(row);
  }
}

void FQAListUI::OnCloseButtonClick() {
  FQADirectoryUI::Instance()->Init();
  Close();
}

void FQAQuestionDetailsUI::OnCreate() {
  contact_button_->OnClick(this, &FQAQuestionDetailsUI::OnContactServiceButtonClick);
  understand_button_->OnClick(this, &FQAQuestionDetailsUI::OnCloseButtonClick);
}

void FQAQuestionDetailsUI::Init(FQARow row) {
  details_ = row;
  text_question_des_->SetContent(HardcoreManager::RemoveHardCoreChannelBanWord(Tr(row.Question())));
  text_answer_des_->SetContent(HardcoreManager::RemoveHardCoreChannelBanWord(Tr(row.Answer())));
  const std::string picture(row.AnswerImage());
  // Set both ways, so a row without a picture hides the image instead of leaving an earlier one on
  // show.
  image_illustration_->SetActive(!picture.empty());
  if (!picture.empty()) {
    image_illustration_->SetSprite("Common/FQAIcon/" + picture);
    image_illustration_->SetNativeSize();
  }
  contact_button_->SetActive(!HardcoreManager::IsHardcoreChannel());
}

void FQAQuestionDetailsUI::OnCloseButtonClick() {
  Close();
  // Tested before Instance() is used, since a list made now still needs Init to fill it.
  if (FQAListUI::InstanceIsNull()) {
    FQAListUI::Instance()->Init(details_.FQAType());
  } else {
    FQAListUI::Instance()->SetActive(true);
  }
}

void FQAQuestionDetailsUI::OnContactServiceButtonClick() {
  ServerDataHelper::Instance()->OneKeyAddGroup();
}

}  // namespace doorstep
