/*
 * Runs the two purchase dialogs over a shared base. InitUI picks the currency, reads the balance
 * into token_number_, sets the count's bounds and shows the dialog with a count of 1. Edits of the
 * count go through OnCountChanged, which redraws the step buttons and the total. A buy takes the
 * price through RefreshTokenNumber first, then grants the goods, lets the shop redraw and closes.
 */
#include "events/board/festival/panels/exchange_dialogs.h"

#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/panels/furniture_retrieval.h"
#include "economy/currency_reasons.h"
#include "economy/token_changes.h"
#include "events/board/chess_data_server.h"
#include "events/board/festival/chess_festival_art_config.h"
#include "events/board/festival/panels/festival_chess_exchange_shop_ui.h"
#include "events/festivals/christmas/activity_christmas_manager.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/scene/template.h"
#include "save/values/game.h"
#include "ui/base/tr.h"
#include "ui/dialogs/second_confirm_ui.h"

namespace doorstep {

REGISTER_COMPONENT(ExchangeCoinAndDiamond);
REGISTER_COMPONENT(FurnitureDescriptionAndBuyUI);

namespace {

constexpr float kPriceIconScale = 0.4f;
// Redeem ids of the goods that are no furniture, in the coins' record of what they bought.
constexpr int kRedeemIds[] = {-1, -2, -3};

// Coins, diamonds or experience, `amount` of them, into the player's balances.
void GrantExchangeGoods(ERewardType type, int amount, std::string_view reason) {
  Wallet& wallet = Wallet::Instance();
  // A type outside these three grants nothing.
  switch (type) {
    case ERewardType::Flower:
      return wallet.RefreshRenterExp(amount, RenterExpReason::ChessActivity);
    case ERewardType::Diamond:
      return wallet.RefreshDiamond(amount, reason);
    case ERewardType::Coin:
      return wallet.ChangeCoinOf(GameDataManager::GetMaxSceneID(), static_cast<float>(amount),
                                 reason);
  }
}

}  // namespace

void ExchangeDialogBase::OnCloseButtonClick() { CloseWithClick(); }

void ExchangeDialogBase::CloseWithClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  Close();
}

void ExchangeDialogBase::SetTokenType(int token_type) {
  // -1 is the default of both InitUI methods and keeps the currency set before. A dialog that was
  // never given one stays at -1, which counts as Christmas coins, as the other methods test only
  // for 0.
  if (token_type == -1) return;
  TokenType = token_type;
  const ChessFestivalArtConfig* skin = ChessDataServer::Instance()->GetArtConfig();
  // The currency is already stored by now, so a missing skin costs only the price icons' new look.
  if (!skin) return;
  for (const Ref<Image>& icon : {buy_.buy_icon, buy_.can_not_buy_icon}) {
    icon->SetSprite(skin->chessCoin().coinSprite);
    icon->SetNativeSize();
    icon->GetObject().SetLocalScale(kPriceIconScale);
  }
}

bool ExchangeDialogBase::RefreshTokenNumber(int redeem_id) {
  const int price = need_num_ * count_;
  // The payment is an addition of a negative amount: a price of 10 and a count of 3 add -30. Its
  // result decides whether the caller grants anything.
  if (TokenType == 0)
    return ChessDataServer::Instance()->AddFestivalCoin(-price, "redeem", redeem_id);
  // The balance is read anew here; token_number_ dates from the opening of the dialog and serves
  // only the display.
  if (ActivityChristmasManager::ChristmasCoinNum() < price) return false;
  ActivityChristmasManager::RefreshCoin(-price, {}, ChristmasCoinReason::Redeem, redeem_id);
  return true;
}

void ExchangeDialogBase::SetBtnWithCount(int coin_has, int coin_need, int count) {
  // Exactly one of the two buttons ends up shown. With 25 coins and a price of 10, a count of 2
  // costs 20 and shows the buy button; a count of 3 costs 30 and shows the other one.
  const int total = coin_need * count;
  const bool can = coin_has >= total;
  if (buy_.buy->GetObject().ActiveSelf() != can) buy_.buy->GetObject().SetActive(can);
  if (buy_.can_not_buy->GetObject().ActiveSelf() == can) {
    buy_.can_not_buy->GetObject().SetActive(!can);
  }
  // Both texts get the total, since either button may be the one on view.
  buy_.price->SetContent(ToString(total));
  buy_.can_not_price->SetContent(ToString(total));
}

void ExchangeDialogBase::WireCount() {
  // The step buttons write only the field's text and leave count_ alone. The change handler then
  // sets count_, so typed numbers and button steps pass the same bounds.
  count_field_->OnChange(this, &ExchangeDialogBase::OnCountChanged);
  button_add_->OnClick(this, [this] { count_field_->SetContent(ToString(count_ + 1)); });
  button_reduce_->OnClick(this, [this] { count_field_->SetContent(ToString(count_ - 1)); });
}

void ExchangeDialogBase::OnCountChanged(std::string_view text) {
  count_ = fixed_one_ ? 1 : chess::CountFromField(text, count_, most_);
  // The corrected number goes back into the field: with most_ 5, a typed 12 becomes 5. The write
  // is a quiet one so that it does not call this handler again.
  count_field_->SetContentQuietly(ToString(count_));
  DrawCountButtons();
  SetBtnWithCount(token_number_, need_num_, count_);
}

void ExchangeDialogBase::DrawCountButtons() {
  // A unique piece has nothing to choose, so both step buttons and their greyed twins go.
  if (fixed_one_) {
    for (const Ref<Object>& part :
         {button_add_->ObjectRef(), button_reduce_->ObjectRef(), Ref<Object>(button_add_disable_),
          Ref<Object>(button_reduce_disable_)}) {
      part->SetActive(false);
    }
    return;
  }
  // At most_ the add button gives way to its greyed twin, at 1 the reduce button does. All four
  // parts are set on this path, so they return when an ordinary piece is opened after a unique
  // one.
  const bool more = count_<most_, fewer = count_> 1;
  button_add_->SetInteractable(more);
  button_add_->GetObject().SetActive(more);
  button_add_disable_->SetActive(!more);
  button_reduce_->SetInteractable(fewer);
  button_reduce_->GetObject().SetActive(fewer);
  button_reduce_disable_->SetActive(!fewer);
}

void ExchangeCoinAndDiamond::OnCreate() {
  // The base draws prices and toggles buttons through buy_ without a null check, so Bind has to
  // run before the first InitUI.
  Bind({buyButton, canNotbuyButton, BuyTokenIcon, CanNotBuyTokenIcon, NeedNum, NeedNum_cannot});
  buyButton->OnClick(this, &ExchangeCoinAndDiamond::OnBuyClick);
  WireCount();
}

void ExchangeCoinAndDiamond::InitUI(ERewardType reward_type, int item_num, int need_num,
                                    int buy_count, int buy_max_count,
                                    std::function<void(int)> succeed_callback, int tokentype) {
  // The currency comes first, because the reason and the balance below are chosen by TokenType.
  SetTokenType(tokentype);
  reward_type_ = reward_type;
  item_num_ = item_num;
  need_num_ = need_num;
  // With a limit of 5 and 2 bought today, 3 are left and become most_.
  const int allowed = buy_max_count - buy_count;
  Reson = GoldReason::ChristmasActivity;
  token_number_ = ActivityChristmasManager::ChristmasCoinNum();
  if (TokenType == 0) {
    Reson = GoldReason::ChessHalloweenActivity;
    token_number_ = ChessDataServer::FestivalCoin();
  }
  count_ = 1;
  most_ = std::max(allowed, 1);
  // A limit of 5 with 2 bought shows the selector. A limit of 1 hides it, and so does -1, an offer
  // without a limit, as -1 is below 2.
  if (chess::SellsOneAtATime(buy_max_count, buy_count)) {
    count_go_->SetActive(false);
    for (const Ref<Button>& button : {Ref<Button>(buyButton), Ref<Button>(canNotbuyButton)}) {
      button->GetObject().SetPosition(pos_trans_->Position());
    }
    most_ = 1;
  } else {
    count_go_->SetActive(true);
    // Only the text is reset here; count_ is already 1, and the total is drawn below for both
    // branches.
    count_field_->SetContentQuietly("1");
    DrawCountButtons();
  }
  SetBtnWithCount(token_number_, need_num_, 1);
  _succeedCallback = std::move(succeed_callback);
  num_->SetContent(Concat("x", item_num_));
  // As an unsigned number, a negative type would become huge, so the single "less than" tests
  // below cover both ends of the arrays.
  const auto type = static_cast<size_t>(reward_type_);
  if (type < icon_sprites_->size()) {
    icon_->SetSprite((*icon_sprites_)[type]);
    icon_->SetNativeSize();
  }
  constexpr const char* kNames[] = {"FacilityDeleteComfirm_Coin", "DiamondUI_Zs", "RenterExpName"};
  name_->SetContent(type < std::size(kNames) ? Tr(kNames[type]) : std::string());
  // A limit of 1 has a text of its own; any other limit is told together with today's count.
  des_->SetContent(buy_max_count == 1 ? Tr("ActivityChristmasUI_DuihuanLimit")
                                      : Tr("FestivalShopItemLimitCount", buy_max_count, buy_count));
  Show();
}

void ExchangeCoinAndDiamond::OnBuyClick() {
  // The price first: a payment that fails grants nothing. Both land in this frame's commit.
  const auto type = static_cast<size_t>(reward_type_);
  // The record gets a negative id for these goods: type 0 gives -1, type 1 gives -2, type 2 gives
  // -3, and any other type 0. The furniture dialog passes the piece's own id instead.
  if (!RefreshTokenNumber(type < std::size(kRedeemIds) ? kRedeemIds[type] : 0)) {
    LogWarning("exchange: the payment of {} was refused, nothing bought", need_num_ * count_);
    return CloseWithClick();
  }
  // The count multiplies the pack as well as the price: a pack of 50 bought 3 times grants 150.
  GrantExchangeGoods(reward_type_, item_num_ * count_, Reson);
  // Called only after a successful payment; the shop's callback adds the count to today's
  // purchases and redraws the rows.
  if (_succeedCallback) _succeedCallback(count_);
  CloseWithClick();
}

void FurnitureDescriptionAndBuyUI::OnCreate() {
  Bind(
      {ButtonBuy, ButtonCanNot, BuyTokenIcon, CanNotBuyTokenIcon, TextNeedNum, TextNeedNum_Cannot});
  ButtonBuy->OnClick(this, &FurnitureDescriptionAndBuyUI::OnBuyClick);
  WireCount();
}

void FurnitureDescriptionAndBuyUI::InitUI(int furniture_id, int need_num, int tokentype) {
  SetTokenType(tokentype);
  furniture_id_ = furniture_id;
  need_num_ = need_num;
  // This loads furnitureCfg, which fixed_one_ reads below, so it has to come first.
  InitDescription(furniture_id);
  token_number_ = TokenType == 0 ? ChessDataServer::FestivalCoin()
                                 : ActivityChristmasManager::ChristmasCoinNum();
  fixed_one_ = furnitureCfg && furnitureCfg.BuyCount() == 1;
  // No daily limit reaches this dialog; 99 is the only upper bound for a piece that is not unique.
  most_ = MAX_BUY_COUNT;
  count_ = 1;
  count_field_->SetContentQuietly("1");
  // Hiding the step buttons would still leave the field open to typing, so a unique piece locks it
  // too.
  count_field_->SetReadOnly(fixed_one_);
  DrawCountButtons();
  SetBtnWithCount(token_number_, need_num_, 1);
  Show();
}

void FurnitureDescriptionAndBuyUI::InitDescription(int furniture_id) {
  furnitureCfg = BuildingSystemFurnitureReps().GetByPK(furniture_id);
  if (!furnitureCfg) return;
  const BuildingSystemFurnitureRow& row = furnitureCfg;
  GetObject().Search("FurnitureName")->Get<Text>()->SetContent(Tr(row.Name()));
  // An empty description is shown as empty text and is not looked up as a translation key.
  GetObject()
      .Search("FurnitureDes")
      ->Get<Text>()
      ->SetContent(row.Describe().empty() ? "" : Tr(row.Describe()));
  GetObject()
      .Search("FurnitureTheme")
      ->Get<Text>()
      ->SetContent(Tr("FestivalConvertibleUI_XiandingFurniture"));
  // The animated view and the still icon exclude each other; `shown` holds the one that is scaled
  // below.
  furniture_spine_->SetActive(row.IsDynamic());
  furniture_icon_->GetObject().SetActive(!row.IsDynamic());
  Ref<Object> shown = furniture_icon_->ObjectRef();
  if (row.IsDynamic()) {
    shown = furniture_spine_;
    const std::string path =
        Concat("Scene", row.LockScene(), "/FurnitureSpine/", row.FurnitureSpineUI());
    if (const Template spine = Template::Find(path)) {
      spine.Instantiate(furniture_spine_)->SetLocalPosition(Vec2(0));
    } else {
      LogWarning("配置有误，请检查[BuildingSystemFurniture]表：{}", row.FurnitureSpineUI());
    }
  } else {
    furniture_icon_->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
    furniture_icon_->SetNativeSize();
  }
  // A scaler of 80 gives 80 × 0.01 × 1.5 = 1.2, one and a half times the 0.8 that the shop's row
  // sets from the same value.
  shown->SetLocalScale(row.FurnitureIconScaler() * 0.01f * 1.5f);
  GetObject()
      .Search("WidthAndHeightText")
      ->Get<Text>()
      ->SetContent(Concat(row.Width(), "X", row.Height()));
  const int held = BackpackLocalData::GetBackpackFurnitureCountByID(furniture_id);
  // BuyCount here is the furniture's own, not the offer's daily limit. At -1 the number held is
  // shown, such as "3"; with any other value one owned piece reads "∞" and none reads "0".
  GetObject()
      .Search("RemainingCount")
      ->Get<Text>()
      ->SetContent(Concat(Tr("FurnitureDescriptionUI_Num"), row.BuyCount() == -1 ? ToString(held)
                                                            : held > 0           ? "∞"
                                                                                 : "0"));
  InitTypeAndTag();
}

void FurnitureDescriptionAndBuyUI::InitTypeAndTag() {
  GetObject()
      .Search("TypeItem")
      ->Get<TagTypeItem>()
      ->InitShowItem(true, furnitureCfg.FurnitureType());
  const auto tags = furnitureCfg.FurnitureTag();
  const std::vector<Ref<Object>> chips = GetObject().Search("TagItemList")->Children();
  // The chips already in the panel are reused: with 5 chips and 2 tags, the first two are filled
  // and the other three hidden.
  for (size_t i = 0; i < chips.size(); ++i) {
    chips[i]->SetActive(i < size_t(tags.size()));
    if (i < size_t(tags.size())) chips[i]->Get<TagTypeItem>()->InitShowItem(false, tags[int(i)]);
  }
}

void FurnitureDescriptionAndBuyUI::OnBuyClick() {
  SoundManager::PlaySound("Anniversary/UI_Get_Rewards");
  // The price first, and the piece only once it is paid, both in this frame's commit.
  if (!RefreshTokenNumber(furniture_id_)) {
    LogWarning("exchange: the payment of {} was refused, nothing bought", need_num_ * count_);
    return CloseWithClick();
  }
  GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(furniture_id_, count_);
  // The redraw follows the backpack's change, because a furniture row judges itself by the pieces
  // owned: a unique piece just bought now shows as owned. No daily count is recorded, as the
  // purchase test does not use one for furniture.
  if (TokenType == 0 && FestivalChessExchangeShopUI::InstanceIsActive()) {
    FestivalChessExchangeShopUI::Instance()->RefreshUI();
  }
  SecondConfirmUI::Instance()->InitUI(ConfirmMessageType::Confirm, Tr("BankUI_Tip3"),
                                      Tr("ActivityChristmasUI_DuihuanTips"), Tr("Common_Comfirm"),
                                      "");
  CloseWithClick();
}

}  // namespace doorstep
