/*
 * Works on calendar days, a bit mask of signed days and id arithmetic alone; nothing is kept
 * between calls.
 */
#include "events/festivals/christmas/christmas_rules.h"

#include "events/activities/local/activity_rules.h"

namespace doorstep {

// Bit 9, the tenth day, is masked off, so both 511 (days 1 to 9) and 1023 (all ten) pass, while
// 510 fails.
bool ChristmasNineSigned(int sign_flag) { return (sign_flag & ~(1 << 9)) == (1 << 9) - 1; }

ChristmasDayState ChristmasDayStateOf(int day, DateTime first, DateTime today, int sign_flag,
                                      int makeups_used) {
  const int today_index = CalendarDaysBetween(first, today);
  const bool signed_day = (sign_flag >> day & 1) != 0;
  if (day < today_index) {
    if (signed_day) return ChristmasDayState::Signed;
    return makeups_used < kChristmasMakeUps ? ChristmasDayState::RepairSign
                                            : ChristmasDayState::UnSign;
  }
  if (day > today_index) return ChristmasDayState::WaitSign;
  if (signed_day) return ChristmasDayState::Signed;
  if (day == kChristmasDays - 1 && !ChristmasNineSigned(sign_flag)) {
    return ChristmasDayState::WaitSign;
  }
  return ChristmasDayState::Signing;
}

int ChristmasTaskId(int day, int slot) { return 100 * day + 101 + slot; }

int FestiveSeriesStart(int furniture_id) { return furniture_id / 100 * 100 + 1; }

// Integer division drops the piece's own digits: 1230405 gives 230405 / 10000 = 23, so shop 10023.
int FestiveFacilityOf(int furniture_id) { return (furniture_id - 1000000) / 10000 + 10000; }

int FestiveRefund(int furniture_id, int (*need_coin)(int id)) {
  if (furniture_id <= 0) return 0;
  int refund = 0;
  // Starts at the second piece: for 1230403 it adds the prices of 1230402 and 1230403, and for
  // 1230401 nothing.
  for (int id = FestiveSeriesStart(furniture_id) + 1; id <= furniture_id; ++id) {
    refund += need_coin(id);
  }
  return refund;
}

}  // namespace doorstep
