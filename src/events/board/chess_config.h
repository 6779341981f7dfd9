// What the board reads of its configuration beyond the map: the local map file that a developer's
// build plays in place of the server's, written by the board editor into the maps' folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace doorstep {

class ChessConfig {
 public:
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
