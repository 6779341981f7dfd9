#pragma once

#include <string>

#include "events/news/news_info.h"
#include "ui/framework/panel.h"

namespace doorstep {

class Dropdown;
class InputField;

// The developers' news editor, behind --debug: load a news from the server or start one, type its
// banner and its page, preview them, generate the data file and upload it to a standalone server
// that holds the news key (news_upload.h). A missing input shakes its control and does nothing.
class NewsEditorUI final : public ABaseSingletonFloatCanvas<NewsEditorUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/NewsEditorUI"};

  void OpenUI();
  // Fetches the news of the id and language into the fields; a new id keeps what is typed.
  void LoadNews();
  // The banner of the kind, filled from the fields.
  void LoadBanner();
  // Opens the kind's panel with the typed page, whose editor button writes PanelData.
  void LoadPanel();
  void SetPanelData(const std::string& detail_json);
  void Generate();
  void Upload();

 private:
  NewsType Type() const;
  std::string Language() const;
  NewsServerInfo TypedNews() const;
  NewsDetail TypedDetail() const;
  void Fill(const NewsServerInfo& info);
  void Refuse(Ref<Object> control);
  void Say(const std::string& words);

  Child<Dropdown> type_dropdown_{this, "TypeDropdown"};
  Child<Dropdown> language_dropdown_{this, "LanguageDropdown"};
  Child<InputField> id_input_field_{this, "IdInputField"};
  Child<Button> load_btn_{this, "LoadBtn"};
  Child<Object> banner_trs_{this, "BannerTrs"};
  Child<InputField> banner_title_{this, "BannerTitleField"};
  Child<InputField> banner_des_{this, "BannerDesField"};
  Child<InputField> banner_time_{this, "BannerTimeField"};
  Child<InputField> title_name_{this, "TitleField"};
  Child<InputField> des_{this, "DesField"};
  Child<Object> amounts_{this, "Amounts"};
  Child<InputField> money_num_1_{this, "DiamondsField"};
  Child<InputField> money_num_2_{this, "CoinsField"};
  Child<Button> preview_btn_{this, "PreviewBtn"};
  Child<InputField> panel_data_{this, "PanelData"};
  Child<Button> generate_btn_{this, "GenerateBtn"};
  Child<InputField> all_data_{this, "AllData"};
  Child<Button> upload_btn_{this, "UploadBtn"};
  Child<Text> status_{this, "Status"};
};

}  // namespace doorstep
