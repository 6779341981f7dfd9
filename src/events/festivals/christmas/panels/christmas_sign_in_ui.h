#pragma once

#include <optional>
#include <vector>

#include "economy/rewards/panels/bonus_ui.h"
#include "events/festivals/christmas/christmas_rules.h"
#include "events/festivals/christmas/panels/activity_christmas_2022_ui.h"
#include "tables/christmas_activity_signin.h"

namespace doorstep {

class ActivityChristmas2022UIContentSighIn;

// A day of the Christmas sign-in: its reward, and by its state the button to sign it or to make
// it up for diamonds, a tick, or the word that it was missed.
class SignInUnitUI : public Component {
 public:
  virtual void InitUI(int _DayID, ChristmasDayState _state,
                      ActivityChristmas2022UIContentSighIn* parentPanel);
  // A tap on the day's button, a make-up for `_IsRepair`: the day is marked and paid in this frame.
  void OnSignButtonClick(bool _IsRepair);
  std::optional<ChristmasDayState> State() const { return enum_State; }

 protected:
  void OnCreate() override;
  void SetRewardState(ChristmasDayState state);

  Child<Text> Text_Day{this, "Day"};
  Child<Text> Text_ItemCount{this, "Count"};
  Child<Image> Image_Icon{this, "Icon"};
  Child<Image> Image_BG{this, "."};
  Children<Object> GameObj_UI{this, "States"};  // By ChristmasDayState.
  Child<Button> sign_{this, "ButtonSign"};
  Child<Button> repair_{this, "ButtonRepair"};
  Child<Text> repair_price_{this, "ButtonRepair/Price"};

  int Day = 0;
  ChristmasActivitySigninRow SignConfig;
  std::optional<ChristmasDayState> enum_State;
  Action Action_Success;
  int ItemRewardCount = 0;
  std::vector<BonusItemInfo> bonusList;
  bool isShowBonusUI = false;
  ActivityChristmas2022UIContentSighIn* ParentPanel = nullptr;
};

// The tenth day's wide card: it waits, under falling snow, until the nine before it are signed,
// and sparkles once it can be.
class SignInBigUnitUI final : public SignInUnitUI {
 public:
  void InitUI(int _DayID, ChristmasDayState _state,
              ActivityChristmas2022UIContentSighIn* parentPanel) override;

 private:
  Child<Object> waitSignParticle{this, "WaitSignParticle"};
  Child<Object> signingParticle{this, "SigningParticle"};
  Child<Object> miniTipsBG{this, "MiniTips"};
};

// The sign-in tab: the make-ups left and the ten days' cards.
class ActivityChristmas2022UIContentSighIn final : public ActivityChristmas2022UISubpanel {
 public:
  static constexpr int TotalRepairCount = kChristmasMakeUps;

  void Init() override;
  void RefreshPanel(bool isOn) override;
  ChristmasDayState GetStateByDayId(int dayID) const;
  static bool IsCanRepair();
  void RefreshText();
  void RefreshSignInChilds();

 private:
  void OnCreate() override;

  Child<Text> Text_RepairTips{this, "Text_RepairTips"};
  std::vector<Ref<SignInUnitUI>> SignInChilds;
};

}  // namespace doorstep
