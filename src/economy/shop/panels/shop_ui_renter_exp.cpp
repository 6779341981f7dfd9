/*
 * Shows one experience pack and sells it for diamonds. Init sets the price and amount and draws
 * them; after that RefreshColor follows the balance. A tap asks for confirmation first, and Buy
 * runs only from a positive answer, trading diamonds for experience and then refreshing whichever
 * open panels show either balance.
 */
#include "economy/shop/panels/shop_ui_renter_exp.h"

#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/currency_reasons.h"
#include "economy/shop/panels/shop_ui.h"
#include "economy/shop/shop_util.h"
#include "platform/canvas/rect_transform.h"
#include "rooms/tenants/panels/renter_upgrade_ui.h"
#include "save/values/balances.h"
#include "save/values/codecs.h"
#include "ui/dialogs/second_confirm_ui.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {
namespace {

struct PackLook {
  // The key of the lookup in SetIcon: a look is found by the amount of experience, not by the
  // pack's position in the shop.
  int exp_count;
  std::string_view icon;
  // Side of the square icon.
  float size;
};

// The bigger the pack, the fuller its picture.
constexpr PackLook kLooks[] = {
    {20, "UI/Icons/Experience", 96},
    {200, "UI/Icons/Gift", 112},
    {500, "UI/Icons/Chest", 128},
};

}  // namespace

REGISTER_COMPONENT(ShopUI_RenterEXP);

void ShopUI_RenterEXP::OnCreate() { buy_->OnClick(this, &ShopUI_RenterEXP::OnButButtonClick); }

void ShopUI_RenterEXP::Init(int price, int exp_count) {
  // Both numbers must be stored before SetText, which prints them and colours the price by
  // comparing it with the balance.
  price_ = price;
  exp_count_ = exp_count;
  SetText();
  SetIcon();
}

void ShopUI_RenterEXP::SetText() {
  count_->SetContent(Concat("x", exp_count_));
  price_text_->SetContent(ToString(price_, "N0"));
  RefreshColor();
}

void ShopUI_RenterEXP::SetIcon() {
  const PackLook* look = std::ranges::find(kLooks, exp_count_, &PackLook::exp_count);
  // An amount without an entry, such as 300, keeps the picture and size the icon already has.
  if (look == std::end(kLooks)) return;
  icon_->SetSprite(look->icon);
  icon_->Get<RectTransform>()->SetSize({look->size, look->size});
}

// A balance equal to the price is enough. The colour, the tap and the purchase all use this one
// test, so they cannot disagree about the limit.
bool ShopUI_RenterEXP::CanBuyEXP() const { return GameDataManager::Diamond() >= price_; }

void ShopUI_RenterEXP::RefreshColor() {
  const Color color = GameDataManager::GetColorFromHex(CanBuyEXP() ? "4375b3" : "b1150d");
  price_text_->SetColor(color);
  price_icon_->SetGrey(!CanBuyEXP());
}

void ShopUI_RenterEXP::OnButButtonClick() {
  // The button stays tappable when diamonds are short, so that the player gets a reason instead of
  // silence.
  if (!CanBuyEXP()) {
    ShowTip(Tr("ShopUI_NoEnoughDiamonds"));
    SoundManager::PlaySound("UI/UI_click_invalid");
    return;
  }
  SecondConfirmUI::Instance()->InitUI(ConfirmMessageType::ConfirmCancel, Tr("Login_Title"),
                                      Tr("BuyTips"), Tr("Common_Comfirm"), Tr("Common_Cancel"),
                                      [pack = Ref<ShopUI_RenterEXP>(this)](bool confirmed) {
                                        // The answer comes later, when the shop may have been
                                        // closed, so the reference is tested before use.
                                        if (confirmed && pack) pack->Buy();
                                      });
}

void ShopUI_RenterEXP::Buy() {
  // The balance may have changed while the question was open.
  if (!CanBuyEXP() || GetObject().Doomed()) return;
  GameManager& game = *GameManager::Instance();
  // The price is passed as a negative change: a pack at 100 takes a balance of 150 down to 50.
  game.RefreshDiamond(-price_, DiamondReason::RenterEXP);
  game.RefreshRenterExp(exp_count_, RenterExpReason::IAP);
  SoundManager::PlaySound("UI/UI_socks_fly");
  // The upgrade panel may be open at the same time, and its text and button depend on the
  // experience just added.
  if (RenterUpgradeUI::InstanceIsActive()) {
    const Ref<RenterUpgradeUI> upgrade = RenterUpgradeUI::Instance();
    upgrade->RefreshRenterExpText();
    upgrade->RefreshButtonState();
  }
  if (const Ref<ShopUI> shop = ShopUI::InstanceIsActive() ? ShopUI::Instance() : nullptr) {
    // Redraws everything the spent diamonds affect, including the other packs and the ticket
    // button, before the effect starts from this pack's icon.
    shop->RefreshTopText();
    shop->Util()->PlayGetMoneyEffect(RewardType::RenterExp,
                                     icon_->Get<RectTransform>()->WorldRect().Center());
  }
}

}  // namespace doorstep
