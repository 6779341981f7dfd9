/*
 * Two lookups keyed by employee id live here: work positions, a list of pairs searched from the
 * front, and staff, an ordered map. Loading turns the configured paths into objects once. Later
 * questions about a missing id or index get a neutral answer (the origin, zero or null) instead of
 * an error.
 */
#include "facilities/building/build_staff.h"

#include "facilities/points/consume_point_base.h"
#include "facilities/staff/staff_state_data.h"
#include "platform/base/strings.h"
#include "platform/scene/attributes.h"
#include "platform/scene/object.h"

namespace doorstep {

WorkPlaces LoadWorkPlaces(const Attributes& attributes, const Object& building) {
  WorkPlaces all;
  for (const Attributes& entry : attributes.Data("employeeWorkTrans")) {
    std::vector<Ref<Object>> places;
    for (const std::string& path :
         SplitNonEmpty(entry.Get<std::string>("EmployeeWorkTransList"), ',')) {
      const Ref<Object> place = building.Find(Trim(path));
      // WorkPlacePosition calls through the stored places without a null check, so an unresolved
      // path is reported here, at load.
      if (!place) entry.Fail(Concat("there is no work position \"", Trim(path), "\""));
      places.push_back(place);
    }
    all.emplace_back(entry.Get<int>("EmployeeId"), std::move(places));
  }
  return all;
}

Vec2 WorkPlacePosition(const WorkPlaces& places, int employee_id, int idx) {
  for (const auto& [id, list] : places) {
    // Indices start at zero: with two positions, 0 and 1 are found and 2 ends at the origin.
    if (id == employee_id && idx >= 0 && idx < std::ssize(list)) return list[idx]->Position();
  }
  return Vec2(0);
}

int StaffCount(const StaffByEmployee& staff, int employee_id) {
  const auto found = staff.find(employee_id);
  return found == staff.end() ? 0 : static_cast<int>(found->second.size());
}

Ref<StaffStateData> StaffAt(const StaffByEmployee& staff, int employee_id, int idx) {
  const auto found = staff.find(employee_id);
  if (found == staff.end() || idx < 0 || idx >= std::ssize(found->second)) return nullptr;
  return found->second[idx];
}

std::vector<Ref<StaffStateData>> AllStaffIn(const StaffByEmployee& staff) {
  std::vector<Ref<StaffStateData>> all;
  for (const auto& [id, list] : staff) {
    for (const Ref<StaffStateData>& one : list) {
      // Null entries are left out here, though StaffCount counts them.
      if (one) all.push_back(one);
    }
  }
  return all;
}

std::vector<Ref<ConsumePointBase>> ConsumePointsIn(const std::vector<Ref<Object>>& objects) {
  std::vector<Ref<ConsumePointBase>> points;
  for (const Ref<Object>& each : objects) {
    if (const Ref<ConsumePointBase> point = each ? each->Get<ConsumePointBase>() : nullptr) {
      points.push_back(point);
    }
  }
  return points;
}

}  // namespace doorstep
