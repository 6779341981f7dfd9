// The Christmas activity's arithmetic, as plain functions: its days, its pieces' ids, its refund.
#pragma once

#include <map>

#include "platform/base/date_time.h"

namespace doorstep {

enum class ChristmasDayState { WaitSign = 0, Signing = 1, RepairSign = 2, Signed = 3, UnSign = 4 };

inline constexpr int kChristmasDays = 10;
inline constexpr int kChristmasMakeUps = 5;
inline constexpr int kChristmasMakeUpDiamonds = 20;
inline constexpr int kChristmasTasksADay = 3;

// Day `day` (from 0) of a window that starts on `first`, seen on `today`: whole calendar days,
// across a new year too. The tenth day waits while an earlier one is unsigned.
ChristmasDayState ChristmasDayStateOf(int day, DateTime first, DateTime today, int sign_flag,
                                      int makeups_used);
// Days 1 to 9 signed.
bool ChristmasNineSigned(int sign_flag);

// The task of a day (from 0) and slot (0 to 2): 101 + 100 x day + slot.
int ChristmasTaskId(int day, int slot);
// The first piece of the series that holds a festive piece: its id with the last two digits 01.
int FestiveSeriesStart(int furniture_id);
// The shop that a festive piece belongs to: pieces are 1000000 + (shop - 10000) x 10000 + ...
int FestiveFacilityOf(int furniture_id);
// What a shop's festive pieces cost, from the second of its series to `furniture_id`: the first
// is the free default, so a shop reverted to it refunds nothing more. `need_coin` gives a piece's
// price, 0 for an unknown one.
int FestiveRefund(int furniture_id, int (*need_coin)(int id));

}  // namespace doorstep
