#pragma once

#include <cstdint>

#include "facilities/venues/venue_slot.h"
#include "platform/scene/template.h"
#include "tables/enums.h"

namespace doorstep {

class FacilityBuild;
class RoomBuildingCdShow;

// Which way round a shop is placed on its plot.
enum class ESlotDirectionType { LEFT, RIGHT };
bool ParseValue(std::string_view text, ESlotDirectionType& value);

// A plot on which a shop can stand. Beside what every plot does, it removes its shop, and
// upgrades it by removing it and building its next level.
//
// Attributes: those of every plot, and CurSlotType, SlotDirection, BuildingLayer, AutoLayer, and
// the objects FacilityParent and AddFacilityObj; UpgradeTips is a template.
class FacilitySlot final : public VenueSlot {
 public:
  FacilitySlot() : VenueSlot("FacilityParent") {}

  ESlotType CurSlotType() const { return cur_slot_type_; }
  ESlotDirectionType SlotDirection() const { return slot_direction_; }
  BuildingLayer GetBuildingLayer() const { return building_layer_; }
  bool AutoLayer() const { return auto_layer_; }

  void InitSlot();
  int GetFacilityId() const;
  void GetSlotBuildInfo(int64_t& end_time, int& building_facility_id) const;
  void SaveFacilityId(int facility_id) const;
  // Starts the construction of that shop, or with 0 or less clears the one that runs.
  void SaveSlotBuildInfo(int facility_id);
  void OnSlotBuildFacility(int facility_id) { SaveSlotBuildInfo(facility_id); }
  void OnCompleteBuild() override;
  void RefreshSlotUI(int facility_id);
  void OnRemoveFacility();
  // The id is the next level's.
  void OnUpgradeFacility(int facility_id);

  Ref<FacilityBuild> GetFacilityBuild() const { return cur_facility_build_; }
  Ref<RoomBuildingCdShow> GetFacilityBuildingCd() const { return BuildingCd(); }
  bool bHasFacilityBuild() const { return cur_facility_build_ || BuildingCd(); }
  int CurSlotBuildFacilityId() const;
  int VenueId() const override { return CurSlotBuildFacilityId(); }
  int CurBuildingFacilityId() const { return cur_building_facility_id_; }

  void OpenBuildFacilityUI() const;
  void OpenBuildFaciltiyUI_Mouse() const;
  void OnGuideTargetClick() const { OpenBuildFacilityUI(); }

 private:
  int ConstructionId() const override { return cur_building_facility_id_; }
  BuildingCdShowType BadgeType() const override;
  Ref<VenueManager> Registry() const override;
  void Restore() override;
  void SaveBuildEnd() const override;
  void OnTap() const override { OpenBuildFaciltiyUI_Mouse(); }
  void OnCountdownShown() override { add_facility_obj_->SetActive(false); }

  Value<ESlotType> cur_slot_type_{this, "CurSlotType", ESlotType::Small};
  Value<ESlotDirectionType> slot_direction_{this, "SlotDirection", ESlotDirectionType::LEFT};
  Value<BuildingLayer> building_layer_{this, "BuildingLayer", BuildingLayer::Floor0};
  Value<bool> auto_layer_{this, "AutoLayer"};
  Value<Template> upgrade_tips_{this, "UpgradeTips"};
  Link<Object> add_facility_obj_{this, "AddFacilityObj"};

  Ref<FacilityBuild> cur_facility_build_;
  Ref<Object> cur_upgrade_tips_;
  int cur_building_facility_id_ = 0;
};

}  // namespace doorstep
