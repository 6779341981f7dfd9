/*
 * Drives the furniture shop panel: it wires the controls once, then fills the everyday and figure
 * lists, the scheme page and the currency figures, and switches between pages. OnCreate must run
 * before InitUI, which sets the house-or-mission flag and then fills the pages. A class toggle or
 * a filter change leads to FillList, which picks rows from the furniture table by class,
 * prosperity level and filter and draws them into reusable cells. The current page, the last class
 * chosen on each list and the cell pools are the state these paths share. Wallet changes arrive by
 * subscription and redraw the balances.
 */
#include "decoration/shop/furniture_shop_ui.h"

#include <algorithm>
#include <limits>

#include "city/prosperity/prosperity_level_manager.h"
#include "config/guide_moments.h"
#include "config/po_repository_manager.h"
#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/editor_shell.h"
#include "decoration/schemes/building_system_local_data.h"
#include "economy/bank/open_bank.h"
#include "economy/currency_reasons.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"
#include "save/values/decoration.h"
#include "save/values/economy_events.h"
#include "save/values/tutorial.h"
#include "tables/building_system_furniture.h"
#include "tables/building_system_scheme.h"
#include "ui/base/tr.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {

REGISTER_COMPONENT(FurnitureShopUI);

namespace {

using enum EBackpackFurnitureType;

// Ties a page to the names of its tab button and its root object in the prefab. The loops that
// wire, show and highlight pages run over this table, so a new page needs a row here to be
// reachable.
struct PageLook {
  FurnitureShopUI::Page page;
  std::string_view tab, root;
};
constexpr PageLook kPages[] = {{FurnitureShopUI::Page::Normal, "NormalTabBtn", "NormalFurnitureUI"},
                               {FurnitureShopUI::Page::Theme, "ThemeTabBtn", "ThemeFurnitureUI"},
                               {FurnitureShopUI::Page::Friend, "FriendTabBtn", "FriendFurnitureUI"},
                               {FurnitureShopUI::Page::Scheme, "SchemeTabBtn", "SchemeUI"}};

// A mission's map sells neither figures nor the house's schemes.
bool Offered(FurnitureShopUI::Page page, bool in_house) {
  using enum FurnitureShopUI::Page;
  return page == Normal || page == Theme || in_house;
}

// Without a manager the level counts as 0, so the level checks below hide whatever needs level 1
// or more instead of failing.
int CurProsperityLevel() {
  const Ref<ProsperityLevelManager> manager = ProsperityLevelManager::Instance();
  return manager ? manager->CurProsperityLevel() : 0;
}

}  // namespace

void FurnitureShopUI::OnCreate() {
  // The toggle's index is also the furniture class: Class0 to Class8 in the prefab must follow the
  // order of EBackpackFurnitureType, or a toggle would list another class.
  for (int k = 0; k < int(class_toggles_.size()); ++k) {
    class_toggles_[size_t(k)] = GetObject().Search(Concat("Class", k))->Get<Toggle>();
    class_toggles_[size_t(k)]->OnChange(this, [this, k](bool on) {
      // Choosing one toggle may also report another going off; only the one going on fills a list.
      if (!on) return;
      const auto kind = EBackpackFurnitureType(k);
      // Classes up to Decoration belong to the everyday page and the later ones to the figures, so
      // the enum's order decides which list a toggle fills.
      if (k <= int(Decoration)) {
        RefreshNormalFurnitureShopUI(kind);
      } else {
        RefreshFriendFurnitureShopUI(kind);
      }
    });
  }
  for (const PageLook& look : kPages) {
    GetObject().Search(look.tab)->Get<Button>()->OnClick(
        this, [this, page = look.page] { OnPageClick(page); });
  }
  buy_num_->OnChange(this, &FurnitureShopUI::OnBuyNumChange);
  add_button_->OnClick(this, &FurnitureShopUI::OnAddBuyCount);
  reduce_button_->OnClick(this, &FurnitureShopUI::OnReduceBuyCount);
  buy_button_->OnClick(this, &FurnitureShopUI::OnBuyButtonClick);
  GetObject().Search("BuyUI/Close")->Get<Button>()->OnClick(this, &FurnitureShopUI::OnCloseBuyUI);
  GetObject()
      .Search("BuySuccessUI/Close")
      ->Get<Button>()
      ->OnClick(this, &FurnitureShopUI::OnBuySuccessCloseBtnClick);
  GetObject()
      .Search("AddDecorationCoin")
      ->Get<Button>()
      ->OnClick(this, &FurnitureShopUI::OnAddDecorationCoinBtnClick);
  refresh_theme_furniture_btn_->OnClick(this, &FurnitureShopUI::OnRefreshImmediatelyClick);
  lock_slot_btn_->OnClick(this, &FurnitureShopUI::OnlcokBtnClick);
  GetObject()
      .Search("lockSlotUI/Close")
      ->Get<Button>()
      ->OnClick(this, &FurnitureShopUI::OnCloselockSlotUI);
  GetObject()
      .Search("ThemeCheckUI/Close")
      ->Get<Button>()
      ->OnClick(this, &FurnitureShopUI::OnCheckUICloseBtnClick);
  GetObject().Search("TestBtn")->Get<Button>()->OnClick(this, &FurnitureShopUI::OnTestBtnClick);
  GetObject().Search("TestBtn")->SetActive(Vals::Instance().ShowsDebugControls());
  // The count and the text in the input field are two copies of one value and have to start out
  // equal.
  buy_count_ = 1;
  buy_num_->SetContentQuietly("1");
  furniture_shop_item_prefab_->SetActive(false);

  // The subscription below reports only later changes, so the balances are drawn once by hand
  // here.
  RefreshDecorationNumAndDaimondNum();
  RefreshShowUI(cur_page_);
  Wallet::Instance().changed.Add(this, &FurnitureShopUI::RefreshDecorationNumAndDaimondNum);
}

void FurnitureShopUI::InitUI(bool need_scheme) {
  // Set before RefreshTab, which reads it to decide whether the figure and scheme tabs are shown.
  need_scheme_ = need_scheme;
  // The filter bar is made with the panel but set up after it.
  retrieval_module_->RefreshModule(0, {});
  retrieval_module_->SetOnConditionChangeCallback([this] { RefreshFurnitureOnConditionChange(); });
  RefreshShowUI(cur_page_);
  RefreshTab(cur_page_);
  // The quiet setter only lights the toggles; the two calls below fill the matching lists and
  // record the chosen classes, so toggle, list and remembered class agree from the start.
  class_toggles_[size_t(BedRoom)]->SetOnQuietly(true);
  class_toggles_[size_t(Renter)]->SetOnQuietly(true);
  RefreshNormalFurnitureShopUI(BedRoom);
  RefreshFriendFurnitureShopUI(Renter);
  // The offer is brought up to date before the theme slots are drawn from it.
  GameDataManager::GetBackpackLoadData().RefreshThemeFurniture();
  RefreshThemeFurnitureShopUI();
  InitThemeList();
  // The scheme page shows either its tabs and cards or a notice. Tabs and cards are both given
  // kAllRooms, so the highlighted tab matches the cards listed.
  const bool any = CheckHaveValidScheme();
  if (any) {
    InitSchemeToggle(TabBuildingRoomScheme::kAllRooms);
    RefreshSchemeItem(TabBuildingRoomScheme::kAllRooms);
  } else {
    no_scheme_text_->SetContent(Tr("Common_Prosperity_Lock", 16));
  }
  no_scheme_go_->SetActive(!any);
  have_scheme_go_->SetActive(any);
}

// The scheme page

bool FurnitureShopUI::CheckHaveValidScheme(int room_id) {
  // Ownership comes first: a room that is not bought offers nothing, whatever its schemes need.
  if (!GameDataManager::GetBuildingLocalData(room_id).HasBuy()) return false;
  const auto& by_room = PoRepositoryManager::Instance().AllBuildingSchemeDic();
  const auto schemes = by_room.find(room_id);
  if (schemes == by_room.end()) return false;
  const int level = CurProsperityLevel();
  // One open scheme is enough and the bound is inclusive: with schemes needing levels 3 and 5, a
  // player at level 3 already gets the room, while at level 2 the answer is false.
  return std::ranges::any_of(schemes->second, [level](int id) {
    return BuildingSystemSchemeReps().GetByPK(id).NeedProsperityLv() <= level;
  });
}

bool FurnitureShopUI::CheckHaveValidScheme() {
  return std::ranges::any_of(PoRepositoryManager::Instance().AllBuildingSchemeDic(),
                             [](const auto& room) { return CheckHaveValidScheme(room.first); });
}

void FurnitureShopUI::InitSchemeToggle(int choose_room_id) {
  std::vector<int> rooms;
  for (const auto& [room, ids] : PoRepositoryManager::Instance().AllBuildingSchemeDic()) {
    if (CheckHaveValidScheme(room)) rooms.push_back(room);
  }
  // The tab for every room goes in front, and only when some room qualifies. With rooms 2 and 5
  // open the tabs are -1, 2, 5; with none the list stays empty and no tab is made.
  if (!rooms.empty()) rooms.insert(rooms.begin(), TabBuildingRoomScheme::kAllRooms);
  // The prototype is itself a child of this panel, so it is switched off and only its clones are
  // switched on.
  tab_scheme_prefab_->SetActive(false);
  for (const int room : rooms) {
    const Ref<TabBuildingRoomScheme> tab = Clone(tab_scheme_prefab_, tab_scheme_trans_);
    tab->GetObject().SetLocalPosition({0, 0});
    tab->GetObject().SetLocalScale(1);
    tab->SetActive(true);
    tab->Init(room, room == choose_room_id);
  }
}

// Collects the schemes open at the present level, for one room or for all of them, and lays them
// over the card pool. Ownership is not tested here, so with kAllRooms the kept ids can include
// rooms the player has not bought.
void FurnitureShopUI::RefreshSchemeItem(int choose_room_id) {
  const int level = CurProsperityLevel();
  std::vector<int> kept;
  for (const auto& [room, ids] : PoRepositoryManager::Instance().AllBuildingSchemeDic()) {
    if (choose_room_id != TabBuildingRoomScheme::kAllRooms && room != choose_room_id) continue;
    for (const int id : ids) {
      if (BuildingSystemSchemeReps().GetByPK(id).NeedProsperityLv() <= level) kept.push_back(id);
    }
  }
  scheme_item_prefab_->SetActive(false);
  // The pool only grows. If 5 cards exist and 3 schemes are kept, none is cloned and the last 2
  // are switched off; if 7 are kept, 2 more are cloned.
  while (scheme_cells_.size() < kept.size()) {
    const Ref<SchemeShopItem> cell = Clone(scheme_item_prefab_, scheme_item_trans_);
    cell->GetObject().SetLocalPosition({0, 0});
    cell->GetObject().SetLocalScale(1);
    scheme_cells_.push_back(cell);
  }
  for (size_t i = 0; i < scheme_cells_.size(); ++i) {
    // Has to come before the refresh, which may switch the card off again; the other way round,
    // cards of unowned rooms would reappear.
    scheme_cells_[i]->SetActive(i < kept.size());
    // The card hides itself when its room is not owned.
    if (i < kept.size()) scheme_cells_[i]->RefreshSchemeShopItem(kept[i]);
  }
}

void FurnitureShopUI::OnAddDecorationCoinBtnClick_Guide(bool is_guide) {
  OpenDecorationBank(is_guide);
}

// Runs once from OnCreate and then on each wallet change, so code that spends or grants currency
// through the wallet need not redraw the figures itself.
void FurnitureShopUI::RefreshDecorationNumAndDaimondNum() {
  decoration_num_->SetContent(ToString(BackpackLocalData::DecorationCoin()));
  daimond_num_->SetContent(ToString(Wallet::Instance().GetDiamond()));
  // Whatever spent the diamonds, the renewal shows whether it can still be paid.
  RefreshRenewButton();
}

// Pages

void FurnitureShopUI::RefreshShowUI(Page page) {
  empty_tip_->SetActive(false);
  friend_empty_tip_->SetActive(false);
  for (const PageLook& look : kPages) {
    GetObject().Search(look.root)->SetActive(look.page == page);
  }
}

void FurnitureShopUI::RefreshTab(Page page) {
  cur_page_ = page;
  for (const PageLook& look : kPages) {
    const Ref<Object> tab = GetObject().Search(look.tab);
    // Tabs are re-evaluated on every call because need_scheme_ is still false when the panel is
    // created and is set later by InitUI.
    tab->SetActive(Offered(look.page, need_scheme_));
    // Each tab carries two looks, the "_m" child for the chosen page and the "_s" child for the
    // rest; exactly one of them is on.
    tab->Search(Concat(look.tab, "_m"))->SetActive(look.page == page);
    tab->Search(Concat(look.tab, "_s"))->SetActive(look.page != page);
  }
  const std::string_view holder = page == Page::Normal   ? "NormalRetrievalModuleTrans"
                                  : page == Page::Friend ? "FriendRetrievalModuleTrans"
                                  : page == Page::Theme  ? "ThemeRetrievalModuleTrans"
                                                         : "";
  if (!holder.empty()) {
    // One filter bar serves several pages. It is moved under the page being shown instead of being
    // duplicated, so the lists are filtered by the same conditions.
    retrieval_module_->GetObject().SetParent(GetObject().Search(holder), false);
    retrieval_module_->GetObject().SetLocalPosition({0, 0});
  }
}

void FurnitureShopUI::OnPageClick(Page page) {
  RefreshShowUI(page);
  RefreshTab(page);
  SoundManager::PlaySound("UI/UI_tab_switch");
}

// Lists

void FurnitureShopUI::FillList(std::vector<int>& ids, Ref<Object> parent,
                               EBackpackFurnitureType class_type, Ref<Object> empty_tip,
                               Ref<Object> retrieval_empty_tip) {
  // The caller's id vector is rebuilt from scratch on every fill; its order is the order of the
  // cells below.
  ids.clear();
  const int level = CurProsperityLevel();
  // Every row in id order, so that no piece past a gap in the ids goes unlisted.
  for (const BuildingSystemFurnitureRow row : BuildingSystemFurnitureReps()) {
    const int id = row.Id();
    // Theme pieces are left out even when their class matches, since they are sold on the theme
    // page.
    if (row.ThemeType() > 0 || row.ClassType() != class_type) continue;
    if (row.NeedProsperityLv() > level || !retrieval_module_->Passes(row)) continue;
    ids.push_back(id);
  }
  // The parent picks the pool, so cells are never shared between the two lists. Any parent other
  // than normal_list_ uses the figures' pool; a third list would need one of its own.
  std::vector<Ref<FurnitureShopItem>>& cells =
      parent == normal_list_ ? normal_cells_ : friend_cells_;
  while (cells.size() < ids.size()) {
    const Ref<FurnitureShopItem> cell = Clone(furniture_shop_item_prefab_, parent);
    cell->GetObject().SetLocalPosition({0, 0});
    cell->GetObject().SetLocalScale(1);
    cells.push_back(cell);
  }
  // Cells beyond the list are hidden but keep the piece they showed last, which NormalCellOf has
  // to allow for.
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i]->SetActive(i < ids.size());
    if (i < ids.size()) cells[i]->RefreshFurnitureShopItem(ids[i], this);
  }
  // An empty list has two explanations, and at most one tip shows: with no filter set the class
  // has nothing on sale at this level, with a filter set the player is told about the filter
  // instead.
  const bool filtering = retrieval_module_->HasCondition();
  empty_tip->SetActive(ids.empty() && !filtering);
  retrieval_empty_tip->SetActive(ids.empty() && filtering);
  SoundManager::PlaySound("UI/UI_click_normal");
}

void FurnitureShopUI::RefreshNormalFurnitureShopUI(EBackpackFurnitureType class_type) {
  // Remembered so that a filter change can refill the same class without asking the toggles.
  cur_normal_class_ = class_type;
  FillList(normal_ids_, normal_list_, class_type, empty_tip_, normal_retrieval_tag_empty_tip_);
}

void FurnitureShopUI::RefreshFriendFurnitureShopUI(EBackpackFurnitureType class_type) {
  cur_friend_class_ = class_type;
  FillList(friend_ids_, friend_list_, class_type, friend_empty_tip_,
           friend_retrieval_tag_empty_tip_);
  friend_empty_tip_->Search("Text")->Get<Text>()->SetContent(Tr("ProsperityLevelUI_CanLock", 29));
}

// The filter is shared, so lists on hidden pages are redrawn too and are already right when the
// player switches to them.
void FurnitureShopUI::RefreshFurnitureOnConditionChange() {
  RefreshThemeFurnitureShopUI();
  RefreshNormalFurnitureShopUI(cur_normal_class_);
  RefreshFriendFurnitureShopUI(cur_friend_class_);
}

// Closing

void FurnitureShopUI::OnGuideTargetClick(int cur_guide_id) {
  // Each guide step performs the tap it asks for: the everyday page, then the living room, then
  // the armchair's buy view.
  if (cur_guide_id == 17010) OnPageNormalBtnClick();
  if (cur_guide_id == 17011) {
    // Not the quiet setter: the toggle's own handler has to run, as it is what fills the living
    // room list.
    class_toggles_[size_t(LivingRoom)]->SetOn(true);
  }
  if (cur_guide_id == 17012) {
    // The lesson's next tap buys the armchair, and its buy button takes no tap that the coins do
    // not cover: a player who spent the house's first coins is given what they lack.
    constexpr int kLessonArmchair = 51;
    const BuildingSystemFurnitureRow armchair =
        BuildingSystemFurnitureReps().GetByPK(kLessonArmchair);
    // If the armchair cost 200 and the player held 150, the gap would be 50 and exactly that is
    // granted; with 200 or more the result is zero or negative and nothing is given. A missing row
    // also counts as no gap.
    const int short_by =
        armchair ? armchair.NeedDecorationCoins() - BackpackLocalData::DecorationCoin() : 0;
    // The coins must arrive before the buy view opens on the next line, so that it sees the raised
    // balance.
    if (short_by > 0) Wallet::Instance().RefreshDecorationCoin(short_by, DiamondReason::Guide);
    InitBuyUI(kLessonArmchair, nullptr);
  }
}

Ref<FurnitureShopItem> FurnitureShopUI::NormalCellOf(int furniture_id) const {
  for (const Ref<FurnitureShopItem>& cell : normal_cells_) {
    // The activity test matters: a spare cell in the pool still reports the id of the piece it
    // last showed, though that piece is no longer listed.
    if (cell && cell->GetObject().Active() && cell->FurnitureId() == furniture_id) return cell;
  }
  return nullptr;
}

void FurnitureShopUI::OnCloseButtonClick() {
  // The countdown routine is stopped before the panel goes, so it does not go on updating a closed
  // shop.
  count_down_.Stop();
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

void FurnitureShopUI::OnPhysicsExitClick() {
  // While the guide is open the back key does nothing, which keeps the player from leaving in the
  // middle of a lesson.
  if (EditorShell::Get().GuideOpen()) return;
  // One press closes one layer. The views are tested in a fixed order, and the shop itself closes
  // only when none of the four is open.
  if (theme_check_ui_->ActiveSelf()) return OnCheckUICloseBtnClick();
  if (buy_success_ui_->ActiveSelf()) return OnBuySuccessCloseBtnClick();
  if (buy_ui_->ActiveSelf()) return OnCloseBuyUI();
  if (lock_slot_ui_->ActiveSelf()) return OnCloselockSlotUI();
  OnCloseButtonClick();
}

}  // namespace doorstep
