#pragma once

#include "tables/enums.h"
#include "ui/base/singleton.h"

namespace doorstep {

class FacilityBuild;
class PublicServiceBuild;

// How many staff each shop and amenity has of each staff row, hired by the player or given by its
// stage; it makes their characters, and takes the day's wages. The counts are saved, by district.
class EmployeeManager : public SingletonNoNewScript<EmployeeManager> {
 public:
  static void SaveEmployeeCount(int facility_id, int group, int count, bool origin_key);
  static int GetEmployeeCount(int facility_id, int group, bool origin_key);
  static int GetHiredEmployeeCount(int building_id, int employee_id, int stage_idx);
  // Staff that a stage gives: those of that stage alone, or of it and all below.
  static int GetMoodEmployeeConditionCount(int employee_id, int stage_idx, bool only_equal);

  void SpawnEmployeesForNewQueue(Ref<FacilityBuild> facility, int count, int employee_id);
  void SpawnEmployeesForNewQueue(Ref<PublicServiceBuild> public_service, int count,
                                 int employee_id);
  void SpawnStaffForFacilityInit(int facility_id);
  void SpawnStaffForPublicServiceInit(int public_service_id);
  void OnFacilityStageChanged(int facility_id, int stage_idx);
  void OnPublicServiceStageChanged(int public_service_id, int stage_idx);
  // The caller has taken the price.
  void OnHireOneNewEmployeeNew(int facility_id, int employee_id, EFacilityType facility_type);
  void OnFireOneEmployeeNew(int facility_id, int employee_id);
  // Takes the day's wages of every built shop, and gives the sum.
  float PaySalary();
};

}  // namespace doorstep
