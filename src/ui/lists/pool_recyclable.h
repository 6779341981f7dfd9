#pragma once

#include <unordered_map>
#include <vector>

#include "platform/scene/component.h"

namespace doorstep {

// Stacks of idle cells, one for each model that cells are cloned from. An idle cell stays active,
// parked out of sight, so that reusing it runs no hooks and no layout.
class PoolRecyclable : public Component {
 public:
  // The cell returned last, or a new one; none without a model.
  virtual Ref<Object> GetPoolsObj(Ref<Object> model, Ref<Object> parent);
  virtual bool HasObjInPool(Ref<Object> model) const;
  // Whether any cell of the same model as this one is idle.
  virtual bool HasItemsInPoolByInstance(Ref<Object> cell) const;
  // Once for each time that the cell was handed out.
  virtual void SetPoolsObj(Ref<Object> cell);

 private:
  bool HasIdle(uint64_t model_id) const;

  std::unordered_map<uint64_t, std::vector<Ref<Object>>> pools_obj_dic_;
  std::unordered_map<uint64_t, uint64_t> active_obj_pool_dic_;  // A cell's id to its model's.
};

}  // namespace doorstep
