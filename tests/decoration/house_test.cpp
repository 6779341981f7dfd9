#include "decoration/editor/grid_building_system.h"
#include "decoration/editor/placed_object.h"
#include "platform/scene/scene_manager.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

class HouseTest : public DistrictTest {
 protected:
  void EnterHouse() {
    Start();
    MainUI::Instance()->OnEnterGridBuildingSystemScene();
    Play("wait-for Editor 20 \n wait 2");
    ASSERT_TRUE(GridBuildingSystem::Instance());
    ASSERT_TRUE(GridBuildingSystem::Instance()->InitFinished());
  }
};

TEST_F(HouseTest, TheHouseOpensWithItsFirstLayout) {
  EnterHouse();
  Play("shot /tmp/house_first.png");
  EXPECT_GT(GridBuildingSystem::Instance()->GetAllPlacedObjectList().size(), 100u);
}

}  // namespace
}  // namespace doorstep
