#pragma once

#include <string>

#include "config/reward_info.h"

namespace doorstep {

class Image;
class Text;

// What every cell that shows a reward shares.

// The kind's icon and "1,250", in the kind's colour unless the label is to keep its own.
void ShowRewardLook(RewardType type, int value, Image& icon, Text& label, bool keep_color);

// A piece of decoration furniture, at so many times its catalogue size. False, and no change, for
// an id that has no row.
bool ShowFurnitureIcon(int furniture_id, Image& icon, float scale);

// The coins that a coin reward pays.
int CoinsOf(const RewardInfo& reward);
// "30" or "12.5": the minutes of income that it is worth.
std::string MinutesOf(const RewardInfo& reward);

}  // namespace doorstep
