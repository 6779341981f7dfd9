#pragma once

#include <map>
#include <string>

#include "tables/enums.h"

namespace doorstep {

// The store through which a build is distributed.
enum class AndroidChannelType { dez, taptap, toutiao, douyin, mmy, P4399, P7723, hykb, xiaomi };
std::span<const EnumEntry> EnumEntries(AndroidChannelType);

// What makes a build what it is: its channel, its edition and its debug switches, read once from
// what content/config/vals.py writes. Starting with --debug turns debug_mod on. The game itself
// only ever changes debug_mod_is_show; a test may change anything.
struct Vals {
  // Throws if the build has no settings.
  static Vals& Instance();

  // Whether developer controls are on screen.
  bool ShowsDebugControls() const { return debug_mod && debug_mod_is_show; }
  // The path of a career's skeleton, or "" for a value that is no career.
  std::string GetRenterSkeletonData(RenterType type) const;

  std::string app_version;
  // Where newer versions are: "Web", "TapTap", and an edition's own store. Any may be empty.
  std::map<std::string, std::string> update_pages;
  bool debug_mod = false;
  // The build's own setting, without --debug: what the ad network's SDK is told.
  bool build_debug_mod = false;
  bool debug_mod_is_show = false;
  bool offline_mod = false;
  ActivityValidVersion version = ActivityValidVersion::CHS;
  std::map<RenterType, std::string> renter_anim_data;
  AndroidChannelType cur_android_channel_type = AndroidChannelType::dez;
};

}  // namespace doorstep
