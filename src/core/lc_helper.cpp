/*
 * Looks up names and icon paths in the tables, tests furniture rows, converts times and reads
 * numbers from JSON. The helpers keep no state of their own between calls apart from one scratch
 * string. Those that take a furniture id fetch its row and pass it to the overload for rows, which
 * turns an absent row away before reading its fields.
 */
#include "core/lc_helper.h"

#include <algorithm>

#include "platform/android/java.h"
#include "platform/base/clock.h"
#include "platform/base/date_time.h"
#include "platform/base/json.h"
#include "platform/base/per_run.h"
#include "tables/big_scene.h"
#include "tables/building_system_furniture.h"
#include "ui/base/tr.h"

namespace doorstep::LC_Helper {
namespace {

constexpr int kBeijingHoursAhead = 8;
constexpr int kOldestCheckedApiLevel = 24;

struct Scratch : std::string {};

}  // namespace

// The same string comes back each time, emptied, so a caller must finish with its text or copy it
// before anything else asks for the builder.
std::string& GetSingleStringBuilder() { return PerRun<Scratch>().erase(); }

std::string GetSceneName(int scene_id) {
  const BigSceneRow scene = BigSceneReps().GetByPK(scene_id);
  return scene ? Tr(scene.SceneName()) : "";
}

std::string GetRequireStr(ERequireLevel level) {
  switch (level) {
    case ERequireLevel::Low:
      return Tr("FurnitureRequire_Low");
    case ERequireLevel::Middle:
      return Tr("FurnitureRequire_Middle");
    case ERequireLevel::High:
      return Tr("FurnitureRequire_High");
  }
  return "";
}

std::string GetFurnitureShopItemIconPath(const BuildingSystemFurnitureRow& furniture) {
  if (!furniture) return "";
  switch (furniture.ClassType()) {
    case EBackpackFurnitureType::Renter:
      return Concat("Common/RoleBodyIcon/", furniture.FurnitureIcon());
    case EBackpackFurnitureType::Pet:
      return Concat("Common/PetIcon/", furniture.FurnitureIcon());
    // Other classes are grouped by LockScene: 2 gives Scene2/FurnitureIcon/ followed by the icon's
    // name.
    default:
      return Concat("Scene", furniture.LockScene(), "/FurnitureIcon/", furniture.FurnitureIcon());
  }
}

bool CheckFurnitureIsFriendClassType(const BuildingSystemFurnitureRow& furniture) {
  return furniture && (furniture.ClassType() == EBackpackFurnitureType::Renter ||
                       furniture.ClassType() == EBackpackFurnitureType::Pet);
}

bool CheckFurnitureIsFriendClassType(int furniture_id) {
  return CheckFurnitureIsFriendClassType(BuildingSystemFurnitureReps().GetByPK(furniture_id));
}

bool IsUnLimitItemFurniture(const BuildingSystemFurnitureRow& furniture) {
  return furniture && furniture.BuyCount() == 1;
}

bool IsUnLimitItemFurniture(int furniture_id) {
  return IsUnLimitItemFurniture(BuildingSystemFurnitureReps().GetByPK(furniture_id));
}

// The row must carry every tag asked for, so an empty list matches any row that exists.
bool HasMatchRetrievalTag(std::span<const int> tags, const BuildingSystemFurnitureRow& furniture) {
  return furniture && std::ranges::all_of(tags, [own = furniture.FurnitureTag()](int tag) {
           return std::find(own.begin(), own.end(), tag) != own.end();
         });
}

// Goes through UTC: 20:00 in Beijing is 12:00 UTC, which becomes 13:00 where local time is one
// hour ahead of UTC.
DateTime ConvertBeijingTimeToLocalTime(const DateTime& beijing_time) {
  const int64_t utc = beijing_time.AddHours(-kBeijingHoursAhead).Ticks();
  return DateTime(utc + Clock::LocalOffsetTicks(), DateTimeKind::Local);
}

void ParseFloat(float& target, const Json& json, std::string_view key, float default_value) {
  const Json* number = json.Find(key);
  target = number ? static_cast<float>(number->AsDouble()) : default_value;
}

void ParseLong(int64_t& target, const Json& json, std::string_view key, int64_t default_value) {
  const Json* number = json.Find(key);
  target = number ? number->AsInt64() : default_value;
}

int GetAndroidVersion() {
  return std::get<int>(JavaClass(Java::kSystemHelper).CallStatic("getVersion"));
}

// API level 23 skips the check and 24 does not.
bool IsSkipVersionCheck() { return GetAndroidVersion() < kOldestCheckedApiLevel; }

}  // namespace doorstep::LC_Helper
