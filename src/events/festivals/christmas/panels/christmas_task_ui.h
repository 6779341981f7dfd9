#pragma once

#include "events/festivals/christmas/panels/activity_christmas_2022_ui.h"
#include "tables/christmas_activity_mission.h"

namespace doorstep {

class ActivityChristmas2022UIContentTask;

// One of today's tasks: what it asks, or that it is done, its Christmas coins, and its claim.
class ChristmasTaskUnitUI final : public Component {
 public:
  // A slot with no task today is left as it stands, and its buttons do nothing.
  void RefreshPanel(int index, ActivityChristmas2022UIContentTask* parent);
  void OnGetRewardButtonClick();
  void OnNotFinishButtonClick() {}
  bool HasTask() const { return static_cast<bool>(MyConfig); }

 private:
  void OnCreate() override;

  Child<Text> TextItemCount{this, "TextItemCount"};
  Child<Button> ButtonGetReward{this, "ButtonGetReward"};
  Child<Button> ButtonNotFinish{this, "ButtonNotFinish"};
  Child<Text> TextDes{this, "TextDes"};
  Child<Object> TextGot{this, "TextGot"};
  Child<Image> task_icon_{this, "TaskIcon"};
  ActivityChristmas2022UIContentTask* ParentPanel = nullptr;
  ChristmasActivityMissionRow MyConfig;
  int Index = 0;
};

// The tasks tab: today's three tasks, each a shop's festive piece to raise in the shop's panel.
class ActivityChristmas2022UIContentTask final : public ActivityChristmas2022UISubpanel {
 public:
  static constexpr int TaskCount = 3;

  void Init() override;
  void RefreshPanel(bool isOn) override;
  void RefreshTaskChild();

 private:
  Children<ChristmasTaskUnitUI> cells_{this, "Tasks"};
  Child<Object> no_task_{this, "NoTask"};
};

}  // namespace doorstep
