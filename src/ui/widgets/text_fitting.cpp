/*
 * Makes text and its surroundings fit each other. SameTextSize works in two passes: it gives the
 * labels back their own ranges, lets the layouts settle, then caps them all by the smallest ratio
 * of fitted to largest size. ImageFitterText compares the text's preferred size with the last one
 * it used and resizes the image when they differ.
 */
#include "ui/widgets/text_fitting.h"

#include "platform/base/strings.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/screen.h"

namespace doorstep {

REGISTER_COMPONENT(SameTextSize);
REGISTER_COMPONENT(RichText);
REGISTER_COMPONENT(ImageFitterText, Image);

// Reads a label's maximum the first time it is seen, so the first call must come before its range
// is narrowed. Entries whose label is gone are dropped first.
float SameTextSize::LargestOf(const Ref<Text>& label) {
  std::erase_if(largest_, [](const auto& entry) { return !entry.first; });
  for (const auto& [text, largest] : largest_) {
    if (text == label) return largest;
  }
  return largest_.emplace_back(label, label->BestFitMax()).second;
}

// Runs again only when a label's text, the set of labels shown or the screen changes.
void SameTextSize::OnLateUpdate() {
  std::vector<Ref<Text>> labels;
  std::string shown = fmt::format("{}x{}", Screen::Size().x, Screen::Size().y);
  for (const Ref<Text>& text : GetObject().GetAllInChildren<Text>()) {
    if (text->GetObject().Name() != "Label" || !text->BestFit() || text->Content().empty())
      continue;
    labels.push_back(text);
    shown += Concat("|", text->Content());
  }
  if (shown == shown_) return;
  shown_ = std::move(shown);
  if (labels.size() < 2) return;
  // Undoes the last sharing; otherwise the sizes measured below would still be held down by the
  // old cap.
  for (const Ref<Text>& label : labels)
    label->SetBestFitRange(label->BestFitMin(), LargestOf(label));
  SettleLayouts();
  float shrunk = 1;
  for (const Ref<Text>& label : labels) {
    shrunk = std::min(shrunk, label->FittedFontSize() / LargestOf(label));
  }
  for (const Ref<Text>& label : labels) {
    // With largest sizes 40 and 30 and fitted sizes 20 and 30, the ratio is 0.5 and the caps
    // become 20 and 15.
    const float size = LargestOf(label) * shrunk;
    // The minimum is lowered along with a cap that falls below it, so the range stays in order.
    label->SetBestFitRange(std::min(label->BestFitMin(), size), size);
  }
}

void RichText::OnStart() {
  Text& text = *Get<Text>();
  if (Contains(text.Content(), "\\n")) text.SetContent(Replace(text.Content(), "\\n", "\n"));
}

void ImageFitterText::OnEnable() {
  if (!target_text_) target_text_.Set(GetObject().GetInChildren<Text>());
  if (!target_text_) return;
  text_scale_ = target_text_->GetObject().LocalScale();
  last_text_size_ = target_text_->PreferredSize();
  if (auto_fit_) Refresh();
}

void ImageFitterText::Refresh() {
  if (!target_text_) return;
  last_text_size_ = target_text_->PreferredSize();
  const Vec2 scale = use_text_scale_ ? text_scale_ : Vec2(1);
  // The offset counts on both sides: a 100 by 20 text at scale 1 with offset 10, 10 gives 120 by
  // 40.
  image_rect_trans_->SetSize(last_text_size_ * scale + *size_offset_ * 2.f);
}

void ImageFitterText::OnUpdate() {
  if (auto_fit_ && target_text_ && target_text_->PreferredSize() != last_text_size_) Refresh();
}

}  // namespace doorstep
