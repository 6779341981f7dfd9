/*
 * Loads the look lists for shopkeepers from a JSON asset and picks colours out of them. MapJson
 * ties each list to its key, GetLeaderConfig does the reading on first use, and Pick turns an
 * entry into a colour with white as the fallback.
 */
#include "facilities/shopkeepers/leader_config.h"

#include "platform/base/assets.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"

namespace doorstep {

Color LeaderConfig::Pick(const std::vector<std::string>& colours, int index) {
  // The lower bound matters as well: an index made as stage - 1 is -1 for a stage of 0. Text that
  // does not parse as a colour also ends up white.
  if (index < 0 || index >= static_cast<int>(colours.size())) return kWhite;
  return Color::Parse(colours[index]).value_or(kWhite);
}

void LeaderConfig::MapJson(JsonFields& field) {
  field("BgSprites", BgSprites);
  field("BgSmallSprites", BgSmallSprites);
  field("BaseSprites", BaseSprites);
  field("BaseSpritesForLottery", BaseSpritesForLottery);
  field("ClassifyColors", ClassifyColors);
  field("ClassifyNameColors", ClassifyNameColors);
  field("ClassifyNameOutlineColors", ClassifyNameOutlineColors);
  field("ClassifyLevelColors", ClassifyLevelColors);
  field("StateTextColor", StateTextColor);
  field("StateTextOutlineColor", StateTextOutlineColor);
  field("StateTextColor2", StateTextColor2);
  field("StateBgColor", StateBgColor);
  field("StateNameColor", StateNameColor);
  field("StateLevelColor", StateLevelColor);
  field("Skeletons", Skeletons);
}

const LeaderConfig& GetLeaderConfig() {
  struct Loaded {
    Loaded() {
      constexpr std::string_view kPath = "ScriptableObject/LeaderConfig";
      const std::optional<LeaderConfig> read =
          TryFromJsonText<LeaderConfig>(Assets::Read(Concat(kPath, ".json")).value_or(""));
      // A failed read is logged once, since this runs in the constructor of the per-run object.
      // The lists then stay empty and Pick answers white for every index.
      if (!read) LogError("{} could not be read", kPath);
      config = read.value_or(LeaderConfig{});
    }
    LeaderConfig config;
  };
  return PerRun<Loaded>().config;
}

}  // namespace doorstep
