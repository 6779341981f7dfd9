#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace doorstep {

// The compiled content: the folder "content" beside the program, under any overlays. Paths are
// relative to it and carry their extension. A miss is quiet here; the caller knows if it is a
// fault.
class Assets {
 public:
  static std::filesystem::path ProgramDir();

  // A folder that is searched before the others.
  static void AddOverlay(std::filesystem::path folder);

  // Never finds anything outside the content folders.
  static std::optional<std::filesystem::path> Find(std::string_view path);
  static std::optional<std::string> Read(std::string_view path);

  // The paths of the files directly in a folder, sorted.
  static std::vector<std::string> List(std::string_view folder);
};

// A whole file, or nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Makes the folder if needed and replaces the file in one step. Returns whether it worked.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace doorstep
