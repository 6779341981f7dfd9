#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/text.h"

namespace doorstep {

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

}  // namespace doorstep
