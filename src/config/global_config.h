#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/reward_info.h"
#include "platform/render/sprite.h"

namespace doorstep {

class JsonFields;

// The rules of the sign-in activity.
struct ActivitySignConfig {
  void MapJson(JsonFields& field);

  int total_resgin_count = 0;     // Missed days that can be made up.
  int resign_custom_diamond = 0;  // The price of each.
};

// The little configuration that is not a table: the icon of each kind of reward, the regions that
// the player can pick, and the sign-in's rules. It is written in content/config/global_config.py.
class GlobalConfig {
 public:
  static GlobalConfig& Instance();

  GlobalConfig() { Init(); }
  // Reads the files again.
  void Init();

  // The empty sprite for a kind that has no icon.
  Sprite GetIcon(RewardType type) const;
  // Throws if the file is missing.
  const ActivitySignConfig& GetActivitySignConfig() const { return activity_sign_config_.value(); }
  // In the current language, in display order.
  std::vector<std::string> GetAllRegion() const;
  // "" outside the list.
  std::string GetRegionChineseName(int index) const;

 private:
  struct TypeIconPair {
    void MapJson(JsonFields& field);

    RewardType type{};
    std::string sprite;
  };

  struct RegionPair {
    void MapJson(JsonFields& field);

    std::string key;
    std::string chinese_name;
  };

  struct GlobalScriptableObjectConfig {
    void MapJson(JsonFields& field);

    std::vector<TypeIconPair> type_icon_pairs;
    std::vector<RegionPair> regions;
  };

  std::optional<GlobalScriptableObjectConfig> config_;
  std::optional<ActivitySignConfig> activity_sign_config_;
};

}  // namespace doorstep
