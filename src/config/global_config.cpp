/*
 * Loads two JSON assets into optionals and answers each lookup from what was loaded. The assets
 * are read separately, so one can be missing while the other still serves. Each MapJson ties the
 * keys of the JSON to the fields of its struct.
 */
#include "config/global_config.h"

#include "platform/base/assets.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

template <class T>
std::optional<T> LoadAsset(std::string_view path) {
  // A missing file is parsed as empty text, so it ends as nullopt just as a malformed one does.
  return TryFromJsonText<T>(Assets::Read(Concat(path, ".json")).value_or(""));
}

}  // namespace

void ActivitySignConfig::MapJson(JsonFields& field) {
  field("totalResginCount", total_resgin_count);
  field("resignCustomDiamond", resign_custom_diamond);
}

void GlobalConfig::TypeIconPair::MapJson(JsonFields& field) {
  field("type", type);
  field("sprite", sprite);
}

void GlobalConfig::RegionPair::MapJson(JsonFields& field) {
  field("key", key);
  field("ChineseName", chinese_name);
}

void GlobalConfig::GlobalScriptableObjectConfig::MapJson(JsonFields& field) {
  field("typeIconPairs", type_icon_pairs);
  field("regions", regions);
}

GlobalConfig& GlobalConfig::Instance() { return PerRun<GlobalConfig>(); }

void GlobalConfig::Init() {
  config_ = LoadAsset<GlobalScriptableObjectConfig>("ScriptableObject/GlobalConfig");
  activity_sign_config_ = LoadAsset<ActivitySignConfig>("ScriptableObject/ActivitySignConfig");
}

Sprite GlobalConfig::GetIcon(RewardType type) const {
  if (!config_) {
    LogError("worry");
    return {};
  }
  for (const TypeIconPair& pair : config_->type_icon_pairs) {
    // The first pair for a kind wins if it is listed twice.
    if (pair.type == type) return Sprite::Load(pair.sprite);
  }
  return {};
}

std::vector<std::string> GlobalConfig::GetAllRegion() const {
  std::vector<std::string> names;
  if (!config_) return names;
  // Translated on each call, so a change of language needs no reload. Positions match the index
  // that GetRegionChineseName takes.
  for (const RegionPair& region : config_->regions) names.push_back(Tr(region.key));
  return names;
}

std::string GlobalConfig::GetRegionChineseName(int index) const {
  if (!config_ || index < 0 || index >= std::ssize(config_->regions)) return "";
  return config_->regions[index].chinese_name;
}

}  // namespace doorstep
