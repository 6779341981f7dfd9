/*
 * Shows the zone that follows the opened one and opens it for money, electricity and water.
 * Nothing about that zone is stored in the card: NextZone and CostToOpen work it out afresh for
 * each refresh and each press. RefreshUI runs when supplies or the prosperity level change, and a
 * press ends by closing the whole build list.
 */
#include "rooms/panels/zone_upgrade_info.h"

#include "city/environment/env_manager.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "core/camera/camera_move_controller.h"
#include "core/framework/event_dispatchers.h"
#include "core/lc_helper.h"
#include "core/session/game_manager.h"
#include "economy/currency_reasons.h"
#include "events/missions/mission_manager.h"
#include "rooms/district_state.h"
#include "rooms/panels/management_ui.h"
#include "rooms/room_manager.h"
#include "shell/hud/main_ui.h"

namespace doorstep {
namespace {

// The row is empty when the opened zone has no row, when its NextZoneID is 0 or less, or when that
// id is not in the table. Callers test for this before they read it.
SceneRow NextZone() {
  const SceneRow opened = SceneReps().GetByPK(OpenedZoneID());
  return opened && opened.NextZoneID() > 0 ? SceneReps().GetByPK(opened.NextZoneID()) : SceneRow();
}

int LevelToOpen(SceneRow zone) {
  return ProsperityLevelManager::Instance()->GetNextZoneOpenLevel(zone.Id());
}

// Prosperity waits at that level until the zone is open.
bool ProsperityAllows(SceneRow zone) { return CurrentProsperityLevel() == LevelToOpen(zone); }

// Money comes straight from the table, while RoomManager works out the other two; its flag picks
// water when true and electricity when false.
BuildCost CostToOpen(SceneRow zone) {
  const Ref<RoomManager> rooms = RoomManager::Instance();
  return {.money = static_cast<float>(zone.UpgradeMoney()),
          .electric = rooms->GetRealSceneExpend(zone, false),
          .water = rooms->GetRealSceneExpend(zone, true)};
}

}  // namespace

REGISTER_COMPONENT(ZoneUpgradeInfo);

void ZoneUpgradeInfo::OnCreate() {
  unlock_->OnClick(this, &ZoneUpgradeInfo::OnClickUnlockZone);
  EventDispatchers::AddEventListener<ElectAndWaterChanged>(
      GameMessageCenter::Instance(), this, [this](const ElectAndWaterChanged&) { RefreshUI(); });
  ProsperityLevelManager::Instance()->OnLevelChangedHandles.Add(this, &ZoneUpgradeInfo::RefreshUI);
}

void ZoneUpgradeInfo::RefreshUI() {
  const SceneRow next = NextZone();
  SetActive(static_cast<bool>(next));
  if (!next) return;
  new_zone_name_->SetKey(next.ZoneBuildingName());
  // A district may draw its own next zone; the first's houses are the card's own.
  if (const Sprite own = Sprite::Find(Concat("Scene", CurrentDistrictID(), "/NextZone"))) {
    picture_->SetSprite(own);
  }
  price_->Show(CostToOpen(next));
  // The button and the locked notice are opposites, so exactly one of them is switched on. Being
  // short of money does not hide the button; the press checks that.
  unlock_->SetActive(ProsperityAllows(next));
  condition_->SetActive(!ProsperityAllows(next));
  zone_unlock_text_->SetContent(Concat(Tr("Common_Prosperity"), "<color=#d61900>Lv",
                                       LevelToOpen(next), "</color>", Tr("Common_Lock")));
}

void ZoneUpgradeInfo::OnClickUnlockZone() {
  const SceneRow next = NextZone();
  // Once a purchase has closed the list, NextZone() already gives the following zone. The Doomed
  // test stops a second press on the closing card from going on to that one.
  if (!next || GetObject().Doomed() || !ProsperityAllows(next)) return;
  // Row and cost are taken before the opened zone changes, and every later step uses these locals.
  const BuildCost cost = CostToOpen(next);
  if (!cost.Affordable()) return;

  const Ref<GameManager> game = GameManager::Instance();
  game->SetCurSceneOpenedZoneID(next.Id());
  game->SaveSceneOpenedZoneId();
  cost.Pay(GoldReason::UnlockZone);
  GetObject().GetInParent<ManagementUI>()->OnClickCloseButton();

  CameraMoveController::Instance()->InitCameraBoundsPointForZone(next.Id());
  RefreshSceneEnv();
  if (const Ref<MainUI> hud = MainUI::Instance()) hud->OnLockArea();
  if (const auto missions = MissionManager::Instance()) missions->OnNewZoneOpen();
  // This has to follow the change of opened zone: prosperity was held at this zone's level and may
  // now be free to rise.
  ProsperityLevelManager::Instance()->CheckCanUpgradeProsperityLevel();
  LC_Helper::SendGameKeyPointLog(
      "[build]", Format("[unlock zone]scene:{0},id:{1}", game->CurSceneID(), next.Id()));
}

}  // namespace doorstep
