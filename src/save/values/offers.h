// Paid offers. This build sells none, so most of these are only carried by the archive.
#pragma once

#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/storage/saved.h"

namespace doorstep::GameDataManager {

inline constexpr SavedString FlowerPackgeLastPurchaseTime{"FlowerPackgeLastPurchaseTime", "0"};
inline constexpr SavedString AlotofMoneyPackgeLastPurchaseTime{"AlotofMoneyPackgeLastPurchaseTime",
                                                               "0"};
inline constexpr SavedString LeaderPackgePurchaseTime{"LeaderPackgePurchaseTime", "0"};
inline constexpr SavedString MoreMoneyPackgeLastPurchaseTime{"MoreMoneyPackgeLastPurchaseTime",
                                                             "0"};
inline constexpr SavedInt PurchaseMoney_DateTime1{"PurchaseMoney_DateTime1"};
inline constexpr SavedInt PurchaseMoney_DateTime2{"PurchaseMoney_DateTime2"};
inline constexpr SavedInt PurchaseMoney_DateTime3{"PurchaseMoney_DateTime3"};
inline constexpr SavedInt FundIsBuy{"FundIsBuy"};
inline constexpr SavedString ActivityOfferFlag{"ActivityOfferFlag"};
inline constexpr SavedString FesitivalPurchasedFlag{"FesitivalPurchasedFlag"};
inline constexpr SavedFloat TotalConsumptionInDollar{"TotalConsumptionInDollar"};

// A stored empty text reads as the default.
std::string SuccessiveOfferFlag();
void SetSuccessiveOfferFlag(std::string_view flag);

// By Recharge row id. A close time is -1 until it is set.
inline constexpr SavedFor<int, int> GetRechargeLock{"RechargeLock{0}"};
inline constexpr Setter SetRechargeLock{GetRechargeLock};
int GetRechargeCloseClock(int offer_id);
void SetRechargeCloseClock(int offer_id, int clock);

// The running offer, as its start and its id, and each of the two alone.
inline constexpr SavedString CurrentRechargeData{"CurrentRechargeData", "1970-5-5-3:-1"};
DateTime CurrentRechargeTime();
void SetCurrentRechargeTime(DateTime start);
int CurrentRechargeID();
void SetCurrentRechargeID(int offer_id);
inline DateTime MinTime() { return DateTime(1970, 5, 5); }

// The autumn sale.
inline constexpr SavedInt BF2023PurchaseScore{"BF2023PurchaseDollar"};
inline constexpr SavedInt DailyFirstOpenBF2023{"DailyFirstOpenBF2023"};
inline constexpr SavedString BF2023RewardGetLevel{"BF2023RewardGetLevel"};  // ":1:3"
std::vector<int> GetBF2023GetedLevel();
void SetBF2023GetLevel(int index);

// The service for big spenders.
inline constexpr SavedInt GetSVIPStandardFlag{"GetSVIPStandardFlag"};
inline constexpr SavedInt GetSVIPInformationFlag{"GetSVIPInformationFlag"};
inline constexpr SavedInt ShowSVIPPopupFlag{"ShowSVIPPopupFlag"};
inline constexpr SavedInt GetSVIPStandardTimestamp{"GetSVIPStandardTimestamp"};

}  // namespace doorstep::GameDataManager
