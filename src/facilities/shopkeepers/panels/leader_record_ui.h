// The draw history, newest first, as this device keeps it.
#pragma once

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/framework/panel.h"

namespace doorstep {

struct LeaderRecordInfo;

// One line of the history, cloned from the template by LeaderRecordUI.
class LeaderRecordUnitUI final : public Component {
 public:
  // Call after cloning; the record is only read during the call.
  void RefreshPanel(const LeaderRecordInfo& info);

 private:
  Child<Text> time_{this, "Time"};
  Child<Image> leader_bg_{this, "LeaderBg"};
  Child<Image> leader_icon_{this, "LeaderBg/LeaderIcon"};
  Child<Text> name_{this, "Name"};
  Child<Text> chip_count_{this, "ChipCount/Value"};
  Child<Text> coin_count_{this, "CoinCount/Value"};
};

class LeaderRecordUI final : public ABaseSingletonFloatCanvas<LeaderRecordUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/LeaderRecordUI"};
  static void OpenUI();
  // Rebuilds the whole list, so it can be called again on an open panel.
  void InitUI();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  Child<Object> unit_parent_{this, "UnitParent/Content"};
  // Stays hidden under Models; only its clones are switched on.
  Child<Object> unit_template_{this, "Models/LeaderRecordUnitUI"};
  // Shown only when there are no records.
  Child<Object> no_record_{this, "NoRecord"};
};

}  // namespace doorstep
