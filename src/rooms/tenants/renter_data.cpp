/*
 * Turns a tenant's record into JSON and back, and saves a parsed record under a district. Writing
 * and parsing share the keys below, so a key that is renamed no longer finds the value in JSON
 * written before. ApplyServerGameData works on whatever the record holds, so ParseGameData has to
 * run first.
 */
#include "rooms/tenants/renter_data.h"

#include "platform/base/log.h"
#include "rooms/tenants/renter_names.h"

namespace doorstep {
namespace {

constexpr char kRoomIdKey[] = "RoomId";
constexpr char kRenterIdxKey[] = "RenterIdx";
constexpr char kUniqueIdKey[] = "UniqueId";
constexpr char kFirstNameKey[] = "FirstName";
constexpr char kLastNameKey[] = "LastName";
constexpr char kCareerTypeKey[] = "Career";
constexpr char kSkinNameKey[] = "SkinName";
constexpr char kNeedPublicServiceTypeKey[] = "PublicService";
constexpr char kPetNameLanKey[] = "PetNameLan";
constexpr char kPetSkinNameKey[] = "PetSkinName";
constexpr char kPetLifeCountKey[] = "PetLifeCount";
constexpr char kPetLifeRefreshTimeKey[] = "PetLifeRefreshTime";

// A name that is missing, empty or not text is replaced by a drawn one.
std::string NameOr(const Json& json, std::string_view key, std::string (*draw)()) {
  const Json* name = json.Find(key);
  return name && name->IsString() && !name->AsString().empty() ? name->AsString() : draw();
}

}  // namespace

Json RenterData::WriteData() const {
  Json json = Json::Object({{kRoomIdKey, record.rent_room_id},
                            {kRenterIdxKey, record.room_index},
                            {kUniqueIdKey, record.unique_id},
                            {kFirstNameKey, record.first_name},
                            {kLastNameKey, record.last_name},
                            {kCareerTypeKey, record.career_type},
                            {kSkinNameKey, record.skin_name},
                            {kNeedPublicServiceTypeKey, record.need_public_service_type}});
  // A tenant without a pet writes none of the pet keys. Parsing relies on this: it takes the
  // presence of the pet's name as the sign that there is a pet.
  if (const auto& pet = record.pet_data) {
    json.Set(kPetNameLanKey, pet->pet_name_lan);
    json.Set(kPetSkinNameKey, pet->pet_skin_name);
    json.Set(kPetLifeCountKey, pet->pet_life_count);
    json.Set(kPetLifeRefreshTimeKey, pet->pet_life_refresh_time);
  }
  return json;
}

void RenterData::ParseGameData(const Json& json) {
  try {
    record.rent_room_id = json[kRoomIdKey].AsInt();
    record.room_index = json[kRenterIdxKey].AsInt();
    record.unique_id = json[kUniqueIdKey].AsInt();
    record.career_type = json[kCareerTypeKey].AsInt();
    record.need_public_service_type = json[kNeedPublicServiceTypeKey].AsInt();
    record.first_name = NameOr(json, kFirstNameKey, AnyFirstName);
    record.last_name = NameOr(json, kLastNameKey, AnyLastName);
    record.skin_name = json[kSkinNameKey].AsString();
    // Cleared first, so that a pet from an earlier parse does not pass to a tenant who has none.
    record.pet_data.reset();
    if (!json.Has(kPetNameLanKey)) return;
    PetSpawnData& pet = record.pet_data.emplace();
    pet.pet_name_lan = json[kPetNameLanKey].AsString();
    pet.pet_skin_name = json[kPetSkinNameKey].AsString();
    pet.pet_life_count = json[kPetLifeCountKey].AsInt();
    pet.pet_life_refresh_time = json.Get<int64_t>(kPetLifeRefreshTimeKey, 0);
  } catch (const std::exception& error) {
    // The error ends here. The caller is not told, and fields read before it keep their new
    // values.
    LogError("RenterData ParseGameData : {}", error.what());
  }
}

void RenterData::ApplyServerGameData(int scene_id) const {
  // The working direction is not part of the JSON, so it is drawn anew on each apply. It goes into
  // a copy, which leaves the parsed record unchanged.
  RenterSpawnData applied = record;
  applied.work_dir = DrawWorkDir();
  applied.SaveRenterInfo(scene_id);
}

}  // namespace doorstep
