// The editor's three tabs: the squares, the events and the mini-games.

#include <algorithm>

#include "events/board/board_pieces.h"
#include "events/board/board_rules.h"
#include "events/board/editor/chess_editor_ui.h"
#include "platform/base/format.h"
#include "platform/canvas/dropdown.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/input_field.h"
#include "platform/render/camera.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "ui/base/tr.h"
#include "ui/framework/float_canvas_event.h"

namespace doorstep {

namespace {

// The selected square sits in the upper part of the view, above the tab's panel.
const Vec2 kViewBelowSquare{0, -2.6f};

// A path that is not in the object gives null, which lets the item code below treat "Add" and
// "Reduce" as optional.
Ref<Button> ButtonAt(const Object& object, std::string_view path) {
  const Ref<Object> found = object.Find(path);
  return found ? found->Get<Button>() : nullptr;
}

}  // namespace

// The squares

void ChessEditorUI::Grid::OnInit(FSM<ChessEditorUI>& fsm) {
  ChessEditorState::OnInit(fsm);
  datas_.resize(NUM_GRID);
  for (int i = 0; i < NUM_GRID; ++i) datas_[i] = {.index = i};
  grids_ = Object::FindInScene("Grids");
  // Taken before the board is parked at OutPos: OnEnter puts the board back here, and MoveGrid
  // aims the camera from it.
  start_pos_ = grids_->Position();
  grids_->SetPosition(OutPos);
  controller_ = grids_->Get<GridsController>();
  controller_->Init(datas_, 0, {}, 1, 1);

  root_ = owner_->GetObject().Search("GridInfo");
  index_text_ = root_->Search("GridData/Index")->Get<Text>();
  grid_dropdown_ = std::make_unique<EnumFieldInfo>(*root_->Search("GridData/Type"),
                                                   chess::kGridTypeNames, [this](int type) {
                                                     chess::GridData& data = datas_[curr_index_];
                                                     // Choosing the kind the square already has needs no
                                                     // redraw.
                                                     if (data.type == type) return;
                                                     data.type = type;
                                                     RefreshGrid(curr_index_, data);
                                                   });
  const auto field = [this](std::string_view path) {
    return root_->Search(path)->GetInChildren<InputField>(true);
  };
  money_input_field_ = field("GridData/MoneyValue");
  festival_input_field_ = field("GridData/FestivalValue");
  coin_coefficient_field_ = field("CoinCoefficient");
  money_input_field_->OnChange(
      this, [this](const std::string& text) { OnValueField(text, &chess::GridData::moneyValue); });
  festival_input_field_->OnChange(this, [this](const std::string& text) {
    OnValueField(text, &chess::GridData::festivalValue);
  });
  // Quiet, like the other fills from code, so that the change listeners hear only edits made in
  // the field.
  coin_coefficient_field_->SetContentQuietly("0");
  // An offset of 0 moves nowhere but fills the fields and highlight for the current square. It
  // needs the controller and every widget fetched above, so it comes last.
  MoveGrid(0);
  root_->SetActive(false);
}

// The money and festival fields share this path, with `member` telling which number of the current
// square to write. A blank text counts as 0, so clearing a field that showed 15 stores 0 at once.
void ChessEditorUI::Grid::OnValueField(std::string_view text, int chess::GridData::*member) {
  chess::GridData& data = datas_[curr_index_];
  const std::optional<int> value = chess::FieldInt(text, 0);
  // A sign alone, half typed, changes nothing yet.
  if (!value || *value == data.*member) return;
  data.*member = *value;
  RefreshGrid(curr_index_, data);
}

void ChessEditorUI::Grid::OnEnter() {
  grids_->SetPosition(start_pos_);
  root_->SetActive(true);
  owner_->SetPanelHeight(kUnderBoard);
  // Below zero means no freeze is running, so the first update after entering already reads the
  // keys.
  timestamp_ = -1;
  MoveGrid(0);
}

void ChessEditorUI::Grid::OnExit() {
  grids_->SetPosition(OutPos);
  root_->SetActive(false);
}

bool ChessEditorUI::Grid::Typing() const {
  const Ref<Object> focus = EventSystem::Get().Focus();
  // Focus on something other than an input field, such as a button, leaves the keys to the board.
  return focus && focus->Get<InputField>();
}

void ChessEditorUI::Grid::OnUpdate(float delta_time) {
  // The frame that takes the timer below zero still returns, and the next one reads input. With
  // 0.1 left and frames of 0.04 it runs 0.06, 0.02, -0.02, and the fourth frame may move again.
  if (timestamp_ >= 0) {
    timestamp_ -= delta_time;
    return;
  }
  if (FloatCanvasEvent::IsShowingCanvas()) return;
  // The letters and arrows are the field's while one is being typed in; the wheel is not.
  const bool keys = !Typing();
  const float wheel = Input::Wheel();
  int offset = 0;
  // A held key counts in each frame that gets this far, so it steps on repeatedly, once per
  // freeze. When both directions are held, this branch wins and the step is +1.
  if ((keys && (Input::KeyHeld(Key::kA) || Input::KeyHeld(Key::kLeft))) || wheel > 0) {
    offset = 1;
  } else if ((keys && (Input::KeyHeld(Key::kD) || Input::KeyHeld(Key::kRight))) || wheel < 0) {
    offset = -1;
  }
  if (offset == 0) return;
  MoveGrid(offset);
  timestamp_ = kBtnFreeze;
}

// Both additions of NUM_GRID matter in one direction only: from square 0 an offset of -1 leaves -1
// after the first remainder, since the sign is kept in C++, and adding NUM_GRID makes it the last
// square, NUM_GRID - 1.
void ChessEditorUI::Grid::MoveGrid(int offset) {
  last_index_ = curr_index_;
  // Round the board's squares: a longer list's entries past them have no square to show.
  curr_index_ = ((curr_index_ + offset) % NUM_GRID + NUM_GRID) % NUM_GRID;
  // Off before on: with an offset of 0 both indices are the same square, and the other order would
  // leave it without its highlight.
  controller_->GetGridByIndex(last_index_)->SetHigh(false);
  controller_->GetGridByIndex(curr_index_)->SetHigh(true);
  const chess::GridData& data = datas_[curr_index_];
  // The three fields are filled quietly, after curr_index_ has moved. A reported change would come
  // back through the listeners as an edit of the square just reached.
  grid_dropdown_->SetValue(data.type);
  money_input_field_->SetContentQuietly(ToString(data.moneyValue));
  festival_input_field_->SetContentQuietly(ToString(data.festivalValue));
  index_text_->SetContent(Tr("ChessEditor_Square", data.index));
  if (const Ref<Camera> camera = Camera::Main()) {
    const Vec2 square = controller_->GetGridByIndex(curr_index_)->GetObject().LocalPosition();
    // Built from start_pos_ and not from the board's present position, so the aim is the same
    // while the board is parked at OutPos.
    camera->GetObject().SetPosition(start_pos_ + square + kViewBelowSquare);
  }
}

void ChessEditorUI::Grid::RefreshGrid(int index, const chess::GridData& data) {
  const Ref<ChessGrid> grid = controller_->GetGridByIndex(index);
  // The game's own facing, so that the board looks as it will; the raw minutes on money squares.
  grid->Init(index, data, chess::IsDrawnLeft(index), data.moneyValue);
  // Set again after Init for whichever square was redrawn, since LoadData redraws them all and
  // only the current one may stay lit.
  grid->SetHigh(index == curr_index_);
}

// Takes the place of all squares and needs at least NUM_GRID entries, because the loop reads that
// many. Entries past them stay in datas_ without being drawn. The selection keeps its index, and
// the closing MoveGrid(0) shows the new values of that square.
void ChessEditorUI::Grid::LoadData(std::vector<chess::GridData> from, float coin_coefficient) {
  datas_ = std::move(from);
  for (int i = 0; i < NUM_GRID; ++i) RefreshGrid(i, datas_[i]);
  coin_coefficient_field_->SetContentQuietly(ToString(coin_coefficient));
  MoveGrid(0);
}

float ChessEditorUI::Grid::ExportCoinCoefficient() const {
  // A blank coefficient is exported as 0, and only a text that is no number stops the export.
  const std::optional<float> value = chess::FieldFloat(coin_coefficient_field_->Content(), 0.f);
  if (!value)
    throw FieldError{Tr("ChessEditor_BadCoefficient", coin_coefficient_field_->Content())};
  return *value;
}

// An item of either list

ChessEditorUI::Item::Item(int type, const std::vector<chess::RewardGroupData>& groups,
                          Ref<Object> object, const std::vector<std::string>& type_names,
                          const ChessEditorUI& editor, std::function<void(Item*)> on_delete)
    : Trans(std::move(object)),
      type_(type),
      type_field_(*Trans->Find("Type"), type_names, [this](int value) { type_ = value; }),
      group_model_(&editor.Model("RewardGroup")),
      reward_model_(&editor.Model("Reward")),
      groups_parent_(Trans->Find("Groups")) {
  // Quiet, so the callback that writes type_ does not run here. That is why type_ gets its first
  // value in the initialiser list.
  type_field_.SetValue(type);
  for (const chess::RewardGroupData& group : groups) AddGroup(group);
  // The owner's callback erases this item, so nothing of the item may be used once on_delete has
  // been called.
  ButtonAt(*Trans, "Type/Delete")->OnClick(this, [this, on_delete = std::move(on_delete)] {
    on_delete(this);
  });
  // "Add" and "Reduce" are looked up separately, and an item whose template lacks them keeps the
  // groups it was built with.
  if (const Ref<Button> add = ButtonAt(*Trans, "Type/Add")) {
    add->OnClick(this, [this] { AddGroup({}); });
  }
  if (const Ref<Button> reduce = ButtonAt(*Trans, "Type/Reduce")) {
    reduce->OnClick(this, [this] {
      if (reward_group_items_.empty()) return;
      reward_group_items_.back()->Trans->Destroy();
      reward_group_items_.pop_back();
    });
  }
}

void ChessEditorUI::Item::AddGroup(const chess::RewardGroupData& data) {
  const Ref<Object> object = Clone(*group_model_, groups_parent_);
  object->SetActive(true);
  // Groups come and go only at the end, so the size gives the next number without gaps: with two
  // groups held the new one is 3, and after "Reduce" the number 3 is used again.
  const int number = static_cast<int>(reward_group_items_.size()) + 1;
  object->Search("Head/Name")->Get<Text>()->SetContent(Tr("ChessEditor_Group", number));
  reward_group_items_.push_back(std::make_unique<RewardGroupItem>(data, object, *reward_model_));
}

std::vector<chess::RewardGroupData> ChessEditorUI::Item::Groups() const {
  std::vector<chess::RewardGroupData> groups;
  for (const std::unique_ptr<RewardGroupItem>& group : reward_group_items_) {
    // A FieldError from any reward passes through here, so the caller gets either all the groups
    // or none.
    groups.push_back(group->GetData());
  }
  return groups;
}

// The lists

void ChessEditorUI::ListState::InitList(std::string_view panel, std::string_view model) {
  root_ = owner_->GetObject().Search(panel);
  // Kept as a pointer and cloned for each item, so the model has to outlive the list.
  prefab_ = &owner_->Model(model);
  parent_ = root_->Search("List/Content");
  ButtonAt(*root_, "Add")->OnClick(this, [this] { OnAdd(); });
  root_->SetActive(false);
}

// Shared by both lists, which differ in the names they pass. The returned reference holds until
// the item is deleted or the list cleared, because the vector moves only the pointers when it
// grows.
ChessEditorUI::Item& ChessEditorUI::ListState::AddItem(
    int type, const std::vector<chess::RewardGroupData>& groups,
    const std::vector<std::string>& type_names) {
  const Ref<Object> object = Clone(*prefab_, parent_);
  object->SetActive(true);
  return *items_.emplace_back(
      std::make_unique<Item>(type, groups, object, type_names, *owner_, [this](Item* item) {
        // Destroyed while the item is still alive, since the erase below frees the item and with
        // it the reference in Trans.
        item->Trans->Destroy();
        std::erase_if(items_,
                      [item](const std::unique_ptr<Item>& held) { return held.get() == item; });
      }));
}

void ChessEditorUI::ListState::Clear() {
  // Dropping the items alone is not relied on to remove their rows from the scene, so each object
  // is destroyed first.
  for (const std::unique_ptr<Item>& item : items_) item->Trans->Destroy();
  items_.clear();
}

void ChessEditorUI::Event::OnInit(FSM<ChessEditorUI>& fsm) {
  ChessEditorState::OnInit(fsm);
  InitList("EventInfo", "EventItem");
}

void ChessEditorUI::Event::OnAdd() {
  // A new event gets its groups at once, each without rewards: ReadEditorMap refuses an event that
  // has no groups.
  CreateItem({.rewardGroups = std::vector<chess::RewardGroupData>(NUM_REWARD_GROUP)});
}

void ChessEditorUI::Event::CreateItem(const chess::EventData& data) {
  AddItem(data.type, data.rewardGroups, chess::kEventTypeNames);
}

void ChessEditorUI::Event::LoadData(const std::vector<chess::EventData>& from) {
  // Loading replaces the list; without this the new events would follow the old ones.
  Clear();
  for (const chess::EventData& data : from) CreateItem(data);
}

std::vector<chess::EventData> ChessEditorUI::Event::ExportData() const {
  std::vector<chess::EventData> events;
  // Events are written in the order of the list, and a bad reward value ends the export with the
  // FieldError from Groups.
  for (const std::unique_ptr<Item>& item : items_) events.push_back({item->Type(), item->Groups()});
  return events;
}

void ChessEditorUI::MiniGame::OnInit(FSM<ChessEditorUI>& fsm) {
  ChessEditorState::OnInit(fsm);
  InitList("MiniGameInfo", "MiniGameItem");
}

// Starts from default data, with no set number of groups as an event has, and ReadEditorMap asks
// for no minimum here.
void ChessEditorUI::MiniGame::OnAdd() { CreateItem({}); }

void ChessEditorUI::MiniGame::CreateItem(const chess::MiniGameData& data) {
  AddItem(data.type, data.rewardGroups, chess::kMiniGameTypeNames);
}

void ChessEditorUI::MiniGame::LoadData(const std::vector<chess::MiniGameData>& from) {
  Clear();
  for (const chess::MiniGameData& data : from) CreateItem(data);
}

std::vector<chess::MiniGameData> ChessEditorUI::MiniGame::ExportData() const {
  std::vector<chess::MiniGameData> games;
  for (const std::unique_ptr<Item>& item : items_) games.push_back({item->Type(), item->Groups()});
  return games;
}

}  // namespace doorstep
