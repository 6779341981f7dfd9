// Shopkeepers as cards: the refresh steps they share, and the cards of a shop's shopkeeper tab.
#pragma once

#include <functional>
#include <string>

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "tables/leader.h"
#include "ui/framework/ui_item_base.h"

namespace doorstep {

struct LeaderInfo;

// The widgets every card may have; each step sets only what it names.
class LeaderCard : public UIItemBase {
 public:
  void InitUI(int leader_id);
  void RefreshStage(ELeaderStage stage);
  void RefreshLevelStar(int level);
  void RefreshLevelNum(int level);
  void RefreshClassify(bool is_board);
  void RefreshName();
  std::string GetHeadSprite() const;

 protected:
  LeaderRow mConfig;

  Children<Object> stage_{this, "Stage"};         // one a stage, in stage order
  Children<Object> level_trs_{this, "LevelTrs"};  // one star a level, each with its filled "On"
  OptionalChild<Text> level_num_{this, "LevelNum"};
  Child<Image> classify_{this, "Classify"};
  Child<Text> name_{this, "Name"};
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
