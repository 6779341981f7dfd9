// What the board reads of its configuration beyond the map: the local map file that a developer's
// build plays in place of the server's, written by the board editor into the maps' folder; and
// what the mini-games show that is not in the server's map: the intro card of each kind, the
// quiz's backdrop on each of the two maps, and the landmarks that the camera asks for
// (minigames/mini_game_config.cpp).
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "events/board/board_map.h"

namespace doorstep {

class ChessConfig {
 public:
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
  static const MiniGameCard& GetMiniGameCard(int type);
  // The quiz's backdrop on a map, or "" for none.
  static std::string_view GetTalkingBG(int map_id);

  static std::span<const CameraLandMark> CameraLandMarks();
  // The districts that the camera draws from.
  static std::span<const int> CameraScenes();

  // A district drawn evenly among those of `scenes` that have a landmark, then one of its
  // landmarks; none when no district has one.
  static std::optional<CameraLandMark> GetRandomLandMark(std::span<const int> scenes,
                                                         std::span<const CameraLandMark> marks);
  static std::optional<CameraLandMark> GetRandomLandMark() {
    return GetRandomLandMark(CameraScenes(), CameraLandMarks());
  }

  // The editor's folder below the profile, where every map it opens or saves lives.
  static constexpr char kMapsFolder[] = "ChessMaps";

  static const ChessConfig& Instance();

  // The local map that --debug plays, relative to the profile: the editor's map of the name that
  // the server's normal board has.
  const std::string& MapPath() const { return map_path_; }
  // The maps' folder in this run's profile.
  static std::filesystem::path MapsDir();
  // There is a map path, and a file at it.
  bool HasMapData() const;
  // The local map's text, or none when it cannot be read.
  std::optional<std::string> GetMapData() const;

 private:
  std::string map_path_ = std::string(kMapsFolder) + "/chessData.json";
};

}  // namespace doorstep
