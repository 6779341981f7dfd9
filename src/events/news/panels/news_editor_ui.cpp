/*
 * Drives the form in which developers write one news; its widgets hold all the state. LoadPanel
 * previews the typed page, the preview's button sends its detail back through WriteNewsPanelData
 * into the PanelData box, Generate joins that box with the banner fields into the AllData box, and
 * Upload sends AllData. An edit made early in this chain reaches the upload only when the later
 * steps are run again. LoadNews fills the fields and PanelData from the server.
 */
#include "events/news/panels/news_editor_ui.h"

#include "config/enum_names.h"
#include "core/language/language_type.h"
#include "events/news/news_broadcast_manager.h"
#include "events/news/news_rules.h"
#include "events/news/news_upload.h"
#include "events/news/panels/news_broadcast_banner_item.h"
#include "events/news/panels/news_panels.h"
#include "platform/animation/tween.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/canvas/dropdown.h"
#include "platform/canvas/input_field.h"
#include "platform/scene/template.h"
#include "save/client/data_net_config.h"
#include "save/client/net_request.h"
#include "wire/protocol.h"

namespace doorstep {
namespace {

// The kinds, in the order of their values.
constexpr std::string_view kKindTitles[] = {"News_NewVersion_Title", "News_Reward_Title",
                                            "News_Building_Title", "News_TreeHole_Title",
                                            "News_Activity_Title"};
// The languages that the game's news are written in.
constexpr LanguageType kLanguages[] = {LanguageType::Chinese_CHS, LanguageType::English};

// What the editor calls the news while it has no folder yet.
constexpr char kPreviewFolder[] = "editor";

// Blank text, or text that is not an integer, counts as 0.
int Amount(const InputField& field) { return TryParseInt(Trim(field.Content())).value_or(0); }

}  // namespace

REGISTER_COMPONENT(NewsEditorUI);

void WriteNewsPanelData(const std::string& detail_json) {
  // Without an editor the detail is dropped, so Instance is asked for only once one is known to
  // exist.
  if (!NewsEditorUI::InstanceIsNull()) NewsEditorUI::Instance()->SetPanelData(detail_json);
}

void NewsEditorUI::OpenUI() {
  std::vector<std::string> kinds;
  // The options must stand in the order of the enum, because Type casts the chosen index straight
  // to a kind.
  for (const std::string_view key : kKindTitles) kinds.push_back(Tr(key));
  type_dropdown_->SetOptions(kinds);
  type_dropdown_->OnChange(this, [this](int) { LoadBanner(); });
  std::vector<std::string> languages;
  for (const LanguageType language : kLanguages) languages.push_back(EnumName(language));
  language_dropdown_->SetOptions(languages);
  load_btn_->OnClick(this, &NewsEditorUI::LoadNews);
  preview_btn_->OnClick(this, &NewsEditorUI::LoadPanel);
  generate_btn_->OnClick(this, &NewsEditorUI::Generate);
  upload_btn_->OnClick(this, &NewsEditorUI::Upload);
  // Only the banner's own fields redraw it as they change; the page's title and text show in the
  // panel preview.
  for (InputField* field : {&*banner_title_, &*banner_des_, &*banner_time_}) {
    field->OnChange(this, [this](const std::string&) { LoadBanner(); });
  }
  LoadBanner();
}

NewsType NewsEditorUI::Type() const { return static_cast<NewsType>(type_dropdown_->Index()); }

std::string NewsEditorUI::Language() const {
  const int index = language_dropdown_->Index();
  // An index outside the two languages falls back to the first.
  return EnumName(kLanguages[index >= 0 && index < 2 ? index : 0]);
}

void NewsEditorUI::LoadNews() {
  const std::string id(Trim(id_input_field_->Content()));
  if (!IsNewsFolderName(id)) return Refuse(id_input_field_->ObjectRef());
  const std::string& base = DataNetConfig::Instance().CosBrowserUrl();
  if (base.empty()) return Say("No server to load from.");
  const std::string url = Concat(base, protocol::kNewsFolder, id, "/", Language(), "/data.json");
  const auto read = [id](const std::string& body) -> Action {
    std::optional<NewsServerInfo> info = ReadNewsData(body, id);
    // A body that does not read throws before an action exists, so no field is touched and what
    // was typed stays.
    if (!info) throw FormatError("not a news");
    return [info = std::move(*info)] {
      // The action looks the editor up again instead of holding a pointer, since the editor may be
      // gone by the time it runs.
      if (!NewsEditorUI::InstanceIsNull()) NewsEditorUI::Instance()->Fill(info);
    };
  };
  NetRequest::Fetch(this, url, read, [this, id](const std::string&) {
    Say(Concat("No news ", id, " in ", Language(), " yet: this one is new."));
  });
}

void NewsEditorUI::Fill(const NewsServerInfo& info) {
  type_dropdown_->SetIndex(static_cast<int>(info.Type));
  // The quiet setters leave the redraw to the single LoadBanner at the end, instead of one for
  // each field.
  banner_title_->SetContentQuietly(info.BannerTitle);
  banner_des_->SetContentQuietly(info.BannerDes);
  banner_time_->SetContentQuietly(info.BannerTime);
  std::visit(
      [this](const auto& detail) {
        title_name_->SetContentQuietly(detail.TitleName);
        des_->SetContentQuietly(detail.Des);
        // Only the reward's detail has amounts, and the compile-time test lets one lambda serve
        // every kind. For the others the amount fields keep their old text, which does no harm
        // because TypedDetail reads them only for a reward.
        if constexpr (requires { detail.MoneyNum1; }) {
          money_num_1_->SetContentQuietly(ToString(detail.MoneyNum1));
          money_num_2_->SetContentQuietly(ToString(detail.MoneyNum2));
        }
      },
      info.detail);
  // The detail is kept as it was loaded, so Generate can follow a load without a preview. Changes
  // to the page's title, text or amounts get here only through the preview's button.
  panel_data_->SetContentQuietly(info.DetailJson);
  Say(Concat("Loaded news ", info.Id, " in ", Language(), "."));
  LoadBanner();
}

NewsDetail NewsEditorUI::TypedDetail() const {
  const std::string title = title_name_->Content();
  const std::string des = des_->Content();
  switch (Type()) {
    case NewsType::Reward:
      // The claim in NewsRewardUI pays the first amount as diamonds and the second as coins.
      return NewsServerInfoReward{.TitleName = title,
                                  .Des = des,
                                  .IconName = "1.png",
                                  .MoneyType1 = 1,
                                  .MoneyNum1 = Amount(*money_num_1_),
                                  .MoneyType2 = 0,
                                  .MoneyNum2 = Amount(*money_num_2_)};
    case NewsType::TreeHole:
      return NewsServerInfoTreeHole{.TitleName = title, .Des = des};
    // Version, building and activity news share this shape, the same grouping that ReadNewsData
    // uses, so OpenNewsKindPanel finds the alternative it asks for.
    default:
      return NewsServerInfoNewVersion{.TitleName = title, .Des = des, .IconName = "1.png"};
  }
}

NewsServerInfo NewsEditorUI::TypedNews() const {
  NewsServerInfo info;
  // Id 0 stands in while the box holds no number, so a news can be previewed before it has an id.
  info.Id = TryParseInt(Trim(id_input_field_->Content())).value_or(0);
  info.Type = Type();
  info.BannerTitle = banner_title_->Content();
  info.BannerDes = banner_des_->Content();
  info.BannerTime = banner_time_->Content();
  info.BannerTexName = "default";
  info.detail = TypedDetail();
  return info;
}

void NewsEditorUI::LoadBanner() {
  amounts_->SetActive(Type() == NewsType::Reward);
  // The old banner goes first, as this runs again at each change of the kind or a banner field.
  banner_trs_->DestroyChildren();
  const std::string name = NewsBroadcastManager::GetBannerPrefabName(Type());
  const Ref<NewsBroadcastBannerItem> banner =
      Instantiate<NewsBroadcastBannerItem>(Concat("Prefabs/Activity/Banner/", name), banner_trs_);
  if (banner) banner->InitUI(TypedNews(), kPreviewFolder);
}

void NewsEditorUI::LoadPanel() {
  const NewsServerInfo info = TypedNews();
  // The panel must open before its button is shown: opening calls ShowTexts, which hides the
  // editor button, and ShowEditorButton then brings it back and marks the panel as a preview.
  OpenNewsKindPanel(info, kPreviewFolder);
  switch (info.Type) {
    case NewsType::NewVersion:
      return NewsNewVersionUI::Instance()->ShowEditorButton();
    case NewsType::Reward:
      return NewsRewardUI::Instance()->ShowEditorButton();
    case NewsType::Building:
      return NewsBuildingShowUI::Instance()->ShowEditorButton();
    case NewsType::TreeHole:
      return NewsTreeHoleUI::Instance()->ShowEditorButton();
    case NewsType::Activity:
      return NewsActivitylUI::Instance()->ShowEditorButton();
  }
}

void NewsEditorUI::SetPanelData(const std::string& detail_json) {
  panel_data_->SetContent(detail_json);
  Say("The page's detail is written: now generate.");
}

void NewsEditorUI::Generate() {
  if (panel_data_->Content().empty()) return Refuse(panel_data_->ObjectRef());
  const std::optional<int> id = TryParseInt(Trim(id_input_field_->Content()));
  // The folder rule is stricter than being a number: a minus sign or a tenth digit is refused,
  // since ReadNewsData would turn down such a folder.
  if (!id || !IsNewsFolderName(Trim(id_input_field_->Content()))) {
    return Refuse(id_input_field_->ObjectRef());
  }
  all_data_->SetContent(GenerateNewsJson(*id, Type(), banner_title_->Content(),
                                         banner_des_->Content(), banner_time_->Content(),
                                         panel_data_->Content()));
  Say("Generated. It is off until its IsOn reads true.");
}

void NewsEditorUI::Upload() {
  if (all_data_->Content().empty()) return Refuse(all_data_->ObjectRef());
  // The target folder comes from the id and language fields as they stand now, not from the
  // generated text. When the file is read back, the folder's id also replaces the one inside it.
  const std::string id(Trim(id_input_field_->Content()));
  if (!IsNewsFolderName(id)) return Refuse(id_input_field_->ObjectRef());
  // Said before the call, because a refused upload answers at once, inside UploadNewsData, and its
  // reason must be the last words shown.
  Say("Uploading...");
  UploadNewsData(this, id, Language(), all_data_->Content(),
                 [this](const std::string& words) { Say(std::string(Trim(words))); });
}

void NewsEditorUI::Refuse(Ref<Object> control) {
  Tweens::ShakeScale(control, 1, Shake{.strength = 1.2f, .vibrato = 10, .randomness = 90});
}

void NewsEditorUI::Say(const std::string& words) { status_->SetContent(words); }

}  // namespace doorstep
