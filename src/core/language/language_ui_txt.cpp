/*
 * Fills labels with translated text in the current language's font and makes them fit. In
 * LanguageUITxt, RefreshText sets the font and size, then passes the text to SetText, which ends
 * in FitText; that scrolls, adjusts the font size or resizes the box, depending on the fit type.
 * ShrinkText does the same lookup without these fitting steps. RotateText acts once, at creation,
 * and turns the label for the languages it lists.
 */
#include "core/language/language_ui_txt.h"

#include "core/language/language_manager.h"
#include "platform/base/strings.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/text.h"

namespace doorstep {

REGISTER_COMPONENT(ShrinkText, RectTransform);
REGISTER_COMPONENT(RotateText);
REGISTER_COMPONENT(LanguageUITxt, Text);
REGISTER_COMPONENT(LanguageUITxtFontSize);
REGISTER_COMPONENT(LanguageUITxtLinespacing, Text);

namespace {

std::string BreakAtPlaceholders(std::string text) {
  // Counts up from {0} and stops at the first number that is absent: "a{0}b{1}" gets two line
  // breaks, while a text with {1} but no {0} stays as it is.
  for (int n = 0; Contains(text, Concat('{', n, '}')); ++n) {
    text = Replace(text, Concat('{', n, '}'), "\n");
  }
  return text;
}

void Stretch(RectTransform& rect, const Edges& margin = {}) {
  rect.SetAnchors({0, 0}, {1, 1});
  // With the anchors on the parent's corners, the offsets act as insets. Right and top are negated
  // because offsets grow to the right and upwards: a right margin of 10 becomes -10.
  rect.SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

}  // namespace

void LanguageUITxt::Load(const Attributes& attributes) {
  fit_type_ = attributes.Choice(
      "fit", fit_type_,
      {{"Scroll", FitType::Scroll}, {"FontSize", FitType::FontSize}, {"Border", FitType::Border}});
  scroll_direction_ = attributes.Choice("scrollDirection", scroll_direction_,
                                        {{"Horizontal", kHorizontal}, {"Vertical", kVertical}});
}

void LanguageUITxt::RefreshText() {
  LanguageManager& languages = LanguageManager::Instance();
  text_->SetFont(languages.GetFont(languages.CurLanguageType()));
  // The size must be set before the text, because SetText measures the label to fit it.
  if (const auto sizes = Get<LanguageUITxtFontSize>()) sizes->Refresh();
  // A label without a key keeps its content and takes only the new font and size.
  if (key_->empty()) return;

  const std::string text = Tr(*key_);
  // The handler is called through a copy, so it may replace or clear on_refresh while it runs.
  // With a handler set, auto_wrap_ has no effect.
  if (const auto rework = on_refresh) {
    SetText(rework(text));
  } else {
    SetText(auto_wrap_ ? BreakAtPlaceholders(text) : text);
  }
}

void LanguageUITxt::SetText(std::string_view text) {
  text_->SetContent(text);
  FitText();
}

const std::string& LanguageUITxt::GetText() {
  // For a label with a key, this puts the translation back in place of text given to SetText.
  RefreshText();
  return text_->Content();
}

Color LanguageUITxt::GetColor() const { return text_->GetColor(); }
void LanguageUITxt::SetColor(Color color) { text_->SetColor(color); }
bool LanguageUITxt::IsOutArea() const { return text_->Overflows(); }
bool LanguageUITxt::IsOutWidth() const { return text_->Overflows(); }

float LanguageUITxt::Spacing() const {
  return line_spacing_list_->Current().value_or(text_->LineSpacing());
}

void LanguageUITxt::FitText() {
  // Comes before the fitting, since the height of the text depends on it.
  text_->SetLineSpacing(Spacing());
  switch (fit_type_) {
    case FitType::Scroll:
      return FitByScrolling();
    case FitType::FontSize:
      return FitFontSize();
    case FitType::Border:
      // The box changes only if the text overflows and the current language has a size listed.
      if (const auto size = border_size_list_->Current(); size && IsOutArea()) {
        text_->GetRectTransform().SetSize(*size);
      }
  }
}

void LanguageUITxt::FitFontSize() {
  if (best_fit_) {
    // The present font size becomes the upper limit, so best fit can shrink the text but not
    // enlarge it.
    text_->SetBestFitRange(min_font_size_, text_->FontSize());
    text_->SetBestFit(true);
    return;
  }
  const float size = font_size_list_->Current().value_or(text_->FontSize());
  text_->SetFontSize(size);
  // Keeps the upper limit from falling below the chosen size: with a limit of 40 and a size of 48,
  // it rises to 48.
  if (size > text_->BestFitMax()) text_->SetBestFitRange(text_->BestFitMin(), size);
}

void LanguageUITxt::FitByScrolling() {
  // The scroll view is built at the first overflow. After that, shorter texts also pass through
  // here, because the label now lives inside it and the content must be sized anew.
  if (!parent_ || (!content_ && !IsOutArea())) return;
  if (!content_) BuildScrollView();

  // Any entry in the mask list puts mask_padding_ out of use, and a language not listed there gets
  // no margin.
  const bool is_multilingual = !mask_info_list_->entries.empty();
  Stretch(*viewport_,
          is_multilingual ? mask_info_list_->Current().value_or(Edges()) : *mask_padding_);
  const Vec2 view = viewport_->Size();
  // The content is never smaller than the view and outgrows it only along the scroll direction.
  // Scrolling vertically, a view of 300 by 100 with text 250 high gives 300 by 250.
  content_->SetSize(glm::max(view, scroll_direction_ == kVertical
                                       ? Vec2(0, text_->PreferredHeight(view.x))
                                       : Vec2(text_->PreferredWidth(), 0)));
}

// The label moves down to Viewport/Content. The parent's other children stay outside the mask.
void LanguageUITxt::BuildScrollView() {
  // These graphics leave the label before it moves under the mask, which would otherwise clip
  // them.
  for (const Ref<Graphic>& graphic : un_maskable_list_) {
    if (graphic->GetObject().IsInside(GetObject())) graphic->GetObject().SetParent(parent_);
  }
  viewport_ = Object::Create("Viewport", parent_)->Add<RectTransform>();
  viewport_->SetIgnoresLayout(true);
  viewport_->GetObject().Add<Mask>();
  content_ = Object::Create("Content", viewport_->ObjectRef())->Add<RectTransform>();
  // Anchors and pivot sit at the top left, so the content grows to the right and down, and the
  // start of the text shows first.
  content_->SetAnchors({0, 1}, {0, 1});
  content_->SetPivot({0, 1});
  content_->SetAnchoredPosition({0, 0});

  GetObject().SetParent(content_->ObjectRef(), false);
  Stretch(text_->GetRectTransform());
  // Best fit would shrink the text into the box and leave nothing to scroll.
  text_->SetBestFit(false);
  // Vertical scrolling wraps the text at the view's width, while horizontal scrolling needs
  // unwrapped lines that can run past it.
  text_->SetWraps(scroll_direction_ == kVertical);

  const Ref<ScrollView> view = parent_->GetOrAdd<ScrollView>();
  for (Axis axis : {kHorizontal, kVertical}) view->SetScrolls(axis, axis == scroll_direction_);
}

void LanguageUITxtFontSize::Refresh() {
  // Stored first, because TestRefreshTextFontSize looks up the size by language_.
  language_ = LanguageManager::Instance().CurLanguageType();
  TestRefreshTextFontSize(text_);
}

void LanguageUITxtFontSize::TestRefreshTextFontSize(Ref<Text> text) const {
  if (text) text->SetFontSize(fonts_->Find(language_).value_or(*font_default_size_));
}

void LanguageUITxtLinespacing::Refresh() {
  text_->SetLineSpacing(fonts_->Current().value_or(*default_));
}

void ShrinkText::Load(const Attributes& attributes) {
  Text::Load(attributes);
  text_key = Key();
}

void ShrinkText::OnEnable() {
  Text::OnEnable();
  RefreshText();
}

void ShrinkText::RefreshText() {
  LanguageManager& languages = LanguageManager::Instance();
  SetFont(languages.GetFont(languages.CurLanguageType()));
  if (text_key.empty()) return;
  const std::string text = Tr(text_key);
  SetContent(on_refresh ? on_refresh(text) : auto_wrap_ ? BreakAtPlaceholders(text) : text);
}

void RotateText::Load(const Attributes& attributes) {
  fit_mode_ = attributes.Choice("fitMode", FitMode::None,
                                {{"None", FitMode::None},
                                 {"BestFit", FitMode::BestFit},
                                 {"HorizontalFit", FitMode::HorizontalFit},
                                 {"VerticalFit", FitMode::VerticalFit}});
}

void RotateText::OnCreate() {
  // The language is checked only here, so a later change neither turns the label nor turns it
  // back.
  if (!std::ranges::count(*language_types_, LanguageManager::Instance().CurLanguageType())) return;
  RectTransform& rect = text_->GetRectTransform();
  // Swapping the sides first lets a quarter turn keep the area covered: 200 by 50 becomes 50 by
  // 200, which covers 200 by 50 again once turned by 90 degrees.
  rect.SetSize({rect.Height(), rect.Width()});
  GetObject().SetLocalRotation(GetObject().LocalRotation() + rotate_angle_);
  if (fit_mode_ == FitMode::HorizontalFit) rect.SetFitsContent(kHorizontal, true);
  if (fit_mode_ == FitMode::VerticalFit) rect.SetFitsContent(kVertical, true);
  if (fit_mode_ == FitMode::BestFit) {
    text_->SetBestFitRange(1, text_->FontSize());
    text_->SetBestFit(true);
  }
  if (image_fitter_text_) image_fitter_text_->SetAutoFit(true);
}

}  // namespace doorstep
