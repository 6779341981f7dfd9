#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas/input_field.h"
#include "ui/framework/panel.h"

namespace doorstep {

// A bank's row: today's limit and what was bought of it, the rate, the paying district's coins,
// the amount to buy and its price, and the confirm button. The two banks' rows share the layout
// and the clamping; they differ in what they sell, which counter they keep and where tips stand.
class BankItem : public UIItemBase {
 public:
  void RefreshTodayExchangeTimes();
  virtual void RefreshBankUI() = 0;
  // The field's end of editing.
  void SetNeedCoin(const std::string& text);
  // Cuts the amount to what today's limit leaves, prices it and shows whether it can be paid.
  void ClampExchangeNum(int num);

  int SceneId() const { return scene_id_; }
  int64_t NeedCoin() const { return need_coin_; }

 protected:
  static constexpr Color kRedColor = Color::Rgb(0xC32B30);
  static constexpr Color kGreenColor = Color::Rgb(0x57AF0E);

  // Today's count of the currency bought, after the day's check, and its increase.
  virtual int TodayCount() = 0;
  virtual void AddToday(int num) = 0;
  // The balances' writes and the refreshes that follow them, before the success tip.
  virtual void Pay(int num) = 0;
  virtual std::string TodayCountText(int count) const = 0;
  // Heights of the tips: at the clamp, for the limit and for nothing typed, for a price too dear
  // and for a purchase.
  struct TipHeights {
    float clamp, refused, too_dear, bought;
  };
  virtual TipHeights Tips() const = 0;
  virtual std::string_view NothingToBuyKey() const = 0;

  // Made once, with the row: the confirm button calls `on_confirm`, and the field's end of editing
  // clamps.
  template <class Row>
  void BindControls(Row* row, void (Row::*on_confirm)()) {
    comfirm_btn_->OnClick(row, on_confirm);
    exchange_input_field_->OnEndEdit(this, &BankItem::SetNeedCoin);
  }
  // The set-up's common end: the counter, the balance line, and the amount and its price.
  void FinishSetUp();
  // Both banks' confirm: clamps what the field holds with today's count as it is now, prices that
  // with the paying district's balance as it is now, checks it and pays.
  void Confirm();
  // The paying district's whole coins, as the game holds them now.
  void ReadSceneCoin();
  // Takes the price from the paying district's coins under `reason`, after their fraction, which
  // a bank does not count.
  void PayCoins(std::string_view reason) const;

  Child<Text> daily_limit_num_{this, "DailyLimitNum"};
  Child<Text> daily_have_exchange_num_{this, "DailyHaveExchangeNum"};
  Child<Text> bank_rate_text_{this, "BankRate"};
  Child<Text> cur_scene_coin_text_{this, "CurSceneCoin"};
  Child<Text> show_need_coin_{this, "ShowNeedCoin"};
  Child<InputField> exchange_input_field_{this, "ExchangeInputField"};
  Child<Button> comfirm_btn_{this, "ComfirmBtn"};

  int scene_id_ = 0;  // the district whose coins are spent
  int bank_rate_ = 0;
  int64_t cur_scene_coin_ = 0;
  int today_max_exchange_times_ = 0;
  int64_t need_coin_ = 0;

 private:
  // The clamp, with or without the tip that today's limit is used up.
  int Clamp(int num, bool tell);
};

}  // namespace doorstep
