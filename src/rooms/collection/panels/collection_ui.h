// The collection book: each zone's careers and their stars, whose totals win landmarks; each
// zone's landmarks; and the shopkeepers.
#pragma once

#include <vector>

#include "core/framework/guide_target.h"
#include "ui/framework/panel.h"

namespace doorstep {

class AreaLandMarkCollectionItem;
class AreaRenterCollectionItem;
class LeaderCollectionView;
class ScrollView;
class Toggle;

// The rows are built in InitUI, so it has to run before calls that look for a row or a cell, such
// as OnClickRenterItem.
class CollectionUI final : public ABaseSingletonFloatCanvas<CollectionUI>, public GuideTarget {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/CollectionUI"};
  // The values serve as indexes into the arrays of RefreshTab, so they must stay 0, 1 and 2 in
  // this order.
  enum class TabType { Renter = 0, LandMark = 1, Leader = 2 };

  // On the landmark tab, `a` is the landmark to scroll to.
  void InitUI(TabType tab_type, int a);
  // Switches the visible part and the toggle, but builds and fills nothing.
  void RefreshTab(TabType tab_type);
  void RefreshLandMarkUI(int land_mark_id);
  void OnClickRenterItem(int renter_type);
  // Null for a zone the book does not list, and for every zone before the tenants' page is built.
  Ref<AreaRenterCollectionItem> GetRenterCollectionItemByZoneId(int zone_id) const;
  void OnGuideTargetClick(int cur_guide_id) override;
  void OnPhysicsExitClick() override;
  TabType CurSelectedType() const { return cur_selected_type_; }

 private:
  void OnCreate() override;
  void BuildRenterPage();
  void BuildLandMarkPage();
  void SetDestionation(int destionation);
  Routine ScrollUI();

  Child<Toggle> renter_tab_{this, "RenterTab"};
  Child<Toggle> land_mark_tab_{this, "LandMarkTab"};
  Child<Toggle> leader_tab_{this, "LeaderTab"};
  Child<Object> renter_part_{this, "Renter"};
  Child<Object> land_mark_part_{this, "LandMark"};
  Child<Object> leader_part_{this, "Leader"};
  Child<Object> area_renter_collection_root_{this, "Renter/ScrollRect/Content"};
  Child<Object> area_renter_collection_item_{this, "Models/AreaRenterCollectionItem"};
  Child<Object> area_land_mark_collection_root_{this, "LandMark/ScrollRect/Content"};
  Child<Object> area_land_mark_collection_item_{this, "Models/AreaLandMarkCollectionItem"};
  // The scroll view of the landmark page, moved by ScrollUI.
  Child<ScrollView> m_scroll_rect_{this, "LandMark/ScrollRect"};
  Child<LeaderCollectionView> leader_view_{this, "Leader"};

  // The zone row that ScrollUI glides to, set by SetDestionation just before the routine starts.
  Ref<Object> destionation_pos_;
  TabType cur_selected_type_ = TabType::Renter;
  // Empty until the first InitUI, which takes an empty list as the sign that the page has yet to
  // be built. The same goes for the landmark rows below.
  std::vector<Ref<AreaRenterCollectionItem>> renter_collection_item_list_;
  std::vector<Ref<AreaLandMarkCollectionItem>> land_mark_collection_list_;
};

}  // namespace doorstep
