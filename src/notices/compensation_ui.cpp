/*
 * Fills the refund pop-up with a reason and an amount worded for what was paid.
 */
#include "notices/compensation_ui.h"

namespace doorstep {

REGISTER_COMPONENT(CompensationUI);

void CompensationUI::InitUI(int count, std::string_view content, bool is_diamond) {
  compensation_des1_->SetContent(content.empty() ? Tr("CompensationUI_Des") : content);
  if (is_diamond) {
    // Only diamonds change the sprite; experience leaves the icon as it was.
    img_icon_->SetSprite(*diamond_icon_);
    compensation_des2_->SetContent(Concat(Tr("LeaderYouGet2"), count, Tr("DiamondUI_Zs")));
  } else {
    compensation_des2_->SetContent(Tr("RenterExp_CommonGet", count));
  }
}

}  // namespace doorstep
