/*
 * Keeps the piece counts in one ordered map and reports a change through OnCountChanged after the
 * map has been altered. Taking a piece out to place it runs through the same code as throwing
 * pieces away, with a count of one.
 */
#include "decoration/backpack/back_pack_base.h"

#include "core/lc_helper.h"
#include "platform/base/format.h"

namespace doorstep {

void BackPackBase::AddFurnitureIntoBackPack(int furniture_id, int count) {
  const auto [entry, is_new] = furniture_.try_emplace(furniture_id, count);
  if (!is_new && !Unlimited(furniture_id)) {
    // The sum is formed as a double, so it cannot overflow an int before TruncateToInt sees it.
    entry->second = TruncateToInt(static_cast<double>(entry->second) + count);
  }
  OnCountChanged(furniture_id, entry->second);
}

bool BackPackBase::RemoveFurnitureFromBackPack(int furniture_id) {
  return !Unlimited(furniture_id) && DeleteFurnitureFromBackPack(furniture_id, 1);
}

bool BackPackBase::DeleteFurnitureFromBackPack(int furniture_id, int count) {
  int* held = furniture_.Find(furniture_id);
  if (!held) return false;
  // Holding 3 and deleting 5 erases the entry and reports 0, not -2.
  if (*held <= count || Unlimited(furniture_id)) {
    furniture_.erase(furniture_id);
  } else {
    *held -= count;
  }
  OnCountChanged(furniture_id, furniture_.ValueOr(furniture_id, 0));
  return true;
}

bool BackPackBase::Unlimited(int furniture_id) const {
  return LC_Helper::IsUnLimitItemFurniture(furniture_id);
}

void BackPackBase::ClearAllBackpack() {
  // The ids are copied because the map is emptied before the hooks run.
  const std::vector<int> ids = furniture_.Keys();
  furniture_.clear();
  for (const int furniture_id : ids) OnCountChanged(furniture_id, 0);
}

}  // namespace doorstep
