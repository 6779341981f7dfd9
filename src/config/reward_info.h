#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace doorstep {

// The numbers are those of BonusType, and travel in reward texts.
enum class RewardType {
  Coin,
  Diamond,
  RenterExp,
  ChessDice,
  DecorationCoin,
  LeaderCoin,
  LeaderDB,
  FestivalCoin,
  Furniture,
  SkipAds,
  ActivityKey,
  CollectionPack1,
  CollectionPack2,
  CollectionPack3,
  CollectionPack4,
  CollectionPack5,
};

// One thing that a feature pays the player.
//
// A list travels as text: "1-20&8-1-1203&0-60" is 20 diamonds, one piece of furniture 1203 and 60
// minutes of income.
struct RewardInfo {
  // A malformed text throws FormatError and gives nothing. An unknown kind becomes coins.
  static std::vector<RewardInfo> ConvertNetData(std::string_view text);
  static std::string ToNetData(std::span<const RewardInfo> rewards);

  bool operator==(const RewardInfo&) const = default;

  RewardType reward_type = RewardType::Coin;
  int value = 0;
  // Furniture: its id. Coins: 0 when `value` counts minutes of income; otherwise `value` is plain
  // coins and this is their worth in hundredths of a minute.
  int extra_param = 0;
};

// A step of a progress track, and what reaching it pays.
struct ValueRewardPair {
  int val = 0;
  std::vector<RewardInfo> rewards;
};

}  // namespace doorstep
