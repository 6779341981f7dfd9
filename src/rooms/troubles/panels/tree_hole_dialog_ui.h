#pragma once

#include <string>
#include <string_view>

#include "ui/framework/panel.h"

namespace doorstep {

class RenterStateData;
class SkeletonGraphic;

// The talk about a trouble: the tenant's line over up to three answers, step by step. The points
// of the answers choose the ending once the landlord ends the talk. Closed any other way, it
// leaves the trouble as it was.
class TreeHoleDialogUI final : public ABaseSingletonFloatCanvas<TreeHoleDialogUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/TreeHoleDialogUI"};
  static constexpr int kResponses = 3;

  void OpenUI(int trouble_id, Ref<RenterStateData> renter);
  void OnSelectResponse1() { SelectResponse(0); }
  void OnSelectResponse2() { SelectResponse(1); }
  void OnSelectResponse3() { SelectResponse(2); }
  void OnEndConsult();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

  int TotalPoint() const { return total_point_; }

 private:
  void OnCreate() override;
  void ShowDialogUI(int step_id);
  void SelectResponse(int index);

  Child<SkeletonGraphic> dialog_renter_anim_{this, "Renter"};
  Child<Text> title_{this, "Title"};
  Child<Text> dialog_content_text_{this, "Content"};
  Child<Object> select_response_obj_{this, "Responses"};
  Child<Object> end_dialog_obj_{this, "End"};
  Child<Object> activity_key_obj_{this, "End/ActivityKey"};
  Child<Object> activity_key_icon_{this, "End/ActivityKey/icon"};
  Child<Text> activity_key_value_{this, "End/ActivityKey/value"};
  Child<Button> end_button_{this, "End/EndConsult"};
  Child<Object> response_btn_obj_array_[kResponses] = {
      {this, "Responses/Response1"}, {this, "Responses/Response2"}, {this, "Responses/Response3"}};
  Child<Text> response_text_array_[kResponses] = {{this, "Responses/Response1/Label"},
                                                  {this, "Responses/Response2/Label"},
                                                  {this, "Responses/Response3/Label"}};

  int trouble_id_ = 0;
  int dialog_id_ = 0;
  int total_point_ = 0;
  bool ended_ = false;
};

// A line of a trouble's story in quotes, so that it reads as what is said aloud: the answers the
// landlord gives, and the ending.
std::string QuotedStoryLine(std::string_view key);

}  // namespace doorstep
