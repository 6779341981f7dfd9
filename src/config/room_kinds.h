// What kind of room a row of the table Room is.
#pragma once

#include "tables/enums.h"
#include "tables/room.h"

namespace doorstep {

// The water and power rooms, where no tenant lives.
inline bool IsSupplyRoom(const RoomRow& room) {
  const auto type = static_cast<RoomType>(room.RoomType());
  return type == RoomType::WaterRoom || type == RoomType::ElectRoom;
}

}  // namespace doorstep
