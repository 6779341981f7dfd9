#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/language/language_type.h"
#include "platform/canvas/text.h"

namespace doorstep {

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

// The labels of the buttons under it shrink together, as far as the one that needs it most, so that
// a longer word does not read as a lesser answer. Labels of different sizes keep their proportions.
class SameTextSize final : public Component {
 private:
  void OnLateUpdate() override;
  float LargestOf(const Ref<Text>& label);

  // Each label's own largest size, before it was made to share.
  std::vector<std::pair<Ref<Text>, float>> largest_;
  std::string shown_;
};

// Turns each \n written in the text on its object into a line break.
class RichText final : public Component {
 private:
  void OnStart() override;
};

// Sizes the image on its object to a text, with a margin. A layout does the same for less; this is
// for a text that is scaled or turned.
class ImageFitterText final : public Component {
 public:
  void SetAutoFit(bool auto_fit) { auto_fit_ = auto_fit; }
  void Refresh();

 private:
  void OnEnable() override;
  void OnUpdate() override;

  Child<RectTransform> image_rect_trans_{this, "."};
  Link<Text> target_text_{this, "targetText"};
  Value<bool> auto_fit_{this, "autoFit"};
  Value<Vec2> size_offset_{this, "sizeOffset", {10, 10}};
  Value<bool> use_text_scale_{this, "useTextScale", true};
  Vec2 text_scale_{1};
  Vec2 last_text_size_{0};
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
