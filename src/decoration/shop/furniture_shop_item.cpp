/*
 * Draws one card of the furniture shop and decides where a tap on it leads.
 * RefreshFurnitureShopItem assigns a piece or an empty slot, and for a piece the price, owned mark
 * and figure lock are then worked out in that order, later steps overriding earlier ones. The buy
 * view calls RefreshShopItem after a purchase to bring the same card up to date. A tap goes to the
 * buy view, to the slot's unlocking, or, for a locked figure, through a notice and a confirmation
 * to the collection.
 */
#include "decoration/shop/furniture_shop_item.h"

#include "city/landmarks/land_mark_manager.h"
#include "config/po_repository_manager.h"
#include "core/lc_helper.h"
#include "core/vals.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/shop/furniture_shop_ui.h"
#include "platform/base/format.h"
#include "rooms/tenants/renter_star_manager.h"
#include "tables/pet.h"
#include "tables/profession.h"
#include "ui/base/tr.h"
#include "ui/dialogs/normal_notice_ui.h"
#include "ui/dialogs/second_confirm_ui.h"

namespace doorstep {

REGISTER_COMPONENT(FurnitureShopItem);

namespace {

using enum EBackpackFurnitureType;

// The career id is stored as text in CustomParam; text that is no number gives 0.
int CareerOf(const BuildingSystemFurnitureRow& figure) {
  return TryParseInt(figure.CustomParam()).value_or(0);
}

int Held(int id) { return BackpackLocalData::GetBackpackFurnitureCountByID(id); }

}  // namespace

// The top is the length of the career's UpgradeExpArray: with five entries, 5 stars pass and 4 do
// not. An id with no career row gets a top of 0.
bool CanInviteFriendClassTypeFurniture(int& star_num, int& max_num, int renter_id) {
  star_num = RenterStarManager::Instance().GetStarNumByRenterType(renter_id);
  const ProfessionRow career = ProfessionReps().GetByPK(renter_id);
  max_num = career ? int(career.UpgradeExpArray().size()) : 0;
  return star_num == max_num;
}

bool CanBuyFriendClassTypeFurniture(const BuildingSystemFurnitureRow& figure, int& star_num,
                                    int& max_num) {
  star_num = max_num = -1;
  if (figure.CustomParam().empty()) return false;
  const ProfessionRow career = ProfessionReps().GetByPK(CareerOf(figure));
  if (!career) return false;
  if (figure.ClassType() != Pet) {
    return CanInviteFriendClassTypeFurniture(star_num, max_num, career.Id());
  }
  // A pet is matched by kind: its career leads to the pet, the pet to its type, and the type to
  // the careers that share it. The first career at its top settles it, so with careers at 3 of 5
  // and 5 of 5 the second one answers yes.
  const PetRow pet = PetReps().GetByPK(career.PetID());
  if (!pet) return false;
  const auto& by_pet = PoRepositoryManager::Instance().ProfessionPetMap();
  const auto careers = by_pet.find(pet.PetType());
  if (careers == by_pet.end()) return false;
  for (const int other : careers->second) {
    if (CanInviteFriendClassTypeFurniture(star_num, max_num, other)) return true;
  }
  return false;
}

void FurnitureShopItem::OnCreate() {
  GetObject().Get<Button>()->OnClick(this, &FurnitureShopItem::OnShopItemClick);
}

// Cards are reused, so both states are set each time. Id 0 means a slot without a piece; the row
// from before may remain then, which is why OnShopItemClick tests the id first. The id must be
// stored before the row is looked up from it.
void FurnitureShopItem::RefreshFurnitureShopItem(int furniture_id,
                                                 Ref<FurnitureShopUI> furniture_shop_ui) {
  null_state_->SetActive(furniture_id == 0);
  furniture_state_->SetActive(furniture_id != 0);
  shop_ = std::move(furniture_shop_ui);
  furniture_id_ = furniture_id;
  if (furniture_id != 0) InitNormalFurnitureShopItem();
}

void FurnitureShopItem::InitNormalFurnitureShopItem() {
  cur_furniture_item_cfg_ = BuildingSystemFurnitureReps().GetByPK(furniture_id_);
  const BuildingSystemFurnitureRow& row = cur_furniture_item_cfg_;
  if (!row) return;
  b_theme_furniture_ = row.ThemeType() > 0;
  furniture_icon_->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
  furniture_icon_->SetNativeSize();
  furniture_icon_->GetObject().SetLocalScale(row.FurnitureIconScaler() * 0.01f);
  // Both labels get the same figure, since NeedDecorationCoins holds the price in either currency;
  // the theme flag picks the one to show.
  decoration_coin_->SetContent(ToString(row.NeedDecorationCoins()));
  diamond_->SetContent(ToString(row.NeedDecorationCoins()));
  decoration_coin_->SetActive(!b_theme_furniture_);
  diamond_->SetActive(b_theme_furniture_);
  RefreshShopItem(furniture_id_, row);

  bool out_of_line = false;
  // In debug mode a yellow card marks a price out of proportion to the floor area. For 2 by 3
  // cells, a theme piece at 16 diamonds is marked (16 - 0.84 > 15), and so is a coin piece at 11
  // (6 / 11 < 0.6). A coin price of 0 is left out to avoid dividing by it.
  if (Vals::Instance().debug_mod) {
    const double area = double(row.Width()) * row.Height();
    out_of_line = b_theme_furniture_
                      ? row.NeedDecorationCoins() - 0.14 * area > 15
                      : row.NeedDecorationCoins() != 0 && area / row.NeedDecorationCoins() < 0.6;
  }
  bg_->SetColor(out_of_line ? Color::Rgb(0xffff00) : kWhite);

  // Comes after RefreshShopItem, so for a figure its availability has the last word on the price
  // labels.
  if (LC_Helper::CheckFurnitureIsFriendClassType(row)) {
    int stars = 0, top = 0;
    const bool available = CanBuyFriendClassTypeFurniture(row, stars, top);
    friend_lock_flag_->SetActive(!available);
    decoration_coin_->SetActive(available && !b_theme_furniture_);
    diamond_->SetActive(available && b_theme_furniture_);
  } else {
    friend_lock_flag_->SetActive(false);
  }
  ShowPricePlate();
}

void FurnitureShopItem::ShowPricePlate() {
  // The plate under the price goes with the price, or the owned mark.
  decoration_coin_->GetObject().Parent()->SetActive(decoration_coin_->GetObject().ActiveSelf() ||
                                                    diamond_->GetObject().ActiveSelf() ||
                                                    only_buy_once_time_->ActiveSelf());
}

void FurnitureShopItem::RefreshShopItem(int current_furniture_id,
                                        const BuildingSystemFurnitureRow& row) {
  // The caller may hold a card that has since been given another piece; the id tells, and the card
  // is left alone.
  if (current_furniture_id != furniture_id_ || !row) return;
  const int held = Held(furniture_id_);
  only_buy_once_time_->SetActive(row.BuyCount() == 1 && held > 0);
  // A negative BuyCount can be bought again and again, 1 only until one is held, and other values
  // not at all.
  can_buy_ = row.BuyCount() < 0 || (row.BuyCount() == 1 && held == 0);
  decoration_coin_->SetActive(can_buy_ && !b_theme_furniture_);
  diamond_->SetActive(can_buy_ && b_theme_furniture_);
  ShowPricePlate();
}

void FurnitureShopItem::OnShopItemClick() {
  if (furniture_id_ <= 0) {
    if (!shop_) return;
    can_lock_ ? shop_->InitLockSlotUI() : shop_->ExplainLockedSlot(*this);
    return;
  }
  const BuildingSystemFurnitureRow& row = cur_furniture_item_cfg_;
  int stars = 0, top = 0;
  // A piece without a row goes this way too; InitBuyUI then only plays the click.
  if (!row || !LC_Helper::CheckFurnitureIsFriendClassType(row) ||
      CanBuyFriendClassTypeFurniture(row, stars, top)) {
    if (shop_) shop_->InitBuyUI(furniture_id_, this);
    return;
  }
  const std::string_view format =
      row.ClassType() == Pet ? "NormalNoticeUIClose_Content2" : "NormalNoticeUIClose_Content1";
  // The dialogs are answered after this method has returned, so the callbacks carry their own
  // reference to the card and test it before use.
  NormalNoticeUI_Close::Instance()->InitUI(
      Tr("NormalNoticeUIClose_Title1"), Tr(format, stars, top), Tr("NormalNoticeUIClose_Button1"),
      [self = Ref<FurnitureShopItem>(this)] {
        SecondConfirmUI::Instance()->InitUI(ConfirmMessageType::ConfirmCancel, Tr("Login_Title"),
                                            Tr("SecondConfirm_GoCollection"), Tr("Common_Comfirm"),
                                            Tr("Common_Cancel"), [self](bool yes) {
                                              if (self) self->OnConfirmGotoCollectionUI(yes);
                                            });
      });
}

void FurnitureShopItem::SetCurrentCanLockSlot(bool can) {
  current_flag_->SetActive(can);
  can_lock_ = can;
}

void FurnitureShopItem::OnConfirmGotoCollectionUI(bool b_go) {
  if (!b_go) return;
  LandMarkManager::Instance().GotoCollectionUI(CareerOf(cur_furniture_item_cfg_));
}

}  // namespace doorstep
