#pragma once

#include <functional>
#include <vector>

#include "events/activities/cloud_activity_info.h"
#include "events/activities/sign/sign_rules.h"
#include "ui/framework/panel.h"

namespace doorstep {

class Button;
class Image;
class Text;

// One day of the sign-in week: its reward, and the state that decides what a tap does.
class ActivitySignReward final : public Component {
 public:
  using SignCallback = std::function<void(int day, bool make_up)>;

  void Init(SignDayReward data, int day_index, bool is_last, ActivitySignStatus status,
            SignCallback callback);
  void ChangeStatus(ActivitySignStatus status);
  // Pays the day's reward, from the picture of it.
  void GetReward() const;

  ActivitySignStatus Status() const { return status_; }
  bool IsLast() const { return *is_last_; }

 private:
  void OnCreate() override;

  Child<Text> day_{this, "Day"};
  Child<Image> money_icon_{this, "MoneyIcon"};
  Child<Image> furniture_icon_{this, "FurnitureIcon"};
  Child<Object> tick_{this, "Tick"};
  Child<Text> tip_{this, "Tip"};
  Child<Text> count_{this, "Count"};
  Child<Button> sign_{this, "ButtonSign"};
  Child<Button> resign_{this, "ButtonResign"};
  Child<Text> resign_price_{this, "ButtonResign/Price"};
  Child<Object> signed_{this, "States/Signed"};
  Child<Button> missed_{this, "States/Missed"};
  Child<Object> later_{this, "States/Later"};
  Value<bool> is_last_{this, "isLast", false};
  SignDayReward data_;
  int day_index_ = 0;
  ActivitySignStatus status_ = ActivitySignStatus::Unsigned;
  SignCallback callback_;
};

// The sign-in week's panel: ActivitySignUI::Instance()->Open(info), from the start-up pop-ups or
// the activity's button. Everything that lasts is in the sign-in's two saved keys, so it is built
// afresh each time it opens.
class ActivitySignUI final : public ABaseSingletonFloatCanvas<ActivitySignUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ActivitySignUI"};

  void Open(const CloudActivityInfo& info);
  void RefreshUsedRepairCount();
  void RefreshSignCard();
  // Signs day i, or makes it up; a day already signed, or one whose state does not allow it, is
  // left as it is, with a word for the player where a tap wanted more.
  void Sign(int i, bool is_resign);
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

  const std::vector<Ref<ActivitySignReward>>& Items() const { return items_; }

 private:
  void OnCreate() override;

  Child<Text> text_activity_time_{this, "Text_ActivityTime"};
  Child<Text> text_repair_tips_{this, "Text_RepairTips"};
  std::vector<Ref<ActivitySignReward>> items_;
  CloudActivityInfo activityinfo_;
};

}  // namespace doorstep
