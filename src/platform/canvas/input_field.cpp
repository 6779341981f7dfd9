/*
 * Turns typed text, keys and clicks into edits of one UTF-8 string and shows the result in a
 * label. Text from SetContent, typing, Enter and paste goes through Insert, which filters it
 * character by character at caret_, a byte index into content_. In a focused frame the typed text
 * goes in first, then the keys act, then Show redraws, and change listeners hear last, so they
 * find the label up to date. Show gives the label a copy with the unfinished composition spliced
 * in; content_ itself does not take that composition.
 */
#include "platform/canvas/input_field.h"

#include <SDL.h>

#include <cctype>
#include <cmath>

#include "platform/base/clock.h"
#include "platform/base/strings.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/input.h"

namespace doorstep {

REGISTER_COMPONENT(InputField, RectTransform);

namespace {

constexpr double kBlinkSeconds = 1;

bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

std::string ClipboardText() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return {};
  // SDL hands over a buffer that the caller must release with SDL_free, so the pointer carries
  // that as its deleter.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

}  // namespace

void InputField::Load(const Attributes& attributes) {
  Control::Load(attributes);
  accepts_ = attributes.Choice("accepts", Accepts::kAnything,
                               {{"digits", Accepts::kDigits},
                                {"integer", Accepts::kInteger},
                                {"decimal", Accepts::kDecimal},
                                {"alphanumeric", Accepts::kLettersAndDigits}});
  attributes.Read("value", content_);
}

void InputField::OnCreate() {
  label_->SetRich(false);
  label_->SetBestFit(false);
  label_->SetMayOverflow(true);
  label_->SetWraps(multiline_);
  Show();
}

void InputField::OnDisable() {
  Control::OnDisable();
  if (Focused()) EventSystem::Get().SetFocus(nullptr);
}

void InputField::SetContent(std::string_view content) {
  const std::string before = content_;
  SetContentQuietly(content);
  if (content_ != before) changed_.Emit(content_);
}

void InputField::SetContentQuietly(std::string_view content) {
  if (content == content_) return;
  // The view may point into content_, which is cleared next, so the text is copied first.
  const std::string wanted(content);
  content_.clear();
  caret_ = 0;
  Insert(wanted);
  Show();
}

bool InputField::Focused() const { return EventSystem::Get().Focus() == ObjectRef(); }

void InputField::Focus() {
  EventSystem::Get().SetFocus(ObjectRef());
  caret_ = content_.size();
  last_edit_time_ = Clock::UnscaledNow();
}

void InputField::OnPointerClick(const PointerEvent& event) {
  if (!Responds()) return;
  // The click that gives focus leaves the caret at the end; a later click places it.
  if (!Focused()) return Focus();
  const Vec2 local = label_->GetRectTransform().ScreenToLocal(event.position);
  // While text is being composed the label holds more than content_, so an index into it would not
  // match and the caret stays put.
  if (Input::Composition().empty()) caret_ = std::min(label_->IndexAt(local), content_.size());
  last_edit_time_ = Clock::UnscaledNow();
}

void InputField::OnFocusedFrame() {
  const std::string before = content_;
  bool submitted = false;
  if (!read_only_) Insert(Input::TypedText());
  // While the input method is composing, the editing keys are its own.
  if (Input::Composition().empty()) {
    for (Key key : Input::KeysDown()) {
      // In a single-line field Enter submits, and the line break that PressKey then tries to
      // insert is refused by Admits.
      submitted |= key == Key::kEnter && !multiline_;
      PressKey(key);
    }
  }
  if (content_ != before || !Input::KeysDown().empty()) last_edit_time_ = Clock::UnscaledNow();
  Show();
  if (content_ != before) changed_.Emit(content_);
  // A listener may have moved the focus by now, so it is dropped only if this field still has it.
  if (submitted && Focused()) EventSystem::Get().SetFocus(nullptr);
}

void InputField::OnFocusLost() {
  Show();
  if (!GetObject().Doomed()) edit_ended_.Emit(content_);
}

bool InputField::Admits(char32_t character) const {
  if (character < U' ' || character == 0x7F) return character == U'\n' && multiline_;
  const bool digit = character >= U'0' && character <= U'9';
  // Numbers take nothing in front of a leading minus: with "-5" and the caret at 0, a digit and a
  // second minus are both refused.
  const bool before_sign = caret_ == 0 && content_.starts_with('-');
  switch (accepts_) {
    case Accepts::kAnything:
      return true;
    case Accepts::kDigits:
      return digit;
    case Accepts::kLettersAndDigits:
      // std::isalnum is not defined for values beyond an unsigned char, so the range test has to
      // come first.
      return character < 128 && std::isalnum(static_cast<int>(character));
    case Accepts::kDecimal:
      if (character == U'.') return !before_sign && !Contains(content_, ".");
      [[fallthrough]];
    case Accepts::kInteger:
      return !before_sign && (digit || (character == U'-' && caret_ == 0));
  }
  return false;
}

void InputField::Insert(std::string_view text) {
  int length = Utf8Length(content_);
  // The limit counts characters, not bytes, and 0 or less means none. Admits sees the outcome of
  // the insertions before it, so "1.2.3" pasted into an empty decimal field becomes "1.23".
  for (const char32_t character : DecodeUtf8(text)) {
    if (limit_ > 0 && length >= limit_) return;
    if (!Admits(character)) continue;
    const std::string bytes = EncodeUtf8({&character, 1});
    content_.insert(caret_, bytes);
    caret_ += bytes.size();
    ++length;
  }
}

void InputField::PressKey(Key key) {
  if (key == Key::kLeft) caret_ = Before(caret_);
  if (key == Key::kRight) caret_ = After(caret_);
  if (key == Key::kHome) caret_ = 0;
  if (key == Key::kEnd) caret_ = content_.size();
  if (key == Key::kUp || key == Key::kDown) {
    // The point one caret height above or below the caret's middle is turned back into an index,
    // so the move follows the lines as the label wraps them.
    const Rect caret = label_->CaretAt(caret_);
    const Vec2 step{0, key == Key::kUp ? caret.Height() : -caret.Height()};
    caret_ = std::min(label_->IndexAt(caret.Center() + step), content_.size());
  }
  if (read_only_) return;
  if (key == Key::kBackspace) {
    // Keeps the old caret while it steps back one character; at 0 the two are equal and nothing is
    // erased.
    const size_t end = std::exchange(caret_, Before(caret_));
    content_.erase(caret_, end - caret_);
  }
  if (key == Key::kDelete) content_.erase(caret_, After(caret_) - caret_);
  if (key == Key::kEnter) Insert("\n");
  if (key == Key::kPaste) Insert(ClipboardText());
}

size_t InputField::Before(size_t index) const {
  // Goes back one byte, then on past continuation bytes to the start of the character: in "aé",
  // which has 3 bytes, 3 becomes 1.
  while (index > 0 && ContinuesCharacter(content_[--index])) {
  }
  return index;
}

size_t InputField::After(size_t index) const {
  // At the end of the string this reads its terminating zero, which is no continuation byte and so
  // stops the loop.
  while (index < content_.size() && ContinuesCharacter(content_[++index])) {
  }
  return index;
}

void InputField::Show() {
  const bool focused = Focused();
  const std::string composition = focused ? Input::Composition() : "";
  label_->SetContent(std::string(content_).insert(caret_, composition));
  if (placeholder_) placeholder_->SetActive(label_->Content().empty());
  // Counted from the last edit, so the caret shows right after a key. It is on for the first 0.6 s
  // of each second: at 2.3 s, but not at 2.7 s.
  const bool blink = std::fmod(Clock::UnscaledNow() - last_edit_time_, kBlinkSeconds) < 0.6;
  if (caret_mark_) caret_mark_->SetActive(focused && blink);

  RectTransform& label = label_->GetRectTransform();
  if (!focused) return label.SetAnchoredPosition({0, 0});
  // The label needs its new content before this, as the caret is measured behind the composed
  // text.
  const Rect caret = label_->CaretAt(caret_ + composition.size());
  Object& object = label_->GetObject();
  const Rect window = object.Parent()->Get<RectTransform>()->LocalRect();
  const float caret_width = caret_mark_ ? caret_mark_->Width() : 0;
  const Rect wanted = object.ToParent().Bounds({caret.min, caret.max + Vec2{caret_width, 0}});
  // Zero while the caret lies inside the parent's rectangle, else just enough to bring it back: a
  // caret ending at 212 in a window ending at 200 gives -12, and the label slides left.
  const Vec2 shift =
      glm::max(window.min - wanted.min, 0.f) + glm::min(window.max - wanted.max, 0.f);
  object.SetLocalPosition(object.LocalPosition() + shift);
  if (caret_mark_) {
    caret_mark_->SetHeight(caret.Height());
    caret_mark_->SetPosition(object.ToWorld().Point(caret.Center() + Vec2{caret_width / 2, 0}));
  }
}

}  // namespace doorstep
