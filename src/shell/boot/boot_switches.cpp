/*
 * Turns the text of remote switches into two saved frequencies, two saved levels and a verdict on
 * updating. Text that does not parse as JSON becomes a default record, so a malformed reply takes
 * the same path as one with its fields missing. The two storing callbacks share one helper that
 * treats their pair of fields as a unit, while the version check compares lists of numbers and
 * saves nothing.
 */
#include "shell/boot/boot_switches.h"

#include <optional>
#include <vector>

#include "core/vals.h"
#include "platform/base/json.h"
#include "platform/base/strings.h"
#include "save/values/daily.h"
#include "wire/system_code.h"

namespace doorstep {
namespace {

using Version = std::vector<int>;

Json Read(std::string_view text) { return Json::TryParse(text).value_or(Json()); }

std::optional<int> IntField(const Json& record, std::string_view name) {
  const Json* field = record.Find(name);
  if (!field || !field->IsInt()) return std::nullopt;
  return field->AsInt();
}

struct StoredField {
  std::string_view name;
  SavedInt value;
  int fallback;
};

// Both fields are used or neither is. If one is missing or is no integer, both settings take their
// fallbacks: a RichManFrequency reply with scene1 at 50 and no scene2 saves 60 and 80, not 50 and
// 80.
void StoreBoth(int result, std::string_view data, StoredField first, StoredField second) {
  const Json record = Read(result == SystemCode::SUCCESS ? data : "");
  const bool whole = IntField(record, first.name) && IntField(record, second.name);
  for (const StoredField& field : {first, second}) {
    field.value.Set(whole ? *IntField(record, field.name) : field.fallback);
  }
}

// Two to four numbers. Those left out are 0, so that "1.0" is no older than "1.0.0".
std::optional<Version> ParseVersion(std::string_view text) {
  Version version;
  for (const std::string& piece : Split(text, '.')) {
    // An unreadable piece becomes -1 and is refused together with real negatives, so "1.x.0" gives
    // no version.
    version.push_back(TryParseInt(piece).value_or(-1));
    if (version.back() < 0) return std::nullopt;
  }
  if (version.size() < 2 || version.size() > 4) return std::nullopt;
  version.resize(4);
  return version;
}

std::optional<Version> VersionField(const Json& record, std::string_view name) {
  const Json* field = record.Find(name);
  return field && field->IsString() ? ParseVersion(field->AsString()) : std::nullopt;
}

}  // namespace

void RequestRichManFrequency(int result, const std::string& data) {
  StoreBoth(result, data, {"scene1", GameDataManager::RichManScene1Frequency, 60},
            {"scene2", GameDataManager::RichManScene2Frequency, 80});
}

void RequestNUADSShowLevel(int result, const std::string& data) {
  StoreBoth(result, data, {"MissionUI", GameDataManager::NUAdsShowLevel_MissionUI, 8},
            {"DiamondUI", GameDataManager::NUAdsShowLevel_DiamondUI, 0});
}

std::string UpdateSwitchName() {
  const bool taptap = Vals::Instance().cur_android_channel_type == AndroidChannelType::taptap;
  return taptap ? "AndroidForcedUpdatingTAPTAP" : "AndroidForcedUpdating";
}

UpdateNeed FindUpdateNeed(std::string_view app_version, std::string_view switch_text) {
  const Json record = Read(switch_text);
  const auto ours = ParseVersion(app_version);
  const auto forced = VersionField(record, "forcedVersion");
  const auto newest = VersionField(record, "newestVersion");
  // A missing ban differs from 0 too, so the switch has a say only if ban is exactly 0 and all
  // three versions can be read.
  if (IntField(record, "ban") != 0 || !ours || !forced || !newest) return UpdateNeed::kNone;
  // Vectors compare number by number from the left, so 1.9.0 is older than 1.10.0. The forced
  // version is tested first: 1.0.0 against forced 1.1.0 and newest 1.2.0 is below both and has to
  // come out as forced.
  if (*ours < *forced) return UpdateNeed::kForced;
  return *ours < *newest ? UpdateNeed::kOptional : UpdateNeed::kNone;
}

}  // namespace doorstep
