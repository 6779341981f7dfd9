/*
 * Turns each request into a call on one of two panels. The management functions pass an enter
 * type, with the id or place to land on where there is one, and the room functions use the room
 * panel's static calls.
 */
#include "rooms/room_panels.h"

#include "rooms/panels/management_ui.h"
#include "rooms/panels/room_update_ui.h"

namespace doorstep {

void OpenManagementAtNextZone() {
  ManagementUI::Instance()->InitUI(ManagementUI::EnterType::OpenZoneGuide);
}

void OpenManagementAtRoom(int room_id) {
  ManagementUI::Instance()->InitUI(ManagementUI::EnterType::Room, room_id);
}

void OpenManagementAtShop(int place) {
  ManagementUI::Instance()->InitUI(ManagementUI::EnterType::Facility, place);
}

void OpenManagementAtAmenity(int public_service_id) {
  ManagementUI::Instance()->InitUI(ManagementUI::EnterType::PublicServie, public_service_id);
}

void OpenRoomPanel(Ref<RoomInfo> room, FurnitureType piece) { RoomUpdateUI::OpenAt(room, piece); }

Ref<RoomInfo> RoomOnPanel() { return RoomUpdateUI::ShownRoom(); }

}  // namespace doorstep
