/*
 * Filters furniture lists by one type and a few tags. The bar holds the filter in force and shows
 * it as chips; the dialog edits its own copy, and its chips report each toggle back to it.
 * Confirming passes the copy to the bar's RefreshModule, which redraws the chips and then calls
 * the list's callback. The same chip class serves the dialog, the bar and plain descriptions, and
 * the Init method used decides which of its buttons work.
 */
#include "decoration/panels/furniture_retrieval.h"

#include <algorithm>

#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "decoration/editor/editor_shell.h"
#include "platform/scene/template.h"
#include "tables/building_system_furniture_tag.h"
#include "tables/building_system_furniture_type.h"
#include "ui/base/tr.h"
#include "ui/dialogs/normal_notice_ui.h"

namespace doorstep {

REGISTER_COMPONENT(TagTypeItem);
REGISTER_COMPONENT(FurnitureRetrievalModule);
REGISTER_COMPONENT(FurnitureRetrievalUI);

// A missing row never passes. Type 0 skips the type test and an empty tag list skips the tag test,
// so type 0 with no tags lets every existing row through.
bool PassesRetrieval(int furniture_type, std::span<const int> tags,
                     const BuildingSystemFurnitureRow& furniture) {
  if (!furniture) return false;
  if (furniture_type != 0 && furniture.FurnitureType() != furniture_type) return false;
  return tags.empty() || LC_Helper::HasMatchRetrievalTag(tags, furniture);
}

namespace {

// Types and tags live in separate tables, so the same id can name one of each and the flag picks
// the table. An id without a row gives empty text, which also covers type 0 when the bar fills its
// hidden type chip.
std::string ChipText(bool is_type, int id) {
  if (is_type) {
    const BuildingSystemFurnitureTypeRow row = BuildingSystemFurnitureTypeReps().GetByPK(id);
    return row ? Tr(row.Language()) : std::string();
  }
  const BuildingSystemFurnitureTagRow row = BuildingSystemFurnitureTagReps().GetByPK(id);
  return row ? Tr(row.Language()) : std::string();
}

bool Holds(const std::vector<int>& tags, int tag) {
  return std::ranges::find(tags, tag) != tags.end();
}

}  // namespace

// The chip

void TagTypeItem::OnCreate() {
  GetObject()
      .Search("TagTypeToggle/ClearBtn")
      ->Get<Button>()
      ->OnClick(this, &TagTypeItem::OnClearButtonClick);
}

void TagTypeItem::Fill(bool is_type, int id) {
  b_type_ = is_type;
  item_id_ = id;
  type_bg_->SetActive(is_type);
  name_text_->SetContent(ChipText(is_type, id));
}

void TagTypeItem::ShowTick(bool shown) { select_gou_->SetActive(shown); }

// Read-only form: the toggle is switched off quietly, so no click handler runs, and then locked.
// The tick's parent is hidden too, so the whole tick box goes and not just the mark.
void TagTypeItem::InitShowItem(bool is_type, int id) {
  Fill(is_type, id);
  tag_type_toggle_->SetOnQuietly(false);
  tag_type_toggle_->SetInteractable(false);
  select_gou_->Parent()->SetActive(false);
  clear_btn_->SetActive(false);
  name_text_->SetColor(is_type ? kWhite : name_color_);
  clear_btn_->SetColor(is_type ? kWhite : clear_btn_color_);
}

void TagTypeItem::InitModuleItem(bool is_type, int id,
                                 Ref<FurnitureRetrievalModule> retrieval_module) {
  retrieval_module_ = std::move(retrieval_module);
  InitShowItem(is_type, id);
  // Must come after InitShowItem, which hides this button; the clear button is the one thing that
  // sets a bar chip apart from a read-only one.
  clear_btn_->SetActive(true);
}

// Sets up a chip for the dialog, which must already hold its selection, as the chip reads it to
// decide whether to start ticked. The b_init_ flag is up for the whole setup, so that the toggle
// handler can tell restoring a choice from a player's tap.
void TagTypeItem::InitChooseItem(Ref<FurnitureRetrievalUI> retrieval_ui, bool is_type, int id) {
  b_init_ = true;
  retrieval_ui_ = std::move(retrieval_ui);
  clear_btn_->SetActive(false);
  Fill(is_type, id);
  name_text_->SetColor(is_type ? kWhite : name_color_);
  // Attached before SetOn below, so that a chip restored as chosen also runs the handler and
  // registers itself with the dialog for a later reset.
  tag_type_toggle_->OnChange(this, &TagTypeItem::OnToggleButtonClick);
  const bool chosen = is_type ? retrieval_ui_->SelectFurnitureType() == id
                              : Holds(retrieval_ui_->SelectfurnitureTagList(), id);
  ShowTick(chosen);
  if (chosen) tag_type_toggle_->SetOn(true);
  b_init_ = false;
}

void TagTypeItem::OnToggleButtonClick(bool is_on) {
  SoundManager::PlaySound("UI/UI_home_tag_click");
  if (!retrieval_ui_) return;
  FurnitureRetrievalUI& dialog = *retrieval_ui_;
  // At most one type is held, so the id simply replaces the last one, and switching off writes 0,
  // meaning any type. The chip is remembered so that reset can switch it off.
  if (b_type_) {
    ShowTick(is_on);
    dialog.SetSelectFurnitureType(is_on ? item_id_ : 0);
    dialog.SetItemToTypeItem(this);
    return;
  }
  // While restoring, the tag is already in the dialog's list. Without this branch, a bar that held
  // two tags would meet the limit below, and its own chips would be refused with a notice.
  if (b_init_) {
    ShowTick(is_on);
    name_text_->SetColor(is_on ? kWhite : name_color_);
    if (is_on) dialog.AddItemToTagItemList(this);
    dialog.RefreshResetBtnState();
    return;
  }
  // The list does not yet hold this tag, so with two chosen the third is refused.
  if (is_on && dialog.SelectfurnitureTagList().size() >= FurnitureRetrievalUI::kMaxTags) {
    NormalNoticeUI::Instance()->InitUI(Tr("Login_Title"), Tr("FurnitureRetrievalUI_Choose2"));
    // Switching back off runs this handler again with is_on false. That pass clears the tick and
    // removes a tag that was never added, which changes nothing in the lists.
    tag_type_toggle_->SetOn(false);
    return;
  }
  ShowTick(is_on);
  name_text_->SetColor(is_on ? kWhite : name_color_);
  if (is_on) {
    dialog.AddSelectFurnitureTagList(item_id_);
    dialog.AddItemToTagItemList(this);
  } else {
    dialog.RemoveSelectFurnitureTagList(item_id_);
    dialog.RemoveItemFromTagItemList(this);
  }
}

// Works only for a chip in the bar, as other chips have no module. It edits the bar's filter first
// and then refreshes, because the refresh reassigns the chips: with tags 4 and 9, clearing 4 makes
// the first tag chip show 9 and hides the second.
void TagTypeItem::OnClearButtonClick() {
  if (!retrieval_module_) return;
  FurnitureRetrievalModule& bar = *retrieval_module_;
  if (b_type_) {
    bar.SetSelectFurnitureType(0);
  } else {
    bar.RemoveSelectFurnitureTagList(item_id_);
  }
  // RefreshModule takes its list by value, so passing the bar its own list hands over a copy and
  // the assignment inside is sound.
  bar.RefreshModule(bar.SelectFurnitureType(), bar.SelectfurnitureTagList());
  SoundManager::PlaySound("UI/UI_home_tag_close");
}

// The bar

void FurnitureRetrievalModule::OnCreate() {
  start_retrieval_->OnClick(this, &FurnitureRetrievalModule::OnOpenRetrievalUI);
  clear_all_->OnClick(this, &FurnitureRetrievalModule::OnClearAllButtonClick);
  // Chip0 is for the type, Chip1 and Chip2 for the tags, in line with the dialog's limit of two.
  // Raising that limit needs more chips here as well.
  for (size_t i = 0; i < tag_type_item_array_.size(); ++i) {
    tag_type_item_array_[i] =
        retrieval_layout_parent_->Search(Concat("Chip", i))->Get<TagTypeItem>();
  }
}

// The one place where a new filter takes effect; the setters alone neither redraw the bar nor tell
// the list.
void FurnitureRetrievalModule::RefreshModule(int furniture_type,
                                             std::vector<int> furniture_tag_list) {
  select_furniture_type_ = furniture_type;
  select_furniture_tag_list_ = std::move(furniture_tag_list);
  tag_type_item_array_[0]->SetActive(furniture_type > 0);
  tag_type_item_array_[0]->InitModuleItem(true, furniture_type, this);
  for (size_t k = 1; k < tag_type_item_array_.size(); ++k) {
    // Chip k shows tag k - 1, so one chosen tag shows chip 1 and hides chip 2.
    const bool shown = select_furniture_tag_list_.size() >= k;
    tag_type_item_array_[k]->SetActive(shown);
    if (shown)
      tag_type_item_array_[k]->InitModuleItem(false, select_furniture_tag_list_[k - 1], this);
  }
  const bool any = HasCondition();
  start_retrieval_->SetActive(!any);
  retrieval_layout_parent_->SetActive(any);
  clear_all_->SetActive(any);
  // Called last, so that a list filtering itself from here already reads the new type and tags.
  if (on_condition_change_callback_) on_condition_change_callback_();
}

void FurnitureRetrievalModule::AddSelectFurnitureTagList(int tag) {
  if (!Holds(select_furniture_tag_list_, tag)) select_furniture_tag_list_.push_back(tag);
}

void FurnitureRetrievalModule::RemoveSelectFurnitureTagList(int tag) {
  std::erase(select_furniture_tag_list_, tag);
}

void FurnitureRetrievalModule::OnOpenRetrievalUI() {
  FurnitureRetrievalUI::Instance()->InitUI(select_furniture_type_, select_furniture_tag_list_,
                                           this);
}

void FurnitureRetrievalModule::OnClearAllButtonClick() {
  RefreshModule(0, {});
  SoundManager::PlaySound("UI/UI_home_tag_close");
}

// The dialog

void FurnitureRetrievalUI::OnCreate() {
  reset_btn_->OnClick(this, &FurnitureRetrievalUI::OnResetButtonClick);
  GetObject().Search("Confirm")->Get<Button>()->OnClick(
      this, &FurnitureRetrievalUI::OnConfirmButtonClick);
  // The template stays hidden; each clone is switched on as it is made.
  tag_type_item_prefab_->SetActive(false);
}

void FurnitureRetrievalUI::InitUI(int furniture_type, const std::vector<int>& furniture_tag_list,
                                  Ref<FurnitureRetrievalModule> module) {
  reset_btn_->SetInteractable(false);
  // The dialog edits a copy of the bar's tags: every way out hands the bar its list again, and a
  // bar that goes first leaves the dialog nothing to write into.
  select_furniture_type_ = furniture_type;
  // The selection must be in place before any chip is made, since InitChooseItem reads it.
  select_furniture_tag_list_ = furniture_tag_list;
  module_ = std::move(module);
  const auto add_chip = [this](Ref<Object> parent, bool is_type, int id) {
    const Ref<TagTypeItem> chip = Clone(tag_type_item_prefab_, parent);
    chip->SetActive(true);
    chip->GetObject().SetLocalPosition({0, 0});
    chip->GetObject().SetLocalScale(1);
    chip->InitChooseItem(this, is_type, id);
    return chip;
  };
  for (const BuildingSystemFurnitureTypeRow type : BuildingSystemFurnitureTypeReps()) {
    // The shared group keeps the types exclusive. Tag chips get no group, so several can be on and
    // the limit is checked in their toggle handler.
    add_chip(type_parent_, true, type.Id())->SetToggleGroup(type_group_);
  }
  for (const BuildingSystemFurnitureTagRow tag : BuildingSystemFurnitureTagReps()) {
    add_chip(tag_parent_, false, tag.Id());
  }
  RefreshResetBtnState();
  SoundManager::PlaySound("UI/UI_click_normal");
}

void FurnitureRetrievalUI::SetSelectFurnitureType(int type) {
  select_furniture_type_ = type;
  RefreshResetBtnState();
}

void FurnitureRetrievalUI::AddSelectFurnitureTagList(int tag) {
  if (!Holds(select_furniture_tag_list_, tag)) select_furniture_tag_list_.push_back(tag);
  RefreshResetBtnState();
}

void FurnitureRetrievalUI::RemoveSelectFurnitureTagList(int tag) {
  std::erase(select_furniture_tag_list_, tag);
  RefreshResetBtnState();
}

// Keeps the chips that are switched on, beside the list of their ids, so that reset can reach
// them. A chip already listed is not added twice.
void FurnitureRetrievalUI::AddItemToTagItemList(Ref<TagTypeItem> item) {
  if (std::ranges::find(tag_item_list_, item) == tag_item_list_.end())
    tag_item_list_.push_back(std::move(item));
}

void FurnitureRetrievalUI::RemoveItemFromTagItemList(Ref<TagTypeItem> item) {
  std::erase(tag_item_list_, item);
}

void FurnitureRetrievalUI::RefreshResetBtnState() {
  reset_btn_->SetInteractable(select_furniture_type_ > 0 || !select_furniture_tag_list_.empty());
}

// Clears the data first and then switches the chips off. Their handlers run as for a tap, and
// removing ids that are already gone does no harm.
void FurnitureRetrievalUI::OnResetButtonClick() {
  select_furniture_type_ = 0;
  select_furniture_tag_list_.clear();
  if (type_item_) type_item_->SetOn(false);
  // Turning a chip off takes it off the list, so walk a copy.
  for (const Ref<TagTypeItem>& chip : std::vector(tag_item_list_)) {
    if (chip) chip->SetOn(false);
  }
  RefreshResetBtnState();
  SoundManager::PlaySound("UI/UI_click_normal");
}

void FurnitureRetrievalUI::OnConfirmButtonClick() {
  if (module_) module_->RefreshModule(select_furniture_type_, select_furniture_tag_list_);
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

// Closing is not a cancel: the bar is refreshed with an empty filter, even if it had one when the
// dialog opened.
void FurnitureRetrievalUI::OnCloseButtonClick() {
  select_furniture_type_ = 0;
  select_furniture_tag_list_.clear();
  if (module_) module_->RefreshModule(0, {});
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

// While a guide is open, a tap outside does nothing, so the dialog stays up and the bar's filter
// is kept.
void FurnitureRetrievalUI::OnPhysicsExitClick() {
  if (EditorShell::Get().GuideOpen()) return;
  OnCloseButtonClick();
}

}  // namespace doorstep
