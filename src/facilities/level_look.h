#pragma once

#include <map>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/parts.h"

namespace doorstep {

class SpriteRenderer;

// A fitting of a shop or an amenity, whose picture improves with the building's stage or with the
// level of one of its pieces. The picture's path is `looks` followed by that number, and below the
// level `from` there is none.
//
//   <SpriteRenderer with="LevelLook" looks="Scene1/Venues/Shop10001/stove_" piece="3"/>
class LevelLook : public Component {
 public:
  // Refreshes all those of a building. The stage counts from 1, and the levels go by upgrade type.
  static void Show(const Object& building, int stage, const std::map<int, int>& levels);

 private:
  static constexpr int kStage = 0;

  void ShowLevel(int level);

  Child<SpriteRenderer> renderer_{this, "."};
  Value<std::string> looks_{this, "looks"};
  Value<int> piece_{this, "piece", kStage};
  Value<int> from_{this, "from", 1};
};

}  // namespace doorstep
