#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/canvas/scroll_view.h"
#include "rooms/furniture/furniture_list.h"
#include "tables/furniture_level_up.h"
#include "ui/framework/panel.h"

namespace doorstep {

class FurnitureItem;
class Upgradable;

// The base of the panels in which a room is furnished piece by piece. It lists the pieces, shows
// the chosen one and points the camera at it, sells its next level, and tells how far the room has
// come. The template is built on the theme's UpgradeSheet.
class UpdatableUI : public AFloatCanvas {
 public:
  // May be called again, for another room. A guided opening (`conduct`) starts on the piece of
  // `first_select_type`, and any other on the first.
  virtual void InitUI(int room_id, Ref<Upgradable> room_info, bool conduct);
  FurnitureType first_select_type = FurnitureType::BED1;

  void SetChooseItem(FurnitureItem& item);
  // Unless the chosen piece can be upgraded now, chooses the first that can, if any.
  void ChooseUpgradablePiece();
  // Does nothing unless the next level exists, is unlocked and can be paid for.
  void OnUpdateButtonClick();
  void OnProsperityLevelChanged();

  // Unless it is released, the camera stays on the room for whatever opens next.
  void CloseUpdatableUI(bool release_camera);
  void OnBgClick();
  void OnCloseButtonClick() final { OnBgClick(); }
  void OnPhysicsExitClick() override;

 protected:
  // An override calls this.
  void OnCreate() override;

  // The rest of the chosen piece's card. Either row may be none.
  virtual void InitAttribute(FurnitureRow piece, FurnitureLevelUpRow level,
                             FurnitureLevelUpRow next_level) = 0;
  virtual void RefreshRoomTotalInfo() = 0;
  virtual std::string_view UpgradeReason() const = 0;
  // The sums of levels, when the panel opens and after each upgrade.
  virtual FurnitureLevels CountLevels() const;
  // Puts the room back as it was before the panel came. An override calls this.
  virtual void ReleaseRoomState();

  Ref<Upgradable> Room() const { return room_info_; }
  void RefreshShownFurniture();

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  void ShowFurnitureInfo(int furniture_id);
  void RefreshUpdateButtonState();
  void RefreshBuildProgress();
  void ReportUpgrade();
  void SetFurnitureAnimation() { animation_ = false; }
  FurnitureLevelUpRow LevelUpRow(int furniture_id) const;

  Child<Text> room_id_text_{this, "Title"};
  Child<ScrollView> furniture_list_{this, "Pieces"};
  Child<Object> furniture_root_{this, "Pieces/Content"};
  Child<Text> furniture_name_text_{this, "Piece/Name"};
  Child<Text> furniture_desc_text_{this, "Piece/About"};
  Child<Image> furniture_icon_{this, "Piece/Portrait/Icon"};
  Child<Button> button_obj_{this, "Piece/Upgrade"};
  Child<Object> top_level_state_{this, "Piece/TopLevel"};
  Child<Object> upgrade_btn_state_{this, "Upgrade/Offer"};
  Child<Text> upgrade_label_{this, "Upgrade/Offer/Label"};
  Child<Text> furniture_need_coin_text_{this, "Upgrade/Offer/Price"};
  Child<Object> prosperity_level_strict_state_{this, "Upgrade/Locked"};
  Child<Text> prosperity_level_strict_text_{this, "Upgrade/Locked/Label"};
  Child<Text> build_pro_text_{this, "Completion/Value"};
  Child<Image> build_pro_image_{this, "Completion/Fill"};

  Ref<Upgradable> room_info_;
  std::vector<Ref<FurnitureItem>> all_furniture_items_;
  Ref<FurnitureItem> cur_select_furniture_item_;
  FurnitureRow cur_furniture_cfg_;
  bool animation_ = false;        // The last piece is still dropping in.
  int64_t last_update_time_ = 0;  // The game minute of the last report of a long pause.
  float update_time_ = 0;
};

}  // namespace doorstep
