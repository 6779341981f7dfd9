#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/engine.h"
#include "tables/building_system_furniture.h"

namespace doorstep {

// The landlord's house with both rooms owned and each furnished to the full: one of every figure,
// then the catalogue's pieces put down in turn wherever the next one fits, until none fits.
struct FullHouse {
  int pieces_room_1 = 0;
  int pieces_room_2 = 0;
};

// Furnishes the open editor's room to the full, as the house's rooms are, with the pieces that
// `takes` lets in (a commission's map keeps to its piece limit beside its figures). Returns the
// pieces standing.
int FurnishTheRoom(Engine& engine,
                   const std::function<bool(const BuildingSystemFurnitureRow&)>& takes);

// Makes the full house on the profile, the district left and both rooms furnished as the editor
// places pieces; the game is ended so that all of it is saved.
FullHouse FurnishTheFullHouse(const std::filesystem::path& profile);

// Launches into the first district on a profile whose house is full, with the given room in use,
// and steps until its clock runs; the house is then a tap away (`GoIntoTheHouse`).
std::unique_ptr<Engine> EnterTheDistrictBeforeTheHouse(const std::filesystem::path& profile,
                                                       int room);

// The HUD's way into the house, as its button takes it, stepping without drawing until the editor
// has laid out every piece; false if it never did.
bool GoIntoTheHouse(Engine& engine);

// The scene of a room of the house.
std::string HouseScene(int room);

// Said after a figure's name: " in the house's first room" or " in the house's second room".
std::string HouseSuffix(int room);

}  // namespace doorstep
