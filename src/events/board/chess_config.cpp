#include "events/board/chess_config.h"

#include "platform/base/assets.h"
#include "platform/storage/profile.h"

namespace doorstep {

const ChessConfig& ChessConfig::Instance() {
  static const ChessConfig config;
  return config;
}

std::filesystem::path ChessConfig::MapsDir() { return Profile::Dir() / kMapsFolder; }

bool ChessConfig::HasMapData() const {
  std::error_code error;
  return !map_path_.empty() && std::filesystem::is_regular_file(Profile::Dir() / map_path_, error);
}

std::optional<std::string> ChessConfig::GetMapData() const {
  if (!HasMapData()) return std::nullopt;
  return ReadFile(Profile::Dir() / map_path_);
}

}  // namespace doorstep
