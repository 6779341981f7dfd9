// One season of collection cards as the game holds it: its album, the rules of its packs and
// shop, and the player's state in it. How it is read from its row and from the saved game is in
// collection_activity.cpp; the manager (card_system.h) decides which season holds the state.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/reward_info.h"
#include "platform/base/date_time.h"
#include "tables/collection_activity.h"
#include "tables/collection_cards.h"

namespace doorstep {

// One reward of a card or album: for furniture `_value` is the piece's id, else the amount.
struct CollectionCardRewardInfo {
  RewardType _type = RewardType::Coin;
  int _value = 0;
  bool operator==(const CollectionCardRewardInfo&) const = default;
};

// A ninth of a card's picture, of one to five stars.
struct CollectionCardFragment {
  int iStar = 0;
  int iFragmentIndex = 0;          // its place in the card, row by row from the top left
  std::string strParentImagePath;  // the whole picture; the fragment is its iFragmentIndex-th
  int iParentImageIndex = 0;       // the card's id
  std::string _NameKey;            // the card's name

  std::string strParentImageName() const;
  // The same place of the same card.
  bool operator==(const CollectionCardFragment& other) const {
    return iParentImageIndex == other.iParentImageIndex && iFragmentIndex == other.iFragmentIndex;
  }
};

// A fragment as one number, its card's id x 100 + its place: what an exchange's change of points
// says it bought.
inline int ExchangedFragmentItem(const CollectionCardFragment& fragment) {
  return fragment.iParentImageIndex * 100 + fragment.iFragmentIndex;
}

struct CollectionCard {
  int iImageIndex = 0;
  std::string strImagePath;  // Common/CollectionCardIcon/ and the row's ImageSource
  std::vector<CollectionCardFragment> Fragments;
  std::vector<CollectionCardRewardInfo> ListRewardInfo;
  CollectionCardsRow ConfigCardData;

  std::string strImageName() const;
};

// One pack of the diamond shop: packs of a star, bought a few times a day.
struct CollectionCardShopOffer {
  int StarIndex = 0;
  int DiamondCount = 0;
  int PackageCount = 0;
  int Limit = 0;
};

class CollectionActivity {
 public:
  static constexpr char kImageFolder[] = "Common/CollectionCardIcon/";
  static constexpr char kDateFormat[] = "yyyy/MM/dd HH:mm:ss";  // _dtFormat's

  // Reads the season at position `id` of the table from its row; false, with the reason logged
  // where it is worth one, when the row breaks a rule. The saved state is not read here.
  bool TryActivityParse(int id);
  // Reads the saved state into the season; false, logged, when it cannot be read.
  bool TrySaveDataParse();
  // Forgets the player's state, in memory only.
  void ClearState(DateTime now);

  // The writers: each puts the whole of its value from memory.
  void SaveFragmentData() const;
  void SaveRewardData() const;
  void SaveCurrentPoint() const;
  void SaveAdsCount() const;
  void SaveRechargeUILimit() const;
  void SaveNotCheck() const;
  void SaveShopLimit() const;

  // Rewards earned and not taken: the album's first, then each complete card's in album order.
  std::vector<CollectionCardRewardInfo> GetAllRamainRewardNotReceive() const;
  int OwnedOfCard(int card_id) const;
  bool Owns(const CollectionCardFragment& fragment) const;

  std::vector<CollectionCard> Cards;
  std::vector<CollectionCardRewardInfo> TotalRewardInfo;
  std::vector<int> ExchangeNeedPointList;
  std::vector<int> SameCardConvertedToPointList;
  std::vector<std::pair<int, int>> RechargeUILimitMap;  // purchase id, count; first counted first
  DateTime LastWatchAdsTime;
  int LastAdsFreeGetTime = 0;
  int LastWatchAdsCount = 0;
  int WatchAdsLimit = 0;
  int LastShopGetTime = 0;
  DateTime StartTime;
  DateTime EndTime;
  int iActivityID = 0;
  bool bBan = false;
  std::vector<int> GotRewardImageIndexList;
  std::vector<CollectionCardFragment> OwnFragmentIndexList;
  int ActivityExchangePoint = 0;
  std::map<int, std::vector<int>> AllPackRotioMap;
  std::map<int, std::vector<CollectionCardFragment>> StarFragmentMap;
  std::vector<int> RechargeConfigList;  // the paid bundles: nothing sells them
  std::vector<int> NotCheckCardList;
  std::vector<std::pair<int, int>> ShopLimit_GN;  // star, bought today; first bought first
  std::vector<CollectionCardShopOffer> ShopConfigGNList;
};

// "12:0-4|15:3": each card's owned places, cards in the order of their first owned fragment.
std::string WriteFragmentList(const std::vector<CollectionCardFragment>& owned);
// "3:2|1:1" and the like.
std::string WriteCounts(const std::vector<std::pair<int, int>>& counts);

}  // namespace doorstep
