/*
 * Writes picture data under a cleaned and unused name in an album folder. Share saves through the
 * same path, then posts NotShared whether or not the save worked.
 */
#include "platform/android/gallery.h"

#include <algorithm>

#include "platform/android/device.h"
#include "platform/android/java.h"
#include "platform/base/assets.h"
#include "platform/base/log.h"

namespace doorstep {
namespace {

// Turns "../a" into "___a". The unsigned char keeps the bytes of UTF-8 letters from counting as
// control characters.
std::string PlainName(std::string_view text) {
  std::string name(text);
  std::ranges::replace_if(
      name, [](unsigned char c) { return c < ' ' || c == '/' || c == '.'; }, '_');
  return name;
}

}  // namespace

std::optional<std::filesystem::path> Gallery::Save(std::string_view png, std::string_view name,
                                                   std::string_view album) {
  if (png.empty()) return std::nullopt;
  // Removed before cleaning, or "cat.png" would end up as "cat_png.png".
  if (name.ends_with(".png")) name.remove_suffix(4);
  const std::string stem = name.empty() ? "Image" : PlainName(name);
  const std::filesystem::path folder = Device::PicturesDir() / PlainName(album);

  std::filesystem::path file = folder / (stem + ".png");
  std::error_code unreadable;
  // If "cat.png" is taken, "cat-2.png" is tried, then "cat-3.png". An error while looking counts
  // as a free name and ends the search.
  for (int number = 2; std::filesystem::exists(file, unreadable); ++number) {
    file = folder / fmt::format("{}-{}.png", stem, number);
  }
  if (!WriteFile(file, png)) {
    LogError("Cannot write {}", file.string());
    return std::nullopt;
  }
  LogInfo("The picture is in {}", file.string());
  return file;
}

void Sharing::Share(const ShareRequest& request, Callback callback) {
  Gallery::Save(request.png, request.file_name);
  Java::Post([callback = std::move(callback)] { Call(callback, ShareResult::NotShared, ""); });
}

}  // namespace doorstep
