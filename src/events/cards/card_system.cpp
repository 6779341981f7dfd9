/*
 * Runs the card album's seasons: picks the one current by the server's clock, opens packs into
 * fragments, turns duplicates into points, pays rewards and keeps the shop's counters. Init reads
 * the season table once, loads the saved state into the season that owns it, and settles that
 * owner's unclaimed rewards when another season is current. The other calls work on the front
 * element of CollectionActivities, a copy of a table season, and write each change straight to the
 * saved values. Code that replaces that element ends the life of references and pointers taken
 * from it earlier.
 */
#include "events/cards/card_system.h"

#include <algorithm>

#include "city/prosperity/prosperity_level_manager.h"
#include "core/session/time_manager.h"
#include "economy/token_changes.h"
#include "events/cards/card_rules.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "save/values/collection_cards.h"

namespace doorstep {
namespace GDM = GameDataManager;
namespace {

constexpr int kLowestLevel = 2;  // of prosperity, from which the seasons are played

int ProsperityLevel() { return ProsperityLevelManager::Instance()->CurProsperityLevel(); }

// A linear search over pairs keeps the keys in the order they were first counted, which is also
// the order in which they are saved. A key seen for the first time starts at 1.
void Count(std::vector<std::pair<int, int>>& counts, int key) {
  const auto found = std::ranges::find(counts, key, &std::pair<int, int>::first);
  if (found == counts.end()) {
    counts.emplace_back(key, 1);
  } else {
    ++found->second;
  }
}

int CountOf(const std::vector<std::pair<int, int>>& counts, int key) {
  const auto found = std::ranges::find(counts, key, &std::pair<int, int>::first);
  return found == counts.end() ? 0 : found->second;
}

}  // namespace

// Diamond 10, furniture 7, diamond 5 comes out as furniture 7 once, then diamond 15: the diamonds'
// entry is taken out and put back at the end when the 5 is added.
std::vector<RewardInfo> MergeCardRewards(const std::vector<CollectionCardRewardInfo>& rewards) {
  std::vector<RewardInfo> merged;
  for (const CollectionCardRewardInfo& reward : rewards) {
    // For furniture, `_value` names the piece and is not an amount. Two rewards of piece 7
    // therefore become one entry with value 2 and extra_param 7, while pieces 7 and 8 stay apart.
    const bool furniture = reward._type == RewardType::Furniture;
    const auto same = std::ranges::find_if(merged, [&](const RewardInfo& entry) {
      return furniture
                 ? entry.reward_type == RewardType::Furniture && entry.extra_param == reward._value
                 : entry.reward_type == reward._type;
    });
    RewardInfo entry = furniture ? RewardInfo{RewardType::Furniture, 0, reward._value}
                                 : RewardInfo{reward._type, 0, 0};
    if (same != merged.end()) {
      // Copied before the erase, which invalidates `same`.
      entry = *same;
      merged.erase(same);
    }
    entry.value += furniture ? 1 : reward._value;
    merged.push_back(entry);
  }
  return merged;
}

std::vector<CollectionCardRewardInfo> PacksAsDiamonds(std::vector<CollectionCardRewardInfo> list) {
  for (CollectionCardRewardInfo& reward : list) {
    // Relies on the pack types following one another in the enum from CollectionPack1. The type
    // two places after it gives 2 here, so it is a pack of 3 stars, and an amount of 4 becomes 4 *
    // PackDiamonds(3). Types outside the range pass through unchanged.
    const int star = static_cast<int>(reward._type) - static_cast<int>(RewardType::CollectionPack1);
    if (star >= 0 && star < kPackStars)
      reward = {RewardType::Diamond, reward._value * PackDiamonds(star + 1)};
  }
  return list;
}

DateTime CollectionCardSystemManager::Now() const {
  return TimeManager::Instance().GetServerDateTime();
}

int CollectionCardSystemManager::TodayStamp() const { return Now().DayStamp(); }

// The saved state is read into the season that owns it alone.
void CollectionCardSystemManager::Init() {
  // Set whatever happens below: the face puzzle waits for it.
  struct MarkInit {
    bool& done;
    ~MarkInit() { done = true; }
  } mark{bInit};
  // The order matters: the status check compares the current season with the owner that
  // ParseActivity has just read, and may then swap the season. The daily counters are refreshed
  // last so that they belong to the season that stays.
  ParseActivity();
  CheckActicvityStatus();
  // So that the HUD's dots count today's videos, not the last day's.
  RefreshAdsWatchLimitData();
}

// Prosperity is no part of this test; bInActivity and GetInActivityFromConfig ask for it
// themselves.
bool CollectionCardSystemManager::Runs(const CollectionActivity& season, DateTime now) const {
  return !season.bBan && season.iActivityID != ended_id_ &&
         InWindow(season.StartTime, season.EndTime, now);
}

// Stores a copy, so later progress does not reach AllCollectionActivities. References into the
// previous current season must not be used after this.
void CollectionCardSystemManager::MakeCurrent(const CollectionActivity& season) {
  CollectionActivities = {season};
  bNonActive = false;
}

void CollectionCardSystemManager::InstallPlaceholder() {
  bNonActive = true;
  CollectionActivity placeholder;
  placeholder.TryActivityParse(0);
  placeholder.ClearState(Now());
  CollectionActivities = {std::move(placeholder)};
}

// The tables are kept for the run, so their seasons are read and checked once; a reset of the
// clock reads only the saved state into its season.
void CollectionCardSystemManager::ReadSeasonTable() {
  if (table_read_) return;
  AllCollectionActivities.clear();
  const int rows = CollectionActivityRep().Count();
  AllCollectionActivities.reserve(rows);
  for (int i = 0; i < rows; ++i) {
    CollectionActivity season;
    // Rows that do not parse are left out, so a position in this list can differ from the season's
    // id. Look seasons up by iActivityID.
    if (season.TryActivityParse(i)) AllCollectionActivities.push_back(std::move(season));
  }
  table_read_ = true;
}

// Rebuilds the current season and owner_ from the table and the saved state. It pays nothing and
// writes no saved value; CheckActicvityStatus settles the differences afterwards.
void CollectionCardSystemManager::ParseActivity() {
  ReadSeasonTable();
  CollectionActivities.clear();
  owner_.reset();
  const int owner_id = GDM::CollectionCardLastActivityID();
  const DateTime now = Now();
  for (CollectionActivity& season : AllCollectionActivities) {
    // The list outlives a reset of the clock, so a season that owned the state last time must lose
    // it before the state is read again.
    season.ClearState(now);
    if (season.iActivityID == owner_id) {
      if (season.TrySaveDataParse())
        owner_ = season;
      else
        season.ClearState(now);  // A state that cannot be read is started afresh below.
    }
    // The first running row wins. This comes after the state is read, so that the copy carries the
    // owner's progress, and the loop goes on because the owner may be a later row.
    if (CollectionActivities.empty() && Runs(season, now)) MakeCurrent(season);
  }
  if (CollectionActivities.empty()) {
    // Below prosperity 2 no season is played, so having none is not worth an error there.
    if (ProsperityLevel() > 1) LogError("出现了空活动");
    InstallPlaceholder();
  }
}

// The reference holds until the current season is replaced, as MakeCurrent, InstallPlaceholder and
// ParseActivity do.
CollectionActivity& CollectionCardSystemManager::GetCurrentCollectionActivity() {
  if (CollectionActivities.empty()) {
    LogError("配置有错出现了空活动");
    InstallPlaceholder();
  }
  return CollectionActivities.front();
}

bool CollectionCardSystemManager::bInActivity() {
  // Asked against the clock at each call, so a season stops counting as active at its end even
  // while it is still the front element.
  return !CollectionActivities.empty() && !bNonActive && ProsperityLevel() >= kLowestLevel &&
         Runs(CollectionActivities.front(), Now());
}

CollectionActivity* CollectionCardSystemManager::GetInActivityFromConfig() {
  if (ProsperityLevel() < kLowestLevel) return nullptr;
  const DateTime now = Now();
  for (const CollectionActivity& season : AllCollectionActivities) {
    if (!Runs(season, now)) continue;
    // The season already being played is returned as it is. Going on to MakeCurrent would wipe its
    // progress.
    if (!bNonActive && !CollectionActivities.empty() &&
        CollectionActivities.front().iActivityID == season.iActivityID) {
      return &CollectionActivities.front();
    }
    // The saved state is empty here, the last season's paid out: it is the new season's now.
    MakeCurrent(season);
    CollectionActivity& current = CollectionActivities.front();
    current.ClearState(now);
    // Saved at once, so that the next Init reads the progress made from now on into this season.
    GDM::CollectionCardLastActivityID.Set(current.iActivityID);
    return &current;
  }
  return nullptr;
}

// Returns false when the saved state belongs to the current season and could be read, and nothing
// is touched. Otherwise it settles and resets: with a saved id of 3 and season 4 current, season
// 3's leftovers are paid and season 4 starts empty.
bool CollectionCardSystemManager::CheckActicvityStatus() {
  const CollectionActivity& current = GetCurrentCollectionActivity();
  if (!bNonActive && owner_ && current.iActivityID == GDM::CollectionCardLastActivityID()) {
    return false;
  }
  GetRemainRewardWhenActivityOver();
  return true;
}

void CollectionCardSystemManager::GetRemainRewardWhenActivityOver() {
  CollectionActivity& current = GetCurrentCollectionActivity();
  const bool current_owns =
      !bNonActive && current.iActivityID == GDM::CollectionCardLastActivityID();
  // The current season's live copy comes first, since owner_ holds the state as it was at Init and
  // lacks the fragments gained since. With neither, nothing is owed.
  const CollectionActivity* owner = current_owns ? &current : owner_ ? &*owner_ : nullptr;
  RemainRewardInfo =
      owner ? PacksAsDiamonds(owner->GetAllRamainRewardNotReceive()) : decltype(RemainRewardInfo){};
  // Paid before the reset, which empties both this list and the progress it was worked out from.
  // No reward is marked as taken, because the marks are wiped as well.
  if (!RemainRewardInfo.empty()) GainCardReward(RemainRewardInfo, true);
  // Set before the reset, whose last step looks for a running season: Runs then refuses this id
  // for the rest of the run, even if the clock is set back into its window.
  if (current_owns && Now() >= current.EndTime) ended_id_ = current.iActivityID;
  ResetCollectionData();
}

// Wipes the progress in memory and in the saved values together; clearing one alone would bring
// old progress back at the next Init or leave it on show until then.
void CollectionCardSystemManager::ResetCollectionData() {
  CollectionActivity& current = GetCurrentCollectionActivity();
  current.ClearState(Now());
  owner_.reset();
  GDM::CollectionCardLastActivityID.Set(current.iActivityID);
  GDM::CollectionCardFragmentList.Set("");
  GDM::CollectionCardRewardGetList.Set("");
  GDM::CollectionCardNotCheck.Set("");
  GDM::CollectionCardSystemExchangePoint.Set(0);
  GDM::CollectionCardShopRechargeLimitData.Set("");
  GDM::CollectionCardShopAdsLimitData.Set("");
  GDM::CollectionCardShopData_GN.Set("");
  GDM::CollectionCardShopTime_GN.Set(0);
  GDM::CollectionCardADSFreeGetData_GN.Set(0);
  GDM::CollectionCardNewActivity.Set(1);
  RemainRewardInfo.clear();
  // Last, because it may replace the element `current` refers to. If the current season still
  // runs, it stays.
  GetInActivityFromConfig();
}

// The difference is not clamped, so once the end has passed callers must not expect a positive
// span.
TimeSpan CollectionCardSystemManager::ActivityRemainTime() {
  if (CollectionActivities.empty()) return TimeSpan(1);
  return CollectionActivities.front().EndTime - Now();
}

// Packs

void CollectionCardSystemManager::OpenMultiPackage(int iPackStar, int iAmount,
                                                   std::string_view reason, bool bAutoAnimation) {
  if (!bInActivity()) return;
  // Each pack is opened without its own animation, so that the whole batch is shown by the single
  // call below.
  for (int i = 0; i < iAmount; ++i) OpenPackage(iPackStar, false, reason);
  if (bAutoAnimation) ShowPackageAnimation();
}

// Draws two fragments: the first of the pack's own star, the second of a star rolled from the
// pack's chances. The draws are independent and may give the same fragment twice. An empty result
// means that the pack or a star is unknown.
std::vector<CollectionCardFragment> CollectionCardSystemManager::GetFragmentsByOpenPackage(
    int iPackStar) {
  CollectionActivity& season = GetCurrentCollectionActivity();
  const auto chances = season.AllPackRotioMap.find(iPackStar);
  const auto own_star = season.StarFragmentMap.find(iPackStar);
  if (chances == season.AllPackRotioMap.end() || own_star == season.StarFragmentMap.end()) {
    return {};
  }
  const CollectionCardFragment first = Random::Pick(own_star->second);
  // The roll spans 100 because TryActivityParse accepts only chances that add up to 100.
  const int second_star = SecondFragmentStar(chances->second, Random::Range(0, 100));
  const auto second = season.StarFragmentMap.find(second_star);
  // The first draw is dropped too, so a pack gives two fragments or none.
  if (second == season.StarFragmentMap.end()) return {};
  return {first, Random::Pick(second->second)};
}

PackageInfo CollectionCardSystemManager::SavePackageData(
    int iPackStar, const std::vector<CollectionCardFragment>& drawn) {
  PackageInfo pack{iPackStar, drawn, {}};
  // Ownership is asked again for each fragment after the previous one was saved. A pack that draws
  // the same new fragment twice grants it once, then turns the second into points.
  for (const CollectionCardFragment& fragment : drawn) {
    if (bFragementGot(fragment)) {
      ExchangePointChange(GetConvertedPoint(fragment.iStar), "default");
      pack.SameFragment.push_back(fragment);
    } else {
      GetNewFragmentAndSaveData(fragment, "card_pack");
    }
  }
  return pack;
}

void CollectionCardSystemManager::OpenPackage(int iPackStar, bool bAutoAnimation,
                                              std::string_view reason) {
  const std::vector<CollectionCardFragment> drawn = GetFragmentsByOpenPackage(iPackStar);
  if (drawn.empty()) return LogError("没开出东西啊 OpenPackage error: {}", iPackStar);
  // Fragments and points are saved before anything is shown; the list only feeds the display.
  PackageInfoList.push_back(SavePackageData(iPackStar, drawn));
  if (bAutoAnimation) ShowPackageAnimation();
  if (reason != "debug") FireBase_OpenPackage(reason, iPackStar);
}

// Cards and fragments

const CollectionCard* CollectionCardSystemManager::GetCardDataByIndex(int _index) {
  // `_index` is a card's id, not its position in the album. The result points into the current
  // season and must not outlive it.
  const std::vector<CollectionCard>& cards = GetCardList();
  const auto found = std::ranges::find(cards, _index, &CollectionCard::iImageIndex);
  return found == cards.end() ? nullptr : &*found;
}

const CollectionCardFragment* CollectionCardSystemManager::GetFragmentDataByIndex(
    int _cardindex, int _fragmentindex) {
  const CollectionCard* card = GetCardDataByIndex(_cardindex);
  if (!card) return nullptr;
  // Fragment indexes count from 0 within their card, as TryActivityParse numbers them.
  const auto found =
      std::ranges::find(card->Fragments, _fragmentindex, &CollectionCardFragment::iFragmentIndex);
  return found == card->Fragments.end() ? nullptr : &*found;
}

int CollectionCardSystemManager::GetPreviousCollectionCardIndex(int _imageIndex) {
  const std::vector<CollectionCard>& cards = GetCardList();
  const auto found = std::ranges::find(cards, _imageIndex, &CollectionCard::iImageIndex);
  // -1 stands both for the first card and for an unknown one. With cards 4, 7, 9, asking for 7
  // gives 4, while 4 and 5 both give -1.
  return found == cards.end() || found == cards.begin() ? -1 : std::prev(found)->iImageIndex;
}

int CollectionCardSystemManager::GetNextCollectionCardIndex(int _imageIndex) {
  const std::vector<CollectionCard>& cards = GetCardList();
  if (cards.empty()) return -1;
  const auto found = std::ranges::find(cards, _imageIndex, &CollectionCard::iImageIndex);
  // Unlike the previous-card lookup, an unknown id leads to the first card. With cards 4, 7, 9,
  // asking for 5 gives 4, 7 gives 9, and 9 gives -1.
  if (found == cards.end()) return cards.front().iImageIndex;
  return std::next(found) == cards.end() ? -1 : std::next(found)->iImageIndex;
}

std::vector<CollectionCardFragment> CollectionCardSystemManager::GotFragmentArr(int _imageindex) {
  std::vector<CollectionCardFragment> got;
  for (const CollectionCardFragment& fragment :
       GetCurrentCollectionActivity().OwnFragmentIndexList) {
    if (fragment.iParentImageIndex == _imageindex) got.push_back(fragment);
  }
  return got;
}

bool CollectionCardSystemManager::bFragementGot(const CollectionCardFragment& _fragment) {
  return GetCurrentCollectionActivity().Owns(_fragment);
}

// Stands for album progress only because the owned list holds no fragment twice; the claims
// compare it with the full count.
int CollectionCardSystemManager::GetAllOwnFragmentCount() {
  return static_cast<int>(GetCurrentCollectionActivity().OwnFragmentIndexList.size());
}

// Ten cards of nine fragments make 90.
int CollectionCardSystemManager::GetActivityAllFragmentCount() {
  return static_cast<int>(GetCardList().size()) * GDM::FragmentsPreCard;
}

const std::vector<CollectionCardFragment>* CollectionCardSystemManager::GetAllFragmentsByStar(
    int iStar) {
  // Null for a star the album does not have; otherwise the list belongs to the current season.
  const auto& map = GetCurrentCollectionActivity().StarFragmentMap;
  const auto found = map.find(iStar);
  return found == map.end() ? nullptr : &found->second;
}

std::vector<CollectionCardFragment> CollectionCardSystemManager::GetAllGotFragmentByStar(
    int iStar) {
  std::vector<CollectionCardFragment> got;
  for (const CollectionCardFragment& fragment :
       GetCurrentCollectionActivity().OwnFragmentIndexList) {
    if (fragment.iStar == iStar) got.push_back(fragment);
  }
  return got;
}

void CollectionCardSystemManager::GetNewFragmentAndSaveData(const CollectionCardFragment& _fragment,
                                                            std::string_view reason) {
  CollectionActivity& season = GetCurrentCollectionActivity();
  if (season.Owns(_fragment)) return;  // Never listed twice.
  season.OwnFragmentIndexList.push_back(_fragment);
  // A card is listed once however many new fragments it gets, so a single look at the card clears
  // it.
  if (!std::ranges::count(season.NotCheckCardList, _fragment.iParentImageIndex)) {
    season.NotCheckCardList.push_back(_fragment.iParentImageIndex);
    season.SaveNotCheck();
  }
  season.SaveFragmentData();
  // Counted after the fragment was added, so the card's first fragment reports 1.
  FireBase_Fragment(reason, _fragment.iParentImageIndex, _fragment.iFragmentIndex,
                    season.OwnedOfCard(_fragment.iParentImageIndex));
  FireBase_Porgress(GetAllOwnFragmentCount());
}

bool CollectionCardSystemManager::bCheckNewFragment(int _cardIndex) {
  return std::ranges::count(GetCurrentCollectionActivity().NotCheckCardList, _cardIndex) > 0;
}

void CollectionCardSystemManager::CheckNewFragent(int cardIndex) {
  CollectionActivity& season = GetCurrentCollectionActivity();
  // Written only when the card was really listed, so looking at a card again costs no save.
  if (std::erase(season.NotCheckCardList, cardIndex) > 0) season.SaveNotCheck();
}

bool CollectionCardSystemManager::bNeedCheckCard() {
  return !GetCurrentCollectionActivity().NotCheckCardList.empty();
}

// Rewards

bool CollectionCardSystemManager::bReceivedReward(int _imageIndex) {
  return std::ranges::count(GetCurrentCollectionActivity().GotRewardImageIndexList, _imageIndex) >
         0;
}

// Only marks the reward as taken; paying is the caller's part. A second call for the same id
// changes nothing.
void CollectionCardSystemManager::ReceiveReward(int _imageIndex) {
  if (bReceivedReward(_imageIndex)) return;
  CollectionActivity& season = GetCurrentCollectionActivity();
  season.GotRewardImageIndexList.push_back(_imageIndex);
  season.SaveRewardData();
}

bool CollectionCardSystemManager::bGotTotalReward() {
  // The album's mark sits in the same list as the cards' marks under a reserved id, so no card may
  // use that id.
  return bReceivedReward(GDM::CollectionCardSystemTotalRewardID);
}

// Asked again at the tap, since a panel may show a state that has passed. The mark and the pay
// fall in one frame, and so in one commit of the saved game.
bool CollectionCardSystemManager::ClaimCard(int card_id) {
  const CollectionCard* card = GetCardDataByIndex(card_id);
  if (!bInActivity() || !card || bReceivedReward(card_id) ||
      GetCurrentCollectionActivity().OwnedOfCard(card_id) != GDM::FragmentsPreCard) {
    return false;
  }
  // Packs are paid as diamonds here too, so a claim does not open further packs.
  const std::vector<CollectionCardRewardInfo> rewards = PacksAsDiamonds(card->ListRewardInfo);
  ReceiveReward(card_id);
  GainCardReward(rewards, false);
  return true;
}

bool CollectionCardSystemManager::ClaimAlbum() {
  // Needs all the fragments but not the cards' own rewards, which can still be claimed afterwards.
  if (!bInActivity() || bGotTotalReward() ||
      GetAllOwnFragmentCount() != GetActivityAllFragmentCount()) {
    return false;
  }
  ReceiveReward(GDM::CollectionCardSystemTotalRewardID);
  GainCardReward(PacksAsDiamonds(GetTotalRewardInfo()), false);
  return true;
}

// Points and chances

void CollectionCardSystemManager::ExchangePointChange(int _change, std::string_view reason,
                                                      int item) {
  CollectionActivity& season = GetCurrentCollectionActivity();
  const int before = season.ActivityExchangePoint;
  // The balance stops at zero: 5 points with a change of -8 leave 0. Listeners of TokenChanged
  // then hear the real difference, -5, while the call after it passes on the requested -8.
  season.ActivityExchangePoint = std::max(0, season.ActivityExchangePoint + _change);
  season.SaveCurrentPoint();
  TokenChanged().Emit({"cardpoints", season.ActivityExchangePoint - before, reason, item});
  FireBase_ExchangePoint(reason, _change);
}

int CollectionCardSystemManager::GetExChangeNeedPoint(int iStar) {
  const std::vector<int>& prices = GetCurrentCollectionActivity().ExchangeNeedPointList;
  // Stars count from 1 and the list from 0. A star outside the list costs 0, which
  // ExchangeFragment takes as not for sale.
  return iStar >= 1 && iStar <= static_cast<int>(prices.size()) ? prices[iStar - 1] : 0;
}

int CollectionCardSystemManager::GetConvertedPoint(int iStar) {
  const std::vector<int>& points = GetCurrentCollectionActivity().SameCardConvertedToPointList;
  // A star outside the list gives 0, so its duplicate is worth no points.
  return iStar >= 1 && iStar <= static_cast<int>(points.size()) ? points[iStar - 1] : 0;
}

std::vector<int> CollectionCardSystemManager::GetPackageRotioByStar(int iStar) {
  const auto& map = GetCurrentCollectionActivity().AllPackRotioMap;
  const auto found = map.find(iStar);
  return found == map.end() ? std::vector<int>{} : found->second;
}

bool CollectionCardSystemManager::ExchangeFragment(const CollectionCardFragment& fragment) {
  const std::vector<CollectionCardFragment>* all = GetAllFragmentsByStar(fragment.iStar);
  const int price = GetExChangeNeedPoint(fragment.iStar);
  // Each condition is tested before anything changes, so a refusal leaves points and fragments as
  // they were.
  if (!bInActivity() || !all || price <= 0 || GetCurrentCollectionPoint() < price) return false;
  if (std::find(all->begin(), all->end(), fragment) == all->end()) return false;
  // Must come before the grant: GetNewFragmentAndSaveData silently returns for an owned fragment,
  // and the points would still be spent.
  if (bFragementGot(fragment)) return false;
  GetNewFragmentAndSaveData(fragment, "exchange");
  ExchangePointChange(-price, "default", ExchangedFragmentItem(fragment));
  return true;
}

// The shop's counters

bool CollectionCardSystemManager::RefreshAdsWatchLimitData() {
  // Without the server's time the day is unknown, so the counters stay as they are and false is
  // returned.
  if (!TimeManager::Instance().IsGetServerTime()) return false;
  CollectionActivity& season = GetCurrentCollectionActivity();
  const DateTime now = Now();
  bool reset = false;
  // A cleared season holds 0, which no day's stamp equals, so its first refresh lands here. The
  // new stamp stays in memory until ShopAdd saves it; a reload before that just clears an empty
  // list again.
  if (now.DayStamp() != season.LastShopGetTime) {
    season.LastShopGetTime = now.DayStamp();
    GDM::CollectionCardShopData_GN.Set("");
    season.ShopLimit_GN.clear();
    reset = true;
  }
  // The day of the year alone would repeat a year later, so the year is compared as well.
  if (now.DayOfYear() != season.LastWatchAdsTime.DayOfYear() ||
      now.Year() != season.LastWatchAdsTime.Year()) {
    season.LastWatchAdsCount = 0;
    season.LastWatchAdsTime = now;
    GDM::CollectionCardShopAdsLimitData.Set("");
    return true;
  }
  return reset;
}

// Also moves the stored time to now, which hides a change of day from RefreshAdsWatchLimitData. On
// a new day the refresh has to run first, or yesterday's count goes on.
void CollectionCardSystemManager::WatchedAds() {
  CollectionActivity& season = GetCurrentCollectionActivity();
  ++season.LastWatchAdsCount;
  season.LastWatchAdsTime = Now();
  season.SaveAdsCount();
}

void CollectionCardSystemManager::SetFreeGetData() {
  CollectionActivity& season = GetCurrentCollectionActivity();
  // Kept as a day stamp and not as a flag, so the daily refresh has nothing to clear here.
  season.LastAdsFreeGetTime = TodayStamp();
  GDM::CollectionCardADSFreeGetData_GN.Set(season.LastAdsFreeGetTime);
}

int CollectionCardSystemManager::GetGNShopLimit(int iStar) {
  return CountOf(GetCurrentCollectionActivity().ShopLimit_GN, iStar);
}

void CollectionCardSystemManager::ShopAdd(int configStarIndex) {
  CollectionActivity& season = GetCurrentCollectionActivity();
  Count(season.ShopLimit_GN, configStarIndex);
  season.SaveShopLimit();
  // The stamp is saved beside the counts because the refresh uses it to tell whether they are
  // today's.
  season.LastShopGetTime = TodayStamp();
  GDM::CollectionCardShopTime_GN.Set(season.LastShopGetTime);
}

// These counts last for the season: the daily refresh leaves them alone and ResetCollectionData
// clears them.
void CollectionCardSystemManager::BoughtItem(int purchaseID) {
  CollectionActivity& season = GetCurrentCollectionActivity();
  Count(season.RechargeUILimitMap, purchaseID);
  season.SaveRechargeUILimit();
}

int CollectionCardSystemManager::GetPurchaseBoughtCount(int PurchaseID) {
  return CountOf(GetCurrentCollectionActivity().RechargeUILimitMap, PurchaseID);
}

}  // namespace doorstep
