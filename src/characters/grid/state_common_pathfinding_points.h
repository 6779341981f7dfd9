#pragma once

#include <vector>

#include "platform/scene/parts.h"
#include "ui/base/singleton.h"

namespace doorstep {

// The places that a district's characters share, and the objects under which they are made. What
// there is one of for each zone is listed by the zone's place in its district, from 0.
class StateCommonPathfindingPoints : public SingletonNoNewScript<StateCommonPathfindingPoints> {
 public:
  // The place of a zone in the current district.
  static int ZoneIndex(int zone_id);

  // The ways out to work, and the places to stroll to, of a zone of the current district.
  const std::vector<Ref<Object>>& RenterWorkTrans(int zone_id) const;
  const std::vector<Ref<Object>>& StrollTrans(int zone_id) const;

  Children<Object> take_renter_vehicle_trans{this, "VehiclePoints"};
  Children<Object> spawn_point{this, "SpawnPoints"};
  Children<Object> lock_zone_trans{this, "ZoneFocus"};
  Children<Object> rich_man_work_trans{this, "RichManPoints"};
  Child<Object> rich_man_home_trans{this, "RichManHome"};
  Child<Object> rich_man_car_trans{this, "RichManCar"};

  Child<Object> renter_parent_trans{this, "Tenants"};
  Child<Object> employee_parent_trans{this, "Employees"};
  Child<Object> env_car_root{this, "Traffic"};

 private:
  Children<Object> renter_work_trans_{this, "WorkExits1"};
  Children<Object> renter_work_trans_for_zone2_{this, "WorkExits2"};
  Children<Object> renter_work_trans_for_zone3_{this, "WorkExits3"};
  Children<Object> stroll_trans_{this, "StrollPoints1"};
  Children<Object> stroll_trans_for_zone2_{this, "StrollPoints2"};
  Children<Object> stroll_trans_for_zone3_{this, "StrollPoints3"};
};

}  // namespace doorstep
