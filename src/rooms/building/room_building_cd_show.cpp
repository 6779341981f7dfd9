/*
 * Runs a construction countdown badge from the moment it is taken from the pool until it goes
 * back. ShowAtPos places it and calls Show, which resets the state that an earlier use left
 * behind. OnUpdate then refreshes position, text, fill and sound, and calls Release once no time
 * remains. has_release_ marks a badge that is out of use, and Release, Shows and
 * OpenFastBuildingUI all test it.
 */
#include "rooms/building/room_building_cd_show.h"

#include "core/framework/hud_clearance.h"
#include "core/session/district_answers.h"
#include "core/session/time_manager.h"
#include "economy/speedup/fast_build.h"
#include "platform/base/clock.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "rooms/room_manager.h"
#include "save/values/settings.h"
#include "tables/facility.h"
#include "tables/public_service.h"
#include "tables/room.h"
#include "ui/framework/ui_roots.h"

namespace doorstep {
namespace {

int BuildTimeOf(int building_id, BuildingCdShowType type) {
  switch (type) {
    case BuildingCdShowType::Room:
      return RoomReps().GetByPK(building_id).OpenTime();
    case BuildingCdShowType::Facility:
      return FacilityReps().GetByPK(building_id).BuildTime();
    case BuildingCdShowType::PublicService:
      return PublicServiceReps().GetByPK(building_id).BuildTime();
  }
  return 0;
}

}  // namespace

void RoomBuildingCdShow::OnCreate() {
  Get<Button>()->OnClick(this, &RoomBuildingCdShow::OpenFastBuildingUI);
}

void RoomBuildingCdShow::Show(int building_id, BuildingCdShowType type) {
  building_id_ = building_id;
  cur_show_type_ = type;
  build_total_time_ = BuildTimeOf(building_id, type);
  has_release_ = false;
  // Starting at 1 makes the first update pass the one-second test, so the text of the previous use
  // is replaced without a second's wait.
  last_check_time_ = 1;
  base_ = GetObject().Position();
  mask_img_->SetFillAmount(0);
  SetActive(true);
  FollowMute();
  VolumesChanged().Add(this, &RoomBuildingCdShow::ChangeVol);
}

bool RoomBuildingCdShow::Shows(int building_id, BuildingCdShowType type) const {
  return !has_release_ && building_id_ == building_id && cur_show_type_ == type;
}

void RoomBuildingCdShow::Release() {
  // The flag is set before the clean-up, so a second call returns here, even one made by something
  // below.
  if (std::exchange(has_release_, true)) return;
  CloseFastBuild(std::exchange(fast_building_ui_, nullptr));
  VolumesChanged().RemoveAll(this);
  event_emitter_.Stop(StopMode::kFadeOut);
  CommonPoolObj::Release();
}

int64_t RoomBuildingCdShow::GetRemainTime() const {
  if (cur_show_type_ == BuildingCdShowType::Room) {
    return RoomManager::Instance()->GetRoomUpdateRemainTime(building_id_);
  }
  // Without a callback the time is 0 and the next update releases the badge, so the owner of a
  // shop or an amenity must set it before then.
  return get_remain_time_callback ? get_remain_time_callback() : 0;
}

std::string RoomBuildingCdShow::GetRemainTimeText() const {
  return cur_show_type_ == BuildingCdShowType::Room
             ? RoomManager::Instance()->GetRoomUpdateRemainTimeStr(building_id_)
             : TimeManager::GetLeftTimeDesRealTime(GetRemainTime());
}

void RoomBuildingCdShow::OpenFastBuildingUI() {
  if (has_release_) return;
  // The window may ask after the badge is gone, so both callbacks test this reference and then
  // answer 0 or an empty text.
  const Ref<RoomBuildingCdShow> badge(this);
  fast_building_ui_ = OpenFastBuild(
      {.building_id = building_id_,
       .type = cur_show_type_,
       .seconds_left = [badge] { return badge ? badge->GetRemainTime() : 0; },
       .time_left_text = [badge] { return badge ? badge->GetRemainTimeText() : std::string(); },
       .finish = fast_complete_action});
}

void RoomBuildingCdShow::OnUpdate() {
  const int64_t remaining = GetRemainTime();
  if (remaining <= 0) return Release();
  KeepClearOfTheHud();

  last_check_time_ += Clock::UnscaledDelta();
  if (last_check_time_ > 1) {
    // Taking off 1 instead of resetting to 0 carries the remainder over, so the text does not fall
    // behind by a part of a frame each second.
    last_check_time_ -= 1;
    remain_time_text_->SetContent(GetRemainTimeText());
  }
  // The fill grows as the work proceeds: with 45 of 60 seconds left it is 0.25. The casts keep the
  // division from being done in whole numbers.
  mask_img_->SetFillAmount(1 -
                           static_cast<float>(remaining) / static_cast<float>(build_total_time_));
  FollowMute();
}

void RoomBuildingCdShow::KeepClearOfTheHud() {
  // The badge goes back to its site before it is measured. Otherwise the shift of the last update
  // would count in the new one.
  GetObject().SetPosition(base_);
  const Ref<RectTransform> badge = GetObject().Get<RectTransform>();
  if (!badge) return;
  const Rect at = badge->WorldRect();
  const HudClearance clear = ClearOfTheHud(at, at.Width() / 2);
  if (clear.shift != 0) GetObject().SetPosition(base_ + Vec2(clear.shift, 0));
  // Hidden by alpha and not by SetActive, so the countdown is not switched off with the picture.
  if (const Ref<CanvasGroup> group = Get<CanvasGroup>()) group->SetAlpha(clear.covered ? 0 : 1);
}

void RoomBuildingCdShow::ChangeVol() { event_emitter_.SetVolume(GameDataManager::SoundVolumes()); }

void RoomBuildingCdShow::FollowMute() {
  // Checked on each update and acted on only when the sound and the mute setting disagree. The
  // volume is set before the start so that the sound does not begin at an old level.
  const bool muted = Audio::IsMuted(AudioBus::kSounds);
  if (muted && event_emitter_.IsPlaying()) {
    event_emitter_.Stop(StopMode::kImmediate);
  } else if (!muted && !event_emitter_.IsPlaying()) {
    ChangeVol();
    event_emitter_.Start();
  }
}

Ref<RoomBuildingCdShow> RoomBuildingCdShowPool::ShowAtPos(Vec2 position, int building_id,
                                                          BuildingCdShowType type) {
  const Ref<RoomBuildingCdShow> badge = GetFromPool();
  // Must come before Show, which records the current position as the base.
  UILvRoot::Place(badge->GetObject(), position);
  badge->Show(building_id, type);
  return badge;
}

REGISTER_COMPONENT(RoomBuildingCdShow);

}  // namespace doorstep
