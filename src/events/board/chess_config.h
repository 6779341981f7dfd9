// What the board reads of its configuration beyond the map (content/board/config.py writes it to
// "Configs/ChessConfig.json", read on first use): the local map file that a developer's build plays
// in place of the server's, written by the board editor into the maps' folder; the icon of each
// reward kind; the card of each event kind; and what the mini-games show that is not in the
// server's map: the intro card of each kind, the quiz's backdrop on each of the two maps, and the
// landmarks that the camera asks for.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "events/board/board_map.h"

namespace doorstep {

class JsonFields;

class ChessConfig {
 public:
  static constexpr char kPath[] = "Configs/ChessConfig.json";
  // The editor's folder below the profile, where every map it opens or saves lives.
  static constexpr char kMapsFolder[] = "ChessMaps";

  struct RewardIconTypePair {
    int type = 0;  // the board's RewardType
    std::string sprite;
    void MapJson(JsonFields& field);
  };

  // The text, picture and sounds of one kind of event.
  struct EventCard {
    int type = -1;  // the board's EventType; -1 for the empty card
    std::string title;
    std::string description;
    std::string icon;
    std::string resultTextBad;
    std::string resultTextGood;
    std::string rewardSoundWorst;
    std::string rewardSoundMiddle;
    std::string rewardSoundBest;

    std::string_view GetResultText(int quality) const;
    std::string_view GetSound(int quality) const;
    void MapJson(JsonFields& field);
  };

  struct MiniGameCard {
    int type = 0;  // the board's MiniGameType
    std::string icon;
    std::string titleKey;
    std::string preTitleKey;
    void MapJson(JsonFields& field);
  };

  struct TalkingBG {
    int sceneID = 0;  // the board's map
    std::string sprite;
    void MapJson(JsonFields& field);
  };

  struct CameraLandMark {
    int sceneID = 0;  // the district; its scene in the camera's panel is named so
    int ID = 0;       // the landmark; its picture in that scene is named so
    std::string languageKey;
    void MapJson(JsonFields& field);
  };

  // The configuration, read once a run; a file that does not read leaves everything empty, with
  // a warning, and the board goes on with no icons or cards.
  static const ChessConfig& Instance();
  void MapJson(JsonFields& field);

  // The local map that --debug plays, relative to the profile: the editor's map of the name that
  // the server's normal board has.
  const std::string& MapPath() const { return _mapPath; }
  // The maps' folder in this run's profile.
  static std::filesystem::path MapsDir();
  // There is a map path, and a file at it.
  bool HasMapData() const;
  // The local map's text, or none when it cannot be read.
  std::optional<std::string> GetMapData() const;

  // The icon of a reward kind of the board, or "" for none.
  static std::string_view GetSpriteIcon(int type);
  // The card of an event kind; an empty card for a kind without one.
  static const EventCard& GetEventCard(int type);
  // The card of a mini-game kind, or an empty one (no keys, no icon) for a kind without a card.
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

 private:
  std::string _mapPath;
  std::vector<RewardIconTypePair> _rewardIconTypePairs;
  std::vector<EventCard> _eventCards;
  std::vector<MiniGameCard> _miniGameCards;
  std::vector<TalkingBG> _talkingBGs;
  std::vector<CameraLandMark> _cameraLandMarks;
  std::vector<int> _cameraScenes;
};

}  // namespace doorstep
