#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace doorstep::server {

struct ContentFile {
  std::string bytes;
  std::string media_type;
};

// Reads a file of the content store. `name` comes from the network: whatever it says, and wherever
// a link in the folder points, nothing outside `folder` is read.
std::optional<ContentFile> ReadContentFile(const std::filesystem::path& folder,
                                           std::string_view name);

}  // namespace doorstep::server
