/*
 * Records where the wharf's boats and pet seats stand at creation, and shows a boat or a lock at
 * each place as the wharf grows.
 */
#include "facilities/queue/fishing_furniture_info.h"

#include "platform/animation/skeleton_animation.h"

namespace doorstep {
namespace {

// An index outside the list gives an empty value, a null reference or a zero vector, so the
// getters accept any index.
template <class T>
T At(const std::vector<T>& list, int idx) {
  return idx >= 0 && idx < std::ssize(list) ? list[idx] : T{};
}

}  // namespace

void FishingFurnitureInfo::OnCreate() {
  // Filled in the order of the links, so one index fits a boat and its position alike.
  for (const Ref<SkeletonAnimation>& boat : boat_anim_list_) {
    boat_ori_pos_list_.push_back(boat->Position());
  }
  for (const Ref<Object>& seat : pet_pos_trans_)
    pet_on_boat_ori_pos_list_.push_back(seat->Position());
}

// With three locks and a count of 2, places 0 and 1 show their boats and place 2 keeps its lock.
// The stage counts from 0 here.
void FishingFurnitureInfo::Refresh(int stage_idx, int interactive_count) {
  const char* skin = stage_idx <= 0 ? "1" : "2";
  for (int i = 0; i < std::ssize(lock_obj_list_); ++i) {
    const bool built = i < interactive_count;
    lock_obj_list_[i]->SetActive(!built);
    const Ref<SkeletonAnimation> boat = GetServerPointBoat(i);
    if (!boat) continue;
    boat->GetObject().SetActive(built);
    if (built && boat->HasSkin(skin)) boat->SetSkin(skin);
  }
}

Ref<SkeletonAnimation> FishingFurnitureInfo::GetServerPointBoat(int idx) const {
  return At<Ref<SkeletonAnimation>>(boat_anim_list_, idx);
}

Vec2 FishingFurnitureInfo::GetBoatOriPosition(int idx) const { return At(boat_ori_pos_list_, idx); }

Ref<Object> FishingFurnitureInfo::GetPetServerPointOnBoat(int idx) const {
  return At<Ref<Object>>(pet_pos_trans_, idx);
}

Vec2 FishingFurnitureInfo::GetPetOnBoatOriPosition(int idx) const {
  return At(pet_on_boat_ori_pos_list_, idx);
}

REGISTER_COMPONENT(FishingFurnitureInfo);

}  // namespace doorstep
