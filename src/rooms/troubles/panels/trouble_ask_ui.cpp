/*
 * Shows a tenant's trouble and leads into the talk about it. The answer button hands the trouble
 * and tenant on to the dialog, while the close button first lets the manager drop the trouble if
 * it has expired.
 */
#include "rooms/troubles/panels/trouble_ask_ui.h"

#include "characters/tenant/renter_state_data.h"
#include "core/sound/sound_manager.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_spawn_data.h"
#include "rooms/troubles/panels/tree_hole_dialog_ui.h"
#include "rooms/troubles/tree_hole_manager.h"
#include "tables/tree_hole.h"

namespace doorstep {

REGISTER_COMPONENT(TroubleAskUI);

void TroubleAskUI::OnCreate() { answer_->OnClick(this, &TroubleAskUI::OpenTroubleDialogUI); }

void TroubleAskUI::OpenUI(int trouble_id, Ref<RenterStateData> renter) {
  PlayClickSound();
  SoundManager::PlaySound("NPCs/NPC_Worry");
  cur_trouble_id_ = trouble_id;
  cur_trouble_renter_ = renter;
  // The tenant passed in supplies the face only when the table has no such trouble.
  if (const TreeHoleRow row = TreeHoleReps().GetByPK(trouble_id)) {
    trouble_desc_text_->SetContent(Tr(row.TroubleDesc()));
    title_text_->SetContent(Tr(row.TroubleTitle()));
    // The face that the trouble list will show for it: its career's first of that gender.
    head_->SetSprite(
        RenterManager::GetRenterIconSprite(row.ProfessionCondition()[0], row.GenderCondition()[0]));
  } else if (renter) {
    head_->SetSprite(RenterManager::GetRenterIconSprite(renter->Career(), renter->RenterGender()));
  }
}

void TroubleAskUI::OpenTroubleDialogUI() {
  // Both values are copied out before closing, so the dialog's arguments do not depend on what
  // closing does to this panel.
  const int trouble = cur_trouble_id_;
  const Ref<RenterStateData> renter = cur_trouble_renter_;
  Close();
  TreeHoleDialogUI::Instance()->OpenUI(trouble, renter);
}

void TroubleAskUI::OnCloseButtonClick() {
  // A trouble that has not expired survives closing and can be asked about again.
  if (const Ref<TreeHoleManager> troubles = TreeHoleManager::Instance()) {
    troubles->CheckTroubleIdValid();
  }
  AFloatCanvas::OnCloseButtonClick();
}

}  // namespace doorstep
