#pragma once

#include "rooms/panels/build_info_item.h"
#include "tables/facility.h"
#include "tables/public_service.h"

namespace doorstep {

class FacilitySlot;
class PublicServiceSlot;

// The build list's row for a shop: its price to build, what a visitor pays, its hours, and then
// its construction.
class FacilityItemUI final : public BuildInfoItem {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/FacilityItemUI";

  void InitUI(Ref<FacilitySlot> slot, int facility_id, Ref<ManagementUI> manage_ui);
  // A facility's id in the form zone × 100 + slot, as the plots are called.
  bool HaveThisID(int id) const override;
  void OnClickAddSpeedFinish();
  int FacilityId() const { return cur_facility_id_; }

 private:
  void OnCreate() override;
  int64_t GetUpdateRemainTime() const override;
  int NeedProsperityLv() const override { return cur_facility_cfg_.NeedProsperityLv(); }
  Sprite GetIconSprite() const override;
  std::string_view GetBuildReason() const override;
  Ref<Object> GetBuildTransByBuildID() const override;
  void OnBuildBtnClick() override;
  void ExtraSetContentColor(Color color) override;
  void ExtraInitOpenState(OpenState state) override;

  Child<Object> business_{this, "Business"};
  Child<Text> business_time_{this, "Business/Hours/Value"};
  Child<Text> ori_coin_{this, "Business/OriCoin/Value"};
  Child<Object> description_{this, "About/Description"};
  Child<Button> add_speed_btn_{this, "Works/SpeedUp"};

  Ref<FacilitySlot> building_slot_;
  FacilityRow cur_facility_cfg_;
  int cur_facility_id_ = 0;
};

// The build list's row for an amenity, which is free to use once built.
class PublicServiceBuildInfoItem final : public BuildInfoItem {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/PublicServiceBuildInfoItem";

  void InitItem(Ref<PublicServiceSlot> slot, Ref<ManagementUI> manage_ui);
  bool HaveThisID(int id) const override { return id == public_service_cfg_.Id(); }
  void OnClickAddSpeedFinish();
  PublicServiceRow PublicServiceCfg() const { return public_service_cfg_; }

 private:
  void OnCreate() override;
  int64_t GetUpdateRemainTime() const override;
  int NeedProsperityLv() const override { return public_service_cfg_.NeedProsperityLv(); }
  Sprite GetIconSprite() const override;
  std::string_view GetBuildReason() const override;
  Ref<Object> GetBuildTransByBuildID() const override;
  void OnBuildBtnClick() override;

  Child<Button> add_speed_btn_{this, "Works/SpeedUp"};
  Ref<PublicServiceSlot> owner_slot_;
  PublicServiceRow public_service_cfg_;
};

}  // namespace doorstep
