// The shopkeeper tab of a shop's upgrade panel: who works here, and the list of the player's
// shopkeepers of this trade that puts one to work or takes it off. Locked below prosperity 6.
#pragma once

#include <functional>

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/framework/ui_item_base.h"

namespace doorstep {

class LeaderCardChooseFinish;

class LeaderInfoView final : public UIItemBase {
 public:
  void InitPanel(int facility_id);
  // The tab is opened: the main page, or the lock.
  void RefreshPanel();
  void CloseListPanel();
  void OpenListPanel(bool is_not_change);
  void RefreshList(bool is_not_change);
  void ShowUnlockContent();
  // The list's way to the draw shop, in place of this panel.
  void OpenLeaderStore();
  // Runs after the list changed who works here, so that the panel's figures follow.
  std::function<void()> on_changed;

 private:
  void OnCreate() override;

  Child<Object> list_panel_{this, "ListPanel"};
  Child<Object> main_content_{this, "MainContent"};
  Child<Object> list_parent_{this, "ListParent/Content"};
  Child<Object> clone_{this, "Models/Clone"};
  Child<Object> hide_tips_clone_{this, "Models/HideTipsClone"};
  Child<Object> btn_jump_store_{this, "Models/BtnJumpStore"};
  Child<Button> btn_close_list_panel_{this, "BtnCloseListPanel"};
  Child<Button> btn_open_list_panel_{this, "BtnOpenListPanel"};
  Child<Button> btn_open_list_panel2_{this, "BtnOpenListPanel2"};
  Child<Object> empty_clone_{this, "EmptyClone"};
  Child<Object> turn_on_clone_{this, "TurnOnClone"};
  Child<Object> need_clone_{this, "NeedClone"};
  Child<LeaderCardChooseFinish> info_scp_{this, "InfoScp"};
  Child<Image> classify_{this, "MainContent/Classify"};
  Child<Text> lock_text_{this, "LockContent/Label"};
  Child<Object> lock_content_{this, "LockContent"};
  Child<Object> unlock_content_{this, "UnLockContent"};
  Child<Object> no_leader_trs_{this, "NoLeaderTrs"};

  int mFacilityId = 0;
};

}  // namespace doorstep
