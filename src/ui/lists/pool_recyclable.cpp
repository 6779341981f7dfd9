/*
 * Hands out clones of a model and takes them back for reuse. Each clone's id is tied to its
 * model's id for good, which is how a returned cell finds its stack. Stacks are last in, first
 * out.
 */
#include "ui/lists/pool_recyclable.h"

#include "platform/scene/template.h"
#include "ui/screen/ui_utils.h"

namespace doorstep {

Ref<Object> PoolRecyclable::GetPoolsObj(Ref<Object> model, Ref<Object> parent) {
  if (!model) return nullptr;
  Ref<Object> cell;
  // Entries that have become empty are popped and passed over.
  for (auto& idle = pools_obj_dic_[model->InstanceId()]; !cell && !idle.empty(); idle.pop_back()) {
    cell = idle.back();
  }
  // A reused cell keeps its parent, scale and position; `parent` serves new clones only.
  if (cell) return cell;

  cell = Clone(model, parent);
  if (!cell) return nullptr;
  cell->SetLocalScale(1);
  cell->SetLocalPosition({0, 0});
  cell->SetActive(true);
  active_obj_pool_dic_[cell->InstanceId()] = model->InstanceId();
  return cell;
}

void PoolRecyclable::SetPoolsObj(Ref<Object> cell) {
  if (!cell || !active_obj_pool_dic_.contains(cell->InstanceId())) return;
  // The id stays on record after this, so a second return would stack the cell twice and hand it
  // to two users.
  pools_obj_dic_[active_obj_pool_dic_[cell->InstanceId()]].push_back(cell);
  UIUtils::SetActive(cell, false);
}

bool PoolRecyclable::HasObjInPool(Ref<Object> model) const {
  return model && HasIdle(model->InstanceId());
}

bool PoolRecyclable::HasItemsInPoolByInstance(Ref<Object> cell) const {
  if (!cell) return false;
  const auto model = active_obj_pool_dic_.find(cell->InstanceId());
  return model != active_obj_pool_dic_.end() && HasIdle(model->second);
}

bool PoolRecyclable::HasIdle(uint64_t model_id) const {
  const auto idle = pools_obj_dic_.find(model_id);
  return idle != pools_obj_dic_.end() && !idle->second.empty();
}

}  // namespace doorstep
