// The pets' section of the cloud copy, in the district where they live: their praise of each of its
// zones, and the step of its tutorial of rooms, which the pets' room teaches.
#include "config/districts.h"
#include "core/framework/feature.h"
#include "platform/base/strings.h"
#include "save/records/archive_json.h"
#include "save/values/balances.h"
#include "save/values/tutorial.h"

namespace doorstep {
namespace {

constexpr char kGuide[] = "Scene3Guide";
constexpr char kPraise[] = "PetPositiveComment";  // and the zone

bool HasPets(int scene_id) {
  const BigSceneRow district = FindDistrict(scene_id);
  return district && district.HasPets();
}

// The district's zones, or none where no pets live.
std::vector<int> ZonesWithPets(int scene_id) {
  if (!HasPets(scene_id)) return {};
  const auto zones = FindDistrict(scene_id).ZoneIdList();
  return {zones.begin(), zones.end()};
}

// The guide's step, then each zone's praise. None where no pets live.
Json WritePets(int scene_id) {
  if (!HasPets(scene_id)) return {};
  std::vector<Json::Member> members{{kGuide, GameDataManager::Sunset_CityGuide()}};
  for (const int zone : ZonesWithPets(scene_id)) {
    members.emplace_back(Concat(kPraise, zone),
                         GameDataManager::GetTotalPetPositiveCommentCount(scene_id, zone));
  }
  return Json::Object(std::move(members));
}

// What a copy lacks reads as 0, so that a zone that it does not praise has its praise taken away.
// Nothing saved is a guide not begun, and leaves the praise alone.
Json ParsePets(int scene_id, const Json& district) {
  using namespace ArchiveJson;
  if (!HasPets(scene_id)) return {};
  if (district.IsNull()) return Json::Object({{kGuide, 0}});
  const Json* guide = district.Find(kGuide);
  std::vector<Json::Member> members{{kGuide, guide ? ReadInt(*guide, kGuide) : 0}};
  for (const int zone : ZonesWithPets(scene_id)) {
    const std::string name = Concat(kPraise, zone);
    const Json* count = district.Find(name);
    members.emplace_back(name, count ? ReadInt(*count, name) : 0);
  }
  return Json::Object(std::move(members));
}

void ReadPets(int scene_id, const Json& section) {
  if (!HasPets(scene_id) || !section.IsObject()) return;
  for (const int zone : ZonesWithPets(scene_id)) {
    if (const Json* count = section.Find(Concat(kPraise, zone)); count && count->IsInteger()) {
      GameDataManager::SetTotalPetPositiveCommentCount(scene_id, zone, count->AsInt());
    }
  }
  GameDataManager::Sunset_CityGuide.Set(section.Get(kGuide, 0));
}

}  // namespace

DOORSTEP_FEATURE(Pets, {.archive = {250, &WritePets, &ReadPets, &ParsePets}});

}  // namespace doorstep
