/*
 * Loads the build's settings from a JSON asset into one Vals object per run. Instance() gives
 * access to it, and its constructor does all the reading.
 */
#include "core/vals.h"

#include <stdexcept>

#include "core/framework/launch_options.h"
#include "platform/base/assets.h"
#include "platform/base/json.h"
#include "platform/base/per_run.h"

namespace doorstep {
namespace {

// Reading sits in a derived type, so a plain Vals can still be made with its defaults and without
// the asset.
struct LoadedVals : Vals {
  LoadedVals() {
    const std::optional<std::string> text = Assets::Read("Prefabs/Common/Vals.json");
    if (!text) throw std::runtime_error("no Vals pfb");
    const Json json = Json::Parse(*text);
    app_version = json["AppVersion"].AsString();
    for (const auto& [store, url] : json["UpdatePages"].Members())
      update_pages[store] = url.AsString();
    build_debug_mod = json["DebugMod"].AsBool();
    // The build's own flag is kept apart, so the launch option affects only debug_mod.
    debug_mod = build_debug_mod || LaunchedWith().debug;
    debug_mod_is_show = json["DebugMod_IsShow"].AsBool();
    offline_mod = json["OfflineMod"].AsBool();
    version = ParseEnum<ActivityValidVersion>(json["Version"].AsString());
    cur_android_channel_type =
        ParseEnum<AndroidChannelType>(json["CurAndroidChannelType"].AsString());
    for (const auto& [career, skeleton] : json["RenterAnimData"].Members()) {
      renter_anim_data[ParseEnum<RenterType>(career)] = skeleton.AsString();
    }
  }
};

}  // namespace

// The argument only selects the overload by its type. Names and numbers must stay in step with the
// enum's declared order, from dez at 0 to xiaomi at 8.
std::span<const EnumEntry> EnumEntries(AndroidChannelType) {
  static constexpr EnumEntry kEntries[] = {{"dez", 0},    {"taptap", 1}, {"toutiao", 2},
                                           {"douyin", 3}, {"mmy", 4},    {"P4399", 5},
                                           {"P7723", 6},  {"hykb", 7},   {"xiaomi", 8}};
  return kEntries;
}

Vals& Vals::Instance() { return PerRun<LoadedVals>(); }

std::string Vals::GetRenterSkeletonData(RenterType type) const {
  // A lookup that doesn't insert, so a career without data leaves the map unchanged.
  const auto found = renter_anim_data.find(type);
  return found == renter_anim_data.end() ? "" : found->second;
}

}  // namespace doorstep
