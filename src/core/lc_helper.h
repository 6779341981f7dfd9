#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "tables/enums.h"
#include "ui/base/dressing.h"

namespace doorstep {

class BuildingSystemFurnitureRow;
class Camera;
class Collider;
class DateTime;
class Image;
class Json;
class Object;
class ParticleSystem;
class SkeletonGraphic;
struct LeaderRecordInfo;

// Helpers that many features share. Those that serve one feature join this namespace from its
// folder.
namespace LC_Helper {

// One scratch text, emptied for each caller.
std::string& GetSingleStringBuilder();

// The pointer

bool IsOverUIGameObject();
bool IsPointerOverGameObject(Vec2 screen_position);
// Whether any of the first eight colliders under the pointer passes the test.
bool CheckMouseClickTarget(const std::function<bool(const std::string& name, Collider&)>& test);
Vec2 GetMouseWorldPosition();
// With no camera, the main one.
void ShowClickFx(Ref<Camera> ui_camera, Ref<ParticleSystem> click_fx);

// Dressing panels: SetFont and SetButton are in ui/base/dressing.h.

void SetGrey(Ref<Image> image, bool grey);
void SetRenterAnimForUI(RenterType renter, Ref<SkeletonGraphic> figure, std::string_view skin,
                        std::string_view animation);

// Texts; "" for what does not exist.

std::string GetSceneName(int scene_id);
std::string GetRequireStr(ERequireLevel level);

// Decoration furniture. A row that is absent gives "" or false.

std::string GetFurnitureShopItemIconPath(const BuildingSystemFurnitureRow& furniture);
// A figure of a tenant or a pet.
bool CheckFurnitureIsFriendClassType(const BuildingSystemFurnitureRow& furniture);
bool CheckFurnitureIsFriendClassType(int furniture_id);
// A piece that is bought once.
bool IsUnLimitItemFurniture(const BuildingSystemFurnitureRow& furniture);
bool IsUnLimitItemFurniture(int furniture_id);
bool HasMatchRetrievalTag(std::span<const int> tags, const BuildingSystemFurnitureRow& furniture);

DateTime ConvertBeijingTimeToLocalTime(const DateTime& beijing_time);

// Asks whether to quit, and acts on the answer.
void ExitGame();
void ExitGameCallBack(bool exit);

// Numbers in saved JSON, which may have been written as integers.
void ParseFloat(float& target, const Json& json, std::string_view key, float default_value);
void ParseLong(int64_t& target, const Json& json, std::string_view key, int64_t default_value);

int GetAndroidVersion();
bool IsSkipVersionCheck();

// Points at which a publisher's build would report. This one sends nothing.
inline void SendGameKeyPointLog(std::string_view /*title*/, std::string_view /*info*/) {}
template <class Reason>
void SendDiamondChangeLog(int64_t /*before*/, int64_t /*change*/, int64_t /*after*/, Reason) {}
template <class Reason>
void SendRenterExpChangeLog(int64_t /*before*/, int64_t /*change*/, int64_t /*after*/, Reason) {}
inline void SendLeaderChangeLog(const LeaderRecordInfo&) {}
inline void SendTotalConsumptionInDollarLog(float /*before*/, float /*change*/, float /*after*/) {}
inline void SendSVIPInformation(std::string_view /*region*/, std::string_view /*email*/,
                                std::string_view /*birthday*/, std::string_view /*line_account*/) {}

}  // namespace LC_Helper
}  // namespace doorstep
