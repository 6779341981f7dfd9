/*
 * Moves one board map between a JSON file and the editor's three tabs, each a state of fsm_. Open
 * parses the file and hands each state its part; WriteJson gathers the parts back and writes them.
 * The states hold the edited data, while this class holds only the current path, which decides
 * whether a save needs to ask for a name.
 */
#include "events/board/editor/chess_editor_ui.h"

#include "core/sound/sound_manager.h"
#include "events/board/editor/chess_editor_file_ui.h"
#include "events/board/editor/map_file.h"
#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/canvas/button.h"
#include "save/values/game.h"
#include "scenes/loading_ui.h"
#include "ui/base/tr.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {

REGISTER_COMPONENT(ChessEditorUI);

void EnterChessEditor() {
  if (!LoadingUI::InstanceIsNull()) return;  // a switch is under way
  GameDataManager::OnReloadGame();
  LoadingUI::Instance()->Init(std::string(ChessEditorUI::kScene), SceneSwitchType::goChess);
}

void LeaveChessEditor() {
  if (!LoadingUI::InstanceIsNull()) return;
  LoadingUI::Instance()->Init(GameDataManager::GetCurrentSceneName(), SceneSwitchType::goMain);
}

void ChessEditorUI::OnStart() {
  // The three states are added before the buttons are wired, since the tabs, Open and WriteJson
  // all look them up by type.
  fsm_.AddState<Grid>();
  fsm_.AddState<Event>();
  fsm_.AddState<MiniGame>();
  const auto tab = [this]<class TState>(std::string_view path) {
    const Ref<Button> button = GetObject().Search(path)->Get<Button>();
    button->OnClick(this, [this, button] { OnBtnClick<TState>(button); });
  };
  // The state type cannot be deduced from the path, so the lambda's call operator is named to pass
  // it explicitly.
  tab.template operator()<Grid>("Functions/Grid");
  tab.template operator()<Event>("Functions/Event");
  tab.template operator()<MiniGame>("Functions/MiniGame");
  GetObject().Search("IO/Input")->Get<Button>()->OnClick(this, &ChessEditorUI::OnInput);
  GetObject().Search("IO/Save")->Get<Button>()->OnClick(this, &ChessEditorUI::OnSave);
  GetObject().Search("IO/Back")->Get<Button>()->OnClick(this, [] {
    SoundManager::PlaySound("UI/UI_click_normal");
    LeaveChessEditor();
  });
  file_name_text_->SetContent(Tr("ChessEditor_NoFile"));
}

void ChessEditorUI::OnUpdate() { fsm_.Update(Clock::Delta()); }

template <class TState>
void ChessEditorUI::OnBtnClick(Ref<Button> btn) {
  SoundManager::PlaySound("UI/UI_click_normal");
  // The open tab's button stays disabled, so a tab cannot be entered again while it is open. On
  // the first press there is no earlier button to enable.
  if (last_button_) last_button_->SetInteractable(true);
  btn->SetInteractable(false);
  pick_->SetActive(false);
  last_button_ = btn;
  fsm_.ChangeState<TState>();
}

void ChessEditorUI::SetPanelHeight(float height) { bottom_->SetHeight(height); }

const Object& ChessEditorUI::Model(std::string_view name) const { return *models_->Search(name); }

void ChessEditorUI::OnInput() {
  SoundManager::PlaySound("UI/UI_click_normal");
  ChessEditorFileUI::Instance()->Open([this](const std::filesystem::path& path) { Open(path); });
}

void ChessEditorUI::OnSave() {
  SoundManager::PlaySound("UI/UI_click_normal");
  // Once a file is current it is written over without asking. The list is opened only while there
  // is none.
  if (!curr_file_path_.empty()) {
    WriteJson(curr_file_path_);
    return;
  }
  ChessEditorFileUI::Instance()->Save([this](const std::filesystem::path& path) {
    // The path becomes the current one only after a successful write, so a failed first save asks
    // for a name again next time.
    if (WriteJson(path)) SetFile(path);
  });
}

void ChessEditorUI::SetFile(const std::filesystem::path& path) {
  curr_file_path_ = path;
  file_name_text_->SetContent(path.filename().string());
}

bool ChessEditorUI::Open(const std::filesystem::path& file_path) {
  // Parsed into a local map, so that a failure returns before any tab is loaded.
  chess::MapData map;
  try {
    const std::optional<std::string> text = ReadFile(file_path);
    // An unreadable file is thrown as a format error, so it shares the log line and tip of a
    // malformed map.
    if (!text) throw FormatError("board map: the file does not read");
    map = chess::ReadEditorMap(*text);
  } catch (const FormatError& error) {
    LogWarning("{} ({})", error.what(), file_path.string());
    ShowTip(Tr("ChessEditor_NotAMap", file_path.filename().string()));
    return false;
  }
  fsm_.GetState<Grid>()->LoadData(std::move(map.grids), map.coinCoefficient);
  fsm_.GetState<Event>()->LoadData(map.events);
  fsm_.GetState<MiniGame>()->LoadData(map.miniGames);
  SetFile(file_path);
  return true;
}

bool ChessEditorUI::WriteJson(const std::filesystem::path& file_path) {
  chess::MapData map;
  // Everything is read before the file is touched, so that a field that does not read leaves it.
  try {
    // A copy of the tab's squares, which go on being edited after the save.
    map.grids = fsm_.GetState<Grid>()->ExportGridData();
    map.events = fsm_.GetState<Event>()->ExportData();
    map.miniGames = fsm_.GetState<MiniGame>()->ExportData();
    map.coinCoefficient = fsm_.GetState<Grid>()->ExportCoinCoefficient();
  } catch (const FieldError& error) {
    // A field's error carries its own text for the tip, so the message can speak of the field and
    // not the file.
    ShowTip(error.what);
    return false;
  }
  if (!WriteFile(file_path, chess::MapJsonText(map))) {
    ShowTip(Tr("ChessEditor_NotSaved", file_path.filename().string()));
    return false;
  }
  ShowTip(Tr("ChessEditor_Saved", file_path.filename().string()));
  return true;
}

}  // namespace doorstep
