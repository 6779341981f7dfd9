#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace doorstep {

class Attributes;
class ConsumePointBase;
class Object;
class StaffStateData;

// What a shop and a public service keep alike: where each kind of staff stands, who is on the
// books, and the points where renters are served.

// For each employee id, its work positions in order.
using WorkPlaces = std::vector<std::pair<int, std::vector<Ref<Object>>>>;
// For each employee id, the staff of that kind, in the order they came.
using StaffByEmployee = std::map<int, std::vector<Ref<StaffStateData>>>;

// The "employeeWorkTrans" entries, each a comma-separated list of paths below the building.
WorkPlaces LoadWorkPlaces(const Attributes& attributes, const Object& building);
// Where that employee's idx-th position is; the origin when there is none.
Vec2 WorkPlacePosition(const WorkPlaces& places, int employee_id, int idx);
int StaffCount(const StaffByEmployee& staff, int employee_id);
Ref<StaffStateData> StaffAt(const StaffByEmployee& staff, int employee_id, int idx);
std::vector<Ref<StaffStateData>> AllStaffIn(const StaffByEmployee& staff);
// The consume points that the listed objects hold; objects without one are skipped.
std::vector<Ref<ConsumePointBase>> ConsumePointsIn(const std::vector<Ref<Object>>& objects);

}  // namespace doorstep
