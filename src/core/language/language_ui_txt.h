// Components for the label that needs more than <Text key="...">, which already follows the
// language and shrinks to fit. They sit beside the Text, and take a new language when next enabled.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/language/language_type.h"
#include "core/language/per_language.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "ui/widgets/text_fitting.h"

namespace doorstep {

class Graphic;
class Text;

// Shows a key's text in the language's font, and makes room for it in one of three ways:
//
//   fit="Scroll"    when it overflows, it scrolls inside `parent`. Also scrollDirection,
//                   maskPadding or maskPaddings, and unmaskable, the graphics that stay put.
//   fit="FontSize"  it takes its size from fontSizes, or with useBestFit shrinks to minFontSize.
//   fit="Border"    when it overflows, its rectangle takes its size from borderSizes.
//
// With autoWrap, {0}, {1} and so on are line breaks. lineSpacings applies to all three.
class LanguageUITxt : public Component {
 public:
  enum class FitType { Scroll, FontSize, Border };

  const std::string& Key() const { return *key_; }
  void SetKey(std::string key) { key_ = std::move(key); }
  // Applies the font and, unless the key is empty, its text.
  void RefreshText();
  // Shows a text as it stands.
  void SetText(std::string_view text);
  // Refreshes first.
  const std::string& GetText();

  Color GetColor() const;
  void SetColor(Color color);
  bool IsOutArea() const;
  bool IsOutWidth() const;
  float Spacing() const;

  // Reworks the key's text before it is shown, in place of autoWrap.
  std::function<std::string(const std::string&)> on_refresh;

 private:
  void Load(const Attributes& attributes) override;
  void OnEnable() override { RefreshText(); }

  void FitText();
  void FitFontSize();
  void FitByScrolling();
  void BuildScrollView();

  Child<Text> text_{this, "."};
  Value<std::string> key_{this, "key"};
  Value<bool> auto_wrap_{this, "autoWrap"};
  Value<PerLanguage<float>> line_spacing_list_{this, "lineSpacings"};
  FitType fit_type_ = FitType::Scroll;

  Value<bool> best_fit_{this, "useBestFit"};
  Value<float> min_font_size_{this, "minFontSize", 40};
  Value<PerLanguage<float>> font_size_list_{this, "fontSizes"};

  Value<PerLanguage<Vec2>> border_size_list_{this, "borderSizes"};

  Link<Object> parent_{this, "parent"};
  Value<Edges> mask_padding_{this, "maskPadding"};
  Value<PerLanguage<Edges>> mask_info_list_{this, "maskPaddings"};
  Links<Graphic> un_maskable_list_{this, "unmaskable"};
  Axis scroll_direction_ = kHorizontal;
  Ref<RectTransform> viewport_;
  Ref<RectTransform> content_;
};

// A font size for each language: sizes="English 32" defaultSize="40".
class LanguageUITxtFontSize : public Component {
 public:
  void Refresh();
  void RefreshTextFontSize() { Refresh(); }
  // Gives another label the size of the last refresh.
  void TestRefreshTextFontSize(Ref<Text> text) const;

 private:
  void OnEnable() override { Refresh(); }
  void OnStart() override { Refresh(); }

  OptionalChild<Text> text_{this, "."};
  Value<PerLanguage<float>> fonts_{this, "sizes"};
  Value<float> font_default_size_{this, "defaultSize", 40};
  LanguageType language_ = LanguageType::Chinese_CHS;
};

// A line spacing for each language: spacings="Thai 1.2" defaultSpacing="1".
class LanguageUITxtLinespacing : public Component {
 public:
  void Refresh();

 private:
  void OnEnable() override { Refresh(); }
  void OnStart() override { Refresh(); }

  Child<Text> text_{this, "."};
  Value<PerLanguage<float>> fonts_{this, "spacings"};
  Value<float> default_{this, "defaultSpacing", 1};
};

// A label that looks its key up each time it is shown, and can rework the text on the way. With
// autoWrap, {0}, {1} and so on are line breaks. Like any Text, it shrinks until it fits.
class ShrinkText final : public Text {
 public:
  std::string text_key;
  std::function<std::string(std::string)> on_refresh;

  void RefreshText();
  // For a label with no key.
  void SetText(std::string_view content) { SetContent(content); }

 private:
  void Load(const Attributes& attributes) override;
  void OnEnable() override;
  void OnStart() override { RefreshText(); }

  Value<bool> auto_wrap_{this, "autoWrap"};
};

// Lays the text on its object on its side, in the languages that cannot be written downwards.
class RotateText final : public Component {
 public:
  enum class FitMode { None, BestFit, HorizontalFit, VerticalFit };

 private:
  void Load(const Attributes& attributes) override;
  void OnCreate() override;

  Child<Text> text_{this, "."};
  Link<ImageFitterText> image_fitter_text_{this, "imageFitter"};
  Value<std::vector<LanguageType>> language_types_{this, "languages"};
  Value<float> rotate_angle_{this, "rotateAngle"};
  FitMode fit_mode_ = FitMode::None;
};

}  // namespace doorstep
