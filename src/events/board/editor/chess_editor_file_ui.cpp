/*
 * Lists the maps' folder and hands the chosen path to a callback. Open and Save share the canvas:
 * each keeps its callback, lets Fill rebuild the rows for its mode, then shows it. OnConfirm
 * closes it only once the name gives an acceptable path.
 */
#include "events/board/editor/chess_editor_file_ui.h"

#include "events/board/chess_config.h"
#include "events/board/editor/map_file.h"
#include "platform/base/strings.h"
#include "platform/canvas/input_field.h"
#include "platform/scene/template.h"
#include "ui/base/tr.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {

REGISTER_COMPONENT(ChessEditorFileUI);

void ChessEditorFileUI::OnCreate() { confirm_->OnClick(this, &ChessEditorFileUI::OnConfirm); }

void ChessEditorFileUI::Open(Chosen on_chosen) {
  on_chosen_ = std::move(on_chosen);
  Fill(false);
  Show();
}

void ChessEditorFileUI::Save(Chosen on_chosen) {
  on_chosen_ = std::move(on_chosen);
  Fill(true);
  Show();
}

void ChessEditorFileUI::Fill(bool saving) {
  saving_ = saving;
  title_->SetContent(Tr(saving ? "ChessEditor_SaveTitle" : "ChessEditor_OpenTitle"));
  confirm_label_->SetContent(Tr(saving ? "ChessEditor_Save" : "ChessEditor_Open"));
  name_->SetContentQuietly("");
  list_->DestroyChildren();
  const std::vector<std::string> names = chess::ListMapFiles(ChessConfig::MapsDir());
  empty_->GetObject().SetActive(names.empty());
  for (const std::string& name : names) {
    const Ref<Object> row = Clone(*model_, list_);
    row->SetActive(true);
    row->Search("Label")->Get<Text>()->SetContent(name);
    row->Get<Button>()->OnClick(this, [this, name] {
      PlayClickSound();
      name_->SetContentQuietly(name);
      // When opening, the tap confirms the name just set; when saving it only fills the field, so
      // replacing a map takes a separate confirm.
      if (!saving_) OnConfirm();
    });
  }
}

void ChessEditorFileUI::OnConfirm() {
  const std::optional<std::filesystem::path> file =
      chess::MapFileIn(ChessConfig::MapsDir(), name_->Content());
  if (!file) {
    ShowTip(Tr("ChessEditor_BadName"));
    return;
  }
  // A save skips this check, since a new name has no file yet. The error code keeps the test from
  // throwing.
  std::error_code error;
  if (!saving_ && !std::filesystem::is_regular_file(*file, error)) {
    ShowTip(Tr("ChessEditor_NoSuchFile", file->filename().string()));
    return;
  }
  // Taken out first, so the callback runs from a local after the canvas has closed.
  const Chosen chosen = std::move(on_chosen_);
  Close();
  if (chosen) chosen(*file);
}

}  // namespace doorstep
