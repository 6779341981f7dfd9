// The collection cards. The texts' formats belong to the card system.
#pragma once

#include "platform/storage/saved.h"

namespace doorstep::GameDataManager {

inline constexpr int CollectionCardSystemTotalRewardID = 99999;  // the whole album's reward
inline constexpr int FragmentsPreCard = 9;
inline constexpr int MAX_CollectionLevel = 5;

// The activity that the rest belongs to, and 1 until its album is first opened.
inline constexpr SavedInt CollectionCardLastActivityID{"CollectionCardLastActivityID", -1};
inline constexpr SavedInt CollectionCardNewActivity{"CollectionCardNewAction"};

inline constexpr SavedString CollectionCardFragmentList{"CollectionCardFragmentList"};
inline constexpr SavedString CollectionCardRewardGetList{"CollectionCardRewardGetList"};
inline constexpr SavedString CollectionCardNotCheck{"CollectionCardNotCheck"};
inline constexpr SavedInt CollectionCardSystemExchangePoint{"CollectionCardSystemExchangePoint"};

// The limits of the card shop, and of the domestic edition's.
inline constexpr SavedString CollectionCardShopRechargeLimitData{"CollectionCardShopRechargeDate"};
inline constexpr SavedString CollectionCardShopAdsLimitData{"CollectionCardShopAdsDate"};
inline constexpr SavedString CollectionCardShopData_GN{"CollectionCardShopData_GN"};
inline constexpr SavedInt CollectionCardShopTime_GN{"CollectionCardShopTime_GN"};
inline constexpr SavedInt CollectionCardADSFreeGetData_GN{"CollectionCardADSFreeGetData_GN"};

}  // namespace doorstep::GameDataManager
