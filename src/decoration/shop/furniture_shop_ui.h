#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/framework/guide_target.h"
#include "decoration/panels/furniture_retrieval.h"
#include "decoration/shop/furniture_shop_item.h"
#include "decoration/shop/scheme_shop_item.h"
#include "decoration/shop/theme_shop_item.h"
#include "platform/base/date_time.h"
#include "platform/canvas/button.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/toggle.h"
#include "platform/scene/routine.h"
#include "ui/framework/panel.h"

namespace doorstep {

// How many of a piece a balance buys at a unit price, and what that many cost, in 64 bits so that a
// typed count cannot wrap the total round to a small or negative price.
int64_t TotalPrice(int count, int unit_price);
int AffordableCount(int64_t balance, int unit_price);
// The time left to the theme offer's next renewal at 03:00 or 15:00, as "07:05:09".
std::string GetNextRefreshThemeFurnitureTime(DateTime now);

// The shop of the house's furniture: the catalogue by room in decoration coins, the theme pieces in
// diamonds, the figures, and in the house the ready-made schemes of its rooms; with the shared type
// and tag filter and a buy view whose stepper stops at what the player can pay.
class FurnitureShopUI final : public ABaseSingletonFloatCanvas<FurnitureShopUI>,
                              public GuideTarget {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FurnitureShopUI"};
  static constexpr int MaxSlotCount = 30, RefreshDiamondCount = 30;
  enum class Page { Normal, Theme, Friend, Scheme };

  void InitUI(bool need_scheme);
  void RefreshDecorationNumAndDaimondNum();
  void InitBuyUI(int furnirtue_id, Ref<FurnitureShopItem> shop_item);
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override;
  // The building missions' chain: the everyday page, the living room and the sunny armchair.
  void OnGuideTargetClick(int cur_guide_id) override;
  // The everyday page's cell of a piece, none while it is not listed.
  Ref<FurnitureShopItem> NormalCellOf(int furniture_id) const;

  // The theme page: the offered slots, their renewal and the next slot's unlock.
  void RefreshThemeFurnitureShopUI();
  void OnRefreshImmediatelyClick();
  void InitLockSlotUI();
  // A tap on a slot that is locked and not the next to unlock.
  void ExplainLockedSlot(const FurnitureShopItem& slot) const;
  void OnlcokBtnClick();
  void OnCloselockSlotUI();
  void OnTestBtnClick();
  void InitThemeList();
  void InitCheckThemeUI(int theme_id);
  void OnCheckUICloseBtnClick();
  const std::vector<Ref<FurnitureShopItem>>& ThemeSlots() const { return theme_cells_; }

  void OnPageNormalBtnClick() { OnPageClick(Page::Normal); }
  // The bank of decoration coins; in the tutorial it stands in front of the tutorial's panel.
  void OnAddDecorationCoinBtnClick() { OnAddDecorationCoinBtnClick_Guide(false); }
  void OnAddDecorationCoinBtnClick_Guide(bool is_guide);
  void OnPageFriendBtnClick() { OnPageClick(Page::Friend); }
  void RefreshNormalFurnitureShopUI(EBackpackFurnitureType class_type);
  void RefreshFriendFurnitureShopUI(EBackpackFurnitureType class_type);
  void RefreshFurnitureOnConditionChange();

  // The scheme page: a room is offered once it is owned and one of its schemes is open at the
  // present prosperity level.
  static bool CheckHaveValidScheme(int room_id);
  static bool CheckHaveValidScheme();
  void InitSchemeToggle(int choose_room_id);
  void RefreshSchemeItem(int choose_room_id);
  const std::vector<Ref<SchemeShopItem>>& SchemeCells() const { return scheme_cells_; }

  void OnAddBuyCount();
  void OnReduceBuyCount();
  void OnBuyNumChange(std::string_view input_str);
  void OnBuyButtonClick();
  void OnCloseBuyUI();
  void OnBuySuccessCloseBtnClick();

  Page CurPage() const { return cur_page_; }
  const std::vector<int>& NormalIds() const { return normal_ids_; }
  const std::vector<int>& FriendIds() const { return friend_ids_; }
  int BuyCount() const { return buy_count_; }

 private:
  void OnCreate() override;
  void OnPageClick(Page page);
  void RefreshShowUI(Page page);
  void RefreshTab(Page page);
  void RefreshBuyUI(const BuildingSystemFurnitureRow& row);
  void ShowPrices(int64_t total);
  void FillList(std::vector<int>& ids, Ref<Object> parent, EBackpackFurnitureType class_type,
                Ref<Object> empty_tip, Ref<Object> retrieval_empty_tip);
  int64_t Balance() const;
  Routine CountDownRefreshTime();
  void RefreshRenewButton();
  // `event` names the payment in the diamonds' own analytics point.
  void PayDiamonds(int price, std::string_view reason, std::string_view event);

  Child<FurnitureShopItem> furniture_shop_item_prefab_{this, "FurnitureShopItemPrefab"};
  Child<Object> normal_list_{this, "NormalFurnitureUI/Content"};
  Child<Object> friend_list_{this, "FriendFurnitureUI/Content"};
  Child<Text> decoration_num_{this, "DecorationNum"};
  Child<Text> daimond_num_{this, "DaimondNum"};
  Child<Object> empty_tip_{this, "EmptyTip"};
  Child<Object> friend_empty_tip_{this, "FriendEmptyTip"};
  Child<Object> normal_retrieval_tag_empty_tip_{this, "NormalRetrievalTagEmptyTip"};
  Child<Object> friend_retrieval_tag_empty_tip_{this, "FriendRetrievalTagEmptyTip"};
  Child<FurnitureRetrievalModule> retrieval_module_{this, "RetrievalModule"};
  Child<Object> buy_ui_{this, "BuyUI"};
  Child<Text> buy_furniture_name_{this, "BuyFurnitureName"};
  Child<Text> buy_furniture_des_{this, "BuyFurnitureDes"};
  Child<Text> buy_furniture_theme_{this, "BuyFurnitureTheme"};
  Child<Text> remaining_count_{this, "RemainingCount"};
  Child<Text> width_and_height_text_{this, "WidthAndHeightText"};
  Child<Image> buy_furniture_icon_{this, "BuyFurnitureIcon"};
  Child<Text> buy_price_{this, "BuyPrice"};
  Child<Text> buy_price_diamond_{this, "BuyPrice_diamond"};
  Child<InputField> buy_num_{this, "BuyNum"};
  Child<Button> add_button_{this, "AddButton"};
  Child<Button> reduce_button_{this, "ReduceButton"};
  Child<Button> buy_button_{this, "BuyButton"};
  Child<Object> haved_tips_{this, "HavedTips"};
  Child<TagTypeItem> type_item_{this, "BuyUI/TypeItem"};
  Child<Object> tag_item_list_{this, "BuyUI/TagItemList"};
  Child<Object> buy_success_ui_{this, "BuySuccessUI"};
  Child<Text> buy_success_title_{this, "BuySuccessTitle"};
  Child<Text> buy_success_content_{this, "BuySuccessContent"};

  Child<Object> theme_furniture_shop_item_parent_{this, "ThemeFurnitureUI/Slots/Content"};
  Child<Object> theme_retrieval_tag_empty_tip_{this, "ThemeRetrievalTagEmptyTip"};
  Child<Text> refresh_theme_furniture_count_down_{this, "RefreshThemeFurnitureCountDown"};
  Child<Button> refresh_theme_furniture_btn_{this, "RefreshThemeFurnitureBtn"};
  Child<Text> refresh_need_diamond_{this, "RefreshNeedDiamond"};
  Child<Object> lock_slot_ui_{this, "lockSlotUI"};
  Child<Text> lock_need_diamond_{this, "LockNeedDiamond"};
  Child<Image> diamond_icon_{this, "lockSlotUI/DiamondIcon"};
  Child<Text> lock_word_text_{this, "LockWordText"};
  Child<Button> lock_slot_btn_{this, "LockSlotBtn"};

  std::array<Ref<Toggle>, 9> class_toggles_;
  Child<Object> theme_item_parent_{this, "ThemeItemParent"};
  Child<ThemeShopItem> theme_item_prefab_{this, "ThemeItemPrefab"};
  Child<Object> theme_check_ui_{this, "ThemeCheckUI"};
  Child<TabBuildingRoomScheme> tab_scheme_prefab_{this, "TabSchemePrefab"};
  Child<Object> tab_scheme_trans_{this, "TabSchemeTrans"};
  Child<SchemeShopItem> scheme_item_prefab_{this, "SchemeItemPrefab"};
  Child<Object> scheme_item_trans_{this, "SchemeItemTrans/Content"};
  Child<Object> no_scheme_go_{this, "NoSchemeGo"};
  Child<Text> no_scheme_text_{this, "NoSchemeText"};
  Child<Object> have_scheme_go_{this, "HaveSchemeGo"};
  std::vector<Ref<SchemeShopItem>> scheme_cells_;
  Child<Text> theme_title_{this, "ThemeTitle"};
  Child<Object> theme_furniture_check_parent_{this, "ThemeFurnitureCheckParent"};
  Child<ThemeFurnitureCheckItem> theme_furniture_check_prefab_{this, "ThemeFurnitureCheckPrefab"};
  std::vector<Ref<FurnitureShopItem>> theme_cells_;
  std::vector<Ref<ThemeFurnitureCheckItem>> check_cells_;
  RoutineHandle count_down_;
  int lock_price_ = 0;
  std::vector<Ref<FurnitureShopItem>> normal_cells_, friend_cells_;
  Page cur_page_ = Page::Theme;  // a new panel opens on the theme page
  EBackpackFurnitureType cur_normal_class_ = EBackpackFurnitureType::BedRoom;
  EBackpackFurnitureType cur_friend_class_ = EBackpackFurnitureType::Renter;
  bool need_scheme_ = false;
  std::vector<int> normal_ids_, friend_ids_;
  int buy_count_ = 1;
  BuildingSystemFurnitureRow buy_row_;
  Ref<FurnitureShopItem> buy_item_;
};

}  // namespace doorstep
