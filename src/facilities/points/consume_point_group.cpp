/*
 * Gathers points that belong together, according to the lists of indexes in their configuration
 * row. The manager keeps one entry for each consume ID, that entry creates an item for a list when
 * its first point arrives, and the item holds its points by index. A point learns its item through
 * OwnerGroup.
 */
#include "facilities/points/consume_point_group.h"

#include <algorithm>

#include "facilities/points/consume_point_base.h"
#include "facilities/queue/outdoor_cafe.h"

namespace doorstep {
namespace {

bool Lists(const std::vector<int>& list, int index) {
  return std::ranges::find(list, index) != list.end();
}

}  // namespace

bool ConsumeGroupItemBase::AddConsumePoint(Ref<ConsumePointBase> point) {
  // With the list {0, 1}, index 2 is refused, and so is a second point with index 0.
  if (!point || !Lists(index_list_, point->Index()) || points_.contains(point->Index())) {
    return false;
  }
  point->OwnerGroup = this;
  points_[point->Index()] = point;
  OnConsumePointAddGroup(point);
  return true;
}

bool ConsumeGroupItemBase::NeighborHasInteractingPlayer(int self_index) const {
  for (const int index : index_list_) {
    if (index == self_index) continue;
    const auto found = points_.find(index);
    // Indexes without a point are passed over; the first other one that has a point gives the
    // answer.
    if (found != points_.end() && found->second) return found->second->HasInteractingTarget();
  }
  return false;
}

void OneConsumePointGroup::AddConsumePoint2Group(Ref<ConsumePointBase> point) {
  // Existing items come first, so a list gets one item: for {0, 1}, point 0 creates it and point 1
  // joins it.
  for (const auto& item : items_) {
    if (item->AddConsumePoint(point)) return;
  }
  for (const ConsumePointGroup group : row_.Groups()) {
    const std::vector<int> list = group.IdxList();
    if (!Lists(list, point->Index())) continue;
    // The kind of the first point decides the kind of the whole item.
    if (point.As<OutdoorCafeConsumePoint>()) {
      items_.push_back(std::make_unique<ConsumeGroupItemOutdoorCafe>(list));
    } else {
      items_.push_back(std::make_unique<ConsumeGroupItemBase>(list));
    }
    items_.back()->AddConsumePoint(point);
    return;
  }
}

void ConsumePointGroupManager::InitConsumePointGroup(
    const std::vector<Ref<ConsumePointBase>>& points) {
  for (const Ref<ConsumePointBase>& point : points) {
    if (!point) continue;
    const CommonQueueConsumeRow row = point->ConsumeCfg();
    if (!row || row.Groups().empty()) continue;
    const auto groups = row.Groups();
    // A single empty list is enough to leave the point ungrouped.
    if (std::ranges::any_of(
            groups, [](const ConsumePointGroup group) { return group.IdxList().empty(); })) {
      continue;
    }
    // An entry already there is kept, so points with the same consume ID share it.
    groups_.try_emplace(point->ConsumeId(), row).first->second.AddConsumePoint2Group(point);
  }
}

}  // namespace doorstep
