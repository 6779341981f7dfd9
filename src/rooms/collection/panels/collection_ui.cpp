/*
 * Runs the book: three tabs over three parts, of which one shows at a time. InitUI picks the tab,
 * builds the tenant and landmark rows if there are none yet, prepares the shopkeepers' view and,
 * on the landmark tab, glides to the row of the landmark asked for. After that, changes come from
 * the tab toggles, from the event raised when a landmark is granted, and from guide steps, which
 * use the same handlers as the player's taps.
 */
#include "rooms/collection/panels/collection_ui.h"

#include <algorithm>

#include "city/landmarks/land_mark_manager.h"
#include "city/landmarks/landmark_events.h"
#include "city/landmarks/panels/land_mark_info_ui.h"
#include "config/guide_moments.h"
#include "core/framework/hud_buttons.h"
#include "core/sound/sound_manager.h"
#include "core/util/engine_helper.h"
#include "facilities/shopkeepers/panels/leader_solo_info_ui.h"
#include "platform/animation/tween.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/toggle.h"
#include "platform/scene/template.h"
#include "rooms/collection/collection_rules.h"
#include "rooms/collection/panels/collection_items.h"
#include "rooms/collection/panels/leader_collection_view.h"
#include "rooms/tenants/panels/renter_upgrade_ui.h"
#include "tables/profession.h"

namespace doorstep {

REGISTER_COMPONENT(CollectionUI);

DOORSTEP_HUD_BUTTON(Collection, "Collection",
                    [] { CollectionUI::Instance()->InitUI(CollectionUI::TabType::Renter, -1); });

namespace {

constexpr int kGuideCareer = 1005;
constexpr int kGuideZone = 1;
// Has to equal the name AreaLeaderCollectionItem::Init gives a cell, the stage's name, an
// underscore and the id; otherwise the guide's tap finds no cell.
constexpr std::string_view kGuideLeader = "Better_101";

}  // namespace

void CollectionUI::OnCreate() {
  const auto tab = [this](Ref<Toggle> toggle, TabType type) {
    toggle->OnChange(this, [this, type](bool on) {
      // A toggle going off is ignored, and so is one for the tab already showing, which would
      // repeat the refresh and the sound.
      if (!on || type == cur_selected_type_) return;
      RefreshTab(type);
      // The shopkeepers' page is filled when first chosen, as InitUI fills it just when the book
      // opens on that tab.
      if (type == TabType::Leader) leader_view_->RefreshPanel(false);
      SoundManager::PlaySound("UI/UI_tab_switch");
    });
  };
  tab(renter_tab_, TabType::Renter);
  tab(land_mark_tab_, TabType::LandMark);
  tab(leader_tab_, TabType::Leader);
  area_renter_collection_item_->SetActive(false);
  area_land_mark_collection_item_->SetActive(false);
  // Registered before the rows exist. A grant that comes while the tenants' page is being built
  // finds no landmark rows and changes nothing.
  LandmarkEvents::Granted().Add(this, &CollectionUI::RefreshLandMarkUI);
}

void CollectionUI::InitUI(TabType tab_type, int a) {
  RefreshTab(tab_type);
  // Rows are kept when InitUI is called again on an open book; building them twice would list each
  // zone twice.
  if (renter_collection_item_list_.empty()) BuildRenterPage();
  // Built second, because the tenants' rows grant the landmarks their zones have reached as they
  // are filled, and these cells read ownership as they are made.
  if (land_mark_collection_list_.empty()) BuildLandMarkPage();
  leader_view_->InitPanel(this, tab_type == TabType::Leader, false);
  SoundManager::PlaySound("UI/UI_click_normal");
  if (tab_type == TabType::LandMark) {
    // Needs the rows built above, since it searches their landmark lists.
    SetDestionation(a);
    StartRoutine(ScrollUI());
  }
}

void CollectionUI::RefreshTab(TabType tab_type) {
  // Set before the toggle is touched, so a change handler that ran because of it would find the
  // tab already current and stop.
  cur_selected_type_ = tab_type;
  const Ref<Toggle> toggles[] = {renter_tab_, land_mark_tab_, leader_tab_};
  const Ref<Object> parts[] = {renter_part_, land_mark_part_, leader_part_};
  // Both arrays follow the values of TabType, Renter 0, LandMark 1 and Leader 2, so a new tab
  // needs its entry at the matching place.
  for (int i = 0; i < 3; ++i) {
    const bool chosen = i == static_cast<int>(tab_type);
    if (chosen) toggles[i]->SetOnQuietly(true);
    parts[i]->SetActive(chosen);
  }
}

void CollectionUI::BuildRenterPage() {
  for (const int zone_id : CollectionZoneIds()) {
    const Ref<Object> row = Clone(*area_renter_collection_item_, area_renter_collection_root_);
    row->SetName(Concat("AreaRenterCollectionItem_", zone_id));
    row->SetActive(true);
    const Ref<AreaRenterCollectionItem> item = row->Get<AreaRenterCollectionItem>();
    item->Init(zone_id);
    renter_collection_item_list_.push_back(item);
  }
}

void CollectionUI::BuildLandMarkPage() {
  for (const int zone_id : CollectionZoneIds()) {
    const Ref<Object> row =
        Clone(*area_land_mark_collection_item_, area_land_mark_collection_root_);
    row->SetName(Concat("AreaLandMarkCollectionItem_", zone_id));
    row->SetActive(true);
    const Ref<AreaLandMarkCollectionItem> item = row->Get<AreaLandMarkCollectionItem>();
    item->Init(zone_id);
    land_mark_collection_list_.push_back(item);
  }
}

void CollectionUI::RefreshLandMarkUI(int land_mark_id) {
  const LandMarkRow row = FindLandMark(land_mark_id);
  if (!row) return;
  for (const Ref<AreaLandMarkCollectionItem>& item : land_mark_collection_list_) {
    // Just the rows of the landmark's own zone are asked, and within them the cells with this id.
    if (item->ZoneId() == row.BelongZoneId()) item->RefreshLandMarkUI(land_mark_id);
  }
}

void CollectionUI::OnClickRenterItem(int renter_type) {
  const ProfessionRow row =
      renter_type > 0 ? ProfessionReps().GetByPK(renter_type) : ProfessionRow();
  if (!row || row.ZoneRestrict().empty()) return;
  // A career allowed in several zones opens from the first: with {2, 3} it is looked for in zone
  // 2's row, and if the book does not list that zone nothing happens.
  const Ref<AreaRenterCollectionItem> zone = GetRenterCollectionItemByZoneId(row.ZoneRestrict()[0]);
  if (!zone) return;
  if (const Ref<RenterCollectionItem> cell = zone->GetRenterByRenterType(renter_type)) {
    cell->OnItemClick();
  }
}

Ref<AreaRenterCollectionItem> CollectionUI::GetRenterCollectionItemByZoneId(int zone_id) const {
  for (const Ref<AreaRenterCollectionItem>& item : renter_collection_item_list_) {
    if (item->ZoneId() == zone_id) return item;
  }
  return nullptr;
}

void CollectionUI::OnGuideTargetClick(int cur_guide_id) {
  if (IsGuideMoment("TapCollectionCareer", cur_guide_id)) {
    if (const Ref<AreaRenterCollectionItem> zone = GetRenterCollectionItemByZoneId(kGuideZone)) {
      if (const Ref<RenterCollectionItem> cell = zone->GetRenterByRenterType(kGuideCareer)) {
        cell->OnItemClick();
      }
    }
  } else if (IsGuideMoment("TapCollectionLeaderTab", cur_guide_id)) {
    // Goes through the toggle and not RefreshTab, so that the change handler also fills the
    // shopkeepers' page, which the guide's tap on a shopkeeper needs.
    leader_tab_->SetOn(true);
  } else if (IsGuideMoment("TapCollectionLeader", cur_guide_id)) {
    leader_view_->ClickLeader(kGuideLeader);
  }
}

void CollectionUI::OnPhysicsExitClick() {
  // These three panels are opened from the book's cells. While one of them exists, the book stays
  // open beneath it.
  if (!RenterUpgradeUI::InstanceIsNull() || !LandMarkInfoUI::InstanceIsNull() ||
      !LeaderSoloInfoUI::InstanceIsNull()) {
    return;
  }
  OnCloseButtonClick();
}

void CollectionUI::SetDestionation(int destionation) {
  for (const Ref<AreaLandMarkCollectionItem>& item : land_mark_collection_list_) {
    if (ComponentExtention::Contains(item->AreaLandMarkList(), destionation)) {
      // The target is the zone's whole row, not the landmark's cell, and the search ends at the
      // first row that lists the landmark.
      destionation_pos_ = item->ObjectRef();
      return;
    }
  }
}

Routine CollectionUI::ScrollUI() {
  // The rows may have been made in this very frame; waiting for the next one gives them time to be
  // laid out before they are measured.
  co_await NextFrame();
  if (!destionation_pos_) co_return;
  const Ref<RectTransform> row = destionation_pos_->Get<RectTransform>();
  if (!row) co_return;
  // Where the content would stand with the row at the top of the view, tried and put back.
  const Ref<ScrollView> list = m_scroll_rect_;
  RectTransform& content = list->Content();
  const Vec2 from = content.AnchoredPosition();
  // Brings the row's box into the viewport's own space, so that its top can be compared with the
  // viewport's.
  const Rect box = list->Viewport().GetObject().ToWorld().Inverse().Bounds(row->WorldRect());
  // With the viewport's top at 0 and the row's top at -600, the lift is 600: the content goes up
  // by that much to bring the row to the top.
  const float lift = list->Viewport().LocalRect().max.y - box.max.y;
  content.SetAnchoredPosition(from + Vec2(0, lift));
  // Read after the trial move, since BookScrollTo judges the position the list would end at, not
  // the one it is at now.
  const BookScroll glide = BookScrollTo(list->NormalizedPosition().y);
  // The list itself works out where its end lies; the target is then read back from the content on
  // the next line.
  if (glide.to_end) list->SetNormalizedPosition(kVertical, 0);
  const Vec2 to = content.AnchoredPosition();
  // Put back in the same step, so the trial is not seen and the glide starts from where the player
  // left the list.
  content.SetAnchoredPosition(from);
  if (!glide.moves) co_return;
  // Speed left over from a drag would otherwise pull against the glide.
  list->StopMovement();
  // The glide outlives this routine, so it holds a Ref and tests it at each step in case the
  // content is gone.
  const Ref<RectTransform> moved = &content;
  Tweens::To(
      this, [moved] { return moved ? moved->AnchoredPosition() : Vec2(0); },
      [moved](Vec2 at) {
        if (moved) moved->SetAnchoredPosition(at);
      },
      to, glide.seconds);
}

}  // namespace doorstep
