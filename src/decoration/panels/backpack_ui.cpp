/*
 * Fills and runs the backpack panel of a decoration scene, along with the cells in it. Init builds
 * a fixed pool of cells, lists the furniture and then restores the remembered tab and page.
 * RefreshBackpackItems filters the held pieces into items_, and RefreshPageInfo binds one page of
 * them to the visible cells and sets the pager and the empty tips, so a changed list needs the
 * first and a page turn just the second. Tab and page go back to BackPackManager through
 * RememberTabAndPage. The tool buttons hold their state in the icon colours and pass it on to
 * GridBuildingSystem when there is one.
 */
#include "decoration/panels/backpack_ui.h"

#include <map>

#include "core/language/lang_sensitive.h"
#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "decoration/backpack/back_pack_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/building_system_manager.h"
#include "decoration/editor/editor_shell.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/missions/mission_grid_building_system.h"
#include "decoration/panels/clear_all_furniture_comfirm.h"
#include "decoration/panels/furniture_description_backpack_ui.h"
#include "decoration/schemes/building_system_local_data.h"
#include "decoration/schemes/scheme_pictures.h"
#include "platform/animation/canvas_tweens.h"
#include "platform/base/format.h"
#include "platform/canvas/layout.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "platform/storage/saved.h"
#include "save/values/decoration.h"
#include "ui/base/tr.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {

REGISTER_COMPONENT(BackpackItem);
REGISTER_COMPONENT(BackpackUI);

namespace {

using enum EBackpackFurnitureType;

// The distance both bars travel when the panel folds, the lower one down and the tool bar up, and
// the seconds it takes.
constexpr float kFoldedY = 920, kFoldSeconds = 0.3f;
constexpr std::string_view ButtonSelect = "#d6872c", ButtonUnSelect = "#a5a797";
// Until another level is applied in the debug field the default of 99999 stands, so a piece that
// needs level 50 passes the check in Keeps.
constexpr SavedInt TestProsperityLevel{"TestProsperityLevel", 99999};

// The name serves twice: as the button's path under Tabs, and as the stem of its two pictures, so
// FurnitureBtn must hold FurnitureBtn_m for the selected look and FurnitureBtn_s for the other.
struct TabLook {
  BackpackUI::TabType tab;
  std::string_view name;
  void (BackpackUI::*click)();
};
constexpr TabLook kTabs[] = {
    {BackpackUI::TabType::Furniture, "FurnitureBtn", &BackpackUI::OnFurnitureTabClick},
    {BackpackUI::TabType::Base, "BaseBtn", &BackpackUI::OnBaseTabClick},
    {BackpackUI::TabType::Decorate, "DecorationBtn", &BackpackUI::OnDecorationTabClick},
    {BackpackUI::TabType::Friend, "FriendBtn", &BackpackUI::OnFriendTabClick},
    {BackpackUI::TabType::Scheme, "SchemeBtn", &BackpackUI::OnSchemeTabClick}};
// In the order of ToolImageType, since tool_icons_ is filled from this list and then indexed by
// the enum's value.
constexpr std::string_view kTools[] = {"DestroyHammer", "GridShow", "FurnitureShow"};

// The furniture tab takes a range of class types, so the enum's order matters: a value put between
// BedRoom and OutDoor lands in that tab. The friend tab asks LC_Helper instead of comparing class
// types, and the scheme tab turns no piece away.
bool BelongsTo(BackpackUI::TabType tab, const BuildingSystemFurnitureRow& row) {
  switch (tab) {
    case BackpackUI::TabType::Furniture:
      return row.ClassType() >= BedRoom && row.ClassType() <= OutDoor;
    case BackpackUI::TabType::Base:
      return row.ClassType() == Base;
    case BackpackUI::TabType::Decorate:
      return row.ClassType() == Decoration;
    case BackpackUI::TabType::Friend:
      return LC_Helper::CheckFurnitureIsFriendClassType(row);
    case BackpackUI::TabType::Scheme:
      return true;
  }
  return false;
}

// Rounds up, so a part-filled page counts: 8 pieces give 15 / 8 = 1 page, 9 give 16 / 8 = 2, and
// none give 0. A count of 0 pages goes with cur_page_ 0.
int PagesFor(size_t count) {
  return int((count + BackpackUI::_displayCountInPage - 1) / BackpackUI::_displayCountInPage);
}

void RememberTabAndPage() { BackPackManager::RecordBackPackTabAndPageInformation(); }

}  // namespace

// Lets the panel write straight into the manager's two fields through reference parameters. With
// no panel there is nothing to read, and the last remembered values stay.
void BackPackManager::RecordBackPackTabAndPageInformation() {
  if (BackpackUI::InstanceIsNull()) return;
  BackPackManager& remembered = Instance();
  BackpackUI::Instance()->GetSelectTabAndPage(remembered.backpack_tab_type,
                                              remembered.backpack_page);
}

// The cell

void BackpackItem::OnCreate() {
  GetObject().Get<Button>()->OnClick(this, &BackpackItem::OnItemClick);
}

// Binds the cell to another piece; cells are reused from page to page, so whatever one piece sets
// must be set again for the next. Dropping the press keeps a finger already down from dragging out
// the piece that has just replaced the one it touched.
void BackpackItem::InitBackpackItem(int item_id, int count) {
  item_id_ = item_id;
  count_ = count;
  pressed_ = false;
  const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(item_id);
  if (!row) return;
  furniture_icon_->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
  // The native size comes from the sprite, so it is set after the sprite, and the row's percentage
  // then scales it: 80 gives 0.8.
  furniture_icon_->SetNativeSize();
  furniture_icon_->GetObject().SetLocalScale(row.FurnitureIconScaler() * 0.01f);
  // A negative BuyCount marks a piece whose held number matters; for zero or more the cell shows
  // the endless sign and the count is not displayed.
  furniture_count_->SetContent(row.BuyCount() < 0 ? ToString(count) : "∞");
  // In developer mode a price out of line with the piece's size shows yellow.
  bool out_of_line = false;
  if (Vals::Instance().debug_mod) {
    const double area = double(row.Width()) * row.Height();
    // Without a theme, a 2 by 3 piece at 12 coins gives 6 / 12 = 0.5, under 0.6, and shows yellow;
    // the test for a zero price also keeps the division valid. With a theme, an area of 50 allows
    // 7 coins plus 15, so a price of 23 is out of line and 20 is not.
    out_of_line = row.ThemeType() <= 0
                      ? row.NeedDecorationCoins() != 0 && area / row.NeedDecorationCoins() < 0.6
                      : row.NeedDecorationCoins() - 0.14 * area > 15;
  }
  // Set in both cases, because a reused cell may still be yellow from its last piece.
  bg_->SetColor(out_of_line ? Color::Rgb(0xffff00) : kWhite);
}

void BackpackItem::OnPointerExit(const PointerEvent&) { pressed_ = false; }

void BackpackItem::OnDrag(const PointerEvent&) {
  // The press must have begun on this cell and not left it. While that holds, each drag event
  // passes the piece to the editor again.
  if (!pressed_) return;
  if (const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance()) {
    editor->HoldingOnUI(item_id_);
  }
}

void BackpackItem::OnItemClick() { FurnitureDescriptionBackpackUI::Instance()->OpenUI(item_id_); }

// The panel

void BackpackUI::OnCreate() {
  for (const TabLook& look : kTabs) {
    GetObject().Search(Concat("Tabs/", look.name))->Get<Button>()->OnClick(this, look.click);
  }
  // The icons are cached here because their colours are the record of which tools are on; Init and
  // the tool methods read and write them by index.
  for (size_t i = 0; i < tool_icons_.size(); ++i) {
    const Ref<Object> tool = GetObject().Search(Concat("ToolTopBg/", kTools[i]));
    tool_icons_[i] = tool->Search("ToolIconImage")->Get<Image>();
  }
  const auto on_tool = [this](std::string_view name, void (BackpackUI::*click)()) {
    GetObject().Search(Concat("ToolTopBg/", name))->Get<Button>()->OnClick(this, click);
  };
  on_tool(kTools[0], &BackpackUI::OnDestroyHammerButtonClick);
  on_tool(kTools[1], &BackpackUI::OnGridShowButtonClick);
  on_tool(kTools[2], &BackpackUI::OnFurnitureButtonClick);
  pre_page_btn_->OnClick(this, &BackpackUI::OnPrePageBtnClick);
  next_page_btn_->OnClick(this, &BackpackUI::OnNextPageBtnClick);
  GetObject()
      .Search("FurniturePart/ClearAll")
      ->Get<Button>()
      ->OnClick(this, &BackpackUI::OnClearAllFurnitureBtnClick);
  GetObject()
      .Search("TestForProsperityLevel/Apply")
      ->Get<Button>()
      ->OnClick(this, &BackpackUI::OnTestButtonClick);
  GetObject()
      .Search("SchemeChangeNameObj/Confirm")
      ->Get<Button>()
      ->OnClick(this, &BackpackUI::OnChangeSchemeNameClick);
  GetObject()
      .Search("SchemeChangeNameObj/Close")
      ->Get<Button>()
      ->OnClick(this, &BackpackUI::CloseChangeNameObj);
}

// Can run again on a living panel, so it rebuilds the cells and resets the tools. The steps depend
// on each other: the room id comes before the scheme cells, the tab before the list that is
// filtered by it, and the list before the remembered page is limited to its page count.
void BackpackUI::Init(bool need_scheme) {
  need_scheme_ = need_scheme;
  if (need_scheme) {
    const Ref<BuildingSystemManager> manager = BuildingSystemManager::Instance();
    // With no manager in the scene the panel falls back to the free room's schemes.
    landlord_id_ = manager ? manager->LandlordId() : BuildingSystemLocalData::kFreeRoomId;
  }
  const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance();
  if (editor && editor->CommonBuildingSystemUI()) {
    // Kept for UnFoldUI, which must bring the tool bar back to the edge of the safe area and not
    // to the screen's own edge. Without a HUD the last value stays, 0 at first.
    fold_offset_ = editor->CommonBuildingSystemUI()->GetSafeAreaOffiset(tool_top_bg_);
  }
  BackPackManager::Instance().CheckRecordInfo(need_scheme);

  // The clones of an earlier Init are destroyed before their references are dropped; clearing the
  // lists alone would leave the objects under the parent.
  for (const Ref<BackpackItem>& cell : cells_) {
    if (cell) cell->GetObject().Destroy();
  }
  for (const Ref<BackpackItem>& cell : ahead_) {
    if (cell) cell->GetObject().Destroy();
  }
  cells_.clear();
  ahead_.clear();
  backpack_item_prefab_->SetActive(false);
  // Eight cells shown; eight for each of the pages beside them and of the three other tabs' first.
  for (int i = 0; i < 6 * _displayCountInPage; ++i) {
    const Ref<BackpackItem> cell = Clone(backpack_item_prefab_, backpack_item_parent_);
    cell->GetObject().SetLocalPosition({0, 0});
    cell->GetObject().SetLocalScale(1);
    (i < _displayCountInPage ? cells_ : ahead_).push_back(cell);
  }

  // The list is filtered by cur_tab_, so the tab is set first. InitTabAndPageInfo may replace both
  // further down.
  RefreshTab(TabType::Furniture);
  RefreshBackpackItems(false);
  scheme_item_prefab_->SetActive(false);
  if (need_scheme) RefreshSchemeItems();
  RefreshUI();
  InitTabAndPageInfo();
  SoundManager::PlaySound("UI/UI_click_normal");

  // Both colours must be in place before the icons are painted, since on and off are told apart by
  // comparing with them. The results are dereferenced unchecked, so the two constants have to
  // remain readable colours.
  selected_color_ = *Color::Parse(ButtonSelect);
  unselected_color_ = *Color::Parse(ButtonUnSelect);
  for (const Ref<Image>& icon : tool_icons_) icon->SetColor(unselected_color_);
  // Each click method flips its tool, so from the unselected state just painted these two calls
  // turn the furniture and the grid on and tell the editor. Run without the repaint above, they
  // could turn them off.
  OnFurnitureButtonClick();
  OnGridShowButtonClick();

  const bool developer = Vals::Instance().ShowsDebugControls();
  test_for_prosperity_level_->SetActive(developer);
  if (developer) test_input_prosperity_level_->SetContent(ToString(TestProsperityLevel()));
  // The callback is taken off while the filter is reset, so the reset cannot rebuild the list
  // through it, and is put on again for the player's own changes.
  retrieval_module_->SetOnConditionChangeCallback({});
  retrieval_module_->RefreshModule(0, {});
  retrieval_module_->SetOnConditionChangeCallback([this] { RefreshFurnitureOnConditionChange(); });
}

// Tabs

void BackpackUI::RefreshTab(TabType tab) {
  cur_tab_ = tab;
  for (const TabLook& look : kTabs) {
    const Ref<Object> button = GetObject().Search(Concat("Tabs/", look.name));
    // The house's schemes are no business of a mission's map.
    const bool offered = look.tab != TabType::Scheme || need_scheme_;
    button->SetActive(offered);
    button->Search(Concat(look.name, "_m"))->SetActive(look.tab == tab);
    button->Search(Concat(look.name, "_s"))->SetActive(look.tab != tab);
  }
}

// The pieces with their filter and the scheme slots take turns in the same panel, chosen by
// cur_tab_, so this runs after RefreshTab.
void BackpackUI::RefreshUI() {
  furniture_part_->SetActive(cur_tab_ != TabType::Scheme);
  retrieval_module_->SetActive(cur_tab_ != TabType::Scheme);
  scheme_part_->SetActive(cur_tab_ == TabType::Scheme);
}

void BackpackUI::OnTabClick(TabType tab) {
  if (tab == TabType::Scheme) {
    // The layout in use stands in the room behind the panel: its slot shows it as it is now.
    SchemePictures::Take(landlord_id_, GameDataManager::GetUseSchemeIndex(landlord_id_));
    // Drawn again after the picture is taken, so that the slot can pick up the new one.
    if (cur_scheme_item_) cur_scheme_item_->RefreshSchemeItem(SchemeState::Use);
    RefreshTab(TabType::Scheme);
    RefreshUI();
    // The scheme tab opens at the page of the layout in use, whatever page was shown before.
    cur_page_ = SchemePageOf(GameDataManager::GetUseSchemeIndex(landlord_id_));
    RefreshPageInfo();
    RememberTabAndPage();
    SoundManager::PlaySound("UI/UI_click_normal");
    return;
  }
  RefreshTab(tab);
  // Passing true starts the new tab at its first page, or at 0 if it has no pieces.
  RefreshBackpackItems(true);
  RefreshUI();
  RefreshPageInfo();
  RememberTabAndPage();
  SoundManager::PlaySound("UI/UI_click_normal");
}

// The list

bool BackpackUI::Keeps(int furniture_id, TabType tab) const {
  // An id with no row in the table is dropped here, so the cells are not asked to draw it. The
  // piece must then suit the tab and pass the player's filter.
  const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(furniture_id);
  if (!row || !BelongsTo(tab, row) || !retrieval_module_->Passes(row)) return false;
  // The prosperity level limits the list in developer mode alone: with a test level of 10, a piece
  // that needs 12 is hidden and one that needs 10 stays.
  return !Vals::Instance().debug_mod || row.NeedProsperityLv() <= TestProsperityLevel();
}

// Rebuilds items_ for the current tab and other_tabs_ for the cells drawn ahead, then the page. It
// does nothing while SetIgnoreRefreshItems is on, which lets a caller change many pieces and
// refresh once at the end.
void BackpackUI::RefreshBackpackItems(bool is_init_tab) {
  if (ignore_refresh_items_) return;
  // On a mission's map the figures are the client's friends, lent for the map alone.
  const Ref<MissionGridBuildingSystem> mission = MissionGridBuildingSystem::Instance();
  items_.clear();
  other_tabs_.clear();
  std::map<TabType, int> others;
  // Each call takes one side of the split between figures and other pieces, so reading the same
  // backpack twice in the house lists no entry twice; figures come after the rest.
  const auto list = [&](const BackPackBase& source, bool figures) {
    for (const auto& [id, count] : source.AllBackpackFurniture()) {
      if (LC_Helper::CheckFurnitureIsFriendClassType(id) != figures) continue;
      if (Keeps(id, cur_tab_)) items_.push_back({id, count});
      for (const TabLook& look : kTabs) {
        if (look.tab == cur_tab_ || look.tab == TabType::Scheme) continue;
        // Eight pieces for each other tab are enough for its first page, and testing the number
        // first skips the filter once a tab is full.
        if (others[look.tab] < _displayCountInPage && Keeps(id, look.tab)) {
          ++others[look.tab];
          other_tabs_.push_back({id, count});
        }
      }
    }
  };
  const BackPackBase& own = GameDataManager::GetBackpackLoadData();
  list(own, false);
  list(mission ? static_cast<const BackPackBase&>(mission->MissionTempBackPack()) : own, true);
  // Otherwise the page is kept, so placing a piece does not throw the player back to the start. A
  // remembered page of 0 means there is none to keep.
  if (is_init_tab || BackPackManager::Instance().backpack_page == 0) {
    cur_page_ = items_.empty() ? 0 : 1;
  }
  page_count_ = PagesFor(items_.size());
  // The last page can vanish as pieces leave: 17 pieces on page 3 become 16, PagesFor gives 2, and
  // the panel steps back to page 2 and remembers it.
  if (page_count_ < cur_page_) {
    cur_page_ = page_count_;
    RememberTabAndPage();
  }
  RefreshPageInfo();
}

void BackpackUI::RefreshItemDisplay() {
  for (int i = 0; i < int(cells_.size()); ++i) {
    // Pages count from 1: on page 2 the cell at index 3 shows entry 11. On page 0 the subtraction
    // goes negative and wraps to a huge index, so the next line tests the page as well.
    const size_t entry = size_t((cur_page_ - 1) * _displayCountInPage + i);
    const bool shown = cur_page_ > 0 && entry < items_.size();
    cells_[i]->SetActive(shown);
    if (shown) cells_[i]->InitBackpackItem(items_[entry].id, items_[entry].count);
  }
  // The next page's pieces, the previous page's, and the first page of every other tab.
  std::vector<ItemData> ahead;
  // The loop's own condition drops page 0 and below, and entries past the end are skipped, so the
  // first and last pages simply queue fewer pieces.
  for (const int page : {cur_page_ + 1, cur_page_ - 1}) {
    for (int i = 0; i < _displayCountInPage && page > 0; ++i) {
      const size_t entry = size_t((page - 1) * _displayCountInPage + i);
      if (entry < items_.size()) ahead.push_back(items_[entry]);
    }
  }
  ahead.insert(ahead.end(), other_tabs_.begin(), other_tabs_.end());
  for (size_t i = 0; i < ahead_.size(); ++i) {
    // Kept off even when bound: these cells are there to get icons ready, not to be seen. Pieces
    // beyond the pool's size are left out.
    ahead_[i]->SetActive(false);
    if (i < ahead.size()) ahead_[i]->InitBackpackItem(ahead[i].id, ahead[i].count);
  }
}

// Shows cur_page_ as it stands, so callers set it first. For schemes it works out the page count
// again and slides the strip; for pieces it binds the cells again from items_, without filtering.
void BackpackUI::RefreshPageInfo() {
  if (cur_tab_ == TabType::Scheme) {
    page_count_ = SchemePageCount(GameDataManager::GetUnLockedSchemeCount(landlord_id_));
    const Ref<Layout> strip = scheme_content_rect_->GetObject().Get<Layout>();
    scheme_content_rect_->SetAnchoredX(SchemeStripX(cur_page_, strip ? strip->Spacing().x : 0));
  } else {
    RefreshItemDisplay();
  }
  pre_page_btn_->SetActive(cur_page_ > 1 && cur_page_ <= page_count_);
  next_page_btn_->SetActive(cur_page_ < page_count_);
  page_info_->SetContent(Concat(cur_page_, "/", page_count_));
  bool any_shown = false;
  // Reads the cells that RefreshItemDisplay has just switched, so it must come after it. On the
  // scheme tab they keep an older state, which is why the tip also tests the tab.
  for (const Ref<BackpackItem>& cell : cells_) any_shown |= cell->GetObject().ActiveSelf();
  const bool tip = cur_tab_ != TabType::Scheme && !any_shown;
  const bool filtering = retrieval_module_->HasCondition();
  // An empty list gets one tip or the other: this one when nothing is filtered, the next when the
  // player's filter may be the cause.
  empty_tip_->SetActive(tip && !filtering);
  retrieval_empty_tip_->SetActive(tip && filtering);
}

// Runs last among the list steps of Init and puts the remembered tab and page over the furniture
// tab listed there. With no page remembered, that first listing stands.
void BackpackUI::InitTabAndPageInfo() {
  const BackPackManager& remembered = BackPackManager::Instance();
  const int tab = remembered.backpack_tab_type;
  int page = remembered.backpack_page;
  if (page <= 0 || tab < 0) return RefreshPageInfo();
  // Compares by the enum's order, Base to Friend. Furniture is left out because Init has already
  // listed it.
  if (tab >= int(TabType::Base) && tab <= int(TabType::Friend)) {
    RefreshTab(TabType(tab));
    RefreshBackpackItems(true);
    RefreshUI();
    RefreshPageInfo();
  }
  // The remembered scheme page is replaced by the page of the layout in use, since that layout may
  // have changed meanwhile.
  if (tab == int(TabType::Scheme) && need_scheme_) {
    RefreshTab(TabType::Scheme);
    RefreshUI();
    RefreshPageInfo();
    page = SchemePageOf(GameDataManager::GetUseSchemeIndex(landlord_id_));
    page_count_ = SchemePageCount(GameDataManager::GetUnLockedSchemeCount(landlord_id_));
  }
  // The list may have shrunk since: a remembered page 5 with 3 pages left opens page 3, and an
  // empty list gives 0. It is set after the tab's refresh, which puts the page back to 1.
  cur_page_ = std::min(page, page_count_);
  RefreshPageInfo();
}

void BackpackUI::GetSelectTabAndPage(int& select_tab, int& select_page) const {
  select_tab = int(cur_tab_);
  select_page = cur_page_;
}

// Turning a page binds the cells again but leaves items_ alone; the new page is remembered each
// time, so the panel can reopen there.
void BackpackUI::OnPrePageBtnClick() {
  if (cur_page_ <= 1) return;
  cur_page_ = std::max(cur_page_ - 1, 1);
  RefreshPageInfo();
  RememberTabAndPage();
  SoundManager::PlaySound("UI/UI_click_normal");
}

void BackpackUI::OnNextPageBtnClick() {
  if (cur_page_ >= page_count_) return;
  cur_page_ = std::min(cur_page_ + 1, page_count_);
  RefreshPageInfo();
  RememberTabAndPage();
  SoundManager::PlaySound("UI/UI_click_normal");
}

// Schemes

void BackpackUI::RefreshSchemeItems() {
  const int unlocked = GameDataManager::GetUnLockedSchemeCount(landlord_id_);
  const int in_use = GameDataManager::GetUseSchemeIndex(landlord_id_);
  // Starts after the cells already made, so a cell's place in scheme_cells_ is its scheme index
  // and a second call adds just the newly needed ones. Existing cells are not initialised again.
  for (int index = int(scheme_cells_.size()); index < SchemeCellCount(unlocked); ++index) {
    const Ref<SchemeItemUI> cell =
        Clone(scheme_item_prefab_, Ref<Object>(&scheme_content_rect_->GetObject()));
    cell->GetObject().SetLocalPosition({0, 0});
    cell->GetObject().SetLocalScale(1);
    cell->SetActive(true);
    cell->InitSchemeItem(SchemeStateOf(index, unlocked, in_use), index, landlord_id_, this);
    scheme_cells_.push_back(cell);
    if (index == in_use) cur_scheme_item_ = cell;
  }
}

// The old slot is released before the new one is marked, so passing the slot already in use still
// leaves it marked. A null item leaves none in use.
void BackpackUI::RefreshCurSchemeItem(Ref<SchemeItemUI> item) {
  if (cur_scheme_item_) cur_scheme_item_->RefreshSchemeItem(SchemeState::Unuse);
  cur_scheme_item_ = std::move(item);
  if (cur_scheme_item_) cur_scheme_item_->RefreshSchemeItem(SchemeState::Use);
}

void BackpackUI::ChangeSchemeName(Ref<SchemeItemUI> scheme_item) {
  // Remembered until another slot asks to be renamed; OnChangeSchemeNameClick applies the typed
  // name to it.
  renaming_item_ = std::move(scheme_item);
  scheme_name_field_->SetContent("");
  scheme_change_name_obj_->SetActive(true);
  SoundManager::PlaySound("UI/UI_click_normal");
}

void BackpackUI::OnChangeSchemeNameClick() {
  const std::string name(scheme_name_field_->Content());
  // A refused name leaves the rename view open with its text, so the player can alter it and
  // confirm again.
  if (Lang_Sensitive::HasSensitiveContent(name)) {
    CommonTipsUIPool::Instance()->ShowAtPos({0, 650}, Tr("BackPackUI_ChangeNameTip3"));
    return;
  }
  if (!renaming_item_) return;
  renaming_item_->RefreshSchemeItemName(name, true);
  CloseChangeNameObj();
  CommonTipsUIPool::Instance()->ShowAtPos({0, 650}, Tr("Building_RenameSuccess"));
}

void BackpackUI::CloseChangeNameObj() { scheme_change_name_obj_->SetActive(false); }

// Tools: a tool is on when its icon wears the selected colour.

bool BackpackUI::IsToolButtonSelect(ToolImageType tool) const {
  // An exact comparison works because the icons are painted from these same two members; painting
  // a tool icon any other colour would make it read as off.
  return tool_icons_[size_t(tool)]->GetColor() == selected_color_;
}

// Flips the given tool. With is_repeat the others keep their state, so several tools can be on at
// once, and that is what the callers here pass; false would switch the others off.
void BackpackUI::ChangeButtonImage(ToolImageType tool, bool is_repeat) {
  for (size_t i = 0; i < tool_icons_.size(); ++i) {
    if (i == size_t(tool)) {
      const bool was_on = tool_icons_[i]->GetColor() == selected_color_;
      tool_icons_[i]->SetColor(was_on ? unselected_color_ : selected_color_);
    } else if (!is_repeat) {
      tool_icons_[i]->SetColor(unselected_color_);
    }
  }
}

// The icon flips first and the editor is then told the new state, so the two agree; the grid's
// button works the same way.
void BackpackUI::OnFurnitureButtonClick() {
  ChangeButtonImage(ToolImageType::FurnitureShow, true);
  if (const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance()) {
    editor->ShowOrHideAllPlaceObject(IsToolButtonSelect(ToolImageType::FurnitureShow));
  }
}

void BackpackUI::OnGridShowButtonClick() {
  ChangeButtonImage(ToolImageType::GridShow, true);
  if (const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance()) {
    editor->ShowOrHideSceneGrid(IsToolButtonSelect(ToolImageType::GridShow));
  }
}

void BackpackUI::OnDestroyHammerButtonClick() {
  ChangeButtonImage(ToolImageType::DestroyHammer, true);
  // Taken from the icon after the flip. OnEditorUpdate tests this flag each frame instead of
  // comparing colours.
  destroy_mode_ = IsToolButtonSelect(ToolImageType::DestroyHammer);
}

void BackpackUI::OnEditorUpdate() {
  if (!destroy_mode_ || !Input::PointerUp()) return;
  if (const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance()) {
    editor->DeletePlacedObject();
  }
}

void BackpackUI::ExitEditorMode() {
  TurnOffDestroyMode();
  SyncGridShowMode();
}

void BackpackUI::TurnOffDestroyMode() {
  // ChangeButtonImage toggles, so without this test a hammer that is already off would be switched
  // on.
  if (!destroy_mode_) return;
  ChangeButtonImage(ToolImageType::DestroyHammer, true);
  destroy_mode_ = IsToolButtonSelect(ToolImageType::DestroyHammer);
}

void BackpackUI::SyncGridShowMode() {
  const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance();
  // The editor's grid is the truth here: only the icon flips to match it, and the editor is not
  // called back.
  if (editor && IsToolButtonSelect(ToolImageType::GridShow) != editor->SceneGridShown()) {
    ChangeButtonImage(ToolImageType::GridShow, true);
  }
}

void BackpackUI::OnClearAllFurnitureBtnClick() { ClearAllFurnitureComfirm::Instance()->InitUI(); }

void BackpackUI::OnTestButtonClick() {
  const std::optional<int> level = TryParseInt(test_input_prosperity_level_->Content());
  if (!level) return;  // not a number: the level stays
  TestProsperityLevel.Set(*level);
  // Passing false keeps the player's page as long as the new level leaves enough pieces for it.
  RefreshBackpackItems(false);
}

// Folding and closing

void BackpackUI::FoldUI() {
  Tweens::AnchoredMoveY(root_bg_, -kFoldedY, kFoldSeconds);
  Tweens::AnchoredMoveY(tool_top_bg_, kFoldedY, kFoldSeconds);
}

void BackpackUI::UnFoldUI() {
  Tweens::AnchoredMoveY(root_bg_, 0, kFoldSeconds);
  // Returns below the safe area's offset taken in Init, not to 0 as the lower panel does.
  Tweens::AnchoredMoveY(tool_top_bg_, -fold_offset_, kFoldSeconds);
}

void BackpackUI::OnCloseButtonClick() {
  if (const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance()) {
    if (ICommonBuildingSystemUI* hud = editor->CommonBuildingSystemUI()) {
      // Gives the scene back as it is without the panel: the HUD's menus on, the grid hidden and
      // the furniture visible, whatever the tools were set to.
      hud->ShowOrHideTopMenuGo(true);
      hud->ShowOrHideLeftMenuGo(true);
    }
    editor->ShowOrHideSceneGrid(false);
    editor->ShowOrHideAllPlaceObject(true);
  }
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

// The back key peels one layer at a time: an open guide swallows it, an open rename view closes
// alone, and otherwise the panel closes.
void BackpackUI::OnPhysicsExitClick() {
  if (EditorShell::Get().GuideOpen()) return;
  if (scheme_change_name_obj_->ActiveSelf()) return CloseChangeNameObj();
  OnCloseButtonClick();
}

}  // namespace doorstep
