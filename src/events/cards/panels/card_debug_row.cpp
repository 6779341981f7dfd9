/*
 * Joins two developer buttons to the cards' manager: one opens packs of the typed star while a
 * season runs, the other adds 100 points and shows the new total.
 */
#include "events/cards/panels/card_debug_row.h"

#include <algorithm>

#include "events/cards/card_system.h"
#include "platform/base/format.h"
#include "ui/base/tr.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {

REGISTER_COMPONENT(CardDebugRow);

void CardDebugRow::OnCreate() {
  open_->OnClick(this, &CardDebugRow::OpenPacks);
  points_->OnClick(this, &CardDebugRow::AddPoints);
}

// Nothing out of season, as for every other way to a pack.
void CardDebugRow::OpenPacks() {
  CollectionCardSystemManager& cards = CollectionCardSystemManager::Instance();
  if (!cards.bInActivity()) return void(ShowTip(Tr("DebugUI_NoCardSeason")));
  // Text that is no number counts as 1, and numbers are held within 1 to 5: "8" gives star 5, "0"
  // star 1.
  const int star = std::clamp(TryParseInt(star_->Content()).value_or(1), 1, 5);
  cards.OpenMultiPackage(star, 1, "debug", true);
}

void CardDebugRow::AddPoints() {
  CollectionCardSystemManager::Instance().ExchangePointChange(100, "default");
  ShowTip(Tr("DebugUI_CardPoints",
             CollectionCardSystemManager::Instance().GetCurrentCollectionPoint()));
}

}  // namespace doorstep
