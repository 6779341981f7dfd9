#pragma once

#include <functional>
#include <vector>

#include "core/framework/guide_target.h"
#include "tables/profession.h"
#include "ui/framework/panel.h"

namespace doorstep {

class RenterLevelInfo;
class RenterStarItem;

// A career's page: its looks, where it lives and what each star brings. Stars are bought here with
// tenant experience.
class RenterUpgradeUI final : public ABaseSingletonFloatCanvas<RenterUpgradeUI>,
                              public GuideTarget {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/RenterUpgradeUI"};

  // The arrows go round `neighbours`. The callback hears of each star that is bought.
  // The collection book's rows open it with their zone's careers and refresh themselves in the
  // callback.
  void Init(int career, std::vector<int> neighbours,
            std::function<void(int career, int stars)> on_upgraded = {});
  // After the balance has changed.
  void RefreshButtonState();
  void RefreshRenterExpText();

  void OnUpgradeButtonClick();
  // Opens the shop, which sells experience.
  void OnAddExpButtonClick();
  void OnGuideTargetClick(int step) override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;
  void RefreshUI(int career);
  void RefreshStars();
  void Browse(int step);
  int Stars() const;
  bool HasNextStar() const;
  int NeedExp() const;

  Child<Text> renter_name_{this, "Title"};
  Child<Button> add_exp_{this, "AddExp"};
  Children<Image> renter_body_go_{this, "Bodies"};
  Children<RenterStarItem> renter_star_items_{this, "Stars"};
  Child<Text> prosperity_level_text_{this, "Prosperity/Value"};
  Child<Text> location_text_{this, "Location/Value"};
  Children<RenterLevelInfo> renter_level_infos_{this, "Levels"};
  Child<Object> lock_go_{this, "LockInfo"};
  Child<Text> unlock_prosperity_level_text_{this, "LockInfo/Text"};
  Child<Object> upgrade_go_{this, "UpgradeInfo"};
  Child<Button> upgrade_btn_{this, "Upgrade"};
  Child<Object> cost_{this, "Cost"};
  Child<Text> need_renter_exp_text_{this, "Cost/Value"};
  Child<Object> top_level_{this, "TopLevel"};
  Child<Text> total_renter_exp_text_{this, "Balance/Value"};
  Child<Button> previous_{this, "Previous"};
  Child<Button> next_{this, "NextCareer"};

  int renter_type_ = 0;
  ProfessionRow profession_cfg_;
  std::vector<int> neighbours_;
  std::function<void(int, int)> on_upgraded_;
};

}  // namespace doorstep
