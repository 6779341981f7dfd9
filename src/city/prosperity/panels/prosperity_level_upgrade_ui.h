/*
 * Declares the level-up panel and the state it carries from Init, where the unlocks are read,
 * through page turns to closing, where the guide flags are acted on.
 */
#pragma once

#include <optional>
#include <vector>

#include "city/prosperity/panels/share_level_upgrade_ui.h"
#include "city/prosperity/prosperity_unlocks.h"
#include "ui/framework/panel.h"
#include "ui/lists/flip_page_circular_scroll_view.h"

namespace doorstep {

class NormalProsperityLevelItem;

// The celebration of a new prosperity level, and everything that it unlocks.
class ProsperityLevelUpgradeUI final : public ABaseSingletonFloatCanvas<ProsperityLevelUpgradeUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ProsperityLevelUpgradeUI"};

  void Init();
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;
  void Turn(int pages);
  void RefreshButtonState();
  std::optional<ShareLevelUpgradeUI::Share> CurrentShare() const;
  void OnShareClick();

  Child<Text> title_{this, "LevelTitle"};
  Child<Object> special_part_{this, "Special"};
  Child<Object> normal_part_{this, "Normal"};
  Child<NormalProsperityLevelItem> normal_model_{this, "Normal/Items/Model"};
  Child<FlipPageCircularScrollView> pages_{this, "Special/Pages"};
  Child<Button> previous_{this, "Special/PreButton"};
  Child<Button> next_{this, "Special/NextButton"};
  Child<Button> share_{this, "Share"};

  // Page index and vector index are the same number, so the order here is the order of the pages.
  std::vector<ProsperityUnlock> special_pages_;
  int level_ = 0;
  int normal_count_ = 0;
  // Written by the scroll view's callback, not by Turn.
  int cur_page_index_ = 0;
  int page_count_ = 0;
  // Raised by a level that opens zone 2 while the player is in the first district.
  bool lock_zone_guide_ = false;
  bool lock_zone_guide_build_system_ = false;
};

}  // namespace doorstep
