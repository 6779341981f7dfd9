// Where a tenant is put at a piece of furniture, and what it plays there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "tables/enums.h"

namespace doorstep {

class Object;
class RenterStateData;

namespace LC_Helper {

// Sets the tenant's facing and sorting for its room's piece of this type and, given the piece's
// position, its place too. Returns a ProfessionAnimation id, or -1.
int GetFurnitureAnimInfo(RenterStateData& renter, FurnitureType type,
                         const std::function<Vec2()>& get_furniture_pos);
// Whether that row suits the tenant's career and the piece's level.
bool CheckValidProfessionAnimation(const RenterStateData& renter, FurnitureType type, int anim_id);
// One of the row's main clips, by weight; "" for an id below 0.
std::string GetProfessionRandomAnimation(int anim_id);
// Adds the position of one of the places, at random.
void GetWanderPosList(const std::vector<Ref<Object>>& places, std::vector<Vec2>& positions);

}  // namespace LC_Helper
}  // namespace doorstep
