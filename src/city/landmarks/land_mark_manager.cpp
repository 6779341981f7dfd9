/*
 * Keeps the owned landmark ids, their grouping by zone, the rates and the slots in view, and runs
 * placing, taking down and collecting over them. The owned list is loaded by Init and written back
 * whole when an id is added, while what stands in a slot and the coins waiting there are kept in
 * CommonSceneData. Placing is a routine that may change district, moves the camera, clears the old
 * landmark and then puts up the new one, with placing_ refusing a second request meanwhile. Slots
 * add themselves as they start, so a district has to be loaded before its slots can be found.
 */
#include "city/landmarks/land_mark_manager.h"

#include <algorithm>

#include "city/landmarks/land_mark_slot.h"
#include "city/landmarks/landmark_events.h"
#include "city/landmarks/landmark_rules.h"
#include "city/landmarks/panels/land_mark_reward_ui.h"
#include "cloud/server_data_helper.h"
#include "config/reward_info.h"
#include "core/camera/camera_move_controller.h"
#include "core/framework/hud_answers.h"
#include "core/session/district_answers.h"
#include "core/session/game_manager.h"
#include "core/util/engine_helper.h"
#include "economy/currency_reasons.h"
#include "platform/android/analytics.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "rooms/collection/collection_rules.h"
#include "save/client/net_dao.h"
#include "save/scene/landmarks.h"
#include "save/values/activities.h"
#include "save/values/game.h"
#include "scenes/loading_ui.h"
#include "ui/framework/float_canvas_event.h"

namespace doorstep {
namespace {

// The square root is about 0.32, so a camera nearer than that to its target is not moved.
constexpr float kNearEnough = 0.1f;  // Squared distance in world units.
// The camera looks this far right of a zone's landmarks, in world units, so that they stand in the
// middle of what the HUD's column of buttons down the right-hand side leaves free.
constexpr float kClearOfSideButtons = 1.4f;

int CurrentScene() { return GameDataManager::CurrentSceneID(); }

// Resumes its caller once the loading screen has gone and the district is ready, since the slots
// of the new scene cannot be looked up before then.
Routine ReachDistrict(int scene_id) {
  LoadingUI::GoToDistrict(scene_id);
  co_await Until(LoadingUI::InstanceIsNull);
  co_await Until(DistrictReady);
}

}  // namespace

LandMarkRow FindLandMark(int id) { return id > 0 ? LandMarkReps().GetByPK(id) : LandMarkRow(); }

void LandMarkManager::Init() {
  // The flag is set before the work, so later calls return at once; LandMarkList and
  // GetZoneLandMarkIdList call this each time they are asked.
  if (std::exchange(init_, true)) return;
  land_mark_list_.clear();
  const std::string saved = GameDataManager::LandMarkIdList();
  if (!saved.empty()) {
    // Text that does not parse leaves the list empty.
    if (const auto ids = TryFromJsonText<std::vector<int>>(saved)) land_mark_list_ = *ids;
  }
  BuildZoneList();
  GameConfigDao::Load("LandMarkRateInfo", Bind(this, &LandMarkManager::RequestLandMarkRateInfo));
}

void LandMarkManager::Release() {
  // Clearing init_ is enough for the owned and zone lists, which Init empties and refills; the
  // slots and rates are not emptied there, so they are cleared here.
  init_ = placing_ = false;
  slots_.clear();
  land_mark_rate_dic_.clear();
}

void LandMarkManager::BuildZoneList() {
  land_mark_zone_list_.clear();
  for (const LandMarkRow row : LandMarkReps()) {
    // The index creates a zone when its first row is met. Ids keep the table's order, and a
    // repeated id is listed once.
    std::vector<int>& zone = land_mark_zone_list_[row.BelongZoneId()];
    if (std::ranges::find(zone, row.Id()) == zone.end()) zone.push_back(row.Id());
  }
}

void LandMarkManager::RequestLandMarkRateInfo(int code, const std::string& data) {
  // A failed request leaves the rates as they were.
  if (code == 0) land_mark_rate_dic_ = ParseLandMarkRates(data);
}

void LandMarkManager::AddLandMarkSlot(int slot_id, Ref<LandMarkSlot> slot) {
  // The first wins, but a slot of a scene that has gone makes way.
  auto [entry, added] = slots_.try_emplace(slot_id, slot);
  if (!added && !entry->second) entry->second = slot;
}

Ref<LandMarkSlot> LandMarkManager::GetLandMarkSlotBySlotId(int slot_id) const {
  const Ref<LandMarkSlot>* found = slots_.Find(slot_id);
  return found ? *found : nullptr;
}

Ref<LandMarkSlot> LandMarkManager::GetLandMarkPlaceSlot(int land_mark_id) const {
  const LandMarkRow row = FindLandMark(land_mark_id);
  return row ? GetLandMarkSlotBySlotId(row.BelongSlotId()) : nullptr;
}

const std::vector<int>& LandMarkManager::LandMarkList() {
  Init();
  return land_mark_list_;
}

// Goes through LandMarkList, so the first question asked also loads the saved list.
bool LandMarkManager::bHaveOneLandMark(int land_mark_id) {
  return ComponentExtention::Contains(LandMarkList(), land_mark_id);
}

// False means already owned, with nothing written; RewardLandMark relies on this to show and
// announce a landmark once.
bool LandMarkManager::AddLandMarkIdIntoList(int land_mark_id) {
  if (bHaveOneLandMark(land_mark_id)) return false;
  land_mark_list_.push_back(land_mark_id);
  GameDataManager::LandMarkIdList.Set(ToJsonText(land_mark_list_));
  return true;
}

void LandMarkManager::RewardLandMark(int land_mark_id) {
  const LandMarkRow row = FindLandMark(land_mark_id);
  // The row is tested before the id is added, so an id missing from the table never enters the
  // owned list through here.
  if (!row || !AddLandMarkIdIntoList(land_mark_id)) return;
  LandMarkRewardUI::Instance()->Init(land_mark_id);
  LandmarkEvents::Granted().Emit(land_mark_id);
  Analytics::NewDesignEvent(Concat("gameplay_landmark:", row.Name()));
  if (const Ref<ServerDataHelper> cloud = ServerDataHelper::Instance()) cloud->SaveDataByAuto();
}

Sprite LandMarkManager::GetLandMarkIconSprite(int land_mark_id, bool owned) {
  const LandMarkRow row = FindLandMark(land_mark_id);
  if (!row) return {};
  // The names say the opposite: LockIcon is the picture of one that is owned.
  return Sprite::Load(Concat("Common/LandMarkIcon/", owned ? row.LockIcon() : row.UnlockIcon()));
}

// Asks the save and not slots_, so it also answers for districts that are not in view.
bool LandMarkManager::IsLandMarkPlaced(int land_mark_id) {
  const LandMarkRow row = FindLandMark(land_mark_id);
  return row && CommonSceneData::GetLandMarkSlotBuildInfo(row.BelongSceneId(),
                                                          row.BelongSlotId()) == land_mark_id;
}

float LandMarkManager::GetLandMarkCollectionCoin(int land_mark_id) {
  const LandMarkRow row = FindLandMark(land_mark_id);
  return row ? CommonSceneData::GetLandMarkCoin(row.BelongSceneId(), row.BelongSlotId()) : 0;
}

void LandMarkManager::GetZoneLandMarkBuildList(std::vector<Ref<LandMarkBuild>>& list,
                                               int zone_id) const {
  // The list is the caller's and is refilled from nothing. Slots that have gone or stand empty are
  // skipped.
  list.clear();
  for (const auto& [slot_id, slot] : slots_) {
    if (!slot) continue;
    const Ref<LandMarkBuild> build = slot->CurLandMarkBuild();
    if (!build) continue;
    const LandMarkRow row = FindLandMark(slot->LandMarkID());
    if (row && row.BelongZoneId() == zone_id) list.push_back(build);
  }
}

// Null for a zone with no landmarks. The pointer is into the manager's own map, which
// BuildZoneList clears, so do not keep it across a Release and the next Init.
const std::vector<int>* LandMarkManager::GetZoneLandMarkIdList(int zone_id) {
  Init();
  const auto found = land_mark_zone_list_.find(zone_id);
  return found != land_mark_zone_list_.end() ? &found->second : nullptr;
}

void LandMarkManager::PlaceOneLandMark(int land_mark_id) {
  const LandMarkRow row = FindLandMark(land_mark_id);
  if (!row || !bHaveOneLandMark(land_mark_id) || placing_) return;
  // BeginPlaceLandMark shows the menus again, both when the slot is missing and once the camera
  // has arrived.
  ShowHudMenus(false);
  StartRoutine(this, BeginPlaceLandMark(row, row.BelongSceneId() != CurrentScene()));
}

Routine LandMarkManager::BeginPlaceLandMark(LandMarkRow row, bool change_scene) {
  placing_ = true;
  if (change_scene) co_await ReachDistrict(row.BelongSceneId());
  // Looked up only after any change of district, because the slot is registered by its own OnStart
  // in the new scene.
  const Ref<LandMarkSlot> slot = GetLandMarkSlotBySlotId(row.BelongSlotId());
  if (!slot) {
    LogError("landmark {} has no slot {} in district {}", row.Id(), row.BelongSlotId(),
             CurrentScene());
    ShowHudMenus(true);
    placing_ = false;
    co_return;
  }
  if (const Ref<CameraMoveController> camera = CameraMoveController::Instance()) {
    const Vec2 target = ViewOfZone(row.BelongZoneId(), slot);
    const Vec2 from = camera->GetObject().Position();
    if (glm::dot(target - from, target - from) > kNearEnough) {
      camera->MoveToPos(target);
      // The wait also ends if the camera itself goes away.
      co_await While([camera] { return camera && camera->IsMovingToPos(); });
    }
  }
  ShowHudMenus(true);
  // Coins are stored by slot and not by landmark, so the old landmark's pool is paid out before
  // the new one goes up; otherwise InitLandMarkBuild would read it as the newcomer's.
  if (slot->CurLandMarkBuild()) {
    slot->OnCancelPlaceLandMark();
    GainPLaceLandMarkCoin(CurrentScene(), row.BelongSlotId());
  }
  co_await Seconds(0.2f);
  // The slot is tested again because its scene may have gone during the pause; placing_ is cleared
  // either way, or no further landmark could be placed.
  if (slot) {
    slot->ShowPlacedEffect();
    slot->OnPlaceLandMark(row.Id());
  }
  placing_ = false;
}

// Averages the slots of the zone that are registered, then shifts right. With slots at x = 2 and x
// = 6 the mean is 4 and the camera goes to 5.4. The given slot starts the sum and is skipped in
// the loop, so it counts once and the divisor is at least 1.
Vec2 LandMarkManager::ViewOfZone(int zone_id, const Ref<LandMarkSlot>& slot) const {
  Vec2 sum = slot->ParentPosition();
  int count = 1;
  const auto zone = land_mark_zone_list_.find(zone_id);
  for (const int id : zone == land_mark_zone_list_.end() ? std::vector<int>() : zone->second) {
    const LandMarkRow other = FindLandMark(id);
    const Ref<LandMarkSlot> beside =
        other ? GetLandMarkSlotBySlotId(other.BelongSlotId()) : nullptr;
    if (!beside || beside == slot) continue;
    sum += beside->ParentPosition();
    ++count;
  }
  return sum / static_cast<float>(count) + Vec2(kClearOfSideButtons, 0);
}

void LandMarkManager::CancelPlaceOneLandMark(int land_mark_id) {
  const LandMarkRow row = FindLandMark(land_mark_id);
  if (!row) return;
  // In the current scene the slot object does the work, so that the standing build goes along with
  // the saved id; for another scene there is only the save to change. Both branches first check
  // that this very landmark stands there.
  if (row.BelongSceneId() == CurrentScene()) {
    const Ref<LandMarkSlot> slot = GetLandMarkSlotBySlotId(row.BelongSlotId());
    if (slot && slot->LandMarkID() == land_mark_id) slot->OnCancelPlaceLandMark();
  } else if (CommonSceneData::GetLandMarkSlotBuildInfo(row.BelongSceneId(), row.BelongSlotId()) ==
             land_mark_id) {
    CommonSceneData::SetLandMarkSlotBuildInfo(row.BelongSceneId(), row.BelongSlotId(), 0);
  }
  GainPLaceLandMarkCoin(row.BelongSceneId(), row.BelongSlotId());
}

// Empties the saved pool and then sends the coins to the HUD. An empty pool returns early, so a
// repeated call pays nothing.
void LandMarkManager::GainPLaceLandMarkCoin(int scene_id, int slot_id) {
  const int coins = CommonSceneData::GetLandMarkCoin(scene_id, slot_id);
  if (coins <= 0) return;
  CommonSceneData::SetLandMarkCoin(scene_id, slot_id, 0);
  // Another district's pool is paid in this district's coins.
  const auto pay = [coins] {
    // The amount was captured by value, since the saved pool already reads 0 when this runs.
    if (const Ref<GameManager> session = GameManager::Instance()) {
      session->RefreshCoin(static_cast<float>(coins), GoldReason::LandMark);
    }
  };
  // Only a slot of the scene in view has a position to fly from; for any other the coins set out
  // from the origin.
  const Ref<LandMarkSlot> slot =
      scene_id == CurrentScene() ? GetLandMarkSlotBySlotId(slot_id) : Ref<LandMarkSlot>();
  FlyRewardToHud(RewardType::Coin, slot ? slot->ParentPosition() : Vec2(0), pay);
}

void LandMarkManager::GotoCollectionUI(int renter_type) {
  StartRoutine(this, BeginGotoCollectionUI(renter_type));
}

Routine LandMarkManager::BeginGotoCollectionUI(int renter_type) {
  co_await ReachDistrict(GameDataManager::GetMaxSceneID());
  // The book waits until no tutorial or floating canvas is showing.
  co_await While([] { return TutorialShowing() || FloatCanvasEvent::IsShowingCanvas(); });
  OpenBookAtCareer(renter_type);
}

}  // namespace doorstep
