#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/button.h"

namespace doorstep {

class Text;

// A choice from a list that opens under it. Attributes: options, separated by commas, and value.
class Dropdown : public Control, public ClickHandler {
 public:
  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  // -1 while there are no options.
  int Index() const { return index_; }
  // Tells the listeners at once, and only of a change.
  void SetIndex(int index);

  template <class OwnerType, class Listener>
  ListenerId OnChange(OwnerType owner, Listener listener) {
    return changed_.Add(owner, std::move(listener));
  }

  void OnPointerClick(const PointerEvent&) override;

 protected:
  void OnCreate() override;

 private:
  void Choose(int index);

  Child<Text> label_{this, "Label"};
  Child<Object> popup_{this, "Popup"};
  Child<Button> outside_{this, "Popup/Outside"};
  Child<Button> model_{this, "Popup/Option"};
  Child<Object> list_{this, "Popup/Content"};
  Value<std::vector<std::string>> options_{this, "options"};
  Value<int> index_{this, "value"};
  Signal<int> changed_;
};

}  // namespace doorstep
