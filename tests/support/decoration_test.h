/*
 * Gives the decoration tests a small fixed world of tables and two loaded rooms. The constructor
 * boots it, and the helpers then read the rooms, their schemes and the backpack through
 * GameDataManager or run a routine to its end.
 */
#pragma once

#include <map>

#include "decoration/backpack/backpack_local_data.h"
#include "decoration/schemes/building_system_local_data.h"
#include "support/server_test.h"
#include "support/test_tables.h"

namespace doorstep {

// Two rooms and a handful of furniture, loaded as the boot loads them. The first room comes with a
// chair.
class DecorationTest : public ServerTest {
 protected:
  enum Piece { kChair = 1, kTable, kWallpaper /* unlimited */, kCat /* a figure */ };
  using Counts = std::map<int, int>;

  DecorationTest() { Boot(); }

  // The tables must be in place before the rooms load from them. A void method of its own, since a
  // fatal assertion cannot stand in a constructor.
  void Boot() {
    UseTable(TableId::BigScene, "{id: 1}, {id: 2}, {id: 3}");
    UseTable(TableId::BuildingSystemFurniture,
             R"({id: 1}, {id: 2}, {id: 3, BuyCount: 1}, {id: 4, ClassType: Pet},
                {id: 5, ThemeType: 1}, {id: 6, ThemeType: 1}, {id: 7, ThemeType: 2})");
    UseTable(TableId::BuildingSystemRoom, R"({id: 1, GridFurnitureList:
        "[{\"idx\":1,\"CfgId\":1,\"GridType\":0,\"PosX\":2,\"PosY\":3,\"Dir\":1}]"}, {id: 2})");
    LoadRooms();
  }

  void LoadRooms() {
    // Both loads are started first and then awaited together.
    for (const int id : {1, 2}) GameDataManager::GetBuildingLocalData(id, true);
    ASSERT_TRUE(RunUntil([] { return Room(1).IsAllLoaded() && Room(2).IsAllLoaded(); }));
  }

  // Steps the engine until the routine's handle turns false, and fails the test if that takes
  // longer than RunUntil allows.
  void Finish(Routine routine) {
    const RoutineHandle running = StartRoutine(Owner::Run(), std::move(routine));
    ASSERT_TRUE(RunUntil([&] { return !running; }));
  }

  static BackpackLocalData& Backpack() { return GameDataManager::GetBackpackLoadData(); }
  static BuildingSystemLocalData& Room(int id) { return GameDataManager::GetBuildingLocalData(id); }
  static Ref<BuildingSchemeData> Scheme(int room, int slot = 0) {
    return Room(room).GetTargetBuildingSchemeData(slot);
  }
  // A sorted copy, so counts taken before a change can be compared whole with those after it.
  static Counts Held(const BackPackBase& stock = Backpack()) {
    return {stock.AllBackpackFurniture().begin(), stock.AllBackpackFurniture().end()};
  }
};

}  // namespace doorstep
