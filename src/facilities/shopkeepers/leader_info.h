// The shopkeepers that the player holds, the draw history, and their saved forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/storage/saved.h"
#include "tables/enums.h"

namespace doorstep {

// One held shopkeeper. Level 0 means only fragments: not yet unlocked, and not put to work.
struct LeaderInfo {
  int Id = 0;
  int Exp = 0;         // cards toward the next level
  int Level = 0;       // up to the number of entries of the row's UpgradeExpArray
  int Amount = 0;      // cards added below the top level, the first one included
  int FacilityId = 0;  // the Facility row it works at; 0 when idle
  ELeaderStage Stage = ELeaderStage::None;

  void Clone(const LeaderInfo& target) { *this = target; }
  bool operator==(const LeaderInfo&) const = default;

  void MapJson(JsonFields& field) {
    field("Id", Id);
    field("Exp", Exp);
    field("Level", Level);
    field("Amount", Amount);
    field("FacilityId", FacilityId);
    field("Stage", Stage);
  }
};

// One draw in the history.
struct LeaderRecordInfo {
  LeaderRecordInfo() = default;
  LeaderRecordInfo(int id, int chip_num, int leader_coin_num, std::string time)
      : Id(id), C1(chip_num), C2(leader_coin_num), T(std::move(time)) {}

  int Id = 0;
  int C1 = 0;     // 1 when the card counted, 0 when the shopkeeper was already at the top
  int C2 = 0;     // shopkeeper coins it gave
  std::string T;  // the server's date and time

  bool operator==(const LeaderRecordInfo&) const = default;

  void MapJson(JsonFields& field) {
    field("Id", Id);
    field("C1", C1);
    field("C2", C2);
    field("T", T);
  }
};

// The held shopkeepers in the order they were first added.
using LeaderInfos = std::vector<LeaderInfo>;

// "id=JSON" joined by "&", in ascending id; the empty text for none.
std::string WriteLeaderInfos(const LeaderInfos& infos);
// Nothing when any piece is unreadable: a half-read map would lose cards silently.
std::optional<LeaderInfos> ReadLeaderInfos(std::string_view text);

// JSON records joined by "|", oldest first.
std::string WriteLeaderRecords(const std::vector<LeaderRecordInfo>& records);
std::optional<std::vector<LeaderRecordInfo>> ReadLeaderRecords(std::string_view text);

namespace LeaderKeys {
inline constexpr SavedString LeaderInfosFlag{"LeaderInfosFlag"};
inline constexpr SavedInt LeaderCoinNum{"LeaderCoinNum"};
// Kept on this device only: the cloud copy leaves the history out.
inline constexpr SavedString LeaderRecordsFlag{"LeaderRecordsFlag"};
// The day key (year * 1000 + day of the year) and the video draws used on it.
inline constexpr SavedInt VideoForGetLeaderTime{"VideoForGetLeaderTime"};
inline constexpr SavedInt VideoGetLeaderTodayCount{"VideoGetLeaderTodayCount"};
}  // namespace LeaderKeys

}  // namespace doorstep

namespace doorstep {

// How a card was got.
enum class LeaderGetType : int { Ads = 1, Leader_Token = 2, Dianmond = 3, Exchange = 4, Debug = 5 };

// One card as it was added: what it did to the shopkeeper, for the draw panel and the cards.
struct LeaderLotteryInfo {
  int Id = 0;
  ELeaderStage Stage = ELeaderStage::None;
  bool IsLevelUp = false;  // the first level is the unlock
  int Num = 1;
  int oldLevel = 0;
  int oldExp = 0;
  int newLevel = 0;
  int newExp = 0;
  int leaderCoinNum = 0;
  bool isMaxAlready = false;
};

}  // namespace doorstep
