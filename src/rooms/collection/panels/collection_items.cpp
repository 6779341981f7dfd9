/*
 * Fills the rows of the book's tenant and landmark pages. An area item hides its models, clones
 * them into cells that hold a reference back to it, and evens out the last line with empty cells.
 * On the tenants' page a tap opens the upgrade panel, whose callback lights the bought star and
 * has the row count its stars again, move its bar and grant the landmarks just earned. On the
 * landmarks' page a cell takes its ownership from LandMarkManager when it is filled, and again
 * when RefreshLandMarkUI names it.
 */
#include "rooms/collection/panels/collection_items.h"

#include <algorithm>

#include "city/landmarks/land_mark_manager.h"
#include "city/landmarks/landmark_rules.h"
#include "city/landmarks/panels/land_mark_info_ui.h"
#include "core/sound/sound_manager.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/template.h"
#include "rooms/collection/collection_rules.h"
#include "rooms/recruiting/recruit_rules.h"
#include "rooms/tenants/panels/renter_star_item.h"
#include "rooms/tenants/panels/renter_upgrade_ui.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_star_manager.h"
#include "tables/scene.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(RenterCollectionItem);
REGISTER_COMPONENT(CollectionTargetItem);
REGISTER_COMPONENT(AreaRenterCollectionItem);
REGISTER_COMPONENT(LandMarkCollectionItem);
REGISTER_COMPONENT(AreaLandMarkCollectionItem);

namespace {

constexpr int kRenterColumns = 5;
constexpr int kLandMarkColumns = 2;
constexpr Color kReachedColor = Color::Rgb(0x8B7034);
constexpr Color kNotReachedColor = Color::Rgb(0xFFFFFF);
constexpr Color kReachedBg = Color::Rgb(0xFFC93C);
constexpr Color kNotReachedBg = Color::Rgb(0x9A8B7A);

// The portrait alternates the genders of a career that has both.
int PortraitFor(const ProfessionRow& career, int index) {
  const auto genders = career.HeadIconGender();
  for (int p = 0; p < genders.size(); ++p) {
    // Even indexes look for gender 0 and odd ones for 1. With genders {0, 1}, index 3 gives
    // position 1; with {1} alone, index 2 finds no match and falls back to 0.
    if (genders[p] == index % 2) return p;
  }
  return 0;
}

template <class Cell>
Ref<Cell> MakeCell(const Ref<Object>& model, const Ref<Object>& root, std::string name) {
  const Ref<Object> made = Clone(*model, root);
  made->SetName(std::move(name));
  // The models are switched off by the Init methods before they are copied, so the copy has to be
  // switched on.
  made->SetActive(true);
  return made->Get<Cell>();
}

}  // namespace

// RenterCollectionItem

void RenterCollectionItem::OnCreate() {
  button_->OnClick(this, &RenterCollectionItem::OnItemClick);
  // The star is a model for AddStar, which clones it and switches the copies on.
  renter_star_item_->SetActive(false);
}

void RenterCollectionItem::InitItem(int renter_type, Ref<AreaRenterCollectionItem> area,
                                    int index) {
  area_ = area;
  renter_type_ = renter_type;
  const ProfessionRow row =
      renter_type > 0 ? ProfessionReps().GetByPK(renter_type) : ProfessionRow();
  // Reached by the -1 of a filler and by an id the table does not know. Both return before the
  // stars are made, so max_num_ stays 0 and b_lock_ false, and the cell adds nothing to the zone's
  // total.
  if (!row) {
    unlock_state_->SetActive(false);
    lock_state_->SetActive(false);
    name_->SetActive(false);
    HideOrShowItem(false);
    return;
  }
  // The same portrait goes on both sides of the cell, as the prosperity check below decides which
  // side shows.
  const Sprite portrait = RenterManager::GetRenterBodySprite(renter_type, PortraitFor(row, index));
  role_icon_->SetSprite(portrait);
  lock_icon_->SetSprite(portrait);
  name_->SetContent(Tr(row.Name()));
  b_lock_ = CanRentForCurProsperity(row);
  unlock_state_->SetActive(b_lock_);
  lock_state_->SetActive(!b_lock_);
  // Set before the loop, because AddStar shapes the arch by it and RefreshStar checks its range
  // against it. With five steps and 2 stars held, places 0 and 1 are lit and 2 to 4 stay dark.
  max_num_ = row.UpgradeExpArray().size();
  const int stars = RenterStarManager::Instance().GetStarNumByRenterType(renter_type);
  for (int k = 0; k < max_num_; ++k) AddStar(k, k < stars);
}

void RenterCollectionItem::AddStar(int star_index, bool light) {
  const Ref<Object> made = Clone(*renter_star_item_, renter_star_root_);
  made->SetActive(true);
  const Ref<RenterStarItem> star = made->Get<RenterStarItem>();
  // Stored before the RefreshStar call below, which ignores a place the list does not hold yet.
  renter_star_item_list_.push_back(star);
  // The stars make an arch: the ends raised and tilted, the third dipped.
  const bool arch = max_num_ >= 2;
  const bool first = arch && star_index == 0;
  const bool last = arch && star_index == max_num_ - 1;
  // Of five stars, places 0 and 4 are raised by 25 and tilted by -11 and 14, place 2 drops by 5,
  // and 1 and 3 stay level. The third place is tested first, so with exactly three stars the last
  // one takes the dip and keeps its tilt. A single star is neither raised nor tilted.
  const Vec2 offset = star_index == 2 ? Vec2(0, -5) : first || last ? Vec2(0, 25) : Vec2(0);
  star->ChangePositionAndRotate(offset, first ? -11.0f : last ? 14.0f : 0.0f);
  RefreshStar(star_index, light);
}

void RenterCollectionItem::RefreshStar(int star_index, bool light) {
  // Covers an empty cell, whose max_num_ is 0, and the -1 that the purchase callback would pass
  // for a star count of 0.
  if (star_index < 0 || star_index >= max_num_ ||
      star_index >= std::ssize(renter_star_item_list_)) {
    return;
  }
  renter_star_item_list_[star_index]->Init(light, true, 1);
}

int RenterCollectionItem::GetRenterStarNum() const {
  // The same rule as CollectionStarsOf, so the bar shown here and the grants made on the clock
  // count a locked career alike, as 0.
  if (!b_lock_ || renter_type_ <= 0) return 0;
  return RenterStarManager::Instance().GetStarNumByRenterType(renter_type_);
}

void RenterCollectionItem::OnItemClick() {
  if (renter_type_ <= 0 || !area_) return;
  // Copied to locals so that the callback holds the row and not this cell.
  const Ref<AreaRenterCollectionItem> area = area_;
  const int career = renter_type_;
  // The panel gets the careers of the whole zone, so the one bought may not be the one tapped. The
  // callback therefore looks up the cell by the career it is told, and tests the row again because
  // it runs later.
  RenterUpgradeUI::Instance()->Init(career, area->Careers(), [area](int bought, int stars) {
    if (!area) return;
    if (const Ref<RenterCollectionItem> cell = area->GetRenterByRenterType(bought)) {
      // The callback reports a count from 1 while places run from 0: after the third star is
      // bought, place 2 lights up.
      cell->RefreshStar(stars - 1, true);
    }
    area->RefreshProgressItem();
  });
}

// AreaRenterCollectionItem

void AreaRenterCollectionItem::Init(int zone_id) {
  zone_id_ = zone_id;
  renter_collection_item_->SetActive(false);
  target_model_->SetActive(false);
  const SceneRow zone = SceneReps().GetByPK(zone_id);
  if (!zone) return;
  area_name_->SetContent(Tr(zone.ZoneBuildingName()));
  thresholds_ = ZoneThresholds(zone_id);
  // The last step stands for the full bar, so the table has to list a zone's steps in rising
  // order. A zone with no steps gets a maximum of 0.
  max_renter_exp_ = thresholds_.empty() ? 0 : thresholds_.back().need_exp;
  for (int i = 0; i < std::ssize(thresholds_); ++i) {
    const Ref<CollectionTargetItem> target =
        MakeCell<CollectionTargetItem>(target_model_, targets_root_, Concat("Target_", i));
    target->target_num_text_->SetContent(ToString(thresholds_[i].need_exp));
    target->land_mark_icon_->SetSprite(
        LandMarkManager::GetLandMarkIconSprite(thresholds_[i].land_mark_id, true));
    // The marker keeps its index, and OnClickRewardPreview looks the landmark up in thresholds_ at
    // the tap.
    target->button_->OnClick(this, [this, i] { OnClickRewardPreview(i); });
    // Each marker stands where its stars fall on the bar.
    const float share = CollectionBarFill(thresholds_[i].need_exp, max_renter_exp_);
    // Positions are measured from the bar's middle, hence the half taken off. With the default
    // width of 820, a share of 0.25 stands at -205 and a full share at 410.
    target->GetObject().SetLocalPosition(Vec2((share - 0.5f) * *bar_width_, 0));
    targets_.push_back(target);
  }
  const std::vector<int> careers = CollectionCareersOfZone(zone_id);
  for (int i = 0; i < std::ssize(careers); ++i) {
    const Ref<RenterCollectionItem> cell =
        MakeCell<RenterCollectionItem>(renter_collection_item_, renter_collection_item_root_,
                                       Concat("RenterCollectionItem_", careers[i]));
    // The place in the row is passed on for the portrait, so neighbours alternate where a career
    // has both genders.
    cell->InitItem(careers[i], this, i);
    cells_.push_back(cell);
  }
  const int fillers = CollectionFillerCells(static_cast<int>(careers.size()), kRenterColumns);
  for (int i = 0; i < fillers; ++i) {
    // Fillers are not put in cells_, so the star total, Careers and the search by career do not
    // meet them.
    MakeCell<RenterCollectionItem>(renter_collection_item_, renter_collection_item_root_,
                                   "RenterCollectionItem_Empty")
        ->InitItem(-1, this, 0);
  }
  // Comes last, since it walks the cells and markers made above. The previous total is still 0
  // here, so positive thresholds the zone has already reached are sent to RewardLandMark again at
  // this first pass.
  RefreshProgressItem();
}

std::vector<int> AreaRenterCollectionItem::Careers() const {
  std::vector<int> careers;
  for (const Ref<RenterCollectionItem>& cell : cells_) careers.push_back(cell->RenterType());
  return careers;
}

void AreaRenterCollectionItem::RefreshProgressItem() {
  int total = 0;
  for (const Ref<RenterCollectionItem>& cell : cells_) total += cell->GetRenterStarNum();
  cur_num_->SetContent(Tr("CollectionUI_StarTotal", total));
  progress_->SetFillAmount(CollectionBarFill(total, max_renter_exp_));
  for (int i = 0; i < std::ssize(targets_); ++i) {
    // A total equal to the threshold counts as reached.
    const bool reached = total >= thresholds_[i].need_exp;
    const Ref<CollectionTargetItem>& target = targets_[i];
    target->target_bg_img_->SetColor(reached ? kReachedBg : kNotReachedBg);
    target->target_flag_->SetActive(reached);
    target->target_num_text_->SetColor(reached ? kReachedColor : kNotReachedColor);
    if (reached) {
      target->target_anim_->Loop("db_xh2");
    } else if (last_cur_renter_star_num_ == 0) {
      // The entrance plays while the previous total was 0, as on the first pass. Once stars have
      // been counted, a marker not yet reached is left to the animation it is running.
      target->target_anim_->PlayThenLoop("db_rc", "db_xh");
    }
    // A landmark is owned for good, so a threshold already paid grants nothing again.
    if (reached && last_cur_renter_star_num_ < thresholds_[i].need_exp) {
      // One refresh can pay several steps: going from 4 stars to 12 with thresholds 5, 10 and 20
      // grants the first two and leaves the third.
      LandMarkManager::Instance().RewardLandMark(thresholds_[i].land_mark_id);
    }
  }
  // Stored after the loop, which compares each threshold with the old total. Stored earlier, no
  // threshold would look newly crossed and nothing would be granted.
  last_cur_renter_star_num_ = total;
}

Ref<RenterCollectionItem> AreaRenterCollectionItem::GetRenterByRenterType(int renter_type) const {
  for (const Ref<RenterCollectionItem>& cell : cells_) {
    if (cell->RenterType() == renter_type) return cell;
  }
  // Null when the zone does not show the career; callers test for it before they use the cell.
  return nullptr;
}

void AreaRenterCollectionItem::OnClickRewardPreview(int index) {
  if (index < 0 || index >= std::ssize(thresholds_)) return;
  // Alone, without the zone's list: the info panel shows it with no arrows.
  LandMarkInfoUI::Instance()->RefreshUI(thresholds_[index].land_mark_id);
  SoundManager::PlaySound("UI/UI_click_normal");
}

// LandMarkCollectionItem

void LandMarkCollectionItem::OnCreate() {
  button_->OnClick(this, &LandMarkCollectionItem::OnItemClick);
}

void LandMarkCollectionItem::InitItem(int id, Ref<AreaLandMarkCollectionItem> area) {
  land_mark_id_ = id;
  area_ = area;
  if (id <= 0) {
    unlock_state_->SetActive(false);
    lock_state_->SetActive(false);
    name_->SetActive(false);
    HideOrShowItem(false);
    return;
  }
  RefreshLandMark();
  // The rate may be missing for a landmark, in which case both texts are emptied and hidden.
  const std::optional<float> rate = LandMarkRate(LandMarkManager::Instance().LandMarkRateDic(), id);
  const std::string text = rate ? Tr("LandMark_HaveTip", ToString(*rate, "N1")) : "";
  // The owned and the locked side each have their own text. Both are filled because
  // RefreshLandMark may later swap the sides without coming back here.
  own_rate_->SetContent(text);
  own_rate1_->SetContent(text);
  own_rate_->SetActive(rate.has_value());
  own_rate1_->SetActive(rate.has_value());
}

void LandMarkCollectionItem::RefreshLandMark() {
  const LandMarkRow row = FindLandMark(land_mark_id_);
  // Without a row the cell keeps what it last showed.
  if (!row) return;
  // Both icons are set whatever the ownership, so a landmark granted while the book is open just
  // needs its sides swapped.
  land_mark_icon_->SetSprite(LandMarkManager::GetLandMarkIconSprite(land_mark_id_, true));
  lock_land_mark_icon_->SetSprite(LandMarkManager::GetLandMarkIconSprite(land_mark_id_, false));
  name_->SetContent(Tr(row.Name()));
  const bool owned = LandMarkManager::Instance().bHaveOneLandMark(land_mark_id_);
  unlock_state_->SetActive(owned);
  lock_state_->SetActive(!owned);
  placed_->SetActive(LandMarkManager::IsLandMarkPlaced(land_mark_id_));
}

void LandMarkCollectionItem::OnItemClick() {
  if (land_mark_id_ <= 0) return;
  // The zone's list lets the panel move between its landmarks. It is read at the tap, when the row
  // is complete, and is empty if the row is gone.
  LandMarkInfoUI::Instance()->Init(land_mark_id_,
                                   area_ ? area_->AreaLandMarkList() : std::vector<int>());
}

// AreaLandMarkCollectionItem

void AreaLandMarkCollectionItem::Init(int zone_id) {
  zone_id_ = zone_id;
  land_mark_collection_item_->SetActive(false);
  const SceneRow zone = SceneReps().GetByPK(zone_id);
  if (!zone) return;
  area_name_->SetContent(Tr(zone.ZoneBuildingName()));
  const std::vector<int>* ids = LandMarkManager::Instance().GetZoneLandMarkIdList(zone_id);
  // The manager hands out a pointer, so a zone with no list and a zone with an empty one end
  // alike: the heading shows, with no cells or fillers under it.
  if (!ids || ids->empty()) {
    LogInfo("区域{}地标列表为空", zone_id);
    return;
  }
  for (const int id : *ids) {
    // An id with no row gets neither a cell nor a place in the list given to the info panel, so
    // the two lists stay in step.
    if (!FindLandMark(id)) continue;
    const Ref<LandMarkCollectionItem> cell = MakeCell<LandMarkCollectionItem>(
        land_mark_collection_item_, land_mark_collection_item_root_, Concat(zone_id, "_", id));
    cell->InitItem(id, this);
    area_land_mark_list_.push_back(id);
    land_mark_item_list_.push_back(cell);
  }
  // Counted from the cells made and not from the manager's list, since skipped ids take up no
  // place.
  const int fillers =
      CollectionFillerCells(static_cast<int>(land_mark_item_list_.size()), kLandMarkColumns);
  for (int i = 0; i < fillers; ++i) {
    MakeCell<LandMarkCollectionItem>(land_mark_collection_item_, land_mark_collection_item_root_,
                                     Concat(zone_id, "_Empty"))
        ->InitItem(-1, this);
  }
}

void AreaLandMarkCollectionItem::RefreshLandMarkUI(int land_mark_id) {
  for (const Ref<LandMarkCollectionItem>& cell : land_mark_item_list_) {
    if (cell->LandMarkId() == land_mark_id) cell->RefreshLandMark();
  }
}

}  // namespace doorstep
