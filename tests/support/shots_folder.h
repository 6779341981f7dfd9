#pragma once

#include <cstdlib>
#include <filesystem>

namespace doorstep {

// The folder that DOORSTEP_SHOTS names for pictures, made if need be; empty if it names none, and
// the pictures are not taken.
inline std::filesystem::path ShotsFolder() {
  const char* named = std::getenv("DOORSTEP_SHOTS");
  if (!named) return {};
  std::filesystem::path folder = std::filesystem::absolute(named);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace doorstep
