// Shopkeepers as cards: the refresh steps they share, and the cards of a shop's shopkeeper tab.
#pragma once

#include <functional>
#include <string>

#include "facilities/shopkeepers/leader_info.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "tables/leader.h"
#include "ui/framework/ui_item_base.h"

namespace doorstep {

struct LeaderLotteryResultInfo;

// The widgets every card may have; each step sets only what it names. As a component of its own it
// is the draw's card: locked or unlocked, its bar filling from the old level to the new.
class LeaderCard : public UIItemBase {
 public:
  void InitUI(int leader_id);
  void InitUI(const LeaderLotteryInfo& info, bool is_complete, bool is_unlock, bool is_old_not_new,
              std::function<void(const LeaderLotteryInfo&)> unlock_callback,
              std::function<void()> end_callback);
  void RefreshPanel(int level, int exp, bool is_complete, bool is_unlock);
  void PlayScheduleAnim();
  void RefreshSlider(int level, int exp);
  void RefreshStage(ELeaderStage stage);
  void RefreshLevelStar(int level);
  void RefreshLevelNum(int level);
  void RefreshClassify(bool is_board);
  void RefreshName();
  std::string GetHeadSprite() const;
  std::string GetLockBodySprite() const;
  std::string GetBodySprite() const;
  // The shopkeeper's figure on a card; it loops "ui_idle" when `is_idle`.
  void SetSkeletonData(SkeletonGraphic& figure, bool is_idle);

 protected:
  void OnUpdate() override;

  LeaderRow mConfig;
  LeaderLotteryInfo mInfo;
  std::function<void(const LeaderLotteryInfo&)> mUnlockCallback;
  std::function<void()> mEndCallback;

  OptionalChild<Image> card_bg_{this, "Bg"};
  OptionalChild<Image> icon_{this, "Icon"};
  OptionalChild<Image> base_img_{this, "BaseImg"};
  OptionalChild<SkeletonGraphic> figure_{this, "Figure"};
  OptionalChild<SkeletonGraphic> locked_figure_{this, "LockedFigure"};
  OptionalChild<Image> exp_slider_{this, "Exp/Fill"};
  OptionalChild<Image> exp_light_slider_{this, "Exp/Light"};
  OptionalChild<Text> exp_num_{this, "Exp/Value"};
  OptionalChild<Text> tips_{this, "Tips"};
  OptionalChild<Object> text_unlock_{this, "TextUnlock"};
  OptionalChild<Object> text_max_lv_{this, "TextMaxLv"};
  OptionalChild<Object> chip_{this, "Chip"};
  OptionalChild<Image> chip_bg_{this, "Chip/ChipBg"};
  OptionalChild<Image> chip_head_{this, "Chip/ChipBg/ChipHead"};
  OptionalChild<Text> chip_num_{this, "Chip/ChipNum"};
  OptionalChild<Text> leader_coin_num_{this, "Chip/LeaderCoinNum/Value"};

  Children<Object> stage_{this, "Stage"};         // one a stage, in stage order
  Children<Object> level_trs_{this, "LevelTrs"};  // one star a level, each with its filled "On"
  OptionalChild<Text> level_num_{this, "LevelNum"};
  Child<Image> classify_{this, "Classify"};
  Child<Text> name_{this, "Name"};

 private:
  // The bar's fill on unscaled time, from one share to the other.
  void EndSchedule();
  float schedule_from_ = 0;
  float schedule_to_ = 0;
  float schedule_time_ = -1;
};

// One shopkeeper of a batch's result; its count of cards shows in the coins it gave.
class LeaderCardResult final : public LeaderCard {
 public:
  void RefreshPanel(int leader_id, const LeaderLotteryResultInfo& value, bool is_icon_scale);

 private:
  void OnCreate() override;
  // Opens the shopkeeper's own panel.
  OptionalChild<Button> info_btn_{this, "InfoBtn"};
  int leader_id_ = 0;
};

// A held shopkeeper of the shop's trade, in the tab's list: its state and buff, and the button
// that puts it to work here or takes it off.
class LeaderCardChoose : public LeaderCard {
 public:
  // `turn_on_callback` runs with false after either button has changed the assignment.
  void RefreshPanel(int id, int facility_id, bool is_not_change,
                    std::function<void(bool)> turn_on_callback);

 protected:
  void OnCreate() override;
  void RefreshHead();
  void RefreshHeadFrame();
  void RefreshLevelStarBg(bool is_on);
  void RefreshState(const LeaderInfo& data, bool is_on);
  void RefreshBuffText(int id);
  void OnTurnOnLeader(int id, int facility_id, const std::function<void(bool)>& callback);
  void OnTurnOffLeader(int id, int facility_id, const std::function<void(bool)>& callback);

  Child<Image> bg_{this, "."};
  Child<Image> head_icon_{this, "HeadIcon"};
  Child<Image> head_frame_{this, "HeadFrame"};
  Child<Text> text_buff_{this, "TextBuff"};
  OptionalChild<Text> text_state_{this, "TextState"};
  OptionalChild<Object> working_{this, "Working"};
  OptionalChild<Button> btn_turn_on_{this, "BtnTurnOn"};
  OptionalChild<Button> btn_turn_off_{this, "BtnTurnOff"};
  OptionalChild<Text> btn_text_{this, "BtnTurnOn/Label"};

 private:
  int id_ = 0;
  int facility_id_ = 0;
  std::function<void(bool)> turn_on_callback_;
};

// The shop's current shopkeeper, on the tab's main page.
class LeaderCardChooseFinish final : public LeaderCardChoose {
 public:
  void RefreshPanel(int id);
};

}  // namespace doorstep
