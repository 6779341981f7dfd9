// The whole-game archive: every saved value of the game that no keyed record carries, as the one
// JSON object the server keeps. Members are named and spelt as the first builds wrote them, and an
// archive of any earlier build must keep reading.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "cloud/archive/scene_section.h"
#include "platform/base/json.h"
#include "platform/base/ordered_map.h"

namespace doorstep {

// A decoration mission in progress, as the archive carries it.
struct BuildingMissionServerData {
  int MissionID = 0;
  int State = 0;
  int64_t BeginPartyTime = 0;  // binary date-time
  std::string CloudActivityKey;

  Json WriteData() const;
  void ParseGameData(const Json& json);  // throws on a missing id or state
  bool operator==(const BuildingMissionServerData&) const = default;
};

// Every field is a plain value, so a copy shares nothing with its source.
struct GameData {
  int64_t LastUploadTime = 0;
  std::map<std::string, int, std::less<>> Ints;           // the integer rows, by member name
  std::map<std::string, std::string, std::less<>> Texts;  // the text rows, by member name
  float TotalConsumptionInDollar = 0;
  OrderedMap<int, int> RechargeCloseClockDic;
  OrderedMap<int, int> RechargeLockDic;
  OrderedMap<int, int> RenterStarDic;
  OrderedMap<int, int> SceneObjFindFlagDic;
  OrderedMap<int, int> MissionItemProgressDic;
  DistrictSection SceneData{1};
  std::vector<BuildingMissionServerData> InProgressBuildingMissionList;

  int Int(std::string_view member) const;
  const std::string& Text(std::string_view member) const;
  bool operator==(const GameData&) const = default;
};

// Fills a record from the saved game.
GameData FillGameData();
// The archive's text: one compact JSON object.
std::string WriteGameData(const GameData& data);
// Reads a downloaded text over `copy`, which keeps what a missing member leaves unchanged. Throws
// on a text that is not a whole archive.
void ParseGameData(std::string_view text, GameData& copy);
}  // namespace doorstep
