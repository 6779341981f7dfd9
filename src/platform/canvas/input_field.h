#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/button.h"

namespace doorstep {

class Text;
enum class Key;

// A box to type in. The Text that `label` names shows the content, with whatever the input method
// is composing, and slides inside its parent to keep the `caret` in sight; `placeholder` shows
// while it is empty. Attributes: limit (characters), accepts, multiline, readOnly.
class InputField : public Control, public ClickHandler, public FocusHandler {
 public:
  enum class Accepts { kAnything, kDigits, kInteger, kDecimal, kLettersAndDigits };

  const std::string& Content() const { return content_; }
  // Keeps what the field accepts. Tells the listeners at once, and only of a change.
  void SetContent(std::string_view content);
  void SetContentQuietly(std::string_view content);
  void SetCharacterLimit(int limit) { limit_ = limit; }
  void SetReadOnly(bool read_only) { read_only_ = read_only; }
  Ref<Text> Placeholder() const { return placeholder_; }

  bool Focused() const;
  void Focus();

  template <class OwnerType, class Listener>
  ListenerId OnChange(OwnerType owner, Listener listener) {
    return changed_.Add(owner, std::move(listener));
  }
  // Editing ends with Enter, a press elsewhere, or the field going away.
  template <class OwnerType, class Listener>
  ListenerId OnEndEdit(OwnerType owner, Listener listener) {
    return edit_ended_.Add(owner, std::move(listener));
  }
  Signal<std::string>& Changed() { return changed_; }
  Signal<std::string>& EditEnded() { return edit_ended_; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnFocusedFrame() override;
  void OnFocusLost() override;

 protected:
  void Load(const Attributes& attributes) override;
  void OnCreate() override;
  void OnDisable() override;

 private:
  bool Admits(char32_t character) const;
  void Insert(std::string_view text);
  void PressKey(Key key);
  size_t Before(size_t index) const;
  size_t After(size_t index) const;
  void Show();

  Link<Text> label_{this, "label"};
  Link<Text> placeholder_{this, "placeholder"};
  Link<RectTransform> caret_mark_{this, "caret"};
  Value<int> limit_{this, "limit"};
  Value<bool> multiline_{this, "multiline"};
  Value<bool> read_only_{this, "readOnly"};
  Accepts accepts_ = Accepts::kAnything;

  std::string content_;
  size_t caret_ = 0;  // In bytes.
  double last_edit_time_ = 0;
  Signal<std::string> changed_;
  Signal<std::string> edit_ended_;
};

}  // namespace doorstep
