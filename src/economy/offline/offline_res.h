#pragma once

#include "platform/base/signal.h"

namespace doorstep {

// The panel of the time away is closing, so the HUD's icon shows what is left in the pool. It lasts
// for the run.
Signal<>& OnOfflinePanelClosing();

// What a district's offline pool is worth.
namespace LC_Helper {

// The coins that `added_minutes` away earn at `rent` an hour: a fifth of an hour's rent a minute,
// to the cent. May be negative, when a pool shrinks to a lower cap.
float OfflineCoinsFor(float added_minutes, float rent);
// The pet comments that those minutes earn at `rate` a day's share.
int OfflinePetsFor(float added_minutes, float rate);

// Credits `cur_offline_minute` to the current district's pool, and gives the pool's worth: at least
// 100 coins, and pets (-1 outside the pet district). It stores the minutes only.
void GetOfflineRes(float& offline_coin, int& offline_pet_comment_count, float cur_offline_minute);

}  // namespace LC_Helper

}  // namespace doorstep
