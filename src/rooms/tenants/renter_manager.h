#pragma once

#include <memory>
#include <string_view>

#include "platform/base/ordered_map.h"
#include "rooms/tenants/renter_spawn_data.h"
#include "ui/base/singleton.h"

namespace doorstep {

class PetRow;
class RenterStateData;
class Sprite;
struct RenterRecruitInfo;

// The district's roster. It keeps its tenants' records by id, makes new ones for the contract, and
// turns records into characters. What it knows of careers needs no scene.
class RenterManager : public SingletonNoNewScript<RenterManager> {
 public:
  using Records = OrderedMap<int, std::shared_ptr<RenterSpawnData>>;

  // The highest id ever given or seen. It is saved, because troubles are kept by tenant id, and a
  // newcomer must not inherit those of someone who has left.
  static int IDGenerator();
  static void RaiseIDGenerator(int id);

  const Records& RenterMap() const { return renter_map_; }
  void ClearRenterData() { renter_map_.clear(); }

  // Newcomers

  // Makes and saves a record, in any district.
  static std::shared_ptr<RenterSpawnData> GenOneRenter(int room_id,
                                                       const RenterRecruitInfo& candidate,
                                                       int room_index, int scene_id = -1);
  // The same, for this roster; gives the id. The character is made with the vehicle.
  int ComeNewRenter(int room_id, const RenterRecruitInfo& candidate, int room_index);
  // The vehicle has dropped this tenant, who now checks in.
  void SpawnOneRenterCheckIn(int renter_id, Ref<RenterStateData> renter);

  // Characters

  // Makes the character and enters it in its room; none if its template is missing.
  Ref<RenterStateData> SpawnOneRenter(const std::shared_ptr<RenterSpawnData>& record);
  // Brings back a room's saved tenants as the district is entered.
  void SpawnOneRenterForRoom(int room_id, int places);
  void DeleteOneRenter(Ref<RenterStateData> renter);
  // Frees the tenant's place.
  void DeleteRenterData(Ref<RenterStateData> renter);

  // Careers

  // One more than the number recruited in this district.
  static int GetZhaoMuTotalNum(int career);
  static void AddZhaomuTotalNum(int career, int amount);
  static PetRow GetRenterPetConfig(int career);
  // Its favourite type of furniture, or -1, and the coins an hour that it adds for having one.
  static int GetRenterMatchFurnitureType(int career);
  static int GetRenterFurnitureAddition(int career, int furniture_type);

  // These give the empty sprite for an unknown career or pet.
  static Sprite GetRenterIconSprite(int career, std::string_view skin);
  static Sprite GetRenterIconSprite(int career, int gender);
  static Sprite GetRenterBodySprite(int career, int index);
  static Sprite GetPetIconSprite(int pet_id, std::string_view skin);

  // The places in all of the district's rooms, which add theirs as they are registered.
  int renter_max_count = 0;

 private:
  void RestoreRenter(const std::shared_ptr<RenterSpawnData>& record);

  Records renter_map_;
};

}  // namespace doorstep
