// The shop panel's festive piece, offered in Christmas's days beside the shop's own pieces.

#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/currency_reasons.h"
#include "events/festivals/christmas/activity_christmas_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/panels/facility_update_ui.h"
#include "platform/scene/template.h"
#include "rooms/panels/furniture_item.h"
#include "tables/facility_furniture_activity.h"
#include "ui/base/tr.h"

namespace doorstep {

// Tells the festive cell from the ordinary ones. RefreshUpdateBtnState and OnUpdateFurnitureClick
// branch on it, because a festive piece's ids belong to a table of their own.
bool FacilityUpdateUI::ChristmasCellSelected() const {
  return cur_facility_upgrade_item_ && *cur_facility_upgrade_item_->is_activity;
}

void FacilityUpdateUI::AddChristmasPieceItem() {
  const ActivityChristmasManager& christmas = ActivityChristmasManager::Instance();
  const int piece = christmas.GetFurnitureId(facility_id_);
  // No cell is added outside the event's days, for a shop without a festive piece, or for an id
  // that the table lacks.
  if (!christmas.CheckIsInActivityTime() || piece <= 0 ||
      !FacilityFurnitureActivityReps().GetByPK(piece)) {
    return;
  }
  const Ref<FurnitureItem> cell =
      Instantiate<FurnitureItem>(FurnitureItem::kTemplate, furniture_item_root_);
  cell->GetObject().SetName("ChristmasPiece");
  cell->is_activity = true;
  cell->selected_call_back = [this](FurnitureItem& tapped) { SetChooseItem(tapped); };
  cell->RefreshFacilityItem(piece, facility_id_, first_select_type, false);
  if (first_select_type == FacilityUpgradeType::Activity) {
    // The cell becomes the current one before its details are shown: ShowChristmasPieceInfo ends
    // in RefreshUpdateBtnState, which would otherwise look up the next level among the ordinary
    // furniture.
    cur_facility_upgrade_item_ = cell;
    ShowChristmasPieceInfo(piece);
  }
  all_furniture_item_.push_back(cell);
}

void FacilityUpdateUI::ShowChristmasPieceInfo(int piece_id) {
  const FacilityFurnitureActivityRow row = FacilityFurnitureActivityReps().GetByPK(piece_id);
  if (!row) return;
  cur_furniture_id_ = piece_id;
  cur_furniture_next_level_ = row.NextLevel();
  // At the top level there is no row to look up, and the card gets no price.
  const FacilityFurnitureActivityRow next =
      row.NextLevel() > 0 ? FacilityFurnitureActivityReps().GetByPK(row.NextLevel())
                          : FacilityFurnitureActivityRow();
  ShowPieceCard(row.Name(), row.Describe(), row.ImageIcon(),
                next ? std::optional(static_cast<float>(next.NeedCoin())) : std::nullopt);
  furniture_property_->SetContent(Tr("FacilityUpdateUI_Christmas"));
  ShowUpgradeState(UpgradeState::None);
  RefreshUpdateBtnState();
  Follow(owner_build_->CameraFollowTargetTrans());
}

// The next piece costs its NeedCoin in whole coins, which the shop's demolition gives back; the
// coins, the piece and the task it finishes are written in this frame.
void FacilityUpdateUI::RaiseChristmasPiece() {
  ActivityChristmasManager& christmas = ActivityChristmasManager::Instance();
  const int next = christmas.NextFurnitureId(facility_id_);
  // The manager's next piece must still be the one on the card, so that a tap never buys something
  // other than what is shown.
  if (next <= 0 || next != cur_furniture_next_level_ || !christmas.CheckIsInActivityTime()) return;
  // The price is read from the row of the piece being bought, and the balance is checked against
  // it before anything is written.
  const float price = static_cast<float>(FacilityFurnitureActivityReps().GetByPK(next).NeedCoin());
  GameManager& game = *GameManager::Instance();
  if (game.GetCoin() < price) return;
  game.RefreshCoin(-price, GoldReason::ChristmasFurniture);
  christmas.SetFurnitureId(facility_id_, next);
  cur_facility_upgrade_item_->RefreshFacilityItem(next, facility_id_, FacilityUpgradeType::Activity,
                                                  false);
  // Sets the following piece as the next level, so a further tap passes the check above and buys
  // one step more.
  ShowChristmasPieceInfo(next);
  owner_build_->ShowChristmasPiece();
  SoundManager::PlaySound("UI/UI_click_upgrade");
}

}  // namespace doorstep
