// The book's rows and cells: a zone's careers with their stars and its bar of thresholds, and a
// zone's landmarks.
#pragma once

#include <vector>

#include "tables/profession.h"
#include "tables/renter_exp_reward_step.h"
#include "ui/framework/panel.h"

namespace doorstep {

// Rows and cells refer to each other, so their names are needed before the classes.
class AreaRenterCollectionItem;
class AreaLandMarkCollectionItem;
class RenterStarItem;
class SkeletonGraphic;

// One career: its portrait and stars, or its lock.
class RenterCollectionItem final : public UIItemBase {
 public:
  // -1 makes an empty cell, which evens out the last line.
  void InitItem(int renter_type, Ref<AreaRenterCollectionItem> area, int index);
  // Takes a place counted from 0, not a number of stars, and ignores one outside the stars drawn.
  void RefreshStar(int star_index, bool light);
  // The stars that count towards the zone: 0 for an empty or a locked cell.
  int GetRenterStarNum() const;
  // Switches the background alone. The cell's own object stays active, so an empty cell still
  // holds its place in the line.
  void HideOrShowItem(bool show) { bg_root_->SetActive(show); }
  void OnItemClick();
  int RenterType() const { return renter_type_; }
  bool Unlocked() const { return b_lock_; }

 private:
  void OnCreate() override;
  void AddStar(int star_index, bool light);

  Child<Button> button_{this, "."};
  Child<Object> unlock_state_{this, "UnlockState"};
  Child<Object> lock_state_{this, "LockState"};
  Child<Image> role_icon_{this, "UnlockState/RoleIcon"};
  Child<Image> lock_icon_{this, "LockState/RoleIcon"};
  Child<Text> name_{this, "Name"};
  Child<Object> renter_star_root_{this, "UnlockState/RenterStarRoot"};
  Child<Object> renter_star_item_{this, "Models/RenterStarItem"};
  Child<Object> bg_root_{this, "BgRoot"};
  std::vector<Ref<RenterStarItem>> renter_star_item_list_;
  // Stays at -1 for a filler, which is what makes a tap on it do nothing.
  int renter_type_ = -1;
  // How many stars the career can have, one for each entry of its UpgradeExpArray.
  int max_num_ = 0;
  // True when the career can be rented, the reverse of what the name suggests. Read once in
  // InitItem, so a level gained later does not show until the cell is filled again.
  bool b_lock_ = false;
  Ref<AreaRenterCollectionItem> area_;
};

// A threshold on a zone's bar: the stars it asks and, once reached, its flag.
class CollectionTargetItem final : public UIItemBase {
 public:
  // The children are public because the zone's row fills, colours and animates the marker
  // directly; the marker has no logic of its own.
  Child<Button> button_{this, "."};
  Child<SkeletonGraphic> target_anim_{this, "Anim"};
  Child<Image> target_bg_img_{this, "Bg"};
  Child<Image> land_mark_icon_{this, "Bg/Icon"};
  Child<Text> target_num_text_{this, "Num"};
  Child<Object> target_flag_{this, "Flag"};
};

// A zone's row on the tenants' page. Init adds to the cells and markers without clearing them, so
// it is to be called once for each row.
class AreaRenterCollectionItem final : public UIItemBase {
 public:
  void Init(int zone_id);
  // Counts the stars again, moves the bar and grants what a crossed threshold gives.
  void RefreshProgressItem();
  Ref<RenterCollectionItem> GetRenterByRenterType(int renter_type) const;
  void OnClickRewardPreview(int index);
  int ZoneId() const { return zone_id_; }
  // The zone's careers in the order shown, without the fillers.
  const std::vector<Ref<RenterCollectionItem>>& AreaRenterTypeList() const { return cells_; }
  // Built anew from the cells at each call; the upgrade panel gets it as its list.
  std::vector<int> Careers() const;

 private:
  Child<Text> area_name_{this, "Head/AreaName"};
  Child<Text> cur_num_{this, "Head/CurNum"};
  Child<Image> progress_{this, "Bar/Fill"};
  Child<Object> targets_root_{this, "Bar/Targets"};
  Child<Object> target_model_{this, "Models/Target"};
  Child<Object> renter_collection_item_root_{this, "RenterCollectionItemRoot"};
  Child<Object> renter_collection_item_{this, "Models/RenterCollectionItem"};
  // Has to match the drawn width of the bar, or the markers drift away from where the fill ends.
  Value<float> bar_width_{this, "barWidth", 820};

  int zone_id_ = 0;
  // The stars that fill the bar, taken from the last threshold; 0 if the zone has none.
  int max_renter_exp_ = 0;
  // The total at the previous refresh. Comparing it with the new one tells which thresholds were
  // crossed in between.
  int last_cur_renter_star_num_ = 0;
  // Shares its indexes with targets_: marker i stands for step i.
  std::vector<RenterExpRewardStep> thresholds_;
  std::vector<Ref<CollectionTargetItem>> targets_;
  std::vector<Ref<RenterCollectionItem>> cells_;
};

// One landmark, owned or not, with the share of players who own it.
class LandMarkCollectionItem final : public UIItemBase {
 public:
  void InitItem(int id, Ref<AreaLandMarkCollectionItem> area);
  // Reads ownership and placing again; the rate of owners is set in InitItem and not touched here.
  void RefreshLandMark();
  void HideOrShowItem(bool show) { bg_root_->SetActive(show); }
  void OnItemClick();
  int LandMarkId() const { return land_mark_id_; }

 private:
  void OnCreate() override;

  Child<Button> button_{this, "."};
  Child<Object> unlock_state_{this, "UnlockState"};
  Child<Object> lock_state_{this, "LockState"};
  Child<Image> land_mark_icon_{this, "UnlockState/LandMarkIcon"};
  Child<Image> lock_land_mark_icon_{this, "LockState/LockLandMarkIcon"};
  Child<Text> name_{this, "Name"};
  Child<Object> placed_{this, "UnlockState/Placed"};
  Child<Object> bg_root_{this, "BgRoot"};
  Child<Text> own_rate_{this, "UnlockState/OwnRate"};
  Child<Text> own_rate1_{this, "LockState/OwnRate1"};
  // An id of 0 or less marks an empty cell, which ignores taps.
  int land_mark_id_ = -1;
  Ref<AreaLandMarkCollectionItem> area_;
};

// A zone's row on the landmarks' page. As with the tenants' row, Init appends, so it is to be
// called once.
class AreaLandMarkCollectionItem final : public UIItemBase {
 public:
  void Init(int zone_id);
  void RefreshLandMarkUI(int land_mark_id);
  int ZoneId() const { return zone_id_; }
  const std::vector<int>& AreaLandMarkList() const { return area_land_mark_list_; }

 private:
  Child<Text> area_name_{this, "AreaName"};
  Child<Object> land_mark_collection_item_root_{this, "LandMarkCollectionItemRoot"};
  Child<Object> land_mark_collection_item_{this, "Models/LandMarkCollectionItem"};
  int zone_id_ = 0;
  // Holds the ids of the cells in land_mark_item_list_, in the same order and without fillers. The
  // book also searches it to find the row to scroll to.
  std::vector<int> area_land_mark_list_;
  std::vector<Ref<LandMarkCollectionItem>> land_mark_item_list_;
};

}  // namespace doorstep
