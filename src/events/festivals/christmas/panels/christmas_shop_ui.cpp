/*
 * Fills the Christmas shop tab with one cell per row of the shop table and handles the purchases.
 * Init clones the cells from a model, and each cell reads its row, its price and whether it can be
 * had today. A tap goes to the manager's Buy, whose outcome decides between a tip and the show of
 * the reward. After a purchase all cells are refreshed, since their cached fields are what the
 * next tap relies on.
 */
#include "events/festivals/christmas/panels/christmas_shop_ui.h"

#include "config/global_config.h"
#include "config/reward_info.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "economy/rewards/panels/reward_show_ui.h"
#include "events/festivals/christmas/activity_christmas_manager.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "tables/building_system_furniture.h"
#include "tables/christmas_activity_shop.h"
#include "ui/base/tr.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {
namespace {

constexpr float kDimmed = 0.45f;
constexpr float kGlowDimmed = 0.1f;
constexpr float kPieceBox = 170;

ActivityChristmasManager& Christmas() { return ActivityChristmasManager::Instance(); }

void SetAlpha(Graphic& graphic, float alpha) {
  Color color = graphic.GetColor();
  color.a = alpha;
  graphic.SetColor(color);
}

}  // namespace

REGISTER_COMPONENT(ChristmasShopUnitUI);
REGISTER_COMPONENT(ActivityChristmas2022UIContentShop);

// An item.

void ChristmasShopUnitUI::OnCreate() {
  ButtonGet->OnClick(this, &ChristmasShopUnitUI::OnGetButtonClick);
}

void ChristmasShopUnitUI::RefreshPanel(int index, ActivityChristmas2022UIContentShop* parent) {
  ParentPanel = parent;
  // Rows are fetched by key, so the table's ids must run from 1 without gaps: cell 0 shows id 1.
  // With ids 1, 2 and 4 the count is 3, and the third cell would be hidden.
  const ChristmasActivityShopRow row = ChristmasActivityShopReps().GetByPK(index + 1);
  GetObject().SetActive(static_cast<bool>(row));
  if (!row) return;
  id = row.Id();
  itemCount = row.ItemNum();
  needNum = row.NeedNum();
  itemType = row.ItemType();
  furnitureID = row.BuildingSystemFurnitureId();
  UseCount->SetContent(ToString(needNum, "N0"));
  TipsObj->SetActive(false);

  // A count of -1 means no limit. Any other value is handled as once a day, and one other than 1
  // is also logged as a configuration error.
  if (row.BuyCount() == -1) {
    isBuyLimit = false;
    isAllowToday = true;
  } else {
    if (row.BuyCount() != 1) LogError("ChristmasActivityShop配置有误: {}", id);
    isBuyLimit = true;
    isAllowToday = ActivityChristmasManager::IsAllowToday(id);
  }
  Dim(!isAllowToday);
  // The button and the mark Got exclude each other, both following the same flag.
  ButtonGet->SetActive(isAllowToday);
  Got->SetActive(!isAllowToday);
  // The daily limit comes first: a festive piece with a limit is tagged as daily, not as a piece.
  tag_->SetContent(Tr(isBuyLimit      ? "ActivityChristmasUI_Daily"
                      : itemType == 2 ? "ActivityChristmasUI_Piece"
                                      : "ActivityChristmasUI_Always"));

  const Ref<RectTransform> box = ItemIcon->Get<RectTransform>();
  float scale = 1;
  if (itemType == 2) {
    if (const BuildingSystemFurnitureRow piece =
            furnitureID > 0 ? BuildingSystemFurnitureReps().GetByPK(furnitureID)
                            : BuildingSystemFurnitureRow()) {
      ItemIcon->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(piece));
      // Pieces get a fixed square box, while the currency icons below keep their sprite's own
      // size.
      box->SetSize(Vec2(kPieceBox));
      // The table holds the scale in percent: 80 gives 0.8.
      scale = piece.FurnitureIconScaler() * 0.01f;
      TipsObj->SetActive(piece.IsDynamic());
    }
  } else if (itemType == 1) {
    ItemIcon->SetSprite(GlobalConfig::Instance().GetIcon(RewardType::Diamond));
    ItemIcon->SetNativeSize();
    scale = 1.2f;
  } else if (itemType == 0) {
    ItemIcon->SetSprite(GlobalConfig::Instance().GetIcon(RewardType::Coin));
    ItemIcon->SetNativeSize();
  }
  ItemIcon->GetObject().SetLocalScale(scale);
  // A single item shows no number; from two on it reads as x2.
  ItemCount->SetContent(itemCount >= 2 ? Concat("x", ToString(itemCount, "N0")) : "");
}

void ChristmasShopUnitUI::Dim(bool dim) {
  SetAlpha(*Bg, dim ? kDimmed : 1);
  SetAlpha(*ItemIcon, dim ? kDimmed : 1);
  SetAlpha(*ItemCount, dim ? kDimmed : 1);
  SetAlpha(*Bg_dd, dim ? kGlowDimmed : 1);
}

// The coins and the stamp are spent and written, and the item given, in the frame of the tap.
void ChristmasShopUnitUI::OnGetButtonClick() {
  // The flag dates from the cell's last refresh, so it only stops a tap on a cell already known as
  // taken; Buy gives the answer that counts.
  if (!isAllowToday) return;
  SoundManager::PlaySound("UI/UI_click_normal");
  switch (Christmas().Buy(id)) {
    case ChristmasBuyOutcome::Bought:
      break;
    case ChristmasBuyOutcome::NoCoin:
      ShowTip(Tr("ActivityChristmasUI_NoCoin"));
      return;
    case ChristmasBuyOutcome::NotToday:
      ShowTip(Tr("ActivityChristmasUI_NotToday"));
      // Buy's answer differs from what the cell shows, so the cells are read again and the button
      // gives way to the mark.
      if (ParentPanel) ParentPanel->RefreshTaskChild();
      return;
    case ChristmasBuyOutcome::Over:
      ShowTip(Tr("ActivityChristmasUI_Over"));
      return;
    case ChristmasBuyOutcome::NoItem:
      return;
  }
  const Vec2 from = ButtonGet->GetObject().Position();
  switch (itemType) {
    case 0:
      FlyRewardToHud(RewardType::Coin, from);
      break;
    case 1:
      FlyRewardToHud(RewardType::Diamond, from);
      break;
    default:
      // Pieces have no counter to fly to, so they are shown in a reward window; any type other
      // than 0 and 1 ends here too.
      RewardShowUI::Instance()->InitUI(Tr("ActivityChristmasUI_GotTitle"), "",
                                       {{RewardType::Furniture, itemCount, furnitureID}});
      break;
  }
  if (ParentPanel) ParentPanel->RefreshTaskChild();
}

// The tab.

void ActivityChristmas2022UIContentShop::Init() {
  // Init runs at each opening of the panel, so the cells of the last opening go first; otherwise
  // the list would double.
  for (const Ref<ChristmasShopUnitUI>& cell : cells_) cell->DestroyObject();
  cells_.clear();
  const int count = ChristmasActivityShopReps().Count();
  for (int index = 0; index < count; ++index) {
    const Ref<ChristmasShopUnitUI> cell =
        Clone(model_->Get<ChristmasShopUnitUI>(), model_->Parent());
    cell->GetObject().SetName(Concat("Item", index + 1));
    cells_.push_back(cell);
    // This also switches the cell on, which matters from the second Init on, when the model being
    // cloned is already hidden.
    cell->RefreshPanel(index, this);
  }
  model_->SetActive(false);
}

void ActivityChristmas2022UIContentShop::RefreshPanel(bool isOn) {
  ActivityChristmas2022UISubpanel::RefreshPanel(isOn);
  if (!isOn) return;
  const TimeSpan left = Christmas().GetRemainingTime();
  // Whole hours, cut off and never below 0: 50.5 hours left show as 2 days and 2 hours, and the
  // last half hour as 0 and 0.
  const int hours = std::max(0, static_cast<int>(left.TotalHours()));
  TimeTips->SetContent(Tr("ActivityChristmasUI_ShopTime", hours / 24, hours % 24));
  RefreshTaskChild();
}

void ActivityChristmas2022UIContentShop::RefreshTaskChild() {
  // A cell's place in the list is its row index, the same pairing that Init made.
  for (int index = 0; index < static_cast<int>(cells_.size()); ++index) {
    cells_[index]->RefreshPanel(index, this);
  }
}

}  // namespace doorstep
