/*
 * Carries one room's furnishing between the local save and JSON. FillSaveData and then WriteData
 * take it out; ParseGameData and then ApplyServerGameData bring it in. The number of pet slots
 * comes from the room's table row and not from the data, so room_id has to be known before the
 * slots are handled.
 */
#include "rooms/room_furniture_data.h"

#include "platform/base/log.h"
#include "save/scene/rooms.h"
#include "tables/room.h"

namespace doorstep {
namespace {

int PetSlotCount(int room_id) { return RoomReps().GetByPK(room_id).PetFunitureSlot().size(); }

// Members count from 0 but saved slots from 1, so slot 1 travels as PetFurnitureId0.
std::string PetMember(int position) { return Concat("PetFurnitureId", position); }

void LogFailure(const std::exception& error) {
  LogError("RoomFurnitureData data ParseGameData : {}", error.what());
}

}  // namespace

void RoomFurnitureData::FillSaveData(int scene_id, int room) {
  room_id = room;
  furniture = CommonSceneData::GetRoomFurnitureInfo(room_id);
  build_end_time = CommonSceneData::GetBuildEndTime(scene_id, room_id);
  pet_furniture_id_list.clear();
  for (int slot = 1; slot <= PetSlotCount(room_id); ++slot) {
    pet_furniture_id_list.push_back(CommonSceneData::GetPetFurnitureId(scene_id, room_id, slot));
  }
}

void RoomFurnitureData::ApplyServerGameData(int scene_id) const {
  try {
    CommonSceneData::SaveRoomFurnitureInfo(room_id, furniture);
    CommonSceneData::SetBuildEndTime(scene_id, room_id, build_end_time);
    // A list shorter than the room's slots makes at() throw; that is logged, and what was saved
    // before it stays saved.
    for (int slot = 1; slot <= PetSlotCount(room_id); ++slot) {
      CommonSceneData::SavePetFacilityId(scene_id, room_id, slot,
                                         pet_furniture_id_list.at(slot - 1));
    }
  } catch (const std::exception& error) {
    LogFailure(error);
  }
}

Json RoomFurnitureData::WriteData() const {
  Json json =
      Json::Object({{"RoomId", room_id}, {"Furniture", furniture}, {"EndTime", build_end_time}});
  for (int i = 0; i < std::ssize(pet_furniture_id_list); ++i) {
    json.Set(PetMember(i), pet_furniture_id_list[i]);
  }
  return json;
}

bool RoomFurnitureData::ParseGameData(const Json& json) {
  try {
    room_id = json["RoomId"].AsInt();
    furniture = json["Furniture"].AsString();
    // An absent end time becomes -1 instead of failing the whole room.
    build_end_time = json.Get<int64_t>("EndTime", -1);
    pet_furniture_id_list.clear();
    for (int i = 0; i < PetSlotCount(room_id); ++i) {
      pet_furniture_id_list.push_back(json.Get(PetMember(i), 0));
    }
    return true;
  } catch (const std::exception& error) {
    LogFailure(error);
    return false;
  }
}

}  // namespace doorstep
