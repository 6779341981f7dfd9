#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace doorstep::server {

// What an upload may be: the list, a news's data or link file, or one of its pictures.
enum class NewsFileKind { kList, kData, kLink, kPicture };

struct NewsTarget {
  std::filesystem::path relative;  // Below the store's News folder, built here, never taken whole.
  NewsFileKind kind;
};

inline constexpr size_t kMaxNewsFileSize = 2 << 20;
inline constexpr int kMaxNewsPictureWidth = 1080;
inline constexpr int kMaxNewsPictureHeight = 600;

// Reads the part of an upload's path below the route: the list file, or ID/LANGUAGE/FILE with an
// id of 1 to 9 decimal digits and a language of the game's. Gives the refusal in words otherwise.
std::variant<NewsTarget, std::string> ReadNewsPath(std::string_view path);

// Checks that the bytes are a file of that kind that the game can read; gives the refusal in words.
std::optional<std::string> CheckNewsFile(NewsFileKind kind, std::string_view bytes);

// A PNG whose every chunk is whole and whose pixels inflate to the size its header gives.
std::optional<std::string> CheckPicture(std::string_view bytes, int max_width, int max_height);

}  // namespace doorstep::server
