// The collection cards: seasons of the season table, each an album of cards cut into nine
// fragments of one to five stars. Packs give fragments, a duplicate becomes exchange points, points
// buy a missing fragment, a complete card and a complete album pay their rewards, and the day's
// shop counters live here too. One saved state belongs to the season whose id is saved as
// "CollectionCardLastActivityID"; when the current season is another, that owner's unclaimed
// rewards are paid (packs as diamonds) and the state starts afresh for the new one.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "events/cards/collection_activity.h"
#include "ui/base/singleton.h"

namespace doorstep {

// A pack opened and waiting to be shown.
struct PackageInfo {
  int iStar = 0;
  std::vector<CollectionCardFragment> AllFragment;   // in draw order
  std::vector<CollectionCardFragment> SameFragment;  // those that were duplicates
};

class CollectionCardSystemManager : public Singleton<CollectionCardSystemManager> {
 public:
  // At the end of every reset of the clock.
  void Init();

  // Never absent: before any Init, the first row's season stands in.
  CollectionActivity& GetCurrentCollectionActivity();
  // A season is current, not the stand-in, and runs: prosperity 2 and its window.
  bool bInActivity();
  // Makes the first unbanned running season current, if any.
  CollectionActivity* GetInActivityFromConfig();
  bool CheckActicvityStatus();
  // Pays what the state's season left unclaimed, then starts afresh.
  void GetRemainRewardWhenActivityOver();
  void ResetCollectionData();
  TimeSpan ActivityRemainTime();
  DateTime GetActivityEndTime() { return GetCurrentCollectionActivity().EndTime; }
  int GetCurrentActivityID() { return GetCurrentCollectionActivity().iActivityID; }

  // Packs. Outside a season they are not kept: callers pay diamonds for them themselves.
  void OpenMultiPackage(int iPackStar, int iAmount, std::string_view reason, bool bAutoAnimation);
  void ShowPackageAnimation();

  // The album.
  const std::vector<CollectionCard>& GetCardList() { return GetCurrentCollectionActivity().Cards; }
  const CollectionCard* GetCardDataByIndex(int _index);
  const CollectionCardFragment* GetFragmentDataByIndex(int _cardindex, int _fragmentindex);
  int GetPreviousCollectionCardIndex(int _imageIndex);
  int GetNextCollectionCardIndex(int _imageIndex);
  std::vector<CollectionCardFragment> GotFragmentArr(int _imageindex);
  bool bFragementGot(const CollectionCardFragment& _fragment);
  int GetAllOwnFragmentCount();
  int GetActivityAllFragmentCount();
  const std::vector<CollectionCardFragment>* GetAllFragmentsByStar(int iStar);
  std::vector<CollectionCardFragment> GetAllGotFragmentByStar(int iStar);
  void GetNewFragmentAndSaveData(const CollectionCardFragment& _fragment, std::string_view reason);
  bool bCheckNewFragment(int _cardIndex);
  void CheckNewFragent(int cardIndex);
  bool bNeedCheckCard();

  // Rewards.
  bool bReceivedReward(int _imageIndex);
  void ReceiveReward(int _imageIndex);
  const std::vector<CollectionCardRewardInfo>& GetTotalRewardInfo() {
    return GetCurrentCollectionActivity().TotalRewardInfo;
  }
  bool bGotTotalReward();
  // Shows and pays the list at once, merged by kind. Records nothing as taken.
  void GainCardReward(const std::vector<CollectionCardRewardInfo>& _rewardList, bool bActivityOver);
  // A card's or the album's reward, paid only if it is complete and untaken at this moment.
  bool ClaimCard(int card_id);
  bool ClaimAlbum();

  // Points and chances.
  // `item` is what a spend bought: an exchanged fragment's `ExchangedFragmentItem`.
  void ExchangePointChange(int _change, std::string_view reason, int item = 0);
  int GetCurrentCollectionPoint() { return GetCurrentCollectionActivity().ActivityExchangePoint; }
  int GetExChangeNeedPoint(int iStar);
  int GetConvertedPoint(int iStar);
  std::vector<int> GetPackageRotioByStar(int iStar);
  // Spends the points of the fragment's star on it and grants it, in one frame; refused (false)
  // when no season runs, the points fall short, or the fragment is owned or not of this album.
  bool ExchangeFragment(const CollectionCardFragment& fragment);

  // The shop's counters.
  bool RefreshAdsWatchLimitData();
  void WatchedAds();
  int GetAdsWatchedCount() { return GetCurrentCollectionActivity().LastWatchAdsCount; }
  int GetCurrentActivityADSLimit() { return GetCurrentCollectionActivity().WatchAdsLimit; }
  void SetFreeGetData();
  int GetFreeGetData() { return GetCurrentCollectionActivity().LastAdsFreeGetTime; }
  const std::vector<CollectionCardShopOffer>& GetGNShopConfig() {
    return GetCurrentCollectionActivity().ShopConfigGNList;
  }
  int GetGNShopLimit(int iStar);
  void ShopAdd(int configStarIndex);
  void BoughtItem(int purchaseID);
  int GetPurchaseBoughtCount(int PurchaseID);

  // What the analytics would hear; nothing listens.
  void FireBase_OpenPackage(std::string_view /*way*/, int /*star*/) {}
  void FireBase_Fragment(std::string_view /*way*/, int /*cardid*/, int /*fragmentid*/,
                         int /*owncount*/) {}
  void FireBase_Porgress(int /*owncount*/) {}
  void FireBase_ExchangePoint(std::string_view /*way*/, int /*num*/) {}

  // Today, as year x 1000 + day of the year on the server's clock.
  int TodayStamp() const;

  bool bInit = false;
  bool bNonActive = false;
  std::vector<PackageInfo> PackageInfoList;
  std::vector<CollectionCardRewardInfo> RemainRewardInfo;
  std::vector<CollectionActivity> AllCollectionActivities;

 private:
  void ReadSeasonTable();
  void ParseActivity();
  void OpenPackage(int iPackStar, bool bAutoAnimation, std::string_view reason);
  std::vector<CollectionCardFragment> GetFragmentsByOpenPackage(int iPackStar);
  PackageInfo SavePackageData(int iPackStar, const std::vector<CollectionCardFragment>& drawn);
  void InstallPlaceholder();
  void MakeCurrent(const CollectionActivity& season);
  bool Runs(const CollectionActivity& season, DateTime now) const;
  DateTime Now() const;

  std::vector<CollectionActivity> CollectionActivities;  // the current season alone
  // The season that owns the saved state, read at Init; none when it could not be read.
  std::optional<CollectionActivity> owner_;
  int ended_id_ = -1;  // the season that ended in this run, never picked again
  bool table_read_ = false;
};

// Rewards merged by kind, a merged entry moving to the end each time it grows; furniture by piece.
std::vector<RewardInfo> MergeCardRewards(const std::vector<CollectionCardRewardInfo>& rewards);
// The same list with every pack turned into its diamonds.
std::vector<CollectionCardRewardInfo> PacksAsDiamonds(std::vector<CollectionCardRewardInfo> list);

}  // namespace doorstep
