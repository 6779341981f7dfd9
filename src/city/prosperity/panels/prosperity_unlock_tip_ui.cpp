#include "city/prosperity/panels/prosperity_unlock_tip_ui.h"

namespace doorstep {

REGISTER_COMPONENT(ProsperityUnlockTipUI);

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

}  // namespace doorstep
