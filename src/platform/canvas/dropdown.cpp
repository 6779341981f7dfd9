/*
 * Keeps an index within the options and shows the chosen one on the label; a click rebuilds the
 * popup's list from a model button.
 */
#include "platform/canvas/dropdown.h"

#include "platform/canvas/text.h"
#include "platform/scene/template.h"

namespace doorstep {

REGISTER_COMPONENT(Dropdown, RectTransform);

void Dropdown::OnCreate() {
  outside_->OnClick(this, [this] { popup_->SetActive(false); });
  Choose(index_);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  Choose(index_);
}

void Dropdown::SetIndex(int index) {
  const int before = index_;
  Choose(index);
  if (index_ != before) changed_.Emit(index_);
}

void Dropdown::Choose(int index) {
  // The upper bound is applied last: of 3 options, 7 becomes 2, and with none 0 becomes -1.
  index_ = std::min(std::max(index, 0), static_cast<int>(options_->size()) - 1);
  label_->SetContent(index_ < 0 ? "" : options_->at(index_));
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
  // Clicks inside the popup can climb to this handler, and must not rebuild the list.
  if (!Responds() || event.pressed->IsInside(*popup_)) return;
  list_->DestroyChildren();
  for (int i = 0; i < std::ssize(*options_); ++i) {
    const Ref<Button> option = Clone(model_, list_);
    option->GetObject().GetInChildren<Text>(true)->SetContent(options_->at(i));
    option->OnClick(this, [this, i] {
      // Closed first, so listeners find the popup shut.
      popup_->SetActive(false);
      SetIndex(i);
    });
    option->SetActive(true);
  }
  popup_->SetActive(true);
}

}  // namespace doorstep
