/*
 * Shows the pieces of one order with their two totals, and on a tap pays for them and puts them in
 * the backpack. InitUI must run before a tap can buy: it stores the order, the needs and the
 * scheme id that the later steps read. ShowAffordable compares those needs with the live balances
 * at opening, on wallet changes and again at the tap, where its result decides whether the
 * purchase goes on. The panel then hands the scheme id to ReplaceSchemeUI and closes.
 */
#include "decoration/shop/furniture_order_ui.h"

#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/panels/replace_scheme_ui.h"
#include "decoration/schemes/scheme_slots.h"
#include "economy/currency_reasons.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"
#include "save/values/decoration.h"
#include "save/values/economy_events.h"
#include "tables/building_system_furniture.h"

namespace doorstep {

REGISTER_COMPONENT(FurnitureOrderItem);
REGISTER_COMPONENT(FurnitureOrderUI);

namespace {

constexpr Color kRed = Color::Rgb(0xc32b30), kGrey = Color::Rgb(0x7b7161),
                kGreen = Color::Rgb(0x58b011);

}  // namespace

// An unknown id leaves the cell as it was cloned. The icon scaler is a percentage: 80 gives a
// scale of 0.8.
void FurnitureOrderItem::Init(int furniture_id, int count) {
  const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(furniture_id);
  if (!row) return;
  furniture_icon_->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
  furniture_icon_->SetNativeSize();
  furniture_icon_->GetObject().SetLocalScale(row.FurnitureIconScaler() * 0.01f);
  furniture_count_->SetContent(Concat("x", count));
}

void FurnitureOrderUI::OnCreate() {
  order_button_->OnClick(this, &FurnitureOrderUI::OnOrderButtonClick);
  // The item in the prefab serves as the template: it is hidden here, and InitUI switches on each
  // clone.
  furniture_order_item_->SetActive(false);
  // Diamonds bought meanwhile light the order up.
  Wallet::Instance().changed.Add(this, [this] { ShowAffordable(); });
}

void FurnitureOrderUI::InitUI(int scheme_id, const std::map<int, int>& furniture_data,
                              int need_decoration, int need_diamond) {
  order_ = furniture_data;
  scheme_id_ = scheme_id;
  need_furniture_decoration_ = need_decoration;
  need_furniture_diamond_ = need_diamond;
  need_furniture_decoration_text_->SetContent(ToString(need_decoration));
  need_furniture_diamond_text_->SetContent(ToString(need_diamond));
  ShowAffordable();
  for (const auto& [id, count] : order_) {
    const Ref<FurnitureOrderItem> cell = Clone(furniture_order_item_, furniture_order_item_parent_);
    cell->GetObject().SetLocalPosition({0, 0});
    cell->GetObject().SetLocalScale(1);
    cell->SetActive(true);
    cell->Init(id, count);
    cells_.push_back(cell);
  }
  // The line depends on the cell's index and on the total, so this waits until the whole order has
  // its cells.
  for (int i = 0; i < int(cells_.size()); ++i) {
    cells_[size_t(i)]->SetBgLine(OrderCellKeepsLine(i, int(cells_.size())));
  }
  SoundManager::PlaySound("UI/UI_click_normal");
}

bool FurnitureOrderUI::ShowAffordable() {
  const bool coins = BackpackLocalData::DecorationCoin() >= need_furniture_decoration_;
  const bool diamonds = Wallet::Instance().GetDiamond() >= need_furniture_diamond_;
  const bool affordable = coins && diamonds;
  order_button_->SetInteractable(affordable);
  // Red marks a currency that falls short, grey one that suffices while the other does not, green
  // both covered. Needing 100 coins and 20 diamonds with 150 and 5 held, the coins turn grey and
  // the diamonds red.
  const Color coin_color = !coins ? kRed : affordable ? kGreen : kGrey;
  const Color diamond_color = !diamonds ? kRed : affordable ? kGreen : kGrey;
  // The figure turns red or green; the coin, a coloured picture, keeps its colours.
  need_furniture_decoration_text_->SetColor(coin_color);
  need_furniture_diamond_text_->SetColor(diamond_color);
  return affordable;
}

void FurnitureOrderUI::OnOrderButtonClick() {
  // The balances of the tap, not of the opening: what was spent since must not come back.
  if (!ShowAffordable()) return;
  Wallet& wallet = Wallet::Instance();
  // The wallet takes a spend as a negative change, while the report gets the positive amount.
  wallet.RefreshDiamond(-need_furniture_diamond_, DiamondReason::BuyThemeFurniture);
  GameDataManager::GAPoint_DiamondPoint(false, "BuyFurniture", need_furniture_diamond_);
  wallet.RefreshDecorationCoin(-need_furniture_decoration_, GoldReason::BuyHouseFurniture);
  BackpackLocalData& backpack = GameDataManager::GetBackpackLoadData();
  for (const auto& [id, count] : order_) backpack.AddFurnitureIntoBackPack(id, count);
  ReplaceSchemeUI::Instance()->Init(scheme_id_);
  SoundManager::PlaySound("UI/UI_click_normal");
  Close();
}

void FurnitureOrderUI::OnCloseButtonClick() {
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

}  // namespace doorstep
