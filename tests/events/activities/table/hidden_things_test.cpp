// The hunt's ducks: placing a kind again refreshes its one list, and a second tap counts once.

#include "events/activities/table/scene_objects/activity_scene_obj_manager.h"

#include <gtest/gtest.h>

#include "events/activities/tracker/activity_mission_manager.h"
#include "platform/base/date_time.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

class HiddenThingsTest : public DistrictTest {
 protected:
  HiddenThingsTest() {
    options_.clock = DateTime::Parse("2027-01-05T02:00:00Z").Ticks();
    options_.prefs = {{"ActivityInProgressMissionKey", "[112]"}, {"activity_scene_obj1", 0b10}};
  }
};

TEST_F(HiddenThingsTest, PlacingAKindAgainKeepsOneListAndEachDuckCountsOnce) {
  Start();
  const Ref<ActivitySceneObjManager> things = ActivitySceneObjManager::Instance();
  ASSERT_EQ(FindAllOfType<ActivitySceneObjItemList>().size(), 1u);
  // A duck found in an earlier run stays gone.
  const Ref<ActivitySceneObjItemList> list = things->PlacedList(SceneObjType::Puzzle1Duck);
  ASSERT_TRUE(list);
  EXPECT_FALSE(list->SceneObjList()[1]->GetObject().Active());
  things->InitTargetSceneObj(SceneObjType::Puzzle1Duck);
  EXPECT_EQ(FindAllOfType<ActivitySceneObjItemList>().size(), 1u);
  EXPECT_EQ(FindAllOfType<ActivitySceneObjItem>().size(), 4u);
  // The second district's ducks and the balloons have no list here.
  things->InitTargetSceneObj(SceneObjType::Puzzle2Duck);
  things->InitTargetSceneObj(SceneObjType::Puzzle3Balloon);
  EXPECT_EQ(FindAllOfType<ActivitySceneObjItemList>().size(), 1u);

  Play("look ActivityScene1Obj/Thing0 \n tap ActivityScene1Obj/Thing0 \n wait 0.5");
  EXPECT_EQ(ActivityMissionManager::GetMissionProgress(112), 1);
  EXPECT_EQ(ActivitySceneObjManager::GetSceneObjFindFlag(SceneObjType::Puzzle1Duck), 0b11);
  // Placed again, the found ones stay hidden and nothing is counted twice.
  things->InitTargetSceneObj(SceneObjType::Puzzle1Duck);
  EXPECT_EQ(FindAllOfType<ActivitySceneObjItem>().size(), 3u);
  EXPECT_EQ(ActivityMissionManager::GetMissionProgress(112), 1);
}

}  // namespace
}  // namespace doorstep
