/*
 * Builds a season from its table row and converts its progress to and from the short delimited
 * texts of the saved game. TryActivityParse has to succeed before TrySaveDataParse, because the
 * saved text names fragments only by card id and place, which are looked up in the parsed cards.
 * The Save methods each write one part of the progress in the form that TrySaveDataParse reads, so
 * the two sides must change together. Unclaimed rewards are worked out from that progress and are
 * not stored.
 */
#include "events/cards/collection_activity.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "events/cards/card_rules.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "save/values/collection_cards.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace GDM = GameDataManager;
namespace {

std::vector<CollectionCardRewardInfo> RewardsOf(FieldList<CollectionReward> rewards) {
  std::vector<CollectionCardRewardInfo> out;
  for (const CollectionReward& reward : rewards) {
    out.push_back({static_cast<RewardType>(reward.reward_type), reward.reward_count});
  }
  return out;
}

std::vector<int> IntsOf(FieldList<int> numbers) { return {numbers.begin(), numbers.end()}; }

// "a-b-c" into numbers; an empty text is none, and a bad piece throws FormatError.
std::vector<int> DashedIds(const std::string& text) {
  std::vector<int> ids;
  const std::vector<std::string> parts = Split(text, '-');
  // An empty text splits into one empty piece, which would otherwise reach ParseInt and throw.
  // "3-0-8" gives 3, 0, 8.
  if (parts.front().empty()) return ids;
  for (const std::string& part : parts) ids.push_back(ParseInt(part));
  return ids;
}

}  // namespace

// The name is translated at each call; the fragment itself stores only the key.
std::string CollectionCardFragment::strParentImageName() const { return Tr(_NameKey); }
std::string CollectionCard::strImageName() const { return Tr(ConfigCardData.ImageName()); }

// Stops at the first part that does not fit and returns false. What was filled in until then
// stays, so only a true result means a complete season.
bool CollectionActivity::TryActivityParse(int id) {
  const CollectionActivityRow row = CollectionActivityRep().GetByPK(id);
  if (!row) return false;
  iActivityID = id;
  WatchAdsLimit = row.AdsLimit();
  bBan = row.Ban() == 1;

  ShopConfigGNList.clear();
  for (const CollectionCardShopGN& offer : row.GNShop()) {
    ShopConfigGNList.push_back(
        {offer.star_index, offer.diamond_count, offer.package_count, offer.limit});
  }
  if (ShopConfigGNList.empty()) return false;

  AllPackRotioMap.clear();
  for (const CollectionPackRatio pack : row.PackRatio()) {
    std::vector<int> chances = IntsOf(pack.Ratios());
    int sum = 0;
    for (int chance : chances) sum += chance;
    // Chances of 50, 30, 10, 5, 5 pass; 50, 30, 10 add up to 90 and refuse the whole season.
    if (sum != 100) return false;
    AllPackRotioMap[pack.Star()] = std::move(chances);
  }
  // The map is keyed by star, so a star given twice overwrites its first entry and leaves the map
  // short, which is caught here.
  if (AllPackRotioMap.size() != kPackStars) return false;

  ExchangeNeedPointList = IntsOf(row.ExchangeProportion());
  if (ExchangeNeedPointList.size() != kPackStars) return false;
  SameCardConvertedToPointList = IntsOf(row.SameCardToPoint());
  if (SameCardConvertedToPointList.size() != kPackStars) return false;

  Cards.clear();
  StarFragmentMap.clear();
  for (const CollectionCardConfig config : row.ImageArr()) {
    const CollectionCardsRow card_row = CollectionCardsRep().GetByPK(config.CardIndex());
    if (!card_row) return false;  // A card that is not in the table makes no album.
    // The reference is good for this round only, since the next emplace_back may move the cards.
    CollectionCard& card = Cards.emplace_back();
    card.iImageIndex = config.CardIndex();
    card.strImagePath = Concat(kImageFolder, card_row.ImageSource());
    card.ConfigCardData = card_row;
    card.ListRewardInfo = RewardsOf(config.CardReward());
    // A fragment's index is its place in the card's star list, and the saved game stores that
    // index. Reordering a card's stars in the table would change which fragments a player owns.
    int index = 0;
    for (int star : card_row.StarArr()) {
      card.Fragments.push_back(
          {star, index++, card.strImagePath, card.iImageIndex, card_row.ImageName()});
      // The same fragments grouped by star, as copies, for the pack draws and the exchange.
      StarFragmentMap[star].push_back(card.Fragments.back());
    }
  }
  // An album with too few different stars is refused, since packs draw their fragments by star.
  if (Cards.empty() || StarFragmentMap.size() != kPackStars) return false;

  TotalRewardInfo = RewardsOf(row.TotalReward());
  if (TotalRewardInfo.empty()) return false;

  const auto window = ParseSeasonWindow(row.Time());
  if (!window) {
    LogError("时间格式错误");
    return false;
  }
  std::tie(StartTime, EndTime) = *window;
  return true;
}

// Touches only the progress in memory; the table's data and the saved values stay as they are.
void CollectionActivity::ClearState(DateTime now) {
  OwnFragmentIndexList.clear();
  GotRewardImageIndexList.clear();
  RechargeUILimitMap.clear();
  NotCheckCardList.clear();
  ShopLimit_GN.clear();
  ActivityExchangePoint = 0;
  LastWatchAdsCount = 0;
  // With the count at 0 and the time at now, the daily refresh has no videos to reset today.
  LastWatchAdsTime = now;
  LastShopGetTime = 0;
  LastAdsFreeGetTime = 0;
}

// Returns false if a text cannot be read, possibly with part of the state already filled in, so
// the caller must clear it again. Empty video data leaves the count and time as they were, which
// is why ParseActivity clears the season beforehand.
bool CollectionActivity::TrySaveDataParse() {
  OwnFragmentIndexList.clear();
  GotRewardImageIndexList.clear();
  RechargeUILimitMap.clear();
  NotCheckCardList.clear();
  ShopLimit_GN.clear();
  try {
    if (const std::string text = GDM::CollectionCardShopRechargeLimitData(); !text.empty()) {
      for (const std::string& entry : Split(text, '|')) {
        // "12:2|15:1" means item 12 twice and item 15 once. A piece without a colon makes at(1)
        // throw, which ends in the catch below.
        const std::vector<std::string> parts = Split(entry, ':');
        RechargeUILimitMap.emplace_back(ParseInt(parts.at(0)), ParseInt(parts.at(1)));
      }
    }
    if (const std::string text = GDM::CollectionCardShopAdsLimitData(); !text.empty()) {
      const std::vector<std::string> parts = Split(text, '|');
      LastWatchAdsCount = ParseInt(parts.at(0));
      LastWatchAdsTime = DateTime::ParseExact(parts.at(1), kDateFormat);
    }
    GotRewardImageIndexList = DashedIds(GDM::CollectionCardRewardGetList());

    const std::vector<std::string> entries = Split(GDM::CollectionCardFragmentList(), '|');
    if (!entries.front().empty()) {
      for (const std::string& entry : entries) {
        const std::vector<std::string> parts = Split(entry, ':');
        const int card_id = ParseInt(parts.at(0));
        const auto card = std::ranges::find(Cards, card_id, &CollectionCard::iImageIndex);
        // A card that is not in this album makes the whole state unreadable, not just its entry.
        if (card == Cards.end()) throw std::out_of_range(Concat("no card ", card_id));
        const std::vector<int> places = DashedIds(parts.at(1));
        // Walking the card's own fragments, not the saved places, drops places the card lacks and
        // repeats: "3:4-0-4-99" gives fragments 0 and 4 of a nine-piece card 3. They come back in
        // the card's order, not in the order they were gained.
        for (const CollectionCardFragment& fragment : card->Fragments) {
          if (std::ranges::count(places, fragment.iFragmentIndex) && !Owns(fragment)) {
            OwnFragmentIndexList.push_back(fragment);
          }
        }
      }
    }
    ActivityExchangePoint = std::max(0, GDM::CollectionCardSystemExchangePoint());
    NotCheckCardList = DashedIds(GDM::CollectionCardNotCheck());

    LastShopGetTime = GDM::CollectionCardShopTime_GN();
    const std::vector<std::string> bought = Split(GDM::CollectionCardShopData_GN(), '|');
    if (!bought.front().empty()) {
      for (const std::string& entry : bought) {
        const size_t colon = entry.find(':');
        // This text is read leniently: a malformed entry is skipped and the rest kept, while the
        // texts above fail the whole read.
        if (colon == std::string::npos) continue;
        const std::optional<int> star = TryParseInt(entry.substr(0, colon));
        const std::optional<int> count = TryParseInt(entry.substr(colon + 1));
        if (star && count) ShopLimit_GN.emplace_back(*star, *count);
      }
    }
    LastAdsFreeGetTime = GDM::CollectionCardADSFreeGetData_GN();
  } catch (const std::exception& error) {
    LogError("ParseSaveData Error: {}", error.what());
    return false;
  }
  return true;
}

// Groups by card in the order each card first appears. Fragments 0 of card 3, 2 of card 7 and 4 of
// card 3 give "3:0-4|7:2".
std::string WriteFragmentList(const std::vector<CollectionCardFragment>& owned) {
  std::vector<std::pair<int, std::vector<int>>> by_card;
  for (const CollectionCardFragment& fragment : owned) {
    auto card = std::ranges::find(by_card, fragment.iParentImageIndex,
                                  &std::pair<int, std::vector<int>>::first);
    // insert returns the new entry's position; the old iterator could not be used once the vector
    // has grown.
    if (card == by_card.end())
      card = by_card.insert(by_card.end(), {fragment.iParentImageIndex, {}});
    card->second.push_back(fragment.iFragmentIndex);
  }
  std::vector<std::string> entries;
  for (const auto& [card, places] : by_card)
    entries.push_back(Concat(card, ":", Join(places, "-")));
  return Join(entries, "|");
}

// Counts of 2 for key 12 and 1 for key 15 give "12:2|15:1".
std::string WriteCounts(const std::vector<std::pair<int, int>>& counts) {
  std::vector<std::string> entries;
  for (const auto& [key, count] : counts) entries.push_back(Concat(key, ":", count));
  return Join(entries, "|");
}

void CollectionActivity::SaveFragmentData() const {
  GDM::CollectionCardFragmentList.Set(WriteFragmentList(OwnFragmentIndexList));
}

void CollectionActivity::SaveRewardData() const {
  // An empty list is logged and not written, so the saved marks stay. ReceiveReward adds its id
  // before it calls this.
  if (GotRewardImageIndexList.empty()) return LogError("CollectionDataError: no reward taken");
  GDM::CollectionCardRewardGetList.Set(Join(GotRewardImageIndexList, "-"));
}

void CollectionActivity::SaveCurrentPoint() const {
  GDM::CollectionCardSystemExchangePoint.Set(ActivityExchangePoint);
}

void CollectionActivity::SaveAdsCount() const {
  GDM::CollectionCardShopAdsLimitData.Set(
      Concat(LastWatchAdsCount, "|", LastWatchAdsTime.ToString(kDateFormat)));
}

void CollectionActivity::SaveRechargeUILimit() const {
  GDM::CollectionCardShopRechargeLimitData.Set(WriteCounts(RechargeUILimitMap));
}

void CollectionActivity::SaveNotCheck() const {
  GDM::CollectionCardNotCheck.Set(Join(NotCheckCardList, "-"));
}

void CollectionActivity::SaveShopLimit() const {
  GDM::CollectionCardShopData_GN.Set(WriteCounts(ShopLimit_GN));
}

// Lists the album's reward first, if all is owned and it is untaken, then those of complete cards
// not yet claimed. Cards with some fragments missing add nothing. Packs are still packs here; the
// manager turns them into diamonds.
std::vector<CollectionCardRewardInfo> CollectionActivity::GetAllRamainRewardNotReceive() const {
  std::vector<CollectionCardRewardInfo> left;
  const auto taken = [this](int id) { return std::ranges::count(GotRewardImageIndexList, id) > 0; };
  const int all = static_cast<int>(Cards.size()) * GDM::FragmentsPreCard;
  // Comparing sizes is enough because no fragment is listed twice.
  if (static_cast<int>(OwnFragmentIndexList.size()) == all &&
      !taken(GDM::CollectionCardSystemTotalRewardID)) {
    left = TotalRewardInfo;
  }
  for (const CollectionCard& card : Cards) {
    if (OwnedOfCard(card.iImageIndex) == GDM::FragmentsPreCard && !taken(card.iImageIndex)) {
      left.insert(left.end(), card.ListRewardInfo.begin(), card.ListRewardInfo.end());
    }
  }
  return left;
}

int CollectionActivity::OwnedOfCard(int card_id) const {
  return static_cast<int>(std::ranges::count(OwnFragmentIndexList, card_id,
                                             &CollectionCardFragment::iParentImageIndex));
}

bool CollectionActivity::Owns(const CollectionCardFragment& fragment) const {
  return std::ranges::find(OwnFragmentIndexList, fragment) != OwnFragmentIndexList.end();
}

}  // namespace doorstep
