/*
 * Looks once a second whether a festival runs, and on a change dresses or strips the district, its
 * shops and its amenities. The clock-set hook and the frame update both go through
 * CheckFestivalTime, which compares the day with the two flags and calls Dress or Undress. Either
 * one also sends the HUD its flag, and the landlord is refreshed afterwards.
 */
#include "events/festivals/festival_manager.h"

#include "core/framework/feature.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "events/festivals/festival_events.h"
#include "facilities/building/facility_build.h"
#include "facilities/public/public_service_build.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/public/public_service_slot.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"
#include "platform/base/clock.h"
#include "platform/base/per_run.h"
#include "platform/base/strings.h"
#include "platform/scene/template.h"
#include "rooms/landlord/landlord_talking_manager.h"
#include "save/values/activities.h"
#include "save/values/game.h"
#include "tables/festival.h"

namespace doorstep {
namespace {

constexpr double kCheckEverySeconds = 1;
// The first check after the clock is set waits this long, so that the district has settled.
constexpr double kFirstCheckAfter = 0.1;

struct Signals {
  Signal<bool> marker;
};

int District() {
  const Ref<GameManager> session = GameManager::Instance();
  // The live session's scene comes first; the saved one stands in while there is no session.
  return session ? session->CurSceneID() : GameDataManager::CurrentSceneID();
}

void DressVenues(bool festive) {
  if (const Ref<FacilityManager> shops = FacilityManager::Instance()) {
    for (const Ref<VenueSlot>& slot : shops->PresentSlots()) {
      const Ref<FacilitySlot> plot = slot->GetObject().Get<FacilitySlot>();
      // A slot without a plot, or a plot with nothing built on it, is passed over.
      if (const Ref<FacilityBuild> build = plot ? plot->GetFacilityBuild() : nullptr) {
        build->SetFacilityFestivalState(festive);
      }
    }
  }
  if (const Ref<PublicServiceManager> amenities = PublicServiceManager::Instance()) {
    for (const Ref<VenueSlot>& slot : amenities->PresentSlots()) {
      const Ref<PublicServiceSlot> plot = slot->GetObject().Get<PublicServiceSlot>();
      if (const Ref<PublicServiceBuild> build = plot ? plot->GetPublicServiceBuild() : nullptr) {
        build->SetPublicServiceFestivalState(festive);
      }
    }
  }
}

}  // namespace

REGISTER_COMPONENT(FestivalManager);

namespace FestivalEvents {
Signal<bool>& MarkerChanged() { return PerRun<Signals>().marker; }
}  // namespace FestivalEvents

bool FestivalManager::bFestivalTime() {
  return static_cast<bool>(GameDataManager::CurFestivalCfg());
}

bool FestivalManager::bShowFestivalTip() {
  // Only a state of 1 means taken; any other value still offers the gift.
  return bFestivalTime() && GameDataManager::FestivalBonusState() != 1;
}

void FestivalManager::RefreshMarker() { FestivalEvents::MarkerChanged().Emit(bShowFestivalTip()); }

void FestivalManager::InitFestiveTime() {
  const Ref<FestivalManager> manager = Instance();
  if (!manager) return;
  // Backdates the last check by 0.9 seconds. Set at 100, it reads 99.1, so the call below finds
  // 0.9 elapsed and returns, and the first check to pass comes at about 100.1.
  manager->last_check_time_ = Clock::Now() - (kCheckEverySeconds - kFirstCheckAfter);
  manager->CheckFestivalTime();
}

void FestivalManager::CheckFestivalTime() {
  if (Clock::Now() - last_check_time_ < kCheckEverySeconds) return;
  last_check_time_ = Clock::Now();
  const bool festive = bFestivalTime();
  if (!b_load_festival_ && festive) {
    Dress();
  } else if (!b_unload_festival_ && !festive && TimeManager::Instance().IsGetServerTime()) {
    Undress();
  } else {
    return;
  }
  if (const Ref<LandlordTalkingManager> landlord = LandlordTalkingManager::Instance()) {
    landlord->RefreshAllAnim();
    landlord->RefreshLandlordSkin();
  }
}

void FestivalManager::Dress() {
  // Set first, so a district without scenery counts as dressed and is not tried again every
  // second.
  b_load_festival_ = true;
  RefreshMarker();
  // A district without scenery of its own stays as it is.
  const FestivalRow festival = GameDataManager::CurFestivalCfg();
  // The district's number ends the path: a prefab name of "Lights" in district 2 gives
  // "Prefabs/Festival/Lights2".
  const Template scenery =
      Template::Find(Concat("Prefabs/Festival/", festival.FestivalScenePrefab(), District()));
  if (const Ref<Object> made = scenery.Instantiate(ObjectRef())) festival_objs_.push_back(made);
  DressVenues(true);
}

void FestivalManager::Undress() {
  b_unload_festival_ = true;
  RefreshMarker();
  for (const Ref<Object>& made : festival_objs_) {
    if (made) made->Destroy();
  }
  festival_objs_.clear();
  DressVenues(false);
}

DOORSTEP_FEATURE(Festival, {.clock_set = {-150, &FestivalManager::InitFestiveTime}});

}  // namespace doorstep
