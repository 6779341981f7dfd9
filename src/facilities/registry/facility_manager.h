#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/framework/singleton.h"
#include "facilities/registry/facility_stage_data.h"
#include "platform/render/sprite.h"
#include "tables/enums.h"

namespace doorstep {

class FacilityBuild;
class FacilityRow;
class FacilitySlot;

// The district's shop plots, and what stands on them. At most one shop of each kind is present,
// from the first frame of its construction. It also keeps each shop's stage table and saves its
// pieces.
class FacilityManager : public SingletonNoNewScript<FacilityManager> {
 public:
  // The registry. The first slot that registers an id or a kind keeps it.

  void AddFacility(int slot_id, Ref<FacilitySlot> slot);
  Ref<FacilitySlot> GetFacilitySlotBySlotId(int slot_id) const;
  void ChangeBuiltFacilityTypeList(Ref<FacilitySlot> slot, int facility_id, bool add,
                                   bool complete = true);
  // Standing or under construction.
  bool IsExitSpecificTypeFacility(EFacilityType type) const;
  bool IsFacilityBuiltComplete(EFacilityType type) const;
  Ref<FacilitySlot> GetFacilitySlotByType(EFacilityType type) const;
  Ref<FacilitySlot> GetFacilitySlotByFacilityId(int facility_id) const;
  // None while it is built.
  Ref<FacilityBuild> GetFacilityBuildByFacilityType(EFacilityType type) const;
  Ref<FacilityBuild> GetFacilityBuildByFacilityId(int facility_id) const;
  int GetFacilityFurnitureLevelByType(EFacilityType type, int furniture_type) const;
  // -1 for a kind that is not present.
  int64_t GetFacilityUpdateRemainTime(EFacilityType type) const;
  // Shops under construction count too.
  int GetAllFacilityUseElectric() const;
  int GetAllFacilityUseWater() const;
  // The slots in use, in their kinds' order.
  std::vector<Ref<FacilitySlot>> BuiltSlots() const;

  bool IsUnlockByFacilityId(int facility_id) const;
  // Whether some shop could be built now: the HUD's marker.
  bool IsHasCanBuildFacility() const;

  // Stages and pieces

  void InitStageData(int facility_id);
  int CorrectFacilityStage(int facility_id, const std::vector<int>& furniture_id_list) const;
  int GetFacilityBuildProgress(int facility_id, const std::vector<int>& furniture_id_list) const;
  void SaveFacilityFurnitureInfo(const std::vector<int>& facility_furniture_list, int facility_id);

  // What removing a standing shop gives back, and what its next level's price is lowered by.
  struct Refund {
    float coin = 0;
    int water = 0;
    int electric = 0;
  };
  Refund GetFacilityBuildRefund(int facility_id) const;

  // Look-ups in the table

  static FacilityRow GetFacilityInfoFormType(EFacilityType type);
  static FacilityRow GetFacilityCfgByFacilityType(EFacilityType type);
  static EFacilityType GetFacilityTypeByDeliveryGood(int good_id);

  static std::string GetFacilityName(int facility_id);
  std::string GetFacilityNameByTypeName(EFacilityType type) const;

 private:
  std::map<int, Ref<FacilitySlot>> all_facility_slot_dic_;
  std::map<EFacilityType, Ref<FacilitySlot>> built_facility_type_list_;
  std::vector<EFacilityType> building_facility_list_;
  std::map<int, FacilityStageData> stage_data_dic_;
};

// The saved furniture list, "|" between ids.
std::string FurnitureListText(const std::vector<int>& ids);

}  // namespace doorstep
