// The two small views of a fragment: a large one with its card's name and stars, which can also
// show points, and a slot of the card panel, grey until the fragment is owned.
#pragma once

#include "events/cards/collection_activity.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/framework/panel.h"

namespace doorstep {

// The card's picture is cut into nine by the content compiler, row by row from the top left, each
// piece beside it as <picture>/<place>. None beyond the ninth.
Sprite FragmentSprite(const std::string& card_picture, int place);

class CollectionCardEffectFragment final : public Component {
 public:
  void InitUI(const CollectionCardFragment& fragment);
  void InitUI(int points);  // "x" and the points, on the points' picture
  void ClearUI();

  const CollectionCardFragment& Fragment() const { return fragment_; }

 private:
  void ShowStars(int stars);

  Children<Object> GameObj_Stars{this, "Stars"};
  Child<Object> GameObj_PointBG{this, "PointBG"};
  Child<Text> Text_Name{this, "Name"};
  Child<Image> Image_Icon{this, "Icon"};
  Value<std::string> Sprite_Point{this, "pointSprite", "UI/Cards/Points"};
  Value<float> size{this, "size", 340};
  CollectionCardFragment fragment_;
};

class CollectionCardFragmentUI final : public Component {
 public:
  void InitUI(const CollectionCardFragment& fragment);
  void SetFragmant();

 private:
  Children<Object> GameObj_Star{this, "Stars"};
  Child<Image> image_{this, "Picture"};
  CollectionCardFragment fragment;
};

}  // namespace doorstep
