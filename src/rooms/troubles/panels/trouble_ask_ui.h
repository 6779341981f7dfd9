#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

class RenterStateData;

// What a troubled tenant tells the landlord when tapped, and the way into hearing it out.
class TroubleAskUI final : public ABaseSingletonFloatCanvas<TroubleAskUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/TroubleAskUI"};

  void OpenUI(int trouble_id, Ref<RenterStateData> renter);
  void OpenTroubleDialogUI();
  // The close button: a stale trouble is dropped. A tap outside only closes.
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { AFloatCanvas::OnCloseButtonClick(); }

 private:
  void OnCreate() override;

  Child<Text> trouble_desc_text_{this, "Desc"};
  Child<Text> title_text_{this, "Trouble"};
  Child<Image> head_{this, "Head/Icon"};
  Child<Button> answer_{this, "Answer"};

  int cur_trouble_id_ = 0;
  Ref<RenterStateData> cur_trouble_renter_;
};

}  // namespace doorstep
