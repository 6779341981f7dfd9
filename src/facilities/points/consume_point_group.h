#pragma once

#include <map>
#include <memory>
#include <vector>

#include "tables/common_queue_consume.h"
#include "ui/base/singleton.h"

namespace doorstep {

class ConsumePointBase;

// Points that act together, such as the chairs of one table, by the index lists of their row.
class ConsumeGroupItemBase : public Tracked {
 public:
  explicit ConsumeGroupItemBase(std::vector<int> index_list) : index_list_(std::move(index_list)) {}
  virtual ~ConsumeGroupItemBase() = default;

  // Takes a point of its list whose place is still empty.
  bool AddConsumePoint(Ref<ConsumePointBase> point);
  // Whether the first other point of the list serves somebody now.
  bool NeighborHasInteractingPlayer(int self_index) const;

 protected:
  virtual void OnConsumePointAddGroup(Ref<ConsumePointBase> /*point*/) {}

 private:
  std::vector<int> index_list_;
  std::map<int, Ref<ConsumePointBase>> points_;
};

// The groups of one kind of point.
class OneConsumePointGroup {
 public:
  explicit OneConsumePointGroup(CommonQueueConsumeRow row) : row_(row) {}
  void AddConsumePoint2Group(Ref<ConsumePointBase> point);

 private:
  CommonQueueConsumeRow row_;
  std::vector<std::unique_ptr<ConsumeGroupItemBase>> items_;
};

// The district's groups, by kind of point.
class ConsumePointGroupManager final : public SingletonScript<ConsumePointGroupManager> {
 public:
  // After the points have their owner.
  void InitConsumePointGroup(const std::vector<Ref<ConsumePointBase>>& points);

 private:
  std::map<int, OneConsumePointGroup> groups_;
};

}  // namespace doorstep
