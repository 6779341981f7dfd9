/*
 * Reads and writes a tenant's record as separate preference keys, named after the district, the
 * room and the place. PlaceKeys builds the names for each operation, so reading, saving and
 * clearing agree on them. Names are saved as text keys and composed anew on reading. Reading can
 * also write, as it replaces old names and fills in a missing amenity.
 */
#include "rooms/tenants/renter_spawn_data.h"

#include "core/session/time_manager.h"
#include "platform/base/random.h"
#include "platform/storage/saved.h"
#include "rooms/career_lookups.h"
#include "rooms/district_state.h"
#include "rooms/tenants/renter_names.h"
#include "tables/enums.h"
#include "tables/profession.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

// ClearRenterInfo deletes by this list, so a field added to the save belongs here as well.
constexpr std::string_view kRenterFields[] = {
    "UniqueID", "FirstName",           "LastName", "CareerType", "WorkDir",
    "SkinName", "PublicServiceTypeNew"};
constexpr std::string_view kPetFields[] = {"PetName", "PetSkinName", "PetLifeCount",
                                           "PetLifeRefreshTime"};

// The keys of one place in a room. A tenant's keys leave out the number of place 0; a pet's do not.
class PlaceKeys {
 public:
  // The parts are joined with nothing between them. District 2 and room 5 give "scene25", so the
  // id of place 0 is "scene25UniqueID" and that of place 1 "scene25UniqueID1", while a pet's name
  // at place 0 is "scene25PetName0".
  PlaceKeys(const RenterSpawnData& record, int scene_id)
      : prefix_(
            Concat("scene", scene_id == -1 ? CurrentDistrictID() : scene_id, record.rent_room_id)),
        place_(record.room_index) {}

  std::string Renter(std::string_view field) const {
    return place_ > 0 ? Concat(prefix_, field, place_) : Concat(prefix_, field);
  }
  std::string Pet(std::string_view field) const { return Concat(prefix_, field, place_); }

 private:
  std::string prefix_;
  int place_;
};

// Old saves kept a name as one text, which cannot follow the language.
void ReplaceOldName(const PlaceKeys& keys) {
  if (!Prefs::HasKey(keys.Renter("RenterName"))) return;
  // The old key is the sign that work is due, so deleting it makes this happen once. The new name
  // is drawn afresh and owes nothing to the old one.
  Prefs::DeleteKey(keys.Renter("RenterName"));
  Prefs::SetString(keys.Renter("FirstName"), AnyFirstName());
  Prefs::SetString(keys.Renter("LastName"), AnyLastName());
}

int ReadPublicService(const PlaceKeys& keys, int room_id) {
  const std::string key = keys.Renter("PublicServiceTypeNew");
  int type = Prefs::GetInt(key, -1);
  // A missing or out-of-range type is drawn and saved at once, so that later reads give the same
  // answer. This happens for free places too.
  if (type == -1 || type == static_cast<int>(EPublicServiceType::Max)) {
    type = LC_Helper::GetRndPublicServiceType(room_id);
    Prefs::SetInt(key, type);
  }
  return type;
}

std::optional<PetSpawnData> ReadPet(const PlaceKeys& keys) {
  // The name's key alone tells whether there is a pet.
  if (!Prefs::HasKey(keys.Pet("PetName"))) return std::nullopt;
  const std::string name = Prefs::GetString(keys.Pet("PetName"));
  return PetSpawnData{.pet_name = TryTr(name).value_or(""),
                      .pet_name_lan = name,
                      .pet_skin_name = Prefs::GetString(keys.Pet("PetSkinName")),
                      .pet_life_count = Prefs::GetInt(keys.Pet("PetLifeCount")),
                      .pet_life_refresh_time = SavedInt64(keys.Pet("PetLifeRefreshTime"))()};
}

void DeletePet(const PlaceKeys& keys) {
  for (const std::string_view field : kPetFields) Prefs::DeleteKey(keys.Pet(field));
}

}  // namespace

// Tenant 7 whose place now holds 9, or 0 after Vacate, keeps the name last composed. Otherwise the
// saved fields are all read again, and changes not yet saved are lost.
const std::string& RenterSpawnData::RenterName() {
  // Someone who has moved out keeps their name: the place may be another's by now.
  const int holder = Prefs::GetInt(PlaceKeys(*this, -1).Renter("UniqueID"));
  if (unique_id == 0 || holder == unique_id) GetRenterInfo();
  return renter_name;
}

void RenterSpawnData::GetRenterInfo(int scene_id) {
  const PlaceKeys keys(*this, scene_id);
  // Must run before the names are read, as it may write them.
  ReplaceOldName(keys);
  unique_id = Prefs::GetInt(keys.Renter("UniqueID"));
  first_name = Prefs::GetString(keys.Renter("FirstName"));
  last_name = Prefs::GetString(keys.Renter("LastName"));
  renter_name = ComposeRenterName(first_name, last_name);
  career_type = Prefs::GetInt(keys.Renter("CareerType"));
  // A damaged save may name a career that there is none of; the place then counts as empty.
  if (!ProfessionReps().GetByPK(career_type)) career_type = 0;
  work_dir = Prefs::GetInt(keys.Renter("WorkDir"));
  skin_name = Prefs::GetString(keys.Renter("SkinName"));
  need_public_service_type = ReadPublicService(keys, rent_room_id);
  pet_data = ReadPet(keys);
}

// The composed name is not saved, since GetRenterInfo rebuilds it from the two keys.
void RenterSpawnData::SaveRenterInfo(int scene_id) const {
  const PlaceKeys keys(*this, scene_id);
  Prefs::SetInt(keys.Renter("UniqueID"), unique_id);
  Prefs::SetString(keys.Renter("FirstName"), first_name);
  Prefs::SetString(keys.Renter("LastName"), last_name);
  Prefs::SetInt(keys.Renter("CareerType"), career_type);
  Prefs::SetInt(keys.Renter("WorkDir"), work_dir);
  Prefs::SetString(keys.Renter("SkinName"), skin_name);
  Prefs::SetInt(keys.Renter("PublicServiceTypeNew"), need_public_service_type);
  if (!pet_data) {
    DeletePet(keys);  // An earlier tenant's pet does not come with the room.
    return;
  }
  // The text key is saved, not the translation, so that the pet's name can follow the language.
  Prefs::SetString(keys.Pet("PetName"), pet_data->pet_name_lan);
  Prefs::SetString(keys.Pet("PetSkinName"), pet_data->pet_skin_name);
  Prefs::SetInt(keys.Pet("PetLifeCount"), pet_data->pet_life_count);
  SavedInt64(keys.Pet("PetLifeRefreshTime")).Set(pet_data->pet_life_refresh_time);
}

// Removes the tenant's keys altogether, where Vacate only zeroes the id. Pet keys go only if this
// record holds a pet, so it depends on the record having been read or filled.
void RenterSpawnData::ClearRenterInfo(int scene_id) const {
  const PlaceKeys keys(*this, scene_id);
  for (const std::string_view field : kRenterFields) Prefs::DeleteKey(keys.Renter(field));
  if (pet_data) DeletePet(keys);
}

void RenterSpawnData::Vacate() const { Prefs::SetInt(PlaceKeys(*this, -1).Renter("UniqueID"), 0); }

void RenterSpawnData::SavePetLifeCount(int count, int scene_id) {
  // With no pet nothing is written, so no lone pet key appears.
  if (!pet_data) return;
  pet_data->pet_life_count = count;
  Prefs::SetInt(PlaceKeys(*this, scene_id).Pet("PetLifeCount"), count);
}

// Stamps today's game day and leaves the life count to SavePetLifeCount.
void RenterSpawnData::SavePetLifeRefreshTime(int scene_id) {
  if (!pet_data) return;
  pet_data->pet_life_refresh_time = TimeManager::Instance().GetTotalDayOfGame();
  SavedInt64(PlaceKeys(*this, scene_id).Pet("PetLifeRefreshTime"))
      .Set(pet_data->pet_life_refresh_time);
}

// Draws 1 to 99: the 49 values below 50 give exit 1, the other 50 give exit 2.
int DrawWorkDir() { return Random::Range(1, 100) < 50 ? 1 : 2; }

}  // namespace doorstep
