/*
 * Ties a toggle to a zone tab: InitBtn stores the tab and its handler, and switching the toggle on
 * passes the one to the other.
 */
#include "rooms/panels/zone_toggle_btn.h"

#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "tables/scene.h"

namespace doorstep {

REGISTER_COMPONENT(ZoneToggleBtn, Toggle);

void ZoneToggleBtn::InitBtn(int zone_id, ZoneTab zone_type,
                            std::function<void(ZoneTab)> click_handler) {
  on_click_toggle_handle_ = std::move(click_handler);
  cur_tab_type_ = zone_type;
  // The handler and tab are already stored, so a button given id 0 keeps its label and still
  // reports its tab.
  if (zone_id <= 0 || zone_id < GameManager::Instance()->GetFirstZoneIdForScene()) return;
  if (const SceneRow zone = SceneReps().GetByPK(zone_id)) label_->SetKey(zone.ZoneBuildingName());
}

void ZoneToggleBtn::OnToggleBtnClick(bool on) {
  // The tab being switched off also reports a change, which must not count as a choice.
  if (!on) return;
  // Calling a copy keeps the function alive even if the call replaces the stored one.
  if (const auto handler = on_click_toggle_handle_) handler(cur_tab_type_);
  SoundManager::PlaySound("UI/UI_tab_switch");
}

}  // namespace doorstep
