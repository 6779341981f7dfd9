#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

// The daily claim of the reward card: five minutes of income, 40 diamonds and 8 tickets. Closing it
// in any way claims it, once.
class ReceiveAward final : public ABaseSingletonFloatCanvas<ReceiveAward> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ReceiveAward"};

  static constexpr int kMinutes = 5;
  static constexpr int kDiamonds = 40;
  static constexpr int kTickets = 8;

  // Whole days from `now` to the card's end, both in seconds since 1970; 0 with no card.
  static int DaysLeft(int now, int expire_clock);

  void Init();
  void CloseButtonClick();
  void OnCloseButtonClick() override { CloseButtonClick(); }
  void OnPhysicsExitClick() override { CloseButtonClick(); }

 private:
  static std::string GetCurrentSceneName();
  void InitCoin();
  void InitTimeLimitTips();

  Child<Text> Text_TimeLimitTips{this, "TimeLimitTips"};
  Child<Text> Text_CoinTips{this, "Coin/Tip"};
  Child<Text> Text_CoinAmount{this, "Coin/Value"};
  Child<Object> GameObj_Coin{this, "Coin/Image"};
  Child<Object> GameObj_Diamond{this, "Diamond/Image"};
  bool claimed_ = false;
};

// The card's description: what a day of it gives, and the days left once it is held.
class Recharge30DayUITip final : public Component {
 public:
  void Show(bool sold, int remain_day);
  void Hide() { GetObject().SetActive(false); }

 private:
  void OnCreate() override;

  Child<Object> title_{this, "Title"};
  Child<Object> remain_days_{this, "RemainDays"};
  Child<Text> remain_days_title_{this, "RemainDays/Label"};
  Child<Text> diamond_val_{this, "Diamonds/Value"};
  Child<Text> ads_val_{this, "Tickets/Value"};
  Child<Text> coin_val_{this, "Coins/Value"};
};

}  // namespace doorstep
