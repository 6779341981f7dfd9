// What sets one district apart from another is its row of BigScene. These find the row.
#pragma once

#include "tables/big_scene.h"

namespace doorstep {

// The district with this id, or none (a row that tests false). Unlike GetByPK, id 0 finds none.
BigSceneRow FindDistrict(int scene_id);

// The first district, whose saved keys were there before a second district was; the tutorial is
// played there.
int FirstDistrictId();

// The district with this id, or the first or the last for an id below or above them all.
BigSceneRow NearestDistrict(int scene_id);

// The district that has this zone; 0 for none.
int DistrictOfZone(int zone_id);

// The district where pets live; 0 if none does.
int PetDistrictId();

}  // namespace doorstep
