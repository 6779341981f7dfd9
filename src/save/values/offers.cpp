/*
 * Reads and writes offer state packed into saved text. The running offer is one "start:id" record,
 * and each setter rebuilds it from its new half and the stored other half. Close times have a
 * saved clock per offer id, and the autumn sale's levels are a growing colon list.
 */
#include "save/values/offers.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "save/values/guarded.h"

namespace doorstep::GameDataManager {
namespace {

constexpr SavedString kSuccessiveOfferFlag{"SuccessiveOfferFlag"};
// Hyphens only, because a colon would cut the start in two when the record is split.
constexpr std::string_view kOfferStartPattern = "yyyy-M-d-H";

std::string CloseTimeKey(int offer_id) { return Concat("RechargeCloseTime", offer_id); }

std::string RunningOfferPiece(size_t index) {
  const std::vector<std::string> pieces = Split(CurrentRechargeData(), ':');
  return index < pieces.size() ? pieces[index] : "";
}

}  // namespace

std::string SuccessiveOfferFlag() {
  const std::string flag = kSuccessiveOfferFlag();
  return flag.empty() ? "1996-10-16-21:0:0:1996-10-16" : flag;
}

void SetSuccessiveOfferFlag(std::string_view flag) { kSuccessiveOfferFlag.Set(flag); }

// -1 is valid here; anything lower is mended to -1.
int GetRechargeCloseClock(int offer_id) { return SavedClock(CloseTimeKey(offer_id), -1)(); }

void SetRechargeCloseClock(int offer_id, int clock) {
  SavedClock(CloseTimeKey(offer_id), -1).Set(clock);
}

DateTime CurrentRechargeTime() {
  LogDebug("{}", CurrentRechargeData());
  const auto start = DateTime::TryParseExact(RunningOfferPiece(0), kOfferStartPattern);
  if (!start) LogInfo("[Launch] SuccessSive exception: {}", CurrentRechargeData());
  // An unreadable start gives 5 May 1971, a year after MinTime.
  return start.value_or(MinTime().AddYears(1));
}

void SetCurrentRechargeTime(DateTime start) {
  // The pattern stops at the hour, so 18:45 is stored as 18.
  CurrentRechargeData.Set(Concat(start.ToString(kOfferStartPattern), ":", RunningOfferPiece(1)));
}

int CurrentRechargeID() { return TryParseInt(RunningOfferPiece(1)).value_or(-1); }

void SetCurrentRechargeID(int offer_id) {
  CurrentRechargeData.Set(Concat(RunningOfferPiece(0), ":", offer_id));
}

std::vector<int> GetBF2023GetedLevel() { return SplitValidInts(BF2023RewardGetLevel(), ':'); }

void SetBF2023GetLevel(int index) {
  if (std::ranges::count(GetBF2023GetedLevel(), index) > 0) return;
  // From ":1:3", index 2 gives ":1:3:2"; a repeated 3 has already returned above.
  BF2023RewardGetLevel.Set(Concat(BF2023RewardGetLevel(), ":", index));
}

}  // namespace doorstep::GameDataManager
