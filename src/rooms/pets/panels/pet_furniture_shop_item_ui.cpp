/*
 * Sells one piece of pet furniture to one room. Init fills in the fixed parts and makes the tags,
 * RefreshUI then chooses between the locked, owned and for-sale looks, and RefreshBuyButtonState
 * follows the player's coins. A purchase goes through the open RoomUpdateUI, after which the row
 * asks the room again whether it has the piece.
 */
#include "rooms/pets/panels/pet_furniture_shop_item_ui.h"

#include "city/prosperity/prosperity_level_manager.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/currency_reasons.h"
#include "rooms/panels/room_update_ui.h"
#include "rooms/pets/panels/pet_attribute_list_ui.h"
#include "rooms/room_info.h"

namespace doorstep {
namespace {

constexpr Color kNameGreenColor = Color::Rgb(0x3E8E2A), kNameOrangeColor = Color::Rgb(0xC9621A);
constexpr Color kDesGreyColor = Color::Rgb(0x9A9082), kDesOrangeColor = Color::Rgb(0xB86A2E),
                kDesGreenColor = Color::Rgb(0x5A8A47);
constexpr Color kBgGreyColor = Color::Rgb(0xE4DED4), kBgOrangeColor = Color::Rgb(0xFFE3C4),
                kBgGreenColor = Color::Rgb(0xE4F4D6);
constexpr Color kCanPay = Color::Rgb(0x58B011), kCannotPay = Color::Rgb(0xC32B30);
constexpr float kIconScale = 0.7f;

int Prosperity() { return ProsperityLevelManager::Instance()->CurProsperityLevel(); }

}  // namespace

void PetFurnitureShopItemUI::OnCreate() {
  buy_btn_->OnClick(this, &PetFurnitureShopItemUI::OnBuyPetFurnitureBtnClick);
}

// Coins are followed only while the row is enabled. The id returned by Add is kept because
// OnDisable needs it to remove the same listener.
void PetFurnitureShopItemUI::OnEnable() {
  UIItemBase::OnEnable();
  coins_listener_ = GameManager::Instance()->OnCoinChangedHandles.Add(
      this, &PetFurnitureShopItemUI::RefreshBuyButtonState);
}

void PetFurnitureShopItemUI::OnDisable() {
  // The GameManager may already be gone when the row is disabled during shutdown.
  if (const auto session = GameManager::Instance()) {
    session->OnCoinChangedHandles.Remove(coins_listener_);
  }
}

void PetFurnitureShopItemUI::Init(PetFurnitureRow row, Ref<RoomInfo> room) {
  cur_pet_furniture_cfg_ = row;
  own_room_info_ = room;
  name_->SetContent(Tr(row.Name()));
  describe_->SetContent(Tr(row.Describe()));
  pet_furniture_price_->SetContent(ToString(row.Price(), "N0"));
  pet_furniture_prosperity_level_->SetContent(
      Concat(Tr("Common_Prosperity"), "<color=#d61900>Lv", row.NeedProsperityLv(), "</color>"));
  icon_->SetSprite(Concat("Common/PetFurnitureIcon/", row.ImageIcon()));
  // The table gives a percentage, which is applied on top of the common 0.7: a value of 120
  // becomes 1.2 * 0.7 = 0.84 on both axes.
  icon_->GetObject().SetLocalScale(Vec2(row.FurnitureIconScaler() / 100.f * kIconScale,
                                        row.FurnitureIconScaler() / 100.f * kIconScale));
  // One tag is made for each trait, in table order; RefreshUI relies on this when it pairs tag i
  // with trait i.
  for (int i = 0; i < row.FurnitureAttribute().size(); ++i) {
    const Ref<Object> made = pet_attribute_tag_->Instantiate(pet_attribute_trans_);
    attribute_item_list_.push_back(made->Get<PetAttributeTagItem>());
  }
  // Forced, because another piece may have the same owned state as the last and would otherwise
  // not be drawn.
  RefreshUI(true);
}

void PetFurnitureShopItemUI::RefreshUI(bool force_refresh) {
  const bool have = own_room_info_->HasContainOnePetFurniture(cur_pet_furniture_cfg_.Id());
  // Only ownership is compared, so a change of prosperity level shows only on a forced refresh.
  // The starting value -1 equals neither 0 nor 1, so the first call always draws.
  if (!force_refresh && static_cast<int>(have) == cur_have_state_) return;
  cur_have_state_ = have;
  const bool locked = Prosperity() < cur_pet_furniture_cfg_.NeedProsperityLv();
  // For the colours and the tags, locked is tested before owned, so a locked piece looks locked
  // even if the room has it.
  name_->SetColor(locked ? kWhite : have ? kNameOrangeColor : kNameGreenColor);
  describe_->SetColor(locked ? kDesGreyColor : have ? kDesOrangeColor : kDesGreenColor);
  bg_->SetColor(locked ? kBgGreyColor : have ? kBgOrangeColor : kBgGreenColor);
  buy_state_->SetActive(!have && !locked);
  lock_state_->SetActive(locked);
  have_state_->SetActive(have);
  const TagState state = locked ? TagState::Unlock : have ? TagState::Have : TagState::CanBuy;
  const auto traits = cur_pet_furniture_cfg_.FurnitureAttribute();
  for (size_t i = 0; i < attribute_item_list_.size(); ++i) {
    attribute_item_list_[i]->Init(state, traits[i]);
  }
  if (!have && !locked) RefreshBuyButtonState();
}

void PetFurnitureShopItemUI::RefreshBuyButtonState() {
  // The coin listener is added when the row is enabled, which can be before Init has given it a
  // piece.
  if (!cur_pet_furniture_cfg_) return;
  // Having exactly the price is enough: with 500 coins a piece at 500 can be bought and one at 501
  // cannot.
  const bool can_pay = GameManager::Instance()->GetCoin() >= cur_pet_furniture_cfg_.Price();
  buy_btn_->SetInteractable(can_pay);
  pet_furniture_price_->SetColor(can_pay ? kCanPay : kCannotPay);
}

void PetFurnitureShopItemUI::OnBuyPetFurnitureBtnClick() {
  const int price = cur_pet_furniture_cfg_.Price();
  const Ref<GameManager> session = GameManager::Instance();
  // The press is made by the tutorial too, whatever the button shows.
  if (RoomUpdateUI::InstanceIsNull() || session->GetCoin() < price) return;
  const Ref<RoomUpdateUI> panel = RoomUpdateUI::Instance();
  // Tested before the payment, so that no coins are taken when the piece has nowhere to go.
  if (!panel->CanPlacePetFurniture()) return;
  session->RefreshCoin(static_cast<float>(-price), GoldReason::BuyPetFurniture);
  panel->BuyPetFurnitureBack(cur_pet_furniture_cfg_.Id());
  // Has to come after the panel has taken the piece: the room's answer then differs from
  // cur_have_state_, and the row is redrawn as owned.
  RefreshUI(false);
  SoundManager::PlaySound("UI/UI_click_upgrade");
}

REGISTER_COMPONENT(PetFurnitureShopItemUI, Image);

}  // namespace doorstep
