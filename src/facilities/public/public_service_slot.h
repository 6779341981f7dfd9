#pragma once

#include <cstdint>

#include "facilities/venues/venue_slot.h"

namespace doorstep {

class PublicServiceBuild;

// The plot of one amenity, named by the plot itself. The amenity is built once, on a timer, and
// then stays. Its saved end time is 0 before, the second at which the work ends during, and -1
// after.
//
// Attributes: those of every plot, and PublicServiceID and the object PSParent.
class PublicServiceSlot final : public VenueSlot {
 public:
  PublicServiceSlot() : VenueSlot("PSParent") {}

  int PublicServiceID() const { return public_service_id_; }
  int VenueId() const override { return public_service_id_; }

  void InitSlot();
  // -1 before it is started, 0 once built or its time is up, otherwise the seconds left.
  int64_t GetRemainTime() const override;
  int64_t GetSlotBuildInfo() const;
  void SetSlotBuildInfo(int64_t end_time) const;
  void SaveSlotBuildInfo(bool complete);
  void OnSlotBuildFacility() { SaveSlotBuildInfo(false); }
  void OnCompleteBuild() override;
  void RefreshSlotUI(int public_service_id);

  Ref<PublicServiceBuild> GetPublicServiceBuild() const { return cur_public_service_build_; }
  Ref<RoomBuildingCdShow> GetPublicServiceBuildingCd() const { return BuildingCd(); }
  bool bHasFacilityBuild() const { return cur_public_service_build_ || BuildingCd(); }
  void OpenManagementUI() const;

 private:
  int ConstructionId() const override { return build_end_time_ > 0 ? *public_service_id_ : 0; }
  BuildingCdShowType BadgeType() const override;
  Ref<VenueManager> Registry() const override;
  void Restore() override;
  void SaveBuildEnd() const override { SetSlotBuildInfo(build_end_time_); }
  void OnTap() const override { OpenManagementUI(); }

  Value<int> public_service_id_{this, "PublicServiceID"};

  Ref<PublicServiceBuild> cur_public_service_build_;
};

}  // namespace doorstep
