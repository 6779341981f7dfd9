/*
 * Chooses the animation a tenant plays at a piece of furniture, and places, flips and sorts the
 * figure to suit. GetFurnitureAnimInfo returns an id and GetProfessionRandomAnimation turns it
 * into a clip name; -1 means that nothing fits and becomes an empty name.
 */
#include "characters/tenant/furniture_animation.h"

#include "characters/tenant/renter_state_data.h"
#include "config/po_repository_manager.h"
#include "core/util/ut_helper.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "rooms/room_info.h"
#include "rooms/tenants/renter_spawn_data.h"
#include "tables/furniture_anim_info.h"
#include "tables/profession_animation.h"

namespace doorstep::LC_Helper {
namespace {

constexpr int kLowestRendererOffset = -998;

// The order of the list is the priority: the first id that passes wins, even if later ones would
// too.
int FirstValid(const RenterStateData& renter, FurnitureType type, const FieldList<int>& anim_ids) {
  for (const int id : anim_ids) {
    if (CheckValidProfessionAnimation(renter, type, id)) return id;
  }
  return -1;
}

}  // namespace

int GetFurnitureAnimInfo(RenterStateData& renter, FurnitureType type,
                         const std::function<Vec2()>& get_furniture_pos) {
  const RoomInfo& room = *renter.OwnRoom();
  const FurnitureAnimInfoRow row =
      PoRepositoryManager::Instance().GetFurnitureAnimInfo(room.RoomID(), static_cast<int>(type));
  if (!row) return -1;

  int id = -1;
  if (renter.CheckUseSpecialAnimation(type)) id = FirstValid(renter, type, row.SpecialAnimIdList());
  // Special holds only if a special id really passed. The offset and the sorting order below
  // follow this choice, so a fallback to the normal list uses the normal values.
  const bool special = id >= 0;
  if (!special) id = FirstValid(renter, type, row.NormalAnimIdList());

  // Tenants who share a room each have their own bed offset, picked by room_index; other furniture
  // uses the first entry.
  const int place = type == FurnitureType::BED1 ? renter.CurRenterSpawnData()->room_index : 0;
  const auto offsets = special ? row.SpecialAnimOffset() : row.NormalAnimOffset();
  Vec2 offset{0};
  // A place with no entry is logged and keeps a zero offset, and the rest of the setup still goes
  // ahead.
  if (place < std::ssize(offsets)) {
    offset = {offsets[place].x, offsets[place].y};
  } else {
    LogError("config: {} for room {}，{} 位置偏移错误。roomIdx: {} and useSpecialAni: ${}",
             row.Id(), room.RoomID(), EnumName(type), place, special);
  }
  if (get_furniture_pos) {
    const Ref<Object> anchor = room.GetFurnitureInteractionTrans(type);
    // An anchor is used exactly as it stands. Without one the offset is added: furniture at (3, 1)
    // with an offset of (0.5, 0) puts the tenant at (3.5, 1).
    renter.SetPosition(anchor ? anchor->Position() : get_furniture_pos() + offset);
  }

  renter.SetRenterAnimFlipReset(row.ScaleX());
  const int order = special ? row.SpecialRendererOffset() : row.RendererOffset();
  // An order of -998 is still applied; -999 leaves the floor, layer and order as they were.
  if (order >= kLowestRendererOffset) {
    renter.SetRendererLayer(room.RoomLayer(), room.RenterSortingOrder() + order, false);
  }
  return id;
}

bool CheckValidProfessionAnimation(const RenterStateData& renter, FurnitureType type, int anim_id) {
  const ProfessionAnimationRow row = ProfessionAnimationReps().GetByPK(anim_id);
  // A renter id of 0 or less admits every career.
  if (!row || (row.RenterId() > 0 && row.RenterId() != renter.Career())) return false;
  const int level = renter.OwnRoom()->GetFurnitureLevel(type);
  // A maximum of 0 or less means no upper limit: with a minimum of 2, level 5 passes if the
  // maximum is 0 and fails if it is 4.
  return level >= row.MinLevel() && (row.MaxLevel() <= 0 || level <= row.MaxLevel());
}

std::string GetProfessionRandomAnimation(int anim_id) {
  if (anim_id < 0) return "";
  const ProfessionAnimationRow row = ProfessionAnimationReps().GetByPK(anim_id);
  if (row.StarRandomAnim().size() < 2) return row.StarRandomAnim()[0];
  // Weights belong to clips by position, so the two lists must be kept the same length and in the
  // same order.
  const auto weights = row.RandomWeight();
  return row.StarRandomAnim()[UT_Helper::GetRndWeightIndex({weights.begin(), weights.end()})];
}

void GetWanderPosList(const std::vector<Ref<Object>>& places, std::vector<Vec2>& positions) {
  // Adds one random place to what the list already holds; with no places, the list stays as it
  // was.
  if (!places.empty()) positions.push_back(Random::Pick(places)->Position());
}

}  // namespace doorstep::LC_Helper
