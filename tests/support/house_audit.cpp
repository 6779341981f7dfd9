#include "support/house_audit.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <regex>

#include "config/po_repository_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/schemes/building_save_data.h"
#include "decoration/schemes/building_system_local_data.h"
#include "economy/currency_reasons.h"
#include "platform/base/strings.h"
#include "playtest/ledger.h"
#include "save/values/decoration.h"
#include "support/activity_audit.h"
#include "support/saved_numbers.h"
#include "tables/big_scene.h"
#include "tables/building_system_furniture.h"
#include "tables/building_system_room.h"
#include "tables/festival.h"
#include "tables/global.h"

namespace doorstep {
namespace {

double Spent(const PrefTable& values, std::string_view currency, std::string_view reason) {
  return LedgerSum(values, currency, "spent", reason);
}

double Got(const PrefTable& values, std::string_view currency, std::string_view reason) {
  return LedgerSum(values, currency, "got", reason);
}

// The rooms bought since the start; the first is the player's from the beginning.
PurchaseAudit Rooms(const PrefTable& start, const PrefTable& now) {
  PurchaseAudit audit{.goods = "the house's rooms",
                      .paid = Spent(now, "decoration", GoldReason::BuyHouseRoom)};
  for (const BuildingSystemRoomRow room : BuildingSystemRoomReps()) {
    if (room.Id() == BuildingSystemLocalData::kFreeRoomId) continue;
    const std::string key = fmt::format("LandlordId{}HasBuyKey", room.Id());
    const bool was = SavedNumber(start, key) != 0;
    const bool is = SavedNumber(now, key) != 0;
    if (was && !is) audit.faults.push_back(key + " is gone");
    if (is && !was) audit.bought += room.NeedDecoration();
  }
  return audit;
}

int UnlockedSchemes(const PrefTable& values, int room) {
  const double count = SavedNumber(values, fmt::format("SchemeUnlockCount{}", room));
  return count != 0 ? static_cast<int>(count) : GameDataManager::kFreeSchemeCount;
}

// Each slot unlocked since the start at its own price, by the room's table.
PurchaseAudit SchemeSlots(const PrefTable& start, const PrefTable& now) {
  PurchaseAudit audit{.goods = "the house's scheme slots",
                      .paid = Spent(now, "decoration", GoldReason::UnlockScheme)};
  for (const BuildingSystemRoomRow room : BuildingSystemRoomReps()) {
    const auto prices = room.SchemeLockDescoration();
    const int to = UnlockedSchemes(now, room.Id());
    if (to > BuildingSystemLocalData::kMaxSchemeCount) {
      audit.faults.push_back(fmt::format("room {} has {} scheme slots", room.Id(), to));
    }
    for (int slot = UnlockedSchemes(start, room.Id()); slot < to; ++slot) {
      if (slot < static_cast<int>(prices.size())) audit.bought += prices[slot];
    }
  }
  return audit;
}

int ThemeSlots(const PrefTable& values) {
  const std::string key(BackpackLocalData::ThemeSlotCount.Key());
  return values.contains(key) ? static_cast<int>(SavedNumber(values, key))
                              : BackpackLocalData::kFreeThemeSlots;
}

// The slot after the last unlocked costs the global row's price at that count.
PurchaseAudit ThemeOfferSlots(const PrefTable& start, const PrefTable& now) {
  PurchaseAudit audit{.goods = "the theme offer's slots",
                      .paid = Spent(now, "diamonds", DiamondReason::UnlockThemeSlot)};
  const auto prices = PoRepositoryManager::Global().LockSlot();
  const int to = ThemeSlots(now);
  if (to < ThemeSlots(start)) audit.faults.push_back("theme slots are gone");
  for (int slot = ThemeSlots(start); slot < to; ++slot) {
    if (slot >= static_cast<int>(prices.size())) {
      audit.faults.push_back(fmt::format("theme slot {} has no price", slot + 1));
      break;
    }
    audit.bought += prices[slot];
  }
  return audit;
}

std::string MaxIdxKey(int room, int scheme) {
  return fmt::format("LandlordId{}MaxIdxKey{}", room, scheme > 0 ? std::to_string(scheme) : "");
}

bool FirstPieceGiven(const PrefTable& values) {
  return SavedNumber(values, std::string(BackpackLocalData::InitItem.Key())) == 1;
}

// By piece, how many the player holds: in the backpack, and standing in any slot of any room;
// less what was given since `start`: the piece of a new backpack, a holiday greeting's pieces, and
// those of a room's first layout in each slot laid out since.
std::map<int, int> PiecesHeld(const PrefTable& values, const PrefTable& start) {
  static const std::regex kRecord("LandlordId([0-9]+)Idx([0-9]+)(?:SchemeIdx([0-9]+))?");
  static const std::regex kBackpack("BackpackFurniture([0-9]+)");
  std::map<int, int> held;
  std::smatch match;
  for (const auto& [key, value] : values) {
    if (std::regex_match(key, match, kBackpack)) {
      held[std::stoi(match[1])] += static_cast<int>(SavedNumber(values, key));
      continue;
    }
    if (!std::regex_match(key, match, kRecord)) continue;
    const int room = std::stoi(match[1]);
    const int idx = std::stoi(match[2]);
    const int scheme = match[3].matched ? std::stoi(match[3]) : 0;
    if (SavedNumber(values, key) != idx || idx > SavedNumber(values, MaxIdxKey(room, scheme))) {
      continue;
    }
    ++held[static_cast<int>(SavedNumber(values, key + "CfgId"))];
  }
  if (FirstPieceGiven(values) && !FirstPieceGiven(start)) --held[BackpackLocalData::kFirstPiece];
  // A holiday's greeting gives its pieces once, marking its flag.
  for (const FestivalRow festival : FestivalReps()) {
    const std::string flag = "FestivalBonusFlag_" + festival.FestivalFlag();
    if (SavedNumber(values, flag) != 1 || SavedNumber(start, flag) == 1) continue;
    for (const std::string& entry : Split(festival.BonusFurniture(), '|')) {
      const std::vector<int> piece = SplitValidInts(entry, ' ');
      if (piece.size() == 2) held[piece[0]] -= piece[1];
    }
  }
  for (const BuildingSystemRoomRow room : BuildingSystemRoomReps()) {
    for (int scheme = 0; scheme < BuildingSystemLocalData::kMaxSchemeCount; ++scheme) {
      const std::string key = MaxIdxKey(room.Id(), scheme);
      if (start.contains(key) || !values.contains(key)) continue;
      const auto layout = ParseLayout(room.GridFurnitureList(), room.Id(), scheme);
      for (const BuildingSaveData& record : layout.value_or(DecorationLayout())) {
        --held[record.cfg_id];
      }
    }
  }
  return held;
}

// The prosperity level of a piece that no shop sells (content/schemas/decoration.fbs).
constexpr int kExclusivePiece = 9999;

// What the pieces held now cost more than those held at the start: one sold for any number is
// held once, however many times it stands. A piece thrown out of the backpack is gone with its
// price, so that only no piece without its payment holds.
void AddPieces(const PrefTable& start, const PrefTable& now, PurchaseAudit& decoration,
               PurchaseAudit& themes) {
  const std::map<int, int> before = PiecesHeld(start, start);
  const std::map<int, int> after = PiecesHeld(now, start);
  const std::map<int, int> for_tokens = PiecesBoughtWithTokens(now);
  for (const auto& [id, held] : after) {
    const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(id);
    // The exclusive pieces are never in the shop: the activities give them.
    if (!row || row.NeedProsperityLv() == kExclusivePiece) continue;
    const auto was = before.find(id);
    const auto exchanged = for_tokens.find(id);
    int from = was == before.end() ? 0 : was->second;
    int to = held - (exchanged == for_tokens.end() ? 0 : exchanged->second);
    if (row.BuyCount() == 1) {
      from = std::min(from, 1);
      to = std::min(to, 1);
    } else if (row.BuyCount() != -1) {
      continue;  // Not sold: only given.
    }
    PurchaseAudit& audit = row.ThemeType() > 0 ? themes : decoration;
    if (to > from) audit.bought += double(to - from) * row.NeedDecorationCoins();
  }
}

// What a bank sold, at the dearest and the cheapest of its rates, for the coins it took; and its
// counts of the day, which a new day begins again.
struct Bank {
  std::string_view goods;
  std::string_view reason;
  std::string_view currency;  // of what it sells
  int (BigSceneRow::*rate)() const;
  int (BigSceneRow::*limit)() const;
  std::string (*count_key)(int district);
  std::string (*day_key)(int district);
};

std::string DecorationCountKey(int district) {
  return BackpackLocalData::DistrictKey("ExchangeDecorationDailyCount", district);
}
std::string DecorationDayKey(int district) {
  return BackpackLocalData::DistrictKey("ExchangeDecorationTime", district);
}
std::string CoinCountKey(int district) { return fmt::format("ExchangeCoinDailyCount{}", district); }
std::string CoinDayKey(int district) { return fmt::format("ExchangeSceneCoinTime{}", district); }

const Bank kBanks[] = {
    {"the decoration bank's trades", GoldReason::DecorationBank, "decoration",
     &BigSceneRow::BankRate, &BigSceneRow::DailyLimitDecorationCoin, DecorationCountKey,
     DecorationDayKey},
    {"the district bank's trades", GoldReason::DistrictBank, "coins",
     &BigSceneRow::BankRateForScene, &BigSceneRow::DailyLimitCoinForScene, CoinCountKey,
     CoinDayKey},
};

void AuditBank(const Bank& bank, const PrefTable& start, const PrefTable& now,
               std::vector<PurchaseAudit>& audits) {
  const double sold = Got(now, bank.currency, bank.reason);
  int cheapest = 0;
  int dearest = 0;
  PurchaseAudit counts{.goods = std::string(bank.goods) + ", as counted in their day",
                       .paid = sold};
  for (const BigSceneRow district : BigSceneReps()) {
    if ((district.*bank.limit)() <= 0) continue;
    const int rate = (district.*bank.rate)();
    cheapest = cheapest == 0 ? rate : std::min(cheapest, rate);
    dearest = std::max(dearest, rate);
    const std::string count = bank.count_key(district.Id());
    const std::string day = bank.day_key(district.Id());
    const bool same_day = SavedNumber(start, day) == SavedNumber(now, day);
    // Since another day began, only its own trades are counted.
    counts.bought += SavedNumber(now, count) - (same_day ? SavedNumber(start, count) : 0);
    counts.exact = counts.exact && same_day;
  }
  PurchaseAudit& trades = audits.emplace_back(PurchaseAudit{
      .goods = std::string(bank.goods),
      .paid = Spent(now, "coins", bank.reason),
      .bought = sold * cheapest,
      .exact = cheapest == dearest,
  });
  if (trades.paid > sold * dearest + 0.01) {
    trades.faults.push_back(
        fmt::format("{} coins paid for {} at most {} each", trades.paid, sold, dearest));
  }
  // Without its day, a count only holds no more than was sold.
  audits.push_back(std::move(counts));
}

// Every change of the decoration coins goes through the wallet with its reason: the balance is
// the start's and what the ledger says came and went.
PurchaseAudit DecorationCoins(const PrefTable& start, const PrefTable& now) {
  const std::string balance(BackpackLocalData::DecorationCoin.Key());
  PurchaseAudit audit{.goods = "the decoration coins held, by the ledger",
                      .paid = SavedNumber(start, balance),
                      .bought = SavedNumber(now, balance)};
  const std::string got = fmt::format("{}decoration:got:", kLedgerPrefix);
  const std::string spent = fmt::format("{}decoration:spent:", kLedgerPrefix);
  for (const auto& [key, value] : now) {
    if (key.starts_with(got)) audit.paid += SavedNumber(now, key);
    if (key.starts_with(spent)) audit.paid -= SavedNumber(now, key);
  }
  return audit;
}

}  // namespace

std::vector<PurchaseAudit> AuditTheHouseAndBanks(const PrefTable& start, const PrefTable& now) {
  std::vector<PurchaseAudit> audits = {Rooms(start, now), SchemeSlots(start, now),
                                       ThemeOfferSlots(start, now), DecorationCoins(start, now)};
  PurchaseAudit decoration{.goods = "the house's pieces",
                           .paid = Spent(now, "decoration", GoldReason::BuyHouseFurniture),
                           .exact = false};
  PurchaseAudit themes{.goods = "the house's theme pieces",
                       .paid = Spent(now, "diamonds", DiamondReason::BuyThemeFurniture),
                       .exact = false};
  AddPieces(start, now, decoration, themes);
  audits.push_back(std::move(decoration));
  audits.push_back(std::move(themes));
  for (const Bank& bank : kBanks) AuditBank(bank, start, now, audits);
  return audits;
}

}  // namespace doorstep
