/*
 * Backs ids, links and the clipboard with profile files and SDL. An id is sought in memory, then
 * in its file, and drawn at random only if neither has a usable one. Links and copied text are
 * recorded first, and go on to the desktop only when the engine has a window.
 */
#include "platform/android/device.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/base/assets.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/base/random.h"
#include "platform/scene/engine.h"
#include "platform/storage/profile.h"

namespace doorstep {
namespace {

struct DeviceState {
  std::map<std::string, std::string, std::less<>> ids;
  std::vector<std::string> opened_urls;
  std::string last_copied;
};

// Wants the exact length and lower-case digits, so a cut-off file does not pass.
bool IsId(std::string_view text, int digits) {
  return std::ssize(text) == digits &&
         text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool IsWebAddress(std::string_view url) {
  return (url.starts_with("http://") || url.starts_with("https://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

// SDL hands a link to xdg-open, and cannot tell when there is none.
bool CanOpenBrowser() {
  const char* const path = std::getenv("PATH");
  std::string_view folders = path ? path : "";
  while (!folders.empty()) {
    // For "/usr/bin:/bin" this tries "/usr/bin/xdg-open", then "/bin/xdg-open". The last folder
    // has no colon, so min() turns npos into the remaining length.
    const size_t end = std::min(folders.find(':'), folders.size());
    if (end > 0 && access(Concat(folders.substr(0, end), "/xdg-open").c_str(), X_OK) == 0) {
      return true;
    }
    folders.remove_prefix(std::min(end + 1, folders.size()));
  }
  return false;
}

}  // namespace

std::filesystem::path Device::PicturesDir() { return Profile::Dir() / "pictures"; }

std::filesystem::path Device::DownloadsDir() { return Profile::Dir() / "downloads"; }

std::string Device::KeptId(std::string_view name, int digits) {
  auto& ids = PerRun<DeviceState>().ids;
  // The remembered id is returned whatever digits says, so a name must keep to one length.
  if (const auto known = ids.find(name); known != ids.end()) return known->second;

  const std::filesystem::path file = Profile::Dir() / name;
  std::string id = ReadFile(file).value_or("");
  // For a blank or empty file the search gives npos, which wraps to 0 when 1 is added, and
  // everything is erased.
  id.erase(id.find_last_not_of(" \r\n") + 1);
  if (!IsId(id, digits)) {
    id = Random::SecureHex(digits);
    // If the write fails, the new id still serves this run, but the next run draws another.
    if (!WriteFile(file, id + "\n")) LogError("Cannot write {}", file.string());
  }
  ids.emplace(name, id);
  return id;
}

bool Device::OpenUrl(std::string_view url) {
  if (!IsWebAddress(url)) {
    LogWarning("Not opening \"{}\": only http and https links are opened", url);
    return false;
  }
  auto& device = PerRun<DeviceState>();
  // Recorded before the browser is tried, so a link that fails to open is listed too.
  const std::string& address = device.opened_urls.emplace_back(url);
  if (!Engine::Options().windowed) return true;
  if (!CanOpenBrowser()) {
    LogWarning("Cannot open {} in a browser: xdg-open is not installed", address);
    return false;
  }
  if (SDL_OpenURL(address.c_str()) != 0) {
    LogWarning("Cannot open the browser: {}", SDL_GetError());
    return false;
  }
  return true;
}

const std::vector<std::string>& Device::OpenedUrls() { return PerRun<DeviceState>().opened_urls; }

void Device::CopyToClipboard(std::string_view text) {
  auto& device = PerRun<DeviceState>();
  // The copy also supplies the terminating null that SDL needs and a string_view may lack.
  device.last_copied = text;
  if (Engine::Options().windowed && SDL_SetClipboardText(device.last_copied.c_str()) != 0) {
    LogWarning("Cannot copy to the clipboard: {}", SDL_GetError());
  }
}

const std::string& Device::LastCopied() { return PerRun<DeviceState>().last_copied; }

}  // namespace doorstep
