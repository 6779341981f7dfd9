/*
 * Shows the furniture themes and the pieces in them. A tapped theme card asks the shop to open its
 * check view; the items there show a piece's icon, price and how it can be had, and a tap on one
 * opens its description. Backpack counts and the current theme offer decide what an item says, and
 * both are read when it is filled, so it must be filled again after either changes.
 */
#include "decoration/shop/theme_shop_item.h"

#include <algorithm>

#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/panels/furniture_description_backpack_ui.h"
#include "decoration/shop/furniture_shop_ui.h"
#include "platform/base/format.h"
#include "tables/building_furniture_theme.h"
#include "tables/building_system_furniture.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(ThemeShopItem);
REGISTER_COMPONENT(ThemeFurnitureCheckItem);
REGISTER_COMPONENT(FurnitureDescriptionUI);

void ThemeShopItem::OnCreate() {
  GetObject().Get<Button>()->OnClick(this, &ThemeShopItem::OnClickCheckBtn);
}

void ThemeShopItem::InitThemeItem(int theme_id, Ref<FurnitureShopUI> shop_ui) {
  theme_id_ = theme_id;
  // The card keeps the shop that made it, as the check view belongs to that panel; without a shop
  // a tap does nothing.
  shop_ = std::move(shop_ui);
  const BuildingFurnitureThemeRow row = BuildingFurnitureThemeReps().GetByPK(theme_id);
  // An unknown theme leaves picture and name as they were, though the id is already stored.
  if (!row) return;
  theme_image_->SetSprite(Concat("BuildingSystem/themeBg/", row.ThemeBg()));
  theme_name_->SetContent(Tr("BuildingFurnitureTheme_Format", Tr(row.Name())));
}

void ThemeShopItem::OnClickCheckBtn() {
  if (shop_) shop_->InitCheckThemeUI(theme_id_);
}

void ThemeFurnitureCheckItem::OnCreate() {
  GetObject().Get<Button>()->OnClick(this, &ThemeFurnitureCheckItem::OnClickItem);
}

void ThemeFurnitureCheckItem::InitCheckItem(int furniture_id) {
  furniture_id_ = furniture_id;
  const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(furniture_id);
  if (!row) return;
  furniture_icon_->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
  furniture_icon_->SetNativeSize();
  // The table holds the scale in percent: 80 becomes 0.8.
  furniture_icon_->GetObject().SetLocalScale(row.FurnitureIconScaler() * 0.01f);
  bg_line_->SetActive(true);
  price_->SetContent(ToString(row.NeedDecorationCoins()));
  const Way way =
      WayOf(furniture_id, BackpackLocalData::GetBackpackFurnitureCountByID(furniture_id),
            GameDataManager::GetBackpackLoadData().CurThemeFurnitureList());
  // The label's parent is switched, not the label alone, so whatever sits beside the number goes
  // with it once the piece is owned.
  price_->GetObject().Parent()->SetActive(way != Way::Owned);
  way_->SetContent(Tr(way == Way::Owned     ? "FurnitureShopUI_Owned"
                      : way == Way::OnOffer ? "FurnitureShopUI_SetOnOffer"
                                            : "FurnitureShopUI_SetLater"));
}

ThemeFurnitureCheckItem::Way ThemeFurnitureCheckItem::WayOf(int furniture_id, int held,
                                                            const std::vector<int>& offered) {
  // Owning outranks the offer: a piece held twice that is also on offer reads as Owned. With none
  // held, an id in the offered list gives OnOffer and any other gives Later.
  if (held > 0) return Way::Owned;
  return std::ranges::count(offered, furniture_id) > 0 ? Way::OnOffer : Way::Later;
}

void ThemeFurnitureCheckItem::OnClickItem() {
  // Passes only the id; the description looks up the row and the held count afresh.
  FurnitureDescriptionUI::Instance()->InitUI(furniture_id_);
}

void FurnitureDescriptionUI::InitUI(int furniture_id) {
  const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(furniture_id);
  // For an unknown id the panel keeps its present content, and the click sound still plays.
  if (row) {
    ShowFurnitureDescription(GetObject(), row,
                             BackpackLocalData::GetBackpackFurnitureCountByID(furniture_id));
  }
  SoundManager::PlaySound("UI/UI_click_normal");
}

}  // namespace doorstep
