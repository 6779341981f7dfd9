#include "city/prosperity/panels/prosperity_unlock_tip_ui.h"

namespace doorstep {

REGISTER_COMPONENT(ProsperityUnlockTipUI);
REGISTER_COMPONENT(Bubble_Tips);

void ProsperityUnlockTipUI::Init(Vec2 pos, std::string_view title, std::string_view content,
                                 bool attention) {
  root_->SetPosition(pos);
  title_->SetContent(title);
  content_->SetContent(content);
  // Only this card's own root is turned over: another panel's "Root" is none of its business.
  const Vec2 flip{attention ? -1 : 1, 1};
  root_->GetObject().SetLocalScale(flip);
  title_->GetObject().SetLocalScale(flip);
  content_->GetObject().SetLocalScale(flip);
}

void Bubble_Tips::Init() {
  const Vec2 at = pos_ ? pos_->Position() : GetObject().Position();
  ProsperityUnlockTipUI::Instance()->Init(at, Tr(*str_title_), Tr(*str_des_), true);
}

void Bubble_Tips::OnPointerUp(const PointerEvent&) {
  if (!ProsperityUnlockTipUI::InstanceIsNull()) ProsperityUnlockTipUI::Instance()->Destroy();
}

}  // namespace doorstep
