#include "ui/feedback/common_tips_ui.h"

#include "ui/framework/ui_roots.h"

namespace doorstep {

REGISTER_COMPONENT(CommonTipsUI);

void CommonTipsUI::OnCreate() {
  usual_color_ = tip_content_text_->GetColor();
  rise_->on_end.Add(this, &CommonTipsUI::OnAlphaComplete);
}

void CommonTipsUI::ShowTips(std::string_view tips) {
  has_released_ = false;
  tip_content_text_->SetContent(tips);
  SetActive(true);
}

void CommonTipsUI::SetContentColor(Color color) { tip_content_text_->SetColor(color); }

void CommonTipsUI::Release() {
  if (std::exchange(has_released_, true)) return;
  SetContentColor(usual_color_);
  CommonPoolObj::Release();
}

Ref<CommonTipsUI> CommonTipsUIPool::ShowAtPos(Vec2 pos, std::string_view tips) {
  const Ref<CommonTipsUI> tip = GetFromPool();
  if (!tip) return nullptr;
  constexpr float kLine = 130;  // A one-line tip and the gap above it.
  std::erase_if(shown_, [](const Ref<CommonTipsUI>& older) { return !older || !older->Showing(); });
  for (const Ref<CommonTipsUI>& older : shown_) {
    Object& object = older->GetObject();
    object.SetLocalPosition(object.LocalPosition() + Vec2{0, kLine});
  }
  shown_.push_back(tip);
  ToppestUIRoot::Place(tip->GetObject(), pos);
  tip->ShowTips(tips);
  return tip;
}

Ref<CommonTipsUI> ShowTip(std::string_view text, float height) {
  return CommonTipsUIPool::Instance()->ShowAtPos({0, height}, text);
}

}  // namespace doorstep
