/*
 * Shows one furniture at a time with a toggle per type and per tag, and turns toggle changes into
 * edits of its record. InitUI builds the toggles and loads the records once, then
 * BeginShowOneFurniture swaps the furniture shown. The toggles report to the panel, which edits
 * the record behind cur_funiture_data_ and marks the data dirty. That pointer is null while
 * toggles are set from code, so only the user's own changes count as edits. Stepping and closing
 * save; going to a typed id does not.
 */
#include "decoration/tag_tool/furniture_tool_ui.h"

#include <algorithm>

#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "decoration/tag_tool/furniture_tag_use_ui.h"
#include "platform/base/format.h"
#include "platform/canvas/input_field.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "platform/storage/profile.h"
#include "tables/building_system_furniture.h"
#include "tables/building_system_furniture_tag.h"
#include "tables/building_system_furniture_type.h"
#include "ui/dialogs/normal_notice_ui.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {

REGISTER_COMPONENT(FurnitureTypeTool);
REGISTER_COMPONENT(FurnitureTagTool);
REGISTER_COMPONENT(FurnitureToolUI);

namespace {

constexpr Color kTagOnColor{1, 0, 1, 1};
constexpr float kIconScale = 1.5f;

void PlaceUnder(Object& item, Ref<Object> parent) {
  item.SetParent(std::move(parent));
  item.SetActive(true);
  item.SetLocalPosition({0, 0});
  item.SetLocalScale(1);
}

}  // namespace

// The toggles

void FurnitureTypeTool::Init(Ref<FurnitureToolUI> owner, Ref<ToggleGroup> group, int type_id) {
  owner_ = std::move(owner);
  type_id_ = type_id;
  if (const BuildingSystemFurnitureTypeRow row = BuildingSystemFurnitureTypeReps().GetByPK(type_id))
    furniture_type_->SetContent(row.Name());
  type_toggle_->SetGroup(std::move(group));
  // Set quietly and before the handler is attached, so the starting state is not reported as a
  // choice.
  type_toggle_->SetOnQuietly(false);
  type_toggle_->OnChange(this, &FurnitureTypeTool::OnToggleStateChange);
}

void FurnitureTypeTool::OnToggleStateChange(bool is_on) {
  // Only switching on counts: when another type in the group takes over, the old one's switching
  // off must not touch the record.
  if (is_on && owner_) owner_->OnOneFurnitureTypeSelected(type_id_);
}

void FurnitureTagTool::Init(Ref<FurnitureToolUI> owner, int tag_id) {
  owner_ = std::move(owner);
  tag_id_ = tag_id;
  if (const BuildingSystemFurnitureTagRow row = BuildingSystemFurnitureTagReps().GetByPK(tag_id))
    furniture_tag_->SetContent(row.Name());
  tag_toggle_->SetOnQuietly(false);
  ShowOn(false);
  tag_toggle_->OnChange(this, &FurnitureTagTool::OnToggleStateChange);
}

void FurnitureTagTool::ShowOn(bool on) { furniture_tag_->SetColor(on ? kTagOnColor : kBlack); }

void FurnitureTagTool::SetToggleSelectState(bool select) {
  tag_toggle_->SetOn(select);
  // The colour is set here too, so it does not depend on the handler being called.
  ShowOn(select);
}

void FurnitureTagTool::OnToggleStateChange(bool is_on) {
  if (!owner_) return;
  if (owner_->OnOneFurnitureTagChanged(tag_id_, is_on)) {
    ShowOn(is_on);
  } else {
    ShowOn(false);
    // Quietly, or the refusal would come back as the removal of a tag, and mark the record as
    // edited.
    tag_toggle_->SetOnQuietly(false);
  }
}

// The panel

void FurnitureToolUI::OnCreate() {
  GetObject()
      .Search("Go/GotoButton")
      ->Get<Button>()
      ->OnClick(this, &FurnitureToolUI::OnGotoButtonClick);
  GetObject()
      .Search("Go/CheckTagButton")
      ->Get<Button>()
      ->OnClick(this, &FurnitureToolUI::OnCheckTagButtonClick);
  // Both serve as templates for cloning; PlaceUnder switches the clones on.
  type_item_->SetActive(false);
  tag_item_->SetActive(false);
}

void FurnitureToolUI::InitUI(int furniture_id) {
  InitFurnitureTypeAndTags();
  BeginShowOneFurniture(furniture_id);
}

void FurnitureToolUI::InitFurnitureTypeAndTags() {
  // Later calls keep the toggles and the loaded records, into which cur_funiture_data_ points.
  if (has_init_items_) return;
  has_init_items_ = true;
  data_mgr_ = std::make_unique<FurniturePropertyDataMgr>(Profile::Dir());
  // A failure only shows a tip, because the records that could be read are still usable.
  if (!data_mgr_->InitData()) ShowTip(Tr("FurnitureToolUI_Unreadable"));
  const Ref<FurnitureToolUI> self = this;
  if (type_item_ && type_root_) {
    for (const BuildingSystemFurnitureTypeRow row : BuildingSystemFurnitureTypeReps()) {
      const Ref<FurnitureTypeTool> item = Clone(Ref<FurnitureTypeTool>(type_item_), type_root_);
      PlaceUnder(item->GetObject(), type_root_);
      item->Init(self, type_group_, row.Id());
      type_items_dic_[row.Id()] = item;
    }
  }
  if (tag_item_ && tag_root_) {
    for (const BuildingSystemFurnitureTagRow row : BuildingSystemFurnitureTagReps()) {
      const Ref<FurnitureTagTool> item = Clone(Ref<FurnitureTagTool>(tag_item_), tag_root_);
      PlaceUnder(item->GetObject(), tag_root_);
      item->Init(self, row.Id());
      tag_items_dic_[row.Id()] = item;
    }
  }
}

void FurnitureToolUI::BeginShowOneFurniture(int furniture_id) {
  // With no record shown, the toggles' handlers change nothing.
  if (cur_funiture_data_) {
    // Copied out before the pointer is cleared. Were it still set, switching the old toggles off
    // would erase the tags from the record being left.
    const std::vector<int> tags = cur_funiture_data_->furniture_tags;
    const int type = cur_funiture_data_->furniture_type;
    cur_funiture_data_ = nullptr;
    RefreshToggleItemState(type, tags, false);
  }
  cur_furniture_id_ = furniture_id;
  RefreshBaseInfo(furniture_id);
  OneFurnitureData& record = data_mgr_->GetFurnitureData(furniture_id);
  RefreshToggleItemState(record.furniture_type, record.furniture_tags, true);
  // Set last. Earlier, switching on the toggles of a furniture with four tags would run into the
  // limit and raise the notice. The pointer stays valid as records are added, because a std::map
  // does not move its elements.
  cur_funiture_data_ = &record;
}

void FurnitureToolUI::RefreshBaseInfo(int furniture_id) {
  const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(furniture_id);
  if (!row) return;
  furniture_id_->SetContent(Concat("Id:", furniture_id));
  furniture_name_->SetContent(Tr(row.Name()));
  furniture_des_->SetContent(Tr(row.Describe()));
  furniture_theme_->SetContent(
      row.ThemeType() != 0 ? Tr("FurnitureDescriptionUI_Theme") + Tr(row.ThemeName()) : "");
  furniture_prosperity_level_->SetContent(Concat("Lv:", row.NeedProsperityLv()));
  furniture_price_->SetContent(std::to_string(row.NeedDecorationCoins()));
  // Figures keep their icons apart from the scenes' furniture icons.
  furniture_icon_->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
  furniture_icon_->SetNativeSize();
  // The table's scale is in hundredths: 80 gives 0.8, times 1.5 makes 1.2.
  furniture_icon_->GetObject().SetLocalScale(row.FurnitureIconScaler() * 0.01f * kIconScale);
  diamond_icon_->SetActive(row.ThemeType() > 0);
  decorate_icon_->SetActive(row.ThemeType() == 0);
  width_and_height_text_->SetContent(Concat(row.Width(), "X", row.Height()));
}

void FurnitureToolUI::RefreshToggleItemState(int furniture_type, const std::vector<int>& tags,
                                             bool select) {
  // Ids without a toggle are passed over, such as type 0 of a record just made.
  if (const auto type = type_items_dic_.find(furniture_type); type != type_items_dic_.end())
    type->second->SetToggleSelectState(select);
  for (const int tag_id : tags) {
    if (const auto tag = tag_items_dic_.find(tag_id); tag != tag_items_dic_.end())
      tag->second->SetToggleSelectState(select);
  }
}

void FurnitureToolUI::OnOneFurnitureTypeSelected(int type_id) {
  if (!cur_funiture_data_ || cur_funiture_data_->furniture_type == type_id) return;
  cur_funiture_data_->furniture_type = type_id;
  // SetDirty alone would not be enough: saving skips a record that came from the table until it
  // carries this mark.
  cur_funiture_data_->is_from_tmp_excel = true;
  data_mgr_->SetDirty();
}

bool FurnitureToolUI::OnOneFurnitureTagChanged(int tag_id, bool is_on) {
  // True lets the toggle keep the state that BeginShowOneFurniture is giving it.
  if (!cur_funiture_data_) return true;
  std::vector<int>& tags = cur_funiture_data_->furniture_tags;
  if (is_on) {
    // Only adding is stopped here; a record read from the sheet with more tags keeps them until
    // they are switched off.
    if (static_cast<int>(tags.size()) >= kMaxTags) {
      NormalNoticeUI::Instance()->InitUI(Tr("FurnitureToolUI_Notice"),
                                         Tr("FurnitureToolUI_TooManyTags"));
      return false;
    }
    if (std::ranges::find(tags, tag_id) == tags.end()) tags.push_back(tag_id);
  } else {
    std::erase(tags, tag_id);
  }
  cur_funiture_data_->is_from_tmp_excel = true;
  data_mgr_->SetDirty();
  return true;
}

void FurnitureToolUI::OnUpdate() {
  if (Input::KeyDown(Key::kLeft)) {
    Step(-1);
  } else if (Input::KeyDown(Key::kRight)) {
    Step(1);
  }
}

int StepThroughIds(std::span<const int> ids, int from, int by) {
  // An id that is not among them (one typed in) stands between its neighbours.
  const auto at = std::ranges::lower_bound(ids, from);
  const bool among = at != ids.end() && *at == from;
  const int count = int(ids.size());
  // For an absent id, `at` is already the next higher one, so a forward step is one shorter. Among
  // 10, 20, 30, from 25: one forward stays at index 2 and gives 30, one back goes to index 1 and
  // gives 20.
  const int index = int(at - ids.begin()) + (by > 0 && !among ? by - 1 : by);
  // The added count keeps the remainder from being negative: from 10 one back, index -1 becomes 2
  // and gives 30. From 30 one forward, 3 becomes 0 and gives 10.
  return ids[size_t((index % count + count) % count)];
}

void FurnitureToolUI::Step(int by) {
  // A failed save does not stop the step; the edits stay in memory and the next save tries again.
  if (!data_mgr_->SaveToTmpExcel()) ShowTip(Tr("FurnitureToolUI_Unwritable"));
  // The table's rows, not the ids up to its count: while sets are still drawn the ids have gaps.
  std::vector<int> ids;
  for (const BuildingSystemFurnitureRow row : BuildingSystemFurnitureReps()) {
    ids.push_back(row.Id());
  }
  // StepThroughIds uses a binary search, which needs ascending ids.
  std::ranges::sort(ids);
  if (!ids.empty()) BeginShowOneFurniture(StepThroughIds(ids, cur_furniture_id_, by));
}

void FurnitureToolUI::OnGotoButtonClick() {
  const std::optional<int> id = TryParseInt(input_furniture_id_->Content());
  input_furniture_id_->SetContent("");
  if (!id) {
    ShowTip(Tr("FurnitureToolUI_NoId"));
    return;
  }
  // Nothing is written here; edits to the furniture being left wait in memory for the next step or
  // the closing.
  BeginShowOneFurniture(*id);
}

void FurnitureToolUI::OnCheckTagButtonClick() {
  // Counted from the records in memory, so unsaved edits are included.
  FurnitureTagUseUI::Instance()->InitUI(data_mgr_->GetTagUseDetailInfo());
}

// Any way out keeps the work, not only the back key.
void FurnitureToolUI::OnCloseButtonClick() {
  // There is no data manager if the panel closes before InitUI has run.
  if (data_mgr_ && !data_mgr_->SaveToTmpExcel()) ShowTip(Tr("FurnitureToolUI_Unwritable"));
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

}  // namespace doorstep
