#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace doorstep {

struct PetSpawnData {
  std::string pet_name;      // In the current language.
  std::string pet_name_lan;  // Its text key.
  std::string pet_skin_name;
  int pet_life_count = 0;
  int64_t pet_life_refresh_time = 0;  // The game day on which its lives were last refilled.
};

// What is saved of a tenant, from the contract until moving out. It is kept under the keys of one
// place in one room, so `rent_room_id` and `room_index` are set before anything is read. A scene id
// of -1 is the current district.
struct RenterSpawnData {
  // Reads the whole record again, so that the name is in the current language.
  const std::string& RenterName();

  void GetRenterInfo(int scene_id = -1);
  void SaveRenterInfo(int scene_id = -1) const;
  void ClearRenterInfo(int scene_id = -1) const;
  // Marks the place as free, and leaves the other keys.
  void Vacate() const;

  void SavePetLifeCount(int count, int scene_id = -1);
  void SavePetLifeRefreshTime(int scene_id = -1);

  int rent_room_id = 0;
  int unique_id = 0;       // 0 for a free place.
  std::string first_name;  // Both are text keys.
  std::string last_name;
  std::string renter_name;
  int career_type = 0;  // A RenterType, and the id of its Profession row.
  int work_dir = 0;     // Which of the zone's work exits: 1 or 2.
  std::string skin_name;
  int room_index = 0;                 // The place in the room, from 0.
  int need_public_service_type = -1;  // An EPublicServiceType, or -1.
  std::optional<PetSpawnData> pet_data;
};

int DrawWorkDir();

}  // namespace doorstep
