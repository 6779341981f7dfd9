#include "economy/bank/panels/bank_item.h"

#include <cmath>

#include "core/sound/sound_manager.h"
#include "core/wallet/wallet.h"
#include "economy/bank/bank_rules.h"
#include "economy/currency_reasons.h"
#include "platform/base/format.h"
#include "platform/canvas/input_field.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {

void BankItem::FinishSetUp() {
  RefreshTodayExchangeTimes();
  RefreshBankUI();
  Clamp(ParseExchangeAmount(exchange_input_field_->Content()), false);
}

void BankItem::ReadSceneCoin() {
  cur_scene_coin_ = WholeCoins(Wallet::Instance().GetCoin(scene_id_));
}

void BankItem::PayCoins(std::string_view reason) const {
  Wallet& wallet = Wallet::Instance();
  const float balance = wallet.GetCoin(scene_id_);
  wallet.ChangeCoinOf(scene_id_, std::trunc(balance) - balance, GoldReason::ExchangeFraction);
  wallet.ChangeCoinOf(scene_id_, -static_cast<float>(need_coin_), reason);
}

void BankItem::RefreshTodayExchangeTimes() {
  daily_have_exchange_num_->SetContent(TodayCountText(TodayCount()));
}

void BankItem::SetNeedCoin(const std::string& text) { ClampExchangeNum(ParseExchangeAmount(text)); }

void BankItem::ClampExchangeNum(int num) { Clamp(num, true); }

int BankItem::Clamp(int num, bool tell) {
  const int today = TodayCount();
  const int amount = ClampExchange(num, today_max_exchange_times_, today);
  need_coin_ = ExchangePrice(amount, bank_rate_);
  // Nothing to buy leaves the field empty, under its hint, so that what is typed next is not put
  // after a 0.
  exchange_input_field_->SetContentQuietly(amount > 0 ? ToString(amount) : "");
  show_need_coin_->SetContent(ToString(need_coin_, "N0"));
  const bool affordable = need_coin_ <= cur_scene_coin_;
  // The figure turns red or green; the coin, a coloured picture, keeps its colours.
  show_need_coin_->SetColor(affordable ? kGreenColor : kRedColor);
  comfirm_btn_->SetInteractable(affordable);
  if (tell && amount == 0 && today >= today_max_exchange_times_) {
    ShowTip(Tr("BankUI_Tip"), Tips().clamp);
  }
  return amount;
}

void BankItem::Confirm() {
  // What the field shows may not have been clamped, nor priced, since today's count or the
  // balance last changed: both are taken afresh, and only the clamped amount is bought.
  ReadSceneCoin();
  const int num = Clamp(ParseExchangeAmount(exchange_input_field_->Content()), false);
  const TipHeights tips = Tips();
  switch (CheckExchange(today_max_exchange_times_, TodayCount(), need_coin_, cur_scene_coin_)) {
    case ExchangeCheck::kLimitReached:
      ShowTip(Tr("BankUI_Tip"), tips.refused);
      return;
    case ExchangeCheck::kNothingToBuy:
      ShowTip(Tr(NothingToBuyKey()), tips.refused);
      return;
    case ExchangeCheck::kTooDear:
      ShowTip(Tr("BankUI_Tip4"), tips.too_dear);
      return;
    case ExchangeCheck::kOk:
      break;
  }
  cur_scene_coin_ -= need_coin_;
  Pay(num);
  RefreshBankUI();
  ShowTip(Tr("BankUI_Tip3"), tips.bought);
  AddToday(num);
  RefreshTodayExchangeTimes();
  ClampExchangeNum(num);
  SoundManager::PlaySound("UI/UI_exchange_money");
}

}  // namespace doorstep
