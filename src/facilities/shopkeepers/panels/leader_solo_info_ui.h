// A shopkeeper's own panel: everything about one shopkeeper, held or not, with its buff now and at
// the next level and a way to the draw shop; opened from a draw's result, the pool and the
// exchange.
#pragma once

#include <vector>

#include "facilities/shopkeepers/panels/leader_cards.h"
#include "ui/framework/panel.h"

namespace doorstep {

class LeaderCardSoloInfo final : public LeaderCard {
 public:
  void RefreshPanel(int leader_id, bool is_hide_btn);
  void OnclickGetBtn();

 private:
  void OnCreate() override;

  Child<Text> des_{this, "Des"};
  Child<Text> text_state_{this, "TextState"};
  Child<Object> lock_{this, "Lock"};
  Child<Object> level_bg_{this, "LevelBg"};
  Child<Text> text_buff_tips_{this, "TextBuffTips"};
  Child<Text> text_buff_{this, "TextBuff"};
  Child<Text> text_next_buff_{this, "TextNextBuff"};
  Child<Button> get_btn_{this, "GetBtn"};
};

class LeaderSoloInfoUI final : public ABaseSingletonFloatCanvas<LeaderSoloInfoUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/LeaderSoloInfoUI"};
  // With the ids of a stage, its buttons step through them; without, it shows the one alone.
  static void OpenPanel(int leader_id, std::vector<int> area_leader_list = {});
  void RefreshUI(int leader_id);
  void OnPreBtnClick();
  void OnNextBtnClick();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;
  void Step(int by);
  void OnDebugAddCard();
  void OnDebugClear();

  Child<Button> pre_button_{this, "PreButton"};
  Child<Button> next_button_{this, "NextButton"};
  Child<Button> btn_debug_{this, "LeaderContent/BtnDebug"};
  Child<Button> btn_debug_clear_{this, "LeaderContent/BtnDebugClear"};
  Child<LeaderCardSoloInfo> leader_content_{this, "LeaderContent"};

  int mLeaderId = 0;
  std::vector<int> mAreaLeaderList;
  bool mIsOnlyShowInfo = true;
};

}  // namespace doorstep
