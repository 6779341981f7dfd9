/*
 * Turns board maps into JSON text and back, and typed names into paths in the maps' folder.
 * Writing goes down through entries, groups and rewards, with one array for each level. Reading
 * leaves the parsing to ReadMapData and then checks each kind against the editor's range, stopping
 * with a FormatError at the first that falls outside. The functions keep no state between calls,
 * and the two that deal with files agree on the extension and on passing over names that begin
 * with a dot.
 */
#include "events/board/editor/map_file.h"

#include <algorithm>
#include <cmath>

#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/base/strings.h"

namespace doorstep::chess {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".json";

Json Rewards(const std::vector<RewardData>& rewards) {
  Json list = Json::Array();
  for (const RewardData& reward : rewards) {
    list.Add(Json::Object({{"type", reward.type}, {"value", reward.value}}));
  }
  return list;
}

Json Groups(const std::vector<RewardGroupData>& groups) {
  Json list = Json::Array();
  for (const RewardGroupData& group : groups) {
    list.Add(Json::Object({{"quality", group.quality}, {"rewards", Rewards(group.rewards)}}));
  }
  return list;
}

// An event and a mini-game are written alike.
template <class Entry>
Json Entries(const std::vector<Entry>& entries) {
  if (entries.empty()) return nullptr;
  Json list = Json::Array();
  for (const Entry& entry : entries) {
    list.Add(Json::Object({{"type", entry.type}, {"rewardGroups", Groups(entry.rewardGroups)}}));
  }
  return list;
}

// A whole coefficient is written as the whole number it is: 0, not 0.0.
Json Coefficient(float value) {
  // 3.0 equals its floor and is written as 3, while 0.5 stays a decimal. The bound keeps the cast
  // within the range of int.
  if (value == std::floor(value) && std::abs(value) < 1e9f) return Json(static_cast<int>(value));
  return Json(value);
}

}  // namespace

std::string MapJsonText(const MapData& map) {
  Json grids = Json::Array();
  for (const GridData& grid : map.grids) {
    grids.Add(Json::Object({{"index", grid.index},
                            {"type", grid.type},
                            {"moneyValue", grid.moneyValue},
                            {"festivalValue", grid.festivalValue}}));
  }
  const Json json = Json::Object({{"grids", std::move(grids)},
                                  {"events", Entries(map.events)},
                                  {"miniGames", Entries(map.miniGames)},
                                  {"coinCoefficient", Coefficient(map.coinCoefficient)}});
  return json.Dump() + "\n";
}

MapData ReadEditorMap(std::string_view text) {
  const std::optional<Json> json = Json::TryParse(text);
  if (!json) throw FormatError("board map: not JSON");
  MapData map = ReadMapData(*json);
  // `last` is the highest kind and is itself allowed. The position in the message counts from 0.
  const auto kind = [](std::string_view what, std::size_t i, int type, int last) {
    if (type < 0 || type > last) {
      throw FormatError(Concat("board map: ", what, " ", i, " is of kind ", type,
                               ", which the editor cannot show"));
    }
  };
  for (std::size_t i = 0; i < map.grids.size(); ++i) {
    kind("square", i, map.grids[i].type, static_cast<int>(GridType::MiniGame));
  }
  // A bad quality or reward is reported under the position of the event or mini-game that holds
  // it, not under its own.
  const auto rewards = [&kind](std::string_view what, std::size_t i,
                               const std::vector<RewardGroupData>& groups) {
    for (const RewardGroupData& group : groups) {
      kind(what, i, group.quality, static_cast<int>(RewardGroupQuality::Best));
      for (const RewardData& reward : group.rewards) {
        kind(what, i, reward.type, static_cast<int>(RewardType::festivalCoin));
      }
    }
  };
  for (std::size_t i = 0; i < map.events.size(); ++i) {
    kind("event", i, map.events[i].type, static_cast<int>(EventType::BossGift));
    // An event's groups are fixed once it is made: one without any could never be played.
    if (map.events[i].rewardGroups.empty()) {
      throw FormatError(Concat("board map: event ", i, " has no reward groups"));
    }
    rewards("event", i, map.events[i].rewardGroups);
  }
  for (std::size_t i = 0; i < map.miniGames.size(); ++i) {
    kind("mini-game", i, map.miniGames[i].type, static_cast<int>(MiniGameType::Camera));
    rewards("mini-game", i, map.miniGames[i].rewardGroups);
  }
  return map;
}

std::optional<fs::path> MapFileIn(const fs::path& folder, std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\");
  // Trimmed after the cut, so "old/ spring " gives "spring", and "old/" leaves nothing and is
  // refused below.
  std::string leaf(Trim(slash == std::string_view::npos ? name : name.substr(slash + 1)));
  if (leaf.empty() || leaf.front() == '.') return std::nullopt;
  // The parameter is unsigned so that the bytes of non-English letters, above 0x7F, do not turn
  // negative and count as control characters.
  if (std::ranges::any_of(leaf, [](unsigned char c) { return c < 0x20 || c == 0x7F; })) {
    return std::nullopt;
  }
  // The match is case-sensitive: "a.json" stays as it is, while "a.JSON" becomes "a.JSON.json".
  if (!leaf.ends_with(kExtension)) leaf += kExtension;
  return folder / leaf;
}

std::vector<std::string> ListMapFiles(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code given, a folder that cannot be opened yields an empty list instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    std::error_code status_error;
    // symlink_status looks at the link itself, so a link to a regular file is skipped too, as is
    // an entry whose status cannot be read.
    if (fs::symlink_status(entry.path(), status_error).type() != fs::file_type::regular) continue;
    if (name.front() != '.' && name.ends_with(kExtension)) names.push_back(name);
  }
  // A directory is walked in no specified order.
  std::ranges::sort(names);
  return names;
}

}  // namespace doorstep::chess
