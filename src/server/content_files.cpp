/*
 * Resolves a requested name to a real path, checks that it lies under the folder, then reads the
 * whole file into memory and labels it by its extension. A refused name, an absent file and a
 * failed open all give nullopt alike.
 */
#include "server/content_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace doorstep::server {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<std::string_view, std::string_view> kMediaTypes[] = {
    {".json", "application/json"}, {".html", "text/html; charset=utf-8"},
    {".svg", "image/svg+xml"},     {".png", "image/png"},
    {".jpg", "image/jpeg"},        {".txt", "text/plain; charset=utf-8"},
};

std::string MediaTypeOf(std::string_view name) {
  for (const auto& [extension, type] : kMediaTypes) {
    if (name.ends_with(extension)) return std::string(type);
  }
  return "application/octet-stream";
}

std::optional<fs::path> Locate(const fs::path& folder, std::string_view name) {
  const fs::path relative(name);
  const bool climbs = std::ranges::find(relative, fs::path("..")) != relative.end();
  // An absolute name has to go before the join below, because `/` would then drop `root`
  // altogether.
  if (climbs || relative.is_absolute() || name.find('\0') != name.npos) return std::nullopt;

  std::error_code error;
  const fs::path root = fs::canonical(folder, error);
  if (error) return std::nullopt;
  const fs::path file = fs::canonical(root / relative, error);
  if (error || !fs::is_regular_file(file, error)) return std::nullopt;
  // Links are resolved by now, and whole path components are compared: for root /a/files, the file
  // /a/files2/x differs at "files2", though it would pass a test of leading characters.
  if (std::ranges::mismatch(root, file).in1 != root.end()) return std::nullopt;
  return file;
}

}  // namespace

std::optional<ContentFile> ReadContentFile(const fs::path& folder, std::string_view name) {
  const auto file = Locate(folder, name);
  if (!file) return std::nullopt;
  const std::ifstream stream(*file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return ContentFile{std::move(bytes).str(), MediaTypeOf(name)};
}

}  // namespace doorstep::server
