#pragma once

#include <vector>

#include "facilities/upgrade_types.h"
#include "tables/public_service.h"
#include "tables/public_service_furniture.h"
#include "ui/framework/panel.h"

namespace doorstep {

class AudioEmitter;
class FurnitureItem;
class PublicServiceBuild;
class PublicServiceSlot;

// The panel of an amenity: its places, queue and pace, and its pieces one level at a time. It
// grows a stage by itself when half of its levels are bought, and again when all are.
class PublicServiceUpdateUI final : public ABaseSingletonFloatCanvas<PublicServiceUpdateUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/PublicServiceUpdateUI"};

  void InitUI(Ref<PublicServiceSlot> slot, Ref<PublicServiceBuild> build);
  PublicServiceRow GetPublicServiceCfg() const { return cur_public_service_cfg_; }
  // Callers may set it before InitUI.
  PublicServiceUpgradeType first_select_type = PublicServiceUpgradeType::InteractivePos;

  void OnUpdateFurnitureClick();
  void OnClickComfirmUpgradeStage();
  void RefreshUpdateBtnState();
  void OnCloseUIClick();
  void OnCloseButtonClick() override { OnCloseUIClick(); }
  void OnPhysicsExitClick() override;
  int NowTotalFurnitureLevel() const { return now_total_furniture_level_; }
  int MaxTotalFurnitureLevel() const { return max_total_furniture_level_; }
  float NeedCoin() const { return need_coin_; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void RefreshUI();
  void RefreshBuildProgress();
  void SetChooseItem(FurnitureItem& cell);
  void ShowPublicServiceInfo(int furniture_id);
  void RefreshPublicServiceProperty(int furniture_id);
  void RefreshPublicServiceStage();

  Child<Text> public_service_name_{this, "Title"};
  Child<Image> public_service_icon_{this, "Summary/ShopIcon"};
  Child<Text> progress_txt_{this, "Completion/Value"};
  Child<Image> progress_img_{this, "Completion/Fill"};
  Child<Text> public_service_interactive_pos_{this, "Summary/Places"};
  Child<Text> public_service_queue_count_{this, "Summary/QueuePlaces"};
  Child<Text> public_service_effect_{this, "Summary/Speed"};
  Child<Object> furniture_item_root_{this, "Pieces/Content"};
  Child<Text> furniture_name_{this, "Piece/Name"};
  Child<Text> furniture_des_{this, "Piece/About"};
  Child<Text> furniture_property_{this, "Piece/Property"};
  Child<Image> furniture_icon_{this, "Piece/Portrait/Icon"};
  Child<Button> upgrade_btn_{this, "Piece/Upgrade"};
  Child<Text> upgrade_need_coin_{this, "Upgrade/Offer/Price"};
  Child<Object> upgrade_btn_state_{this, "Upgrade/Offer"};
  Child<Object> prosperity_level_strict_state_{this, "Upgrade/Locked"};
  Child<Text> prosperity_level_strict_text_{this, "Upgrade/Locked/Label"};
  Child<Object> top_level_{this, "Piece/TopLevel"};
  Child<Object> stage_change_ui_{this, "StageNotice"};
  Child<Button> stage_change_confirm_{this, "StageNotice/Confirm"};
  Child<AudioEmitter> event_emitter_{this, "Hum"};

  Ref<PublicServiceSlot> owner_slot_;
  Ref<PublicServiceBuild> owner_build_;
  int public_service_id_ = 0;
  PublicServiceRow cur_public_service_cfg_;
  PublicServiceFurnitureRow cur_public_service_furniture_cfg_;
  int now_total_furniture_level_ = 0;
  int max_total_furniture_level_ = 0;
  Ref<FurnitureItem> cur_public_service_upgrade_item_;
  float need_coin_ = 0;
  std::vector<int> public_service_furniture_list_;
  float update_time_ = 0;
};

}  // namespace doorstep
