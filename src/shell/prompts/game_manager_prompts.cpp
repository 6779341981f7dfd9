// What the session opens by itself, once its moment has come and no panel is in the way.

#include "city/supply/supply_rooms.h"
#include "config/districts.h"
#include "core/session/game_manager.h"

#include "city/prosperity/panels/prosperity_level_upgrade_ui.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "config/po_repository_manager.h"
#include "core/camera/camera_move_controller.h"
#include "decoration/missions/building_mission_manager.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "platform/scene/scene_manager.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_star_manager.h"
#include "save/values/balances.h"
#include "save/values/tutorial.h"
#include "shell/comic/chapter.h"
#include "shell/guide/guide_ui.h"
#include "shell/hud/main_ui.h"
#include "tables/room.h"
#include "ui/framework/float_canvas_event.h"

namespace doorstep {
namespace {

constexpr SavedBool kStoreReviewed{"StoreReview"};
constexpr int kFirstTenantGuide = 2001;
constexpr int kPetTenantGuide = 14001;
constexpr int kFirstRoomGuide = 3001;
constexpr int kFirstRoomId = 10004;
constexpr int kWaterAndElectricGuide = 5001;
constexpr int kLockZoneGuide = 6001;
constexpr int kRenterStarGuide = 15001;
constexpr int kLeaderCollectionGuide = 16001;
constexpr int kBuildingMissionGuide = 17001;
// The shopkeepers show in the collection book from this level.
constexpr int kLeaderCollectionLevel = 6;
// Below this much water or electricity to spare, the supply chain is due.
constexpr int kLowSupply = 5;

bool NothingInTheWay() {
  return GameDataManager::BaseGuideInfo() <= 0 && !FloatCanvasEvent::IsShowingCanvas() &&
         !GuideUI::IsOpen();
}

// The first experience has come while no career has a second star.
bool CanGuideRenterStar() {
  return GameDataManager::CanGuildRenterStar() == 1 && NothingInTheWay();
}

// Once the shopkeepers' page has opened and the first of them has joined.
bool CanGuideLeader() {
  const Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
  return GameDataManager::LeaderUnlockGuideInfo() == 0 && prosperity &&
         prosperity->CurProsperityLevel() >= kLeaderCollectionLevel &&
         !LeaderManager::Instance().GetModel<LeaderModel>()->Infos().empty() && NothingInTheWay();
}

// The main chain that comes after a chain, as the chain's last step names it.
int ChainAfter(int first_step) {
  const auto& steps = PoRepositoryManager::Instance().GuideMap();
  auto step = steps.find(first_step);
  for (int left = 100; step != steps.end() && left > 0; --left) {
    if (step->second->end_flag == 1) return step->second->next_guide_id;
    step = steps.find(step->second->next_guide_id);
  }
  return 0;
}

}  // namespace

bool GameManager::CanGuideWaterAndElectric() const {
  if (!first_init_water_and_electric_ || GameDataManager::WaterAndElectricGuideInfo() != 0) {
    return false;
  }
  if (FloatCanvasEvent::IsShowingCanvas() || GuideUI::IsOpen()) return false;
  const Ref<MainUI> hud = MainUI::Instance();
  const Ref<WaterRoomInfo> water = hud ? hud->GetWaterRoomInfo() : nullptr;
  const Ref<IElectricSystem> power = hud ? hud->GetElectricRoomInfo() : nullptr;
  if (!water || !power) return false;
  // Once either supply has been raised, the player knows the way.
  if (water->GetSupplyWater() != water->GetOriginSupplyWater() ||
      power->GetSupplyElectric() != power->GetOriginSupplyElectric()) {
    return false;
  }
  return cur_water_ < kLowSupply || cur_energy_ < kLowSupply;
}

bool GameManager::CanGuideLockZone() const {
  // Asked every step: what the session holds first, the saved game's values after.
  return guide_lock_zone_ && GameDataManager::ZoneUnLockGuideInfo() == 0 &&
         !FloatCanvasEvent::IsShowingCanvas() && !GuideUI::IsOpen();
}

bool GameManager::CanEnterBuildingSystem() const {
  if (!guide_lock_build_system_ || GameDataManager::BuildingSystemCartoonInfo() != 0) return false;
  if (FloatCanvasEvent::IsShowingCanvas() || GuideUI::IsOpen()) return false;
  const Ref<ProsperityLevelManager> levels = ProsperityLevelManager::Instance();
  const int level =
      levels ? levels->GetProsperityLevelFromSystemType(ESystemType::BuildingSystem) : 0;
  return level > 0 && levels->CurProsperityLevel() >= level;
}

// The first new room, once it can be paid for: the camera goes to its site as the chain begins.
bool GameManager::StartFirstRoomGuide() {
  if (is_guiding_ || GameDataManager::BaseGuideInfo() != kFirstRoomGuide) return false;
  const auto rooms = RoomManager::Instance();
  // A player who has built it already, by a mission's way, has nothing left to learn there: the
  // chain would point at a site that is gone.
  if (rooms && rooms->GetRoomUpdateRemainTime(kFirstRoomId) >= 0) {
    GameDataManager::BaseGuideInfo.Set(ChainAfter(kFirstRoomGuide));
    return false;
  }
  const RoomRow room = RoomReps().GetByPK(kFirstRoomId);
  if (!room || GetCoin() < room.OpenMoney() || FloatCanvasEvent::IsShowingCanvas()) return false;
  is_guiding_ = true;
  GuideUI::Instance()->StartGuide(kFirstRoomGuide);
  const Ref<Object> site = rooms ? rooms->GetBuildTransByRoomID(kFirstRoomId) : nullptr;
  if (site) CameraMoveController::Instance()->MoveToPos(site->Position());
  return true;
}

// The chain that waits for the first tenant to move in.
bool GameManager::StartArrivalGuide() {
  if (!arrival_guide_due_ || FloatCanvasEvent::IsShowingCanvas() || GuideUI::IsOpen()) return false;
  arrival_guide_due_ = false;
  const int chain = GameDataManager::BaseGuideInfo();
  if (chain != kFirstTenantGuide && chain != kPetTenantGuide) return false;
  GuideUI::Instance()->StartGuide(chain);
  CameraMoveController::Instance()->SetFollower(nullptr);
  return true;
}

void GameManager::OpenWhatIsDue() {
  if (StartArrivalGuide() || StartFirstRoomGuide()) return;
  const bool tutorial_district = cur_scene_id_ == FirstDistrictId();
  if (tutorial_district) {  // Where the tutorial is played.
    if (CanGuideWaterAndElectric()) {
      GameDataManager::WaterAndElectricGuideInfo.Set(1);
      return GuideUI::Instance()->StartGuide(kWaterAndElectricGuide);
    }
    if (CanGuideLockZone()) {
      guide_lock_zone_ = false;
      GameDataManager::ZoneUnLockGuideInfo.Set(1);
      return GuideUI::Instance()->StartGuide(kLockZoneGuide);
    }
    if (CanEnterBuildingSystem()) {
      // Marked first: the comic never plays twice, even if the game is closed during it.
      GameDataManager::BuildingSystemCartoonInfo.Set(1);
      return ChapterManager_BuildingSystem::Instance()->InitChapter();
    }
  }
  OpenProsperityLevelUp();
  // The album's chains, where the tutorial is played.
  if (tutorial_district && CanGuideRenterStar()) {
    GameDataManager::CanGuildRenterStar.Set(0);
    return GuideUI::Instance()->StartGuide(kRenterStarGuide);
  }
  if (tutorial_district && CanGuideLeader()) {
    GameDataManager::LeaderUnlockGuideInfo.Set(1);
    return GuideUI::Instance()->StartGuide(kLeaderCollectionGuide);
  }
  // The building missions' chain, once, as the teaching commission's request reaches its end.
  if (const Ref<BuildingMissionManager> missions = BuildingMissionManager::Instance();
      missions->BGuide() && !GuideUI::IsOpen()) {
    missions->SetBGuide(false);
    if (GameDataManager::BUildingMissionGuideInfo() == 0) {
      return GuideUI::Instance()->StartGuide(kBuildingMissionGuide);
    }
  }

  // There is no store to ask for a review: the moment is only noted.
  if (store_review_ && !kStoreReviewed() && !FloatCanvasEvent::IsShowingCanvas()) {
    store_review_ = false;
    kStoreReviewed.Set(true);
  }
}

// Once nothing else is on the screen, and the HUD has finished showing off a new zone.
void GameManager::OpenProsperityLevelUp() {
  Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
  const Ref<MainUI> hud = MainUI::Instance();
  if (!prosperity->ShowUpgradeUI() || FloatCanvasEvent::IsShowingCanvas() || !hud ||
      !GuideUI::InstanceIsNull() || hud->IsOnUnlockAnim()) {
    return;
  }
  prosperity->SetShowUpgradeUI(false);
  ProsperityLevelUpgradeUI::Instance()->Init();
}

bool GameManager::CanShowRenterCollection() const {
  return GameDataManager::TotalRenterExp() > 0 ||
         !RenterStarManager::Instance().IsNoRenterUpgraded();
}

bool GameManager::InChessScene() { return SceneManager::ActiveScene() == "Scene_Chess"; }

}  // namespace doorstep
