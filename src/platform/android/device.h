#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace doorstep {

// The machine that stands in for the phone: its id, the profile's folders, the browser and the
// clipboard. Without a window, links and copied text are only remembered, so that a test
// or a play script never reaches outside.
class Device {
 public:
  static std::filesystem::path PicturesDir();
  // Whatever is kept here can be fetched again: clearing the cache deletes it.
  static std::filesystem::path DownloadsDir();

  static std::string PlatformName() { return "Linux"; }
  static std::string UniqueIdentifier() { return KeptId("device-id", 32); }
  // Binds the game-server accounts that this profile makes to it. Sent only to sign in, never
  // shown.
  static std::string AccountSecret() { return KeptId("account-secret", 64); }
  // Random hexadecimal digits, drawn once and then kept in the profile under this name.
  static std::string KeptId(std::string_view name, int digits);

  // Opens an http or https address in the browser and refuses any other.
  static bool OpenUrl(std::string_view url);
  static const std::vector<std::string>& OpenedUrls();

  static void CopyToClipboard(std::string_view text);
  static const std::string& LastCopied();
};

}  // namespace doorstep
