// The activities' counts, flags and claims go up in the whole-game archive and come back from it
// as they were, under the archive's own names.

#include <gmock/gmock.h>

#include "cloud/archive/game_data.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "platform/base/json.h"
#include "platform/storage/prefs.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

using ActivityCloudTest = DistrictTest;

TEST_F(ActivityCloudTest, EveryCountFlagAndClaimMakesTheRoundTrip) {
  Start();
  const Ref<ActivityMissionManager> tasks = ActivityMissionManager::Instance();
  // The three tasks end up in the tracker's three lists: 108 in progress with a count of 1, 104
  // waiting to be claimed and 110 claimed. A list left out of the archive would therefore show up
  // below.
  ASSERT_TRUE(tasks->AddMission(108));
  ASSERT_TRUE(tasks->AddMission(104));
  ASSERT_TRUE(tasks->AddMission(110));
  ActivityMissionManager::Report(ActivityMissionType::TalkLandlord,
                                 [](std::vector<int>& values) { values.push_back(1); });
  ActivityMissionManager::Report(ActivityMissionType::FurnitureShop,
                                 [](std::vector<int>& values) { values.push_back(1); });
  // 110 is put through waiting and then claimed by hand, with no event reported for it.
  tasks->OnFinishOneMission(110);
  tasks->SetMissionToFinishList(110);
  // Days 0 and 2 set bits 0 and 2, the 0b101 expected of the sign flag. The gap at day 1 shows
  // that the bits travel as they are, not as a count of days.
  ActivityManager::SetDaySigned(0);
  ActivityManager::SetDaySigned(2);
  ActivityManager::UsedRepairCount.Set(1);
  ActivityManager::RichManAdsCount.Set(7);
  ActivityManager::DailyRollCount.Set(2);
  ActivityManager::RichManCurrentStep.Set(9);
  ActivityManager::PuzzleBonusRewardFlag.Set(0b11);
  Prefs::SetInt("Activity_Attention", 0b101);
  Prefs::SetInt("activity_scene_obj1", 0b110);

  // The text is taken before the values below are cleared, so it is the only place they can come
  // back from.
  const std::string text = WriteGameData(FillGameData());
  const Json archive = Json::Parse(text);
  EXPECT_EQ(archive["AAttentionCount"].AsInt(), 0b101);
  EXPECT_EQ(archive["ASevenSignFlag"].AsInt(), 0b101);

  // The phone's game moves on; the copy is brought back over it.
  for (const char* key : {"SignFlag", "UsedRepairCount", "RichManAdsCountKey", "DailyRollCountKey",
                          "RichManCurrentStepKey", "PuzzleBonusRewardKey", "Activity_Attention",
                          "activity_scene_obj1", "ActivityMission108"}) {
    Prefs::SetInt(key, 0);
  }
  // The lists are emptied as well as the counts, or the tasks would be found again without the
  // archive.
  Prefs::SetString("ActivityInProgressMissionKey", "[]");
  Prefs::SetString("ActivityWaitFinishedMissionKey", "[]");
  Prefs::SetString("ActivityFinishedMissionKey", "[]");
  GameData copy;
  ParseGameData(text, copy);
  ApplyGameDataValues(copy);

  EXPECT_EQ(ActivityManager::SignFlag(), 0b101);
  EXPECT_EQ(ActivityManager::UsedRepairCount(), 1);
  EXPECT_EQ(ActivityManager::RichManAdsCount(), 7);
  EXPECT_EQ(ActivityManager::DailyRollCount(), 2);
  EXPECT_EQ(ActivityManager::GetCanRollCount(), 0);
  EXPECT_EQ(ActivityManager::RichManCurrentStep(), 9);
  EXPECT_EQ(ActivityManager::PuzzleBonusRewardFlag(), 0b11);
  EXPECT_EQ(Prefs::GetInt("Activity_Attention"), 0b101);
  EXPECT_EQ(Prefs::GetInt("activity_scene_obj1"), 0b110);
  // The tracker still holds its lists from before the copy was applied. Reset and
  // InitActivityMission make it read the restored ones, as a new run would.
  tasks->Reset();
  tasks->InitActivityMission();
  EXPECT_TRUE(tasks->IsInProgressMission(108));
  EXPECT_EQ(ActivityMissionManager::GetMissionProgress(108), 1);
  EXPECT_TRUE(tasks->GetMissionIsWaitFinished(104));
  EXPECT_TRUE(tasks->GetMissionIsFinished(110));
}

}  // namespace
}  // namespace doorstep
