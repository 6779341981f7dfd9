/*
 * Sets the bubble's pivot, place, text, colour and arrow in one go. The shorter Init works out the
 * arrow from the point's place on the screen, then calls the longer one.
 */
#include "ui/dialogs/bubble_tip_ui.h"

#include "platform/render/view.h"

namespace doorstep {

REGISTER_COMPONENT(BubbleTipUI);

BubbleTipUIArrowPos BubbleTipUI::ArrowFor(float screen_fraction) {
  // A point at x 200 on a screen 1000 wide gives 0.2 and the left arrow; x 500 gives the middle
  // one.
  if (screen_fraction < 0.33f) return BubbleTipUIArrowPos::left;
  return screen_fraction > 0.66f ? BubbleTipUIArrowPos::right : BubbleTipUIArrowPos::middle;
}

void BubbleTipUI::Init(Vec2 pos, std::string_view content, BubbleTipUIArrowPos type, Color color,
                       bool is_attention) {
  // The enum's value indexes both lists, so pivots and arrows must be in the order left, middle,
  // right. A missing pivot makes at() throw.
  const auto chosen = static_cast<size_t>(type);
  bubble_->SetPivot(pivot_pos_->at(chosen));
  bubble_->SetPosition(pos);
  content_->SetContent(content);
  background_->SetColor(color);
  for (size_t i = 0; i < arrows_.size(); ++i) {
    arrows_[i]->SetActive(i == chosen);
    arrows_[i]->SetColor(color);
  }
  // Flipping the text as well cancels the bubble's own flip, since -1 times -1 is 1.
  const Vec2 flip{is_attention ? -1 : 1, 1};
  bubble_->GetObject().SetLocalScale(flip);
  content_->GetObject().SetLocalScale(flip);
}

void BubbleTipUI::Init(Vec2 pos, std::string_view content, Color color, bool is_attention) {
  const View view = View::Current();
  Init(pos, content, ArrowFor(view.WorldToScreen(pos).x / view.screen_size.x), color, is_attention);
}

}  // namespace doorstep
