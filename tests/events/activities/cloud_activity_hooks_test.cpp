// The hooks that a running activity hangs on the calendar, here the tests' music day's
// (tests/support/test_activity.cpp): a tree-hole answer grants its key, the HUD's bar fills with
// upgrades and each threshold pays at once, and the build after its window takes both away.

#include "events/activities/calendar_fixture.h"
#include "events/activities/up/up_activity_model.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "save/values/activities.h"
#include "save/values/balances.h"

namespace doorstep {
namespace {

class HooksTest : public CalendarTest {
 protected:
  // The tenant of room 10000 has a trouble to talk over (as tests/journeys/troubles/middle.play).
  void SetUp() override {
    options_.prefs = {{"OfflineTotalSecond", "1437"},
                      {"bFirstEnterGame", 1},
                      {"scene110000UniqueID", 1},
                      {"scene110000CareerType", 1006},
                      {"scene110000FirstName", "RenterName_3_FirstName"},
                      {"scene110000LastName", "RenterName_3_LastName"},
                      {"scene110000WorkDir", 1},
                      {"scene110000SkinName", "2"},
                      {"RenterIDGenerator", 1},
                      {"scene1TreeHole_RefreshTroubleID", 103},
                      {"103TreeHoleTroubleRenterId", 1},
                      {"103TreeHoleTroubleRenterRoomId", 10000},
                      {"scene1TreeHole_RefreshTroubleGameTime", "1437"}};
  }

  static std::string Bar() {
    const Ref<Object> body = MainUI::Instance()->GetObject().Search("UpgradeBar/Body");
    if (!body->Active()) return "";
    return body->Search("Progress/Value")->Get<Text>()->Content();
  }
};

TEST_F(HooksTest, ATreeHoleAnswerGrantsAKeyAndTheBarFillsUntilTheBuildTakesThemAway) {
  Serve();
  StartAt(DateTime(2027, 1, 8, 10));
  const Ref<CloudActivityManager> calendar = CloudActivityManager::Instance();
  ASSERT_TRUE(calendar->HasGainKeyInfo());
  ASSERT_TRUE(calendar->HasUpgradeInfo());

  Play(R"(wait-for MainUI/TroubleFlag 10
          tap MainUI/TroubleFlag
          wait 1
          tap RenterUnemployed
          wait-for TroubleAskUI/Answer 3
          tap TroubleAskUI/Answer
          tap TreeHoleDialogUI/Response2
          wait 0.3
          tap TreeHoleDialogUI/Response2
          wait-for TreeHoleDialogUI/EndConsult 3
          expect text TreeHoleDialogUI/ActivityKey/value x1
          tap TreeHoleDialogUI/EndConsult
          wait 2)");
  EXPECT_EQ(Prefs::GetInt("TestActivityKeys"), 1);

  const int diamonds = GameDataManager::Diamond();
  UpActivityModel::ShowUpActivitySchedule(true);
  Play("wait 1");
  EXPECT_EQ(Bar(), "0/3");
  EXPECT_EQ(MainUI::Instance()
                ->GetObject()
                .Search("UpgradeBar/Body/Icon")
                ->Get<Image>()
                ->GetSprite()
                .Name(),
            "Music")
      << "the icon of the activity whose track it is, not the race's arrow";
  calendar->AddUpNum();
  calendar->AddUpNum();
  Play("wait 0.1");
  // Each step flashes where the fill now ends.
  const Ref<SkeletonGraphic> flash = MainUI::Instance()
                                         ->GetObject()
                                         .Search("UpgradeBar/Body/Progress/Tap")
                                         ->Get<SkeletonGraphic>();
  EXPECT_EQ(flash->AnimationName(), "DianJi_ys");
  EXPECT_TRUE(flash->IsPlaying());
  EXPECT_GT(flash->GetRectTransform().AnchoredPosition().x, 0);
  Play("wait 1");
  EXPECT_EQ(Bar(), "2/3");
  calendar->AddUpNum();
  Play("wait 1");
  EXPECT_EQ(Bar(), "3/6");
  EXPECT_EQ(GameDataManager::Diamond(), diamonds + 5);
  EXPECT_EQ(GameDataManager::CommonUpgradeVal(), 3);
  for (int i = 0; i < 5; ++i) calendar->AddUpNum();
  Play("wait 1");
  EXPECT_EQ(GameDataManager::Diamond(), diamonds + 15) << "6 pays once";
  EXPECT_EQ(GameDataManager::CommonUpgradeVal(), 6) << "a complete track counts no more";
  EXPECT_EQ(Bar(), "");

  // The music day's last day ends; the next day's build has no owner to hang them again.
  RestartAt(DateTime(2027, 1, 9, 23, 59));
  const Ref<CloudActivityManager> later = CloudActivityManager::Instance();
  ASSERT_TRUE(later->HasGainKeyInfo());
  Play("away 120 \n wait 2");
  EXPECT_FALSE(later->HasGainKeyInfo());
  EXPECT_FALSE(later->HasUpgradeInfo());
  EXPECT_EQ(later->GetGainKeyInfo().GetKeyCount(GainKeyWay::TreeHole), 0);
}

}  // namespace
}  // namespace doorstep
