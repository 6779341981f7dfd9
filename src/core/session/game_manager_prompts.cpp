// What the session opens by itself, once its moment has come and no panel is in the way.

#include "core/session/game_manager.h"

#include "city/prosperity/panels/prosperity_level_upgrade_ui.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "platform/scene/scene_manager.h"
#include "rooms/tenants/renter_star_manager.h"
#include "save/values/balances.h"
#include "ui/framework/float_canvas_event.h"
#include "ui/guide/guide_ui.h"
#include "ui/hud/main_ui.h"

namespace doorstep {
namespace {

constexpr SavedBool kStoreReviewed{"StoreReview"};

}  // namespace

void GameManager::OpenWhatIsDue() {
  // TODO(GuideUI): the first-room chain 3001 (IsGuiding), once room 10004 can be afforded.
  // TODO(GuideUI): in district 1, CanGuideWaterAndElectric (5001) and CanGuideLockZone (6001).
  // TODO(ChapterManager_BuildingSystem): in district 1, its comic if CanEnterBuildingSystem.
  OpenProsperityLevelUp();
  // TODO(GuideUI): the tenant-star chain 15001, then the shopkeepers' 16001 (CanGuideLeader).
  // TODO(BuildingMissionManager): its chain 17001, if bGUideBUildingMissionSystem.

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
