#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace doorstep {

// The photo gallery is the profile's pictures folder.
class Gallery {
 public:
  // Gives the new file, or nothing if it cannot be written. A name that is taken gets a number, and
  // neither the name nor the album can lead out of the folder.
  static std::optional<std::filesystem::path> Save(std::string_view png, std::string_view name,
                                                   std::string_view album = {});
};

enum class ShareResult { Unknown = 0, Shared = 1, NotShared = 2 };

struct ShareRequest {
  std::string title;
  std::string text;
  std::string png;
  std::string file_name;
  std::string package;
  std::string activity_class;
};

// No social app is installed here. A picture that is shared anyway is kept in the gallery, and the
// answer, on the next frame, says that it was not shared.
class Sharing {
 public:
  using Callback = std::function<void(ShareResult result, const std::string& app)>;

  static bool IsInstalled(std::string_view /*package*/) { return false; }
  static void Share(const ShareRequest& request, Callback callback);
};

}  // namespace doorstep
