#pragma once

#include <vector>

#include "facilities/panels/venue_update_ui.h"
#include "facilities/upgrade_types.h"
#include "tables/public_service.h"
#include "tables/public_service_furniture.h"

namespace doorstep {

class FurnitureItem;
class PublicServiceBuild;
class PublicServiceSlot;

// The panel of an amenity: beside what every venue's panel shows, its places. It grows a stage by
// itself when half of its levels are bought, and again when all are.
class PublicServiceUpdateUI final
    : public ABaseSingletonFloatCanvas<PublicServiceUpdateUI, VenueUpdateUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/PublicServiceUpdateUI"};

  void InitUI(Ref<PublicServiceSlot> slot, Ref<PublicServiceBuild> build);
  PublicServiceRow GetPublicServiceCfg() const { return cur_public_service_cfg_; }
  // Callers may set it before InitUI.
  PublicServiceUpgradeType first_select_type = PublicServiceUpgradeType::InteractivePos;

  void OnUpdateFurnitureClick() override;
  void OnClickComfirmUpgradeStage() override;
  void RefreshUpdateBtnState() override;
  void OnCloseUIClick() override;
  int NowTotalFurnitureLevel() const { return now_total_furniture_level_; }
  int MaxTotalFurnitureLevel() const { return max_total_furniture_level_; }

 private:
  void OnDestroy() override;
  void RefreshUI();
  void RefreshBuildProgress();
  void SetChooseItem(FurnitureItem& cell);
  void ShowPublicServiceInfo(int furniture_id);
  void RefreshPublicServiceProperty(int furniture_id);
  void RefreshPublicServiceStage();

  Child<Text> public_service_interactive_pos_{this, "Summary/Places"};

  Ref<PublicServiceSlot> owner_slot_;
  Ref<PublicServiceBuild> owner_build_;
  int public_service_id_ = 0;
  PublicServiceRow cur_public_service_cfg_;
  PublicServiceFurnitureRow cur_public_service_furniture_cfg_;
  int now_total_furniture_level_ = 0;
  int max_total_furniture_level_ = 0;
  Ref<FurnitureItem> cur_public_service_upgrade_item_;
  std::vector<int> public_service_furniture_list_;
};

}  // namespace doorstep
