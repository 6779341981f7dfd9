#pragma once

#include <array>

#include "events/activities/panels/activity_base_ui.h"
#include "platform/animation/tween.h"

namespace doorstep {

class ActivityChristmas2022UI;
class Button;
class Image;
class Text;
class Toggle;

enum class ActivityChristmas2022UISubpanelType { None, Signin, Task, Shop };

// A tab's content of the Christmas panel. Each reads everything it shows from
// ActivityChristmasManager, and is laid out afresh each time its tab comes on.
class ActivityChristmas2022UISubpanel : public Component {
 public:
  void Init(ActivityChristmas2022UISubpanelType type, ActivityChristmas2022UI* mainPanel);
  // Clicks when it comes on.
  virtual void RefreshPanel(bool isOn);
  virtual void Init() {}

  ActivityChristmas2022UISubpanelType PanelType = ActivityChristmas2022UISubpanelType::None;
  ActivityChristmas2022UI* MainPanel = nullptr;
};

// The Christmas panel, opened by its banner at the entrance: the dates, the Christmas coins, the
// rules, and the tabs of the ten days' sign-in, today's tasks and the shop. It keeps nothing of
// its own: the manager holds all.
class ActivityChristmas2022UI final : public ActivityBaseUI<ActivityChristmas2022UI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ActivityChristmas2022UI"};

  void OpenActivityUI(int activityId, Ref<ActivityManager> manager) override;

  void RefreshTopUI();
  // Christmas coins fly from `fromWorldPos` to the title bar's coin, which then counts up.
  void PlayGetMoneyEffect(Vec2 fromWorldPos);
  // The task tab's dot: a task done and waiting to be claimed.
  void RefreshTaskDot();

 private:
  void OnCreate() override;
  void InitPanel();
  void OnToggleValueChanged(bool isOn, ActivityChristmas2022UISubpanelType subpanelType);
  void CountCoinsTo(int coins);

  Child<Button> m_TipsButton{this, "TipsButton"};
  Child<Toggle> m_ToggleSignIn{this, "SignInTab"};
  Child<Toggle> m_ToggleTask{this, "TaskTab"};
  Child<Toggle> m_ToggleShop{this, "ShopTab"};
  Child<Object> task_dot_{this, "TaskTab/RedPoint"};
  Child<Text> Text_ActivityTime{this, "Text_ActivityTime"};
  Child<Text> TextCurrencyNum{this, "TextCurrencyNum"};
  Children<ActivityChristmas2022UISubpanel> m_Subpanels{this, "Subpanels"};
  Child<Object> CoinIconTrans{this, "CoinIcon"};
  Ref<Object> tempCoinFlyEffect;
  Tween coin_count_;
};

// How Christmas works.
class ChristmasInfoUI final : public ABaseSingletonFloatCanvas<ChristmasInfoUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ChristmasInfoUI"};
  void Open() {}
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }
};

}  // namespace doorstep
