#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "events/board/board_map.h"
#include "platform/canvas/button.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "ui/base/singleton.h"
#include "ui/widgets/balance_label.h"

namespace doorstep {

class InputField;

// The board's panel, open while the scene runs: the highest district's coins, the diamonds and
// the tenants' experience along the top, the time left, the dice with their gauge and the time to
// the next twelve, the roll, add-dice, rules and return buttons, the loss labels, and the tip that
// takes the player home once the activity is over.
class ChessMainUI final : public SingletonNoNewScript<ChessMainUI> {
 public:
  void Open(std::function<bool()> can_click, std::function<void(int)> on_custom_dice);
  void RefreshTopText();
  void RefreshDice(int curr, int total);
  void ForceExit();
  void ShowDiceDeduct(int show_num);
  void ShowDiceAdd(int show_num);
  void ShowCoinValueReduce(int value);
  // The reward flies from the world to its counter, which counts up to the balance as it lands;
  // a kind without a counter does not fly.
  void PlayGetMoneyEffect(chess::RewardType kind, Vec2 from_world, int show_num);
  bool TipShown() const { return tip_->ActiveSelf(); }
  // Where the roll button is, in the world: the die is thrown from there.
  Vec2 DiceBtnPos() const { return roll_->GetRectTransform().WorldRect().Center(); }

  void OnReturnBtnClick();
  void OnRollBtnClick();
  void OnAddRollBtnClick();
  void OnInfoBtnClick();

  // A developer's build: a roll of that number without spending a die, and the 1-based entries of
  // the map's events, mini-games and the quiz's tenants that the next draws take (empty: none).
  void OnTestRoll(int num);
  const std::string& TestEventId() const;
  const std::string& TestMiniGameId() const;
  const std::string& TestTalkId() const;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void RefreshTimes();
  void OnRewardShown(chess::RewardType kind, Vec2 position, int value);
  // The top bar's counter of the kind, if it has one.
  Ref<BalanceLabel> CounterOf(chess::RewardType kind) const;
  // Up into its place from below, and gone.
  void Rise(Ref<Text> label, int slot, std::string text);

  Child<BalanceLabel> money_{this, "TopMenu/Coins/Value"};
  Child<BalanceLabel> diamond_{this, "TopMenu/Diamonds/Value"};
  Child<BalanceLabel> renter_exp_{this, "TopMenu/RenterExp/Value"};
  Child<Text> scene_name_{this, "TopMenu/SceneName"};
  Child<Text> time_{this, "TopMenu/Time/Value"};
  Child<Text> dice_num_{this, "DownMenu/Gauge/Count"};
  Child<Object> needle_{this, "DownMenu/Gauge/Needle"};
  Child<Text> time_tips_{this, "DownMenu/TimeTips"};
  Child<Button> roll_{this, "DownMenu/Roll"};
  Child<Button> add_roll_{this, "DownMenu/AddRoll"};
  Child<Button> return_{this, "TopMenu/Return"};
  Child<Button> info_{this, "TopMenu/Info"};
  Child<Text> add_dice_num_{this, "DownMenu/AddDiceNum"};
  Child<Text> deduct_dice_num_{this, "DownMenu/DeductDiceNum"};
  Child<Text> reduce_coin_{this, "TopMenu/Coins/Reduce"};
  Child<Object> tip_{this, "Tip"};
  Child<Object> test_{this, "Test"};
  Child<InputField> test_event_id_{this, "Test/TestEventID"};
  Child<InputField> test_mini_game_id_{this, "Test/TestMiniGameID"};
  Child<InputField> test_talk_id_{this, "Test/TestTalkId"};
  Child<Button> tip_yes_{this, "Tip/YesButton"};
  std::vector<Vec2> rests_;                  // of the three labels
  std::map<chess::RewardType, int> flying_;  // flights in the air, whose counters wait
  std::function<bool()> can_click_;
  std::function<void(int)> on_custom_dice_;
};

}  // namespace doorstep
