#pragma once

#include <map>
#include <string>
#include <vector>

#include "facilities/registry/facility_stage_data.h"
#include "facilities/venues/venue_manager.h"
#include "platform/render/sprite.h"
#include "tables/enums.h"
#include "ui/base/singleton.h"

namespace doorstep {

class FacilityBuild;
class FacilityRow;
class FacilitySlot;

// The district's shop plots and the shops on them, with what every venue's registry keeps; and
// each shop's stage table and saved pieces.
class FacilityManager final : public SingletonNoNewScript<FacilityManager, VenueManager> {
 public:
  Ref<FacilitySlot> GetFacilitySlotBySlotId(int slot_id) const;
  bool IsExitSpecificTypeFacility(EFacilityType type) const {
    return IsPresent(static_cast<int>(type));
  }
  bool IsFacilityBuiltComplete(EFacilityType type) const {
    return IsBuiltComplete(static_cast<int>(type));
  }
  Ref<FacilitySlot> GetFacilitySlotByType(EFacilityType type) const;
  Ref<FacilitySlot> GetFacilitySlotByFacilityId(int facility_id) const;
  // None while it is built.
  Ref<FacilityBuild> GetFacilityBuildByFacilityType(EFacilityType type) const;
  Ref<FacilityBuild> GetFacilityBuildByFacilityId(int facility_id) const;
  int GetFacilityFurnitureLevelByType(EFacilityType type, int furniture_type) const;
  // -1 for a kind that is not present.
  int64_t GetFacilityUpdateRemainTime(EFacilityType type) const;
  int GetAllFacilityUseElectric() const { return UsedElectric(); }
  int GetAllFacilityUseWater() const { return UsedWater(); }
  std::vector<Ref<FacilitySlot>> BuiltSlots() const;

  bool IsUnlockByFacilityId(int facility_id) const { return IsUnlocked(facility_id); }
  bool IsHasCanBuildFacility() const { return CanBuildAny(); }
  // The table's price is in hundredths.
  std::optional<VenueTerms> Terms(int facility_id) const override;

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
  // Rows of a plot of its own, in the scene that is open.
  std::vector<int> Candidates() const override;

  std::map<int, FacilityStageData> stage_data_dic_;
};

// The saved furniture list, "|" between ids.
std::string FurnitureListText(const std::vector<int>& ids);

}  // namespace doorstep
