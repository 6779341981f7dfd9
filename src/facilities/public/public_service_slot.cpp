/*
 * Takes an amenity plot from empty ground through timed construction to a standing building. One
 * number, build_end_time_, holds the state, and it is written to the save whenever it changes
 * here. Restore reads it back and finishes work whose time ran out, and RefreshSlotUI places the
 * building, initialises it, registers its sounds and asks for its staff.
 */
#include "facilities/public/public_service_slot.h"

#include "events/missions/mission_manager.h"
#include "facilities/public/public_service_build.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/staff/employee_manager.h"
#include "platform/audio/audio_emitter.h"
#include "platform/scene/template.h"
#include "rooms/building/room_building_cd_show.h"
#include "rooms/room_panels.h"
#include "save/scene/facilities.h"
#include "save/scene/rooms.h"
#include "tables/public_service.h"

namespace doorstep {
namespace {

// Any end time below 0 counts as built in InitSlot; this is the value written.
constexpr int64_t kBuilt = -1;

}  // namespace

REGISTER_COMPONENT(PublicServiceSlot);

BuildingCdShowType PublicServiceSlot::BadgeType() const {
  return BuildingCdShowType::PublicService;
}

Ref<VenueManager> PublicServiceSlot::Registry() const { return PublicServiceManager::Instance(); }

// The building is cleared first, because RefreshSlotUI places nothing while one is set. The end
// time is read before InitSlot, which decides by it.
void PublicServiceSlot::Restore() {
  cur_public_service_build_ = nullptr;
  build_end_time_ = GetSlotBuildInfo();
  InitSlot();
  // The time ran out while the game was closed.
  if (build_end_time_ > 0 && GetRemainTime() == 0) OnCompleteBuild();
}

// Only a built plot passes its amenity. An end time of 0 or one above 0 passes 0, which shows the
// plot without a building.
void PublicServiceSlot::InitSlot() { RefreshSlotUI(build_end_time_ < 0 ? *public_service_id_ : 0); }

int64_t PublicServiceSlot::GetRemainTime() const {
  return CommonSceneData::GetRemainTime(build_end_time_);
}

int64_t PublicServiceSlot::GetSlotBuildInfo() const {
  // Stays 0, never started, if the save writes nothing.
  int64_t end_time = 0;
  CommonSceneData::GetSlotBuildInfo(SceneId(), SlotId(), end_time);
  return end_time;
}

void PublicServiceSlot::SetSlotBuildInfo(int64_t end_time) const {
  CommonSceneData::SetSlotBuildInfo(SceneId(), SlotId(), end_time);
}

void PublicServiceSlot::SaveSlotBuildInfo(bool complete) {
  if (complete) {
    build_end_time_ = kBuilt;
  } else if (const PublicServiceRow row = public_service_id_ > 0
                                              ? PublicServiceReps().GetByPK(public_service_id_)
                                              : PublicServiceRow()) {
    // Saved as a moment and not a duration, so the work goes on while the game is closed: started
    // at second 10000 with a build time of 600, it ends at 10600.
    build_end_time_ = ServerSecondsNow() + row.BuildTime();
  }
  // Runs in every case. If the amenity has no row, the end time is unchanged and the old value is
  // written again.
  SetSlotBuildInfo(build_end_time_);
}

void PublicServiceSlot::OnCompleteBuild() {
  Celebrate();
  // The id is passed directly because build_end_time_ is still above 0 at this point, and InitSlot
  // would pass 0 and place nothing.
  RefreshSlotUI(public_service_id_);
  SaveSlotBuildInfo(true);
  if (const auto missions = MissionManager::Instance()) missions->ShowMissionCompleteState();
}

void PublicServiceSlot::RefreshSlotUI(int public_service_id) {
  ShowPlot(public_service_id);
  // An amenity is never taken away, so an id of 0 leaves a building standing.
  if (public_service_id <= 0 || cur_public_service_build_) return;
  const Ref<PublicServiceManager> registry = PublicServiceManager::Instance();
  // The kind is registered even if the row or template turns out to be missing below.
  if (registry) registry->ChangeBuiltTypeList(this, public_service_id, true, true);
  const PublicServiceRow row = PublicServiceReps().GetByPK(public_service_id);
  if (!row) return;
  if (const Template amenity = Template::Find(row.PrefabPath())) {
    cur_public_service_build_ = PlaceBuilding(amenity)->Get<PublicServiceBuild>();
  }
  if (!cur_public_service_build_) return;
  // Must precede the steps below: it gives the building its plot, from which SetStaffData reads
  // the staff's home position.
  cur_public_service_build_->InitPublicServiceBuild(this, public_service_id);
  if (registry) {
    // Hands over the emitters so that the manager can play or stop them together with those of
    // other amenities.
    for (const Ref<AudioEmitter>& emitter : cur_public_service_build_->SoundEmitters()) {
      registry->AddSound3DList(emitter);
    }
  }
  if (const Ref<EmployeeManager> staff = EmployeeManager::Instance()) {
    staff->SpawnStaffForPublicServiceInit(public_service_id);
  }
}

void PublicServiceSlot::OpenManagementUI() const { OpenManagementAtAmenity(public_service_id_); }

}  // namespace doorstep
