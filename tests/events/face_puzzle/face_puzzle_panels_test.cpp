// The face puzzle's track and notices in a running district: the nodes and the bar as the points
// stand, a gain that crosses no tier, and below the level no greeting and the coming notice in
// red. With DOORSTEP_SHOTS (`./check --shots`) it takes their pictures in both
// languages.

#include <gmock/gmock.h>

#include "core/language/language_manager.h"
#include "economy/offline/panels/offline_ui.h"
#include "economy/rewards/panels/reward_gain_ui.h"
#include "events/activities/calendar_fixture.h"
#include "events/face_puzzle/face_puzzle_model.h"
#include "events/face_puzzle/panels/face_puzzle_notices.h"
#include "events/face_puzzle/panels/face_puzzle_reward_ui.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/canvas/rect_transform.h"
#include "save/values/minigames.h"
#include "support/shot_language.h"
#include "support/shots_folder.h"

namespace doorstep {
namespace {

namespace Saved = GameDataManager;

// A week's puzzle every fortnight from 6 January, announced two days ahead, from `level`.
std::string Rule(int level) {
  return Concat(R"({"epoch": "2027-01-04", "cycleDays": 14, "slots": [
    {"type": "FacePuzzle", "levelLimit": )",
                level, R"(, "firstDay": 2, "days": 7, "coming": 2}]})");
}
constexpr std::string_view kFile = R"({"upgrade_levels": [2], "upgrade_keys": [1],
  "bonus_levels2": [20, 40, 60], "bonus_rewards2": ["1-10", "1-20&9-1", "1-30&0-60"]})";

class FacePuzzlePanelsTest : public CalendarTest {
 protected:
  void ServePuzzle(int level = 0) {
    ServeFile("facePuzzle.json", kFile);
    Serve(Rule(level));
  }

  static Ref<FacePuzzleModel> Model() { return FacePuzzleModel::Instance(); }
  static Ref<FacePuzzleRewardUI> Track() { return FacePuzzleRewardUI::Instance(); }

  // A start after a while away puts the offline panel up first.
  void CollectOffline() {
    if (OfflineUI::InstanceIsActive()) Play("tap OfflineUI/Collect \n wait 2");
  }

  // Past the start's greeting, if there is one.
  void SkipNotice() {
    if (FacePuzzleNoticeUI::InstanceIsActive()) Play("tap FacePuzzleNoticeUI/Close \n wait 0.5");
  }

  void Shoot(const std::string& name) {
    if (folder_.empty()) return;
    Play(fmt::format("wait 0.5 \n shot {}", (folder_ / (prefix_ + name + ".png")).string()));
  }

  std::filesystem::path folder_ = ShotsFolder();
  std::string prefix_;
};

TEST_F(FacePuzzlePanelsTest, TheTrackStandsWhereThePointsDoAndAGainThatCrossesNoTierPaysNothing) {
  ServePuzzle();
  StartAt(DateTime(2027, 1, 6, 10));
  SkipNotice();
  Saved::FacePuzzleBonus.Set(30);
  Saved::FacePuzzleIsFirst.Set(0);
  RestartAt(DateTime(2027, 1, 6, 11));
  SkipNotice();
  Track()->Open();
  Play("wait 1");

  // Three nodes, the last the gift; the first is collected, and the bar stands half way to the
  // second, which the view shows a little in from its left.
  const auto& nodes = Track()->Nodes();
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_TRUE(nodes[0]->Cell()->Search("bubble1/check")->ActiveSelf());
  EXPECT_FALSE(nodes[1]->Cell()->Search("bubble2/check")->ActiveSelf());
  const float node = Find("FacePuzzleRewardUI/Track/Viewport")->Get<RectTransform>()->Width() / 3;
  const auto bar = Find("FacePuzzleRewardUI/Track/Content/Bar/Fill")->Get<RectTransform>();
  EXPECT_NEAR(bar->Width(), 1.5f * node + node / 2, 0.5f);
  const auto content = Find("FacePuzzleRewardUI/Track/Content")->Get<RectTransform>();
  EXPECT_NEAR(content->AnchoredPosition().x, -(1 - FacePuzzleRewardUI::BACK_OFFSET) * node, 0.5f);

  // Five points more cross nothing: the bar grows, the buttons wait, and nothing is paid.
  Model()->AddBonus(5);
  Model()->Refresh();
  Play("wait 0.2");
  EXPECT_TRUE(Track()->InGame());
  Play("wait 3");
  EXPECT_FALSE(Track()->InGame());
  EXPECT_FALSE(RewardGainUI::InstanceIsActive());
  EXPECT_NEAR(bar->Width(), 1.75f * node + node / 2, 0.5f);
  EXPECT_EQ(Saved::FacePuzzleBonusEarned(), 5) << "merged at the next claim";
}

TEST_F(FacePuzzlePanelsTest, BelowTheLevelNothingGreetsAndTheComingNoticeSaysTheLevelInRed) {
  ServePuzzle(3);
  StartAt(DateTime(2027, 1, 6, 10));
  EXPECT_FALSE(FacePuzzleNoticeUI::InstanceIsActive()) << "the district is below the level";
  // Below the level, the running puzzle's button opens the coming notice, with no countdown.
  FacePuzzleNoticeComingUI::Instance()->Open(Model()->Info());
  Play("wait 0.5");
  const auto condition = Find("FacePuzzleNoticeComingUI/Condition")->Get<Text>();
  EXPECT_THAT(condition->Content(), testing::HasSubstr("#F22C2C"));
  EXPECT_EQ(condition->GetColor(), Color::Rgb(0xF22C2C));
  EXPECT_FALSE(FacePuzzleNoticeComingUI::Instance()->GetObject().Search("Time")->ActiveSelf());
  // It closes itself when the puzzle ends.
  RestartAt(DateTime(2027, 1, 12, 23, 59, 58));
  FacePuzzleNoticeComingUI::Instance()->Open(Model()->Info());
  Play("wait 3");
  EXPECT_FALSE(FacePuzzleNoticeComingUI::InstanceIsActive());
}

TEST_F(FacePuzzlePanelsTest, ShotsOfTheTrackTheNoticesAndTheEnd) {
  if (folder_.empty()) GTEST_SKIP() << "DOORSTEP_SHOTS names no folder";
  ServePuzzle();
  // Each language in a window of its own, a fortnight apart, so that each starts afresh.
  int fortnight = 0;
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const auto day = [&fortnight](int day, int hour) {
      return DateTime(2027, 1, 4, hour).AddDays(day - 4 + 14 * fortnight);
    };
    options_.language = language;
    options_.prefs = ATenantInTheFirstRoom();
    prefix_ = Concat("face-puzzle-", ShotLanguage(language), "-");
    StartAt(day(4, 10));
    FacePuzzleNoticeComingUI::Instance()->Open(Model()->Info());
    Shoot("coming");
    Play("tap FacePuzzleNoticeComingUI/Close");
    RestartAt(day(6, 10));
    CollectOffline();
    Play("wait-for FacePuzzleNoticeUI 5");
    Shoot("notice");
    Play("tap FacePuzzleNoticeUI/GoBtn \n wait 4");
    Shoot("track");
    Play("look FacePuzzleRewardUI/Track/Gift/btn \n tap FacePuzzleRewardUI/Track/Gift/btn");
    Shoot("gift");
    Play("tap FacePuzzleRewardUI/Head/RulesBtn");
    Shoot("rules");
    Play("tap FacePuzzleRewardUI/Rules/Close \n back \n wait 0.5");
    // Two upgrades reach the upgrade track's step, which pays a key in the puzzle's look.
    CloudActivityManager::Instance()->AddUpNum();
    CloudActivityManager::Instance()->AddUpNum();
    Shoot("key-reward");
    Play("tap RewardGainUI/Collect \n wait 1");
    Saved::FacePuzzleBonus.Set(60);
    RestartAt(day(7, 10));
    CollectOffline();
    SkipNotice();
    Track()->Open();
    Play("wait 1");
    Shoot("end");
    ++fortnight;
  }
}

}  // namespace
}  // namespace doorstep
