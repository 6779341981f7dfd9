// What the board's mini-games show that is not in the server's map: the intro card of each kind,
// the quiz's backdrop on each of the two maps, and the landmarks that the camera asks for.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "events/board/board_map.h"

namespace doorstep::ChessConfig {

struct MiniGameCard {
  chess::MiniGameType type = chess::MiniGameType::Talking;
  std::string_view icon;
  std::string_view titleKey;
  std::string_view preTitleKey;
};

struct TalkingBG {
  int sceneID = 0;  // the board's map
  std::string_view sprite;
};

struct CameraLandMark {
  int sceneID = 0;  // the district; its scene in the camera's panel is named so
  int ID = 0;       // the landmark; its picture in that scene is named so
  std::string_view languageKey;
};

// The card of a kind, or an empty one (no keys, no icon) for a kind without a card.
const MiniGameCard& GetMiniGameCard(int type);
// The quiz's backdrop on a map, or "" for none.
std::string_view GetTalkingBG(int map_id);

std::span<const CameraLandMark> CameraLandMarks();
// The districts that the camera draws from.
std::span<const int> CameraScenes();

// A district drawn evenly among those of `scenes` that have a landmark, then one of its landmarks;
// none when no district has one.
std::optional<CameraLandMark> GetRandomLandMark(std::span<const int> scenes,
                                                std::span<const CameraLandMark> marks);
inline std::optional<CameraLandMark> GetRandomLandMark() {
  return GetRandomLandMark(CameraScenes(), CameraLandMarks());
}

}  // namespace doorstep::ChessConfig
