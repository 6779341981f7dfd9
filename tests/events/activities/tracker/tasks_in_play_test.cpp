// The game's own tasks counted from the district's own play: the first zone full and let, its shops
// and amenities standing and staffed, and the visitors left to come and go.

#include <gmock/gmock.h>

#include "events/activities/tracker/activity_mission_manager.h"
#include "support/district_test.h"
#include "support/full_district.h"
#include "support/venues.h"

namespace doorstep {
namespace {

using TasksInPlayTest = DistrictTest;

// The rows of content/activities/rows.py: two visitors served at once at the dance square, three
// good remarks at the noodle house, three teachers served there.
constexpr int kSquare = 101;
constexpr int kPraise = 102;
constexpr int kTeachers = 103;

TEST_F(TasksInPlayTest, VisitorsToTheShopsAndAmenitiesCountForTheirTasks) {
  Start();
  SaveFullDistrict(1);
  SaveEveryVenue();
  Restart();
  StaffEveryVenue();
  const Ref<ActivityMissionManager> tasks = ActivityMissionManager::Instance();
  for (const int task : {kSquare, kPraise, kTeachers}) ASSERT_TRUE(tasks->AddMission(task));
  EXPECT_TRUE(Within(3 * 24 * 60, [&] {
    return tasks->GetMissionIsWaitFinished(kSquare) &&
           (tasks->GetMissionIsWaitFinished(kPraise) ||
            ActivityMissionManager::GetMissionProgress(kPraise) > 0) &&
           (tasks->GetMissionIsWaitFinished(kTeachers) ||
            ActivityMissionManager::GetMissionProgress(kTeachers) > 0);
  }));
  // What was counted outlives the run.
  const int praise = ActivityMissionManager::GetMissionProgress(kPraise);
  Restart();
  EXPECT_TRUE(ActivityMissionManager::Instance()->GetMissionIsWaitFinished(kSquare));
  EXPECT_EQ(ActivityMissionManager::GetMissionProgress(kPraise), praise);
}

}  // namespace
}  // namespace doorstep
