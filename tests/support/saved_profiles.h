#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/prefs_file.h"

namespace doorstep {

// Saves the running district as a player some way in might have it: the second zone open, the
// first zone's rooms built, every other one furnished to the top and let.
void SaveMiddleDistrict();

// A saved game as text, one `KEY=VALUE` a line in the form of --pref: a real number always has
// its point, so that it comes back as a real one. Lines in key order.
std::string PrefsToText(const PrefTable& values);
// Throws on a line that is not in that form.
std::vector<std::pair<std::string, PrefValue>> PrefsFromText(const std::string& text);

// tests/fixtures/midgame.prefs: a middle district saved by an early version, which every later one
// must load.
std::filesystem::path MidGameSavePath();
// A file of tests/fixtures.
std::filesystem::path FixturePath(std::string_view name);

// What a profile's file holds, read while no game has it open.
PrefTable ReadSavedPrefs(const std::filesystem::path& profile);

}  // namespace doorstep
