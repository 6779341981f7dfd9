// The table-driven day cell of the sign-in week: a day of the ActivitySevenSign table, on the
// sign-in's own saved marks. No panel of the game shows it yet; a host lays out one a day and calls
// InitUI with each day's state.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/rewards/panels/bonus_ui.h"
#include "events/activities/sign/sign_rules.h"
#include "platform/base/ref.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "tables/activity_seven_sign.h"
#include "ui/framework/panel.h"

namespace doorstep {

class SevenSignRewardUI final : public Component {
 public:
  // What the day's state paints: the card, and its texts with their outline.
  struct ColorGroup {
    Color background;
    Color text;
    Color outline;
  };

  void InitUI(SevenSignRewardState state, int dayIndex);
  void SetRewardState(SevenSignRewardState state);
  // A tap on the day's button, a make-up when `flag`: marks the day and pays it in this frame.
  void OnSignButtonClick(bool flag);

  // What the host runs after a diamond or coin day is paid; InitUI sets the fly-in.
  Action Action_Success;

  SevenSignRewardState State() const { return state_; }
  const std::string& RewardType() const { return ItemRewardType; }
  int RewardCount() const { return ItemRewardCount; }

 private:
  void OnCreate() override;

  Child<Text> Text_Day{this, "DayInfo"};
  Child<Text> Text_ItemCount{this, "ItemCount"};
  Child<Image> Image_Icon{this, "Icon"};
  Child<Image> Image_BG{this, "."};
  OptionalChild<Text> Tips{this, "Tips"};
  Children<Object> GameObj_UI{this, "States"};  // by SevenSignRewardState
  Child<Button> sign_{this, "ButtonSign"};
  Child<Button> resign_{this, "ButtonResign"};
  Child<Text> resign_price_{this, "ButtonResign/Price"};
  Value<std::string> _lastBGSigned{this, "lastBGSigned"};
  int DayID = 0;
  ActivitySevenSignRow SignInfo;
  std::string ItemRewardType;
  int ItemRewardCount = 0;
  std::vector<BonusItemInfo> bonusList;
  SevenSignRewardState state_ = SevenSignRewardState::WaitSign;
  // Waiting, later or missed; today's; signed.
  std::array<ColorGroup, 3> _colorGroups{{
      {Color::Rgb(0xFFFFFF), Color::Rgb(0x6B5A4A), Color::Rgb(0xFFFFFF)},
      {Color::Rgb(0xFFF1C9), Color::Rgb(0x8A4B12), Color::Rgb(0xFFE3A0)},
      {Color::Rgb(0xDDEFCB), Color::Rgb(0x3E7A34), Color::Rgb(0xF1FAE8)},
  }};
};

}  // namespace doorstep
