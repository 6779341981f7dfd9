/*
 * Reads the board's configuration once a run and answers lookups from it. Instance loads the file
 * on the first call, the MapJson of each type names its fields, and the static lookups go through
 * Instance, taking the first matching entry or an empty answer. The texts and cards they hand out
 * point into that one loaded object and are not copies. The local map is apart from this: its path
 * comes from the configuration, but its file is looked for under the profile at each call.
 */
#include "events/board/chess_config.h"

#include <algorithm>
#include <system_error>

#include "platform/base/assets.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/base/random.h"
#include "platform/storage/profile.h"

namespace doorstep {
namespace {

// PerRun keeps one of these; `loaded` tells that a read was tried, not that it succeeded.
struct Loaded {
  ChessConfig config;
  bool loaded = false;
};

// Each lookup takes the first entry that matches.
template <class List, class Key>
auto FirstOf(const List& list, int value, Key key) {
  return std::ranges::find_if(list, [&](const auto& each) { return key(each) == value; });
}

}  // namespace

void ChessConfig::RewardIconTypePair::MapJson(JsonFields& field) {
  field("type", type);
  field("sprite", sprite);
}

void ChessConfig::EventCard::MapJson(JsonFields& field) {
  field("type", type);
  field("title", title);
  field("description", description);
  field("icon", icon);
  field("resultTextBad", resultTextBad);
  field("resultTextGood", resultTextGood);
  field("rewardSoundWorst", rewardSoundWorst);
  field("rewardSoundMiddle", rewardSoundMiddle);
  field("rewardSoundBest", rewardSoundBest);
}

// Middle counts as bad here, while GetSound has a sound of its own for it.
std::string_view ChessConfig::EventCard::GetResultText(int quality) const {
  return quality == static_cast<int>(chess::RewardGroupQuality::Best) ? resultTextGood
                                                                      : resultTextBad;
}

std::string_view ChessConfig::EventCard::GetSound(int quality) const {
  switch (static_cast<chess::RewardGroupQuality>(quality)) {
    case chess::RewardGroupQuality::Worst:
      return rewardSoundWorst;
    case chess::RewardGroupQuality::Middle:
      return rewardSoundMiddle;
    case chess::RewardGroupQuality::Best:
      return rewardSoundBest;
  }
  // Reached with a number outside the enum, which the cast lets through: no sound.
  return {};
}

void ChessConfig::MiniGameCard::MapJson(JsonFields& field) {
  field("type", type);
  field("icon", icon);
  field("titleKey", titleKey);
  field("preTitleKey", preTitleKey);
}

void ChessConfig::TalkingBG::MapJson(JsonFields& field) {
  field("sceneID", sceneID);
  field("sprite", sprite);
}

void ChessConfig::CameraLandMark::MapJson(JsonFields& field) {
  field("sceneID", sceneID);
  field("ID", ID);
  field("languageKey", languageKey);
}

void ChessConfig::MapJson(JsonFields& field) {
  field("mapPath", _mapPath);
  field("rewardIconTypePairs", _rewardIconTypePairs);
  field("eventCards", _eventCards);
  field("miniGameCards", _miniGameCards);
  field("talkingBGs", _talkingBGs);
  field("cameraLandMarks", _cameraLandMarks);
  field("cameraScenes", _cameraScenes);
}

const ChessConfig& ChessConfig::Instance() {
  Loaded& loaded = PerRun<Loaded>();
  // The flag is set before the read, so a file that fails is tried and warned of once; later calls
  // get the empty configuration.
  if (std::exchange(loaded.loaded, true)) return loaded.config;
  const std::optional<std::string> text = Assets::Read(kPath);
  std::optional<ChessConfig> config = text ? TryFromJsonText<ChessConfig>(*text) : std::nullopt;
  if (!config) {
    LogWarning("{}: does not read; the board has no icons or cards", kPath);
  } else {
    loaded.config = std::move(*config);
  }
  return loaded.config;
}

std::filesystem::path ChessConfig::MapsDir() { return Profile::Dir() / kMapsFolder; }

bool ChessConfig::HasMapData() const {
  std::error_code error;
  // With the error code, a path that cannot be examined counts as no file instead of throwing.
  return !_mapPath.empty() && std::filesystem::is_regular_file(Profile::Dir() / _mapPath, error);
}

std::optional<std::string> ChessConfig::GetMapData() const {
  if (!HasMapData()) return std::nullopt;
  return ReadFile(Profile::Dir() / _mapPath);
}

std::string_view ChessConfig::GetSpriteIcon(int type) {
  const auto& pairs = Instance()._rewardIconTypePairs;
  const auto pair = FirstOf(pairs, type, [](const RewardIconTypePair& p) { return p.type; });
  return pair == pairs.end() ? std::string_view() : std::string_view(pair->sprite);
}

const ChessConfig::EventCard& ChessConfig::GetEventCard(int type) {
  // Static because a reference to it is returned; its type stays -1, which no EventType has.
  static const EventCard kEmpty;
  const auto& cards = Instance()._eventCards;
  const auto card = FirstOf(cards, type, [](const EventCard& c) { return c.type; });
  return card == cards.end() ? kEmpty : *card;
}

const ChessConfig::MiniGameCard& ChessConfig::GetMiniGameCard(int type) {
  // Its type is 0, the same as Talking, so only its empty keys and icon tell it from a real card.
  static const MiniGameCard kNoCard;
  const auto& cards = Instance()._miniGameCards;
  const auto card = FirstOf(cards, type, [](const MiniGameCard& c) { return c.type; });
  return card == cards.end() ? kNoCard : *card;
}

std::string_view ChessConfig::GetTalkingBG(int map_id) {
  const auto& bgs = Instance()._talkingBGs;
  const auto bg = FirstOf(bgs, map_id, [](const TalkingBG& b) { return b.sceneID; });
  return bg == bgs.end() ? std::string_view() : std::string_view(bg->sprite);
}

std::span<const ChessConfig::CameraLandMark> ChessConfig::CameraLandMarks() {
  return Instance()._cameraLandMarks;
}

std::span<const int> ChessConfig::CameraScenes() { return Instance()._cameraScenes; }

// The district is drawn first and then the landmark, so a district's share does not grow with its
// landmarks: with one in the first and three in the second, the lone one comes up half the time
// and the others a sixth each. A scene listed twice in `scenes` counts twice.
std::optional<ChessConfig::CameraLandMark> ChessConfig::GetRandomLandMark(
    std::span<const int> scenes, std::span<const CameraLandMark> marks) {
  // A district listed without a landmark would leave nothing to draw.
  std::vector<int> districts;
  for (const int scene : scenes) {
    if (std::ranges::any_of(marks, [scene](const auto& mark) { return mark.sceneID == scene; }))
      districts.push_back(scene);
  }
  if (districts.empty()) return std::nullopt;
  const int district = Random::Pick(districts);
  std::vector<CameraLandMark> choice;
  std::ranges::copy_if(marks, std::back_inserter(choice),
                       [district](const auto& mark) { return mark.sceneID == district; });
  // Not empty here: the district was kept only for having a landmark.
  return Random::Pick(choice);
}

}  // namespace doorstep
