/*
 * Converts the held shopkeepers and the draw history to and from their saved text. Each reader
 * splits on the separator that its writer joins with, and gives nullopt for damaged text, which
 * callers can tell from a valid empty list.
 */
#include "facilities/shopkeepers/leader_info.h"

#include <algorithm>
#include <set>

#include "platform/base/format.h"
#include "platform/base/strings.h"

namespace doorstep {

std::string WriteLeaderInfos(const LeaderInfos& infos) {
  // Sorts a copy, so the caller's list keeps its own order.
  LeaderInfos sorted = infos;
  std::ranges::sort(sorted, {}, &LeaderInfo::Id);
  std::vector<std::string> entries;
  for (const LeaderInfo& info : sorted)
    entries.push_back(Concat(info.Id, "=", ToJson(info).Dump()));
  return Join(entries, "&");
}

std::optional<LeaderInfos> ReadLeaderInfos(std::string_view text) {
  LeaderInfos infos;
  if (text.empty()) return infos;
  std::set<int> seen;
  for (const std::string& piece : Split(text, '&')) {
    const size_t equals = piece.find('=');
    // A piece with no "=" is skipped, while one with a bad key or bad JSON fails the whole read.
    if (equals == std::string::npos) continue;
    const std::optional<int> id = TryParseInt(std::string_view(piece).substr(0, equals));
    // A repeated id fails too: "3={...}&3={...}" gives nullopt, since there is no telling which
    // entry holds.
    if (!id || !seen.insert(*id).second) return std::nullopt;
    // Only the first "=" divides the piece; later ones stay part of the JSON.
    const std::optional<Json> json = Json::TryParse(std::string_view(piece).substr(equals + 1));
    if (!json || !json->IsObject()) return std::nullopt;
    try {
      infos.push_back(FromJson<LeaderInfo>(*json));
    } catch (const FormatError&) {
      return std::nullopt;
    }
    // The entry's key names the shopkeeper, as the map was keyed by it.
    infos.back().Id = *id;
  }
  return infos;
}

std::string WriteLeaderRecords(const std::vector<LeaderRecordInfo>& records) {
  std::vector<std::string> entries;
  for (const LeaderRecordInfo& record : records) entries.push_back(ToJson(record).Dump());
  return Join(entries, "|");
}

std::optional<std::vector<LeaderRecordInfo>> ReadLeaderRecords(std::string_view text) {
  std::vector<LeaderRecordInfo> records;
  if (text.empty()) return records;
  for (const std::string& piece : Split(text, '|')) {
    const std::optional<Json> json = Json::TryParse(piece);
    // One bad record rejects the entire history.
    if (!json || !json->IsObject()) return std::nullopt;
    try {
      records.push_back(FromJson<LeaderRecordInfo>(*json));
    } catch (const FormatError&) {
      return std::nullopt;
    }
  }
  return records;
}

}  // namespace doorstep
