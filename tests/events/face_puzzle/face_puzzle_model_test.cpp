// The face puzzle's model in a running district, on the calendar of the test's own rule: listed
// with its hooks once its file has come, its keys and levels, the tiers a claim pays once, the
// build again at midnight and at a restart, the end, and a new window's fresh state.

#include <gmock/gmock.h>

#include "economy/rewards/panels/reward_gain_ui.h"
#include "events/activities/calendar_fixture.h"
#include "events/face_puzzle/face_puzzle_model.h"
#include "platform/canvas/text.h"
#include "save/values/activities.h"
#include "save/values/balances.h"
#include "save/values/minigames.h"
#include "settings/redemption.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

namespace Saved = GameDataManager;

// A week's puzzle every fortnight, on its third to ninth days, announced two days ahead.
constexpr std::string_view kPuzzleRule = R"({"epoch": "2027-01-04", "cycleDays": 14, "slots": [
  {"type": "FacePuzzle", "levelLimit": 0, "firstDay": 2, "days": 7, "coming": 2}]})";
constexpr std::string_view kKey = "FacePuzzle&2027-01-06 00:00:00&2027-01-12 23:59:59";
// Upgrades give 1, 2 and 2 keys: a week allows 7 x 4 + 1 + 5 = 34 levels.
constexpr std::string_view kFile = R"({"upgrade_levels": [2, 4, 6], "upgrade_keys": [1, 2, 2],
  "bonus_levels2": [20, 40, 60], "bonus_rewards2": ["1-10", "1-20&8-1-1203", "1-30&8-1-1204"]})";

class FacePuzzleModelTest : public CalendarTest {
 protected:
  void ServePuzzle(std::string_view file = kFile) {
    ServeFile("facePuzzle.json", file);
    Serve(kPuzzleRule);
  }

  static Ref<FacePuzzleModel> Model() { return FacePuzzleModel::Instance(); }
  static CloudActivityManager& Calendar() { return *CloudActivityManager::Instance(); }
  static bool Listed() {
    return Calendar().FindActivity(CloudActivityType::FacePuzzle, CloudActivityDateStatus::None,
                                   false) != nullptr;
  }
  static int ListedTimes() {
    return static_cast<int>(std::ranges::count_if(Calendar().ActivitiesList(), [](const auto& a) {
      return a.Type == CloudActivityType::FacePuzzle;
    }));
  }
  static bool Hooked() {
    return Calendar().HasGainKeyInfo() &&
           Calendar().GetGainKeyInfo().ActivityType == CloudActivityType::FacePuzzle &&
           Calendar().HasUpgradeInfo();
  }
  static void AnswerTreeHole() { Calendar().GetGainKeyInfo().Fire(GainKeyWay::TreeHole); }
  static void PlayLevel(int grade) {
    Model()->AddBonus(FacePuzzleModel::CalculateBonus(grade));
    Model()->CompleteLevel();
  }
};

TEST_F(FacePuzzleModelTest, ComingThenRunningWithItsHooksUntilTheLastLevelEndsIt) {
  ServePuzzle();
  StartAt(DateTime(2027, 1, 5, 10));
  EXPECT_EQ(Saved::CurFacePuzzleKey(), kKey);
  EXPECT_EQ(ListedTimes(), 1) << "announced: listed by the calendar";
  EXPECT_FALSE(Calendar().HasGainKeyInfo()) << "no keys before it runs";
  EXPECT_EQ(Saved::FacePuzzleLevelStructureIndex(), 1) << "the very first instance plays 1";
  const int chosen = Saved::FacePuzzleLevelTemplateIndex();
  EXPECT_GE(chosen, 0);
  EXPECT_LE(chosen, 2);

  RestartAt(DateTime(2027, 1, 6, 10));
  EXPECT_EQ(ListedTimes(), 1) << "running: listed by the model once, as its file came";
  ASSERT_TRUE(Hooked());
  EXPECT_EQ(Model()->MaxKey(), 34);
  EXPECT_EQ(Model()->MaxBonus(), 60);
  EXPECT_EQ(Saved::FacePuzzleLevelTemplateIndex(), chosen) << "the same instance keeps its order";
  EXPECT_EQ(Model()->LevelMode(),
            face_puzzle::GenerateLevels(chosen, face_puzzle::kLevelStructures[1])[0]);

  // A tree-hole answer gives a key and the button's dot; the upgrade track gives its keys.
  AnswerTreeHole();
  EXPECT_EQ(Model()->Key(), 1);
  EXPECT_EQ(Saved::FacePuzzleKey(), 1);
  EXPECT_TRUE(Model()->KeyArrived());
  // A gift code's keys go the same way.
  ParseMsg(R"({"FacePuzzleKey": 2})", {});
  EXPECT_EQ(Model()->Key(), 3);
  for (int i = 0; i < 4; ++i) Calendar().AddUpNum();
  Play("wait 1");
  EXPECT_EQ(Model()->Key(), 6) << "1 at two upgrades and 2 at four, through the reward panel";
  EXPECT_EQ(Saved::CommonUpgradeVal(), 4);
  // Which comes in the middle of furnishing, and says whose keys they are and what earned them.
  ASSERT_TRUE(RewardGainUI::InstanceIsActive());
  const Object& paid = RewardGainUI::Instance()->GetObject();
  EXPECT_EQ(paid.Search("Title/Label")->Get<Text>()->Content(), Tr("FacePuzzleUI_Title"));
  EXPECT_EQ(paid.Search("Introduction")->Get<Text>()->Content(), Tr("UpgradeTrack_Reached", 4));

  // A level spends its key as it ends, and the next level has the next face.
  const std::vector<FacePuzzleModel::RoleOrganPair> pairs =
      face_puzzle::RoleOrganPairsFromText(Saved::FacePuzzleRoleOrganPairs());
  ASSERT_EQ(pairs.size(), 28u);
  EXPECT_EQ(Model()->Role(), pairs[0].skin);
  EXPECT_EQ(Model()->Organ(), pairs[0].organ);
  Model()->AddBonus(FacePuzzleModel::CalculateBonus(0));
  EXPECT_EQ(Model()->Key(), 6) << "a key is spent only when the level ends";
  Model()->CompleteLevel();
  EXPECT_EQ(Model()->Key(), 5);
  EXPECT_EQ(Saved::FacePuzzleLevelIndex(), 1);
  EXPECT_EQ(Model()->Role(), pairs[1].skin);
  EXPECT_EQ(Saved::FacePuzzleBonusEarned(), 6);

  // After the 34th level the instance ends with keys left: no button, no more keys.
  Saved::FacePuzzleLevelIndex.Set(32);
  RestartAt(DateTime(2027, 1, 7, 10));
  ASSERT_TRUE(Listed());
  EXPECT_EQ(Model()->Role(), pairs[32 % 28].skin) << "level 28 has the face of level 0 again";
  AnswerTreeHole();
  PlayLevel(0);
  EXPECT_FALSE(Model()->IsEnd());
  PlayLevel(0);
  EXPECT_TRUE(Model()->IsMaxKey());
  EXPECT_TRUE(Model()->IsEnd());
  EXPECT_FALSE(Listed());
  EXPECT_FALSE(Calendar().HasGainKeyInfo());
  EXPECT_FALSE(Calendar().HasUpgradeInfo());
  const int keys = Model()->Key();
  AnswerTreeHole();
  ParseMsg(R"({"FacePuzzleKey": 2})", {});
  EXPECT_EQ(Saved::FacePuzzleKey(), keys);
  RestartAt(DateTime(2027, 1, 8, 10));
  EXPECT_FALSE(Listed()) << "an ended instance stays ended";
  EXPECT_FALSE(Calendar().HasGainKeyInfo());
}

TEST_F(FacePuzzleModelTest, OneClaimPaysTheTiersCrossedOnceSummedAsItsPanelCloses) {
  ServePuzzle();
  StartAt(DateTime(2027, 1, 6, 10));
  Saved::FacePuzzleBonus.Set(15);
  Saved::FacePuzzleBonusEarned.Set(30);
  const int diamonds = Saved::Diamond();
  // Left unclaimed by the last run: the start claims it once the cards are ready.
  RestartAt(DateTime(2027, 1, 6, 11));
  ASSERT_TRUE(RewardGainUI::InstanceIsActive());
  EXPECT_EQ(Saved::Diamond(), diamonds) << "paid as the panel closes";
  EXPECT_EQ(Saved::FacePuzzleBonus(), 15);
  EXPECT_THAT(Find("RewardGainUI")->GetAllInChildren<Text>(), testing::SizeIs(testing::Gt(0)));

  // A second claim while the panel is up, and a midnight's build, which claims again, pay
  // nothing more: the second calls back once the first has closed.
  bool called = false;
  Model()->GetReward([&called] { called = true; });
  EXPECT_FALSE(called);
  Calendar().RefreshActivies();
  Play("wait 1");
  EXPECT_EQ(Model()->BonusRewardPairs().size(), 3u) << "the tiers are built afresh, not added";
  EXPECT_EQ(Model()->MaxKey(), 34);
  EXPECT_EQ(ListedTimes(), 1);
  Play("tap RewardGainUI/Collect \n wait 1");
  EXPECT_TRUE(called);
  EXPECT_FALSE(RewardGainUI::InstanceIsActive());
  EXPECT_EQ(Saved::Diamond(), diamonds + 30) << "the tiers of 20 and 40, once";
  EXPECT_EQ(Model()->Bonus(), 45);
  EXPECT_EQ(Saved::FacePuzzleBonus(), 45);
  EXPECT_EQ(Saved::FacePuzzleBonusEarned(), 0);

  // A gain that crosses no tier merges and calls back at once.
  Model()->AddBonus(7);
  bool closed = false;
  Model()->GetReward([&closed] { closed = true; });
  EXPECT_FALSE(RewardGainUI::InstanceIsActive());
  EXPECT_TRUE(closed);
  EXPECT_EQ(Model()->Bonus(), 52);

  // One past the last tier pays it, caps the claimed points and ends the instance.
  EXPECT_FALSE(Model()->IsMaxBonus());
  Model()->AddBonus(9);
  EXPECT_TRUE(Model()->IsEnd());
  EXPECT_FALSE(Listed());
  closed = false;
  Model()->GetReward([&closed] { closed = true; });
  ASSERT_TRUE(RewardGainUI::InstanceIsActive());
  EXPECT_FALSE(closed) << "called back as the panel closes";
  Play("tap RewardGainUI/Collect \n wait 1");
  EXPECT_TRUE(closed);
  EXPECT_EQ(Saved::FacePuzzleBonus(), 60) << "capped at the last tier";
  EXPECT_EQ(Saved::Diamond(), diamonds + 60);
  RestartAt(DateTime(2027, 1, 7, 10));
  EXPECT_FALSE(RewardGainUI::InstanceIsActive());
  EXPECT_EQ(Saved::Diamond(), diamonds + 60) << "paid once";
  EXPECT_FALSE(Listed());
}

TEST_F(FacePuzzleModelTest, ANewWindowStartsFromNothingOnAnotherTemplateAndStructure) {
  ServePuzzle();
  StartAt(DateTime(2027, 1, 6, 10));
  AnswerTreeHole();
  PlayLevel(2);
  Model()->FirstOpen();
  Calendar().AddUpNum();
  const int first_template = Saved::FacePuzzleLevelTemplateIndex();
  const std::string first_faces = Saved::FacePuzzleRoleOrganPairs();

  RestartAt(DateTime(2027, 1, 20, 10));
  EXPECT_EQ(Saved::CurFacePuzzleKey(), "FacePuzzle&2027-01-20 00:00:00&2027-01-26 23:59:59");
  EXPECT_EQ(Model()->Key(), 0);
  EXPECT_EQ(Model()->Bonus() + Model()->BonusEarned(), 0);
  EXPECT_EQ(Model()->LevelIndex(), 0);
  EXPECT_TRUE(Model()->IsFirst());
  EXPECT_EQ(Saved::FacePuzzleIsFirst(), 1);
  EXPECT_EQ(Saved::CommonUpgradeVal(), 0);
  EXPECT_EQ(Saved::FacePuzzleLevelStructureIndex(), 0);
  EXPECT_NE(Saved::FacePuzzleLevelTemplateIndex(), first_template);
  EXPECT_NE(Saved::FacePuzzleRoleOrganPairs(), first_faces);
  EXPECT_TRUE(Hooked()) << "the file is fetched again for the new instance";
}

TEST_F(FacePuzzleModelTest, AFileThatBreaksItsRulesLeavesThePuzzleUnlistedAndUnhooked) {
  ServePuzzle(R"({"upgrade_levels": [2], "upgrade_keys": [], "bonus_levels2": [20],
                  "bonus_rewards2": ["1-10"]})");
  StartAt(DateTime(2027, 1, 6, 10));
  EXPECT_EQ(Saved::CurFacePuzzleKey(), kKey);
  EXPECT_FALSE(Listed());
  EXPECT_FALSE(Calendar().HasGainKeyInfo());
  EXPECT_FALSE(Model()->HasFile());
}

TEST_F(FacePuzzleModelTest, SpoiltSavedFacesAreDrawnAgainRatherThanLeavingALevelWithout) {
  ServePuzzle();
  StartAt(DateTime(2027, 1, 6, 10));
  Saved::FacePuzzleRoleOrganPairs.Set("[{\"skin\": 99}]");
  Saved::FacePuzzleLevelTemplateIndex.Set(-5);
  RestartAt(DateTime(2027, 1, 6, 11));
  EXPECT_EQ(face_puzzle::RoleOrganPairsFromText(Saved::FacePuzzleRoleOrganPairs()).size(), 28u);
  EXPECT_GE(Model()->Role(), 1);
  EXPECT_NE(Model()->LevelMode(), LevelMode::None);
  // The developers' override plays the structure given on the template given.
  Model()->SetModes(2, "CCA");
  EXPECT_EQ(Model()->LevelMode(), LevelMode::Scale_Style);
  EXPECT_EQ(Saved::FacePuzzleLevelTemplateIndex(), 2);
  Model()->SetModes(0, "");
  EXPECT_EQ(Model()->LevelMode(), LevelMode::Scale_Style) << "an empty structure changes nothing";
}

}  // namespace
}  // namespace doorstep
