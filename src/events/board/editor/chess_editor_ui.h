// The developers' board editor, in its own scene behind --debug: one board map in three tabs (the
// squares over the board's own squares, the events and the mini-games with their reward groups),
// opened from and saved to the maps' folder through the editor's file list.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/fsm.h"
#include "events/board/editor/editor_fields.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"

namespace doorstep {

class GridsController;
class InputField;

// From the district to the editor's scene, and back to the district he left.
void EnterChessEditor();
void LeaveChessEditor();

class ChessEditorUI final : public Component {
 public:
  // One tab: its panel, shown while the tab is open.
  class ChessEditorState : public FSMState<ChessEditorUI> {
   protected:
    Ref<Object> root_;
  };

  // The bottom panel's height: under the board for the squares, and most of the screen for the
  // lists, while the board is away.
  static constexpr float kUnderBoard = 1060;
  static constexpr float kOverAll = 1640;
  void SetPanelHeight(float height);

  // The squares: the selected one's kind, coins and festival coins, and the map's coefficient.
  class Grid final : public ChessEditorState {
   public:
    static constexpr int NUM_GRID = 32;
    // Seconds between two moves while a key is held.
    static constexpr float kBtnFreeze = 0.1f;
    // Where the board waits while another tab is open.
    static constexpr Vec2 OutPos{1000, 1000};

    void OnInit(FSM<ChessEditorUI>& fsm) override;
    void OnEnter() override;
    void OnUpdate(float delta_time) override;
    void OnExit() override;
    void MoveGrid(int offset);
    void RefreshGrid(int index, const chess::GridData& data);
    void LoadData(std::vector<chess::GridData> from, float coin_coefficient);
    const std::vector<chess::GridData>& ExportGridData() const { return datas_; }
    // Throws FieldError when the field holds no number; empty is 0.
    float ExportCoinCoefficient() const;
    int CurrIndex() const { return curr_index_; }

   private:
    void OnValueField(std::string_view text, int chess::GridData::*member);
    bool Typing() const;

    Ref<Object> grids_;
    Vec2 start_pos_;
    Ref<GridsController> controller_;
    Ref<Text> index_text_;
    std::unique_ptr<EnumFieldInfo> grid_dropdown_;
    Ref<InputField> money_input_field_;
    Ref<InputField> festival_input_field_;
    Ref<InputField> coin_coefficient_field_;
    int curr_index_ = 0;
    int last_index_ = 0;
    float timestamp_ = -1;
    std::vector<chess::GridData> datas_;
  };

  // An event or a mini-game of the list, with its reward groups. A mini-game's template has
  // "Type/Add" and "Type/Reduce", which add a group at the end and take the last away.
  class Item : public Tracked {
   public:
    Item(int type, const std::vector<chess::RewardGroupData>& groups, Ref<Object> object,
         const std::vector<std::string>& type_names, const ChessEditorUI& editor,
         std::function<void(Item*)> on_delete);
    int Type() const { return type_; }
    // Throws FieldError as a reward does.
    std::vector<chess::RewardGroupData> Groups() const;
    Ref<Object> Trans;

   private:
    void AddGroup(const chess::RewardGroupData& data);

    int type_;
    EnumFieldInfo type_field_;
    const Object* group_model_;
    const Object* reward_model_;
    Ref<Object> groups_parent_;
    std::vector<std::unique_ptr<RewardGroupItem>> reward_group_items_;
  };

  // What the two lists share: the list of items made from the template, the "Add" button.
  class ListState : public ChessEditorState {
   public:
    void OnEnter() override {
      root_->SetActive(true);
      owner_->SetPanelHeight(kOverAll);
    }
    void OnExit() override { root_->SetActive(false); }

   protected:
    void InitList(std::string_view panel, std::string_view model);
    Item& AddItem(int type, const std::vector<chess::RewardGroupData>& groups,
                  const std::vector<std::string>& type_names);
    void Clear();
    virtual void OnAdd() = 0;

    std::vector<std::unique_ptr<Item>> items_;

   private:
    const Object* prefab_ = nullptr;
    Ref<Object> parent_;
  };

  // The events: each with the groups it was made with, six for a new one.
  class Event final : public ListState {
   public:
    static constexpr int NUM_REWARD_GROUP = 6;

    void OnInit(FSM<ChessEditorUI>& fsm) override;
    void CreateItem(const chess::EventData& data);
    void LoadData(const std::vector<chess::EventData>& from);
    // None when there are no events. Throws FieldError as a reward does.
    std::vector<chess::EventData> ExportData() const;

   private:
    void OnAdd() override;
  };

  // The mini-games: their groups are added and taken away at the end.
  class MiniGame final : public ListState {
   public:
    void OnInit(FSM<ChessEditorUI>& fsm) override;
    void CreateItem(const chess::MiniGameData& data);
    void LoadData(const std::vector<chess::MiniGameData>& from);
    std::vector<chess::MiniGameData> ExportData() const;

   private:
    void OnAdd() override;
  };

  static constexpr std::string_view kScene = "Tool_ChessEditor";

  ChessEditorUI() : fsm_("FSM", *this) {}

  // The map as the tabs hold it, written to the file; false, with the reason shown, when a field
  // does not read, and the file is left as it was.
  bool WriteJson(const std::filesystem::path& file_path);
  // Reads the map into the tabs; false, with the reason shown, when it is not a map the editor
  // can show, and the tabs are left as they were.
  bool Open(const std::filesystem::path& file_path);
  template <class TState>
  void OnBtnClick(Ref<Button> btn);

  FSM<ChessEditorUI>& Machine() { return fsm_; }
  const std::filesystem::path& CurrFilePath() const { return curr_file_path_; }
  // The model rows of the lists, kept hidden.
  const Object& Model(std::string_view name) const;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnInput();
  void OnSave();
  void SetFile(const std::filesystem::path& path);

  FSM<ChessEditorUI> fsm_;
  Ref<Button> last_button_;
  Child<Text> file_name_text_{this, "IO/FileName"};
  Child<Object> models_{this, "Models"};
  Child<Object> pick_{this, "Tabs/Pick"};
  Child<RectTransform> bottom_{this, "Bottom"};
  std::filesystem::path curr_file_path_;
};

}  // namespace doorstep
