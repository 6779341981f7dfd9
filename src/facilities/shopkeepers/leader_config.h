// How shopkeepers look on cards and at shops: pictures and colours by stage and by state, and the
// figures that a row's SpineIndex picks from. Made by content/shopkeepers/looks.py.
#pragma once

#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/math.h"

namespace doorstep {

struct LeaderConfig {
  // By stage - 1: a locked card's background, the card-count chip's, a collection cell's base and
  // a drawn card's base.
  std::vector<std::string> BgSprites, BgSmallSprites, BaseSprites, BaseSpritesForLottery;
  // By stage - 1: the head frame and locked bar; the name and its outline; the level and bar.
  std::vector<std::string> ClassifyColors, ClassifyNameColors, ClassifyNameOutlineColors,
      ClassifyLevelColors;
  std::vector<std::string> StateTextColor, StateTextOutlineColor;  // 0 idle, 1 working
  std::vector<std::string> StateTextColor2;  // 0 unlocked and idle, 1 working, 2 locked
  // 0 not working at the shop in view, 1 working there.
  std::vector<std::string> StateBgColor, StateNameColor, StateLevelColor;
  std::vector<std::string> Skeletons;  // rigs, by the row's SpineIndex

  // An entry of one of the colour lists; white past its end.
  static Color Pick(const std::vector<std::string>& colours, int index);

  void MapJson(JsonFields& field);
};

// Read once a run from "ScriptableObject/LeaderConfig"; empty lists when it cannot be read.
const LeaderConfig& GetLeaderConfig();

}  // namespace doorstep
