// The rooms' panels as the other features open them: a rule elsewhere asks here, and never
// includes the panels themselves.
#pragma once

#include "platform/base/ref.h"
#include "tables/enums.h"

namespace doorstep {

class RoomInfo;

// The management panel, scrolled to the next zone's card, or to the row of a room, a shop's slot
// (the slot's place as the management numbers it) or an amenity.
void OpenManagementAtNextZone();
void OpenManagementAtRoom(int room_id);
void OpenManagementAtShop(int place);
void OpenManagementAtAmenity(int public_service_id);

// The room's panel, open at a kind of piece.
void OpenRoomPanel(Ref<RoomInfo> room, FurnitureType piece);
// The room whose panel is open; none while it is shut.
Ref<RoomInfo> RoomOnPanel();

}  // namespace doorstep
