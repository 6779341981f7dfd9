/*
 * Runs the panel that shortens or finishes a build. Show stores the opener's two callbacks before
 * Open, because Open already works out a price from them. OnUpdate then asks them again every
 * frame for the progress, the price and the text. Paying runs FastCompleteAction, which the opener
 * sets after Show, while a video goes through the manager or slot of the building's kind and only
 * cuts the time.
 */
#include "economy/speedup/panels/fast_building_ui.h"

#include "core/session/game_manager.h"
#include "economy/ads/orv_ads_manager.h"
#include "economy/ads/video_offer.h"
#include "economy/currency_reasons.h"
#include "economy/speedup/speedup_rules.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/public/public_service_slot.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"
#include "platform/base/clock.h"
#include "rooms/room_manager.h"
#include "save/values/economy_events.h"
#include "tables/facility.h"
#include "tables/public_service.h"
#include "tables/room.h"

namespace doorstep {

REGISTER_COMPONENT(FastBuildingUI);

Ref<FastBuildingUI> FastBuildingUI::Show(int room_id, BuildingCdShowType show_type,
                                         std::function<int64_t()> remain_time_callback,
                                         std::function<std::string()> remain_time_str_callback) {
  const Ref<FastBuildingUI> panel = Instance();
  panel->get_remain_time_callback_ = std::move(remain_time_callback);
  panel->get_remain_time_str_callback_ = std::move(remain_time_str_callback);
  panel->Open(room_id, show_type);
  return panel;
}

void FastBuildingUI::OnCreate() {
  fast_building_btn_->OnClick(this, &FastBuildingUI::OnFastBuildBtnClick);
}

void FastBuildingUI::Open(int room_id, BuildingCdShowType show_type) {
  cur_show_type_ = show_type;
  // Anything above 1 makes the first update write the time left at once, not a second later.
  last_check_time_ = 1.1f;
  PlayClickSound();
  mask_img_->SetFillAmount(0);
  // The id belongs to the table that show_type picks, so the two must be kept together: AdsOver
  // uses both to find the site again.
  building_id_ = room_id;
  switch (show_type) {
    case BuildingCdShowType::PublicService: {
      const PublicServiceRow row = PublicServiceReps().GetByPK(room_id);
      build_total_time_ = row.BuildTime();
      building_name_ = Tr(row.Name());
      describe_text_->SetContent(Tr(row.Describe()));
      break;
    }
    case BuildingCdShowType::Facility: {
      const FacilityRow row = FacilityReps().GetByPK(room_id);
      build_total_time_ = row.BuildTime();
      building_name_ = Tr(row.Name());
      describe_text_->SetContent(Tr(row.Describe()));
      break;
    }
    case BuildingCdShowType::Room: {
      const RoomRow row = RoomReps().GetByPK(room_id);
      build_total_time_ = row.OpenTime();
      building_name_ = Tr(row.Name(), " ");
      describe_text_->SetContent(Tr(row.Description()));
      break;
    }
  }
  RefreshNeedDiamonText();
  video_->Init(
      AdsPlacementIdType::ReduceBuildTime, [this] { AdsOver(); },
      [this] { return !GetObject().Doomed(); });
  OrvADSManager::OnAdsPanelOpen(AdsPlacementIdType::ReduceBuildTime);
}

void FastBuildingUI::OnUpdate() {
  last_check_time_ += static_cast<float>(Clock::UnscaledDelta());
  // Without a callback the build counts as having no time left, which makes the price 0 and blocks
  // payment.
  const int64_t remaining = get_remain_time_callback_ ? get_remain_time_callback_() : 0;
  if (last_check_time_ > 1) {
    // Taking off 1, not resetting to 0, carries the remainder over: 1.02 becomes 0.02, so the text
    // keeps to a steady second.
    last_check_time_ -= 1;
    const std::string left = get_remain_time_str_callback_ ? get_remain_time_str_callback_() : "";
    remain_time_text_->SetContent(Concat(building_name_, " ", Tr("FastBuilding_LeftTime"),
                                         "<color=#DE8A22>", left, "</color>"));
  }
  const float progress = BuildProgress(remaining, build_total_time_);
  // With 150 of 600 seconds left the progress is 0.75 and the text 75%. At 1 the bar and the text
  // keep their last values; a build with no total time also counts as 1.
  if (progress < 1) {
    mask_img_->SetFillAmount(progress);
    progress_text_->SetContent(Concat(static_cast<int>(progress * 100), "%"));
  }
  RefreshNeedDiamonText();
}

void FastBuildingUI::RefreshNeedDiamonText() {
  const int64_t remaining = get_remain_time_callback_ ? get_remain_time_callback_() : 0;
  // Begun minutes are charged in full: 61 seconds cost 2 diamonds, 60 cost 1, and 0 or less cost
  // nothing.
  need_diamond_count_ = FastBuildDiamonds(remaining);
  need_diamond_text_->SetContent(ToString(need_diamond_count_));
  fast_building_btn_->SetInteractable(GameManager::Instance()->GetDiamond() >= need_diamond_count_);
}

void FastBuildingUI::OnFastBuildBtnClick() {
  // Prices the build again at the click, so that the charge matches the time left now and not that
  // of the last frame.
  RefreshNeedDiamonText();
  GameManager& game = *GameManager::Instance();
  // Nothing left to pay for, or the site already finished: no charge without the goods.
  if (need_diamond_count_ <= 0 || game.GetDiamond() < need_diamond_count_ || !FastCompleteAction ||
      GetObject().Doomed()) {
    return;
  }
  game.RefreshDiamond(-need_diamond_count_, DiamondReason::FastBuildUI);
  GameDataManager::GAPoint_DiamondPoint(false, "FastBuild", need_diamond_count_);
  // The action is taken out of the member before it runs. A second click, even one made during the
  // call, finds it empty and is turned away before any charge.
  Call(std::exchange(FastCompleteAction, nullptr));
  need_diamond_count_ = 0;
}

void FastBuildingUI::AdsOver() {
  if (GetObject().Doomed()) return;
  switch (cur_show_type_) {
    case BuildingCdShowType::Room:
      RoomManager::Instance()->ReduceBuildTime(building_id_);
      break;
    case BuildingCdShowType::Facility:
      // The manager or the slot may be absent by the time the video ends; the cut is then skipped.
      if (const Ref<FacilityManager> facilities = FacilityManager::Instance()) {
        if (const auto slot = facilities->GetFacilitySlotByFacilityId(building_id_)) {
          slot->ReduceBuildTime();
        }
      }
      break;
    case BuildingCdShowType::PublicService:
      if (const Ref<PublicServiceManager> services = PublicServiceManager::Instance()) {
        if (const auto slot = services->GetPublicServiceSlotByFacilityId(building_id_)) {
          slot->ReduceBuildTime();
        }
      }
      break;
  }
  // The next frame's delta lifts this above 1, so the shortened time shows without waiting out the
  // second.
  last_check_time_ = 1;
}

}  // namespace doorstep
