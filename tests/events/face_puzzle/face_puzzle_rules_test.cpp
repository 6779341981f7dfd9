// The face puzzle's arithmetic: the order of the modes and of the faces, the points of a grade,
// what one claim pays, the levels a window allows, and the server's file read as outside input.

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "events/activities/cloud_activity_info.h"
#include "events/face_puzzle/face_puzzle_rules.h"
#include "platform/base/assets.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/base/random.h"
#include "support/spoilt_json.h"

namespace doorstep::face_puzzle {
namespace {

using testing::ElementsAre;
using enum LevelMode;

// A template fixes which mode each of the letters A, B and C stands for, and the structure gives
// the letters in order. Template 2 reads A as Scale, B as Style and C as the two together, so
// "ABCA" becomes Scale, Style, Scale_Style, Scale. Template 1 reads A as Position instead.
TEST(FacePuzzleRulesTest, TheStructureSpellsTheTemplatesModesAndRepeats) {
  const std::vector<LevelMode> levels = GenerateLevels(0, kLevelStructures[1]);
  ASSERT_EQ(levels.size(), 20u);
  EXPECT_THAT(std::vector(levels.begin(), levels.begin() + 8),
              ElementsAre(Scale, Scale, Scale, Position, Position, Position, Position_Scale,
                          Position_Scale));
  EXPECT_EQ(GenerateLevels(2, "ABCA"), (std::vector{Scale, Style, Scale_Style, Scale}));
  EXPECT_EQ(GenerateLevels(1, "CB"), (std::vector{Position_Style, Style}));
  // The unknown letter still takes up a level, as None. Dropping it would shift every later level
  // one place forward, and the C here would be played second instead of third.
  EXPECT_EQ(GenerateLevels(1, "AxC"), (std::vector{Position, None, Position_Style}))
      << "a letter other than A, B or C names no mode";
  EXPECT_EQ(GenerateLevels(-1, "ABC"), GenerateLevels(0, "ABC"))
      << "a spoilt template plays the first";
  // An index past the last template falls back to template 0 just as a negative one does, so a bad
  // saved number still gives a playable list.
  EXPECT_EQ(GenerateLevels(7, "ABC"), GenerateLevels(0, "ABC"));
}

TEST(FacePuzzleRulesTest, ANewInstanceNeverRepeatsThePreviousTemplate) {
  struct Case {
    int saved, drawn, chosen;
  };
  // A saved index of -1 means no previous template, so the draw stands. Otherwise only a draw
  // equal to the saved one moves on by one, wrapping after the third template: saved 2 and drawn 2
  // gives 0, while saved 2 and drawn 1 stays 1.
  for (const Case& c : {Case{-1, 0, 0}, Case{-1, 2, 2}, Case{0, 0, 1}, Case{1, 1, 2}, Case{2, 2, 0},
                        Case{2, 1, 1}}) {
    EXPECT_EQ(NextTemplateIndex(c.saved, c.drawn), c.chosen) << c.saved << " " << c.drawn;
  }
}

TEST(FacePuzzleRulesTest, EveryFaceComesOnceWithEachOrganAndTheOrderIsSavedWhole) {
  // The seed makes the shuffle repeatable. Both the comparison with the unshuffled order and the
  // doubled text further down depend on which pairs come first.
  Random::Seed(5);
  const std::vector<RoleOrganPair> pairs = CreateRoleOrganPairs(kFaceCount);
  ASSERT_EQ(pairs.size(), 28u);
  for (const OrganType organ : {OrganType::Eyes, OrganType::Mouth}) {
    for (int skin = 1; skin <= kFaceCount; ++skin) {
      EXPECT_EQ(std::ranges::count(pairs, RoleOrganPair{skin, organ}), 1) << skin;
    }
  }
  // The same pairs in plain order, all the eyes and then all the mouths. The counts above would
  // pass for this list too, so only the comparison with it shows that a shuffle took place.
  const std::vector<RoleOrganPair> unshuffled = [] {
    std::vector<RoleOrganPair> in_order;
    for (const OrganType organ : {OrganType::Eyes, OrganType::Mouth}) {
      for (int skin = 1; skin <= kFaceCount; ++skin) in_order.push_back({skin, organ});
    }
    return in_order;
  }();
  EXPECT_NE(pairs, unshuffled);

  const std::string text = RoleOrganPairsToText(pairs);
  // The skin comes first in each entry and the organ straight after it. The search below for a
  // skin followed by a comma relies on this layout.
  EXPECT_THAT(text, testing::StartsWith(Concat(R"([{"skin":)", pairs[0].skin, R"(,"organ":)")));
  EXPECT_EQ(RoleOrganPairsFromText(text), pairs);

  // A spoilt order reads as none, so that the model draws a new one.
  std::string doubled = text;
  // Gives one entry the skin of the first pair. As the full list already holds every skin with
  // every organ, the changed entry must repeat another one and leave its own pair missing, though
  // the length is still 28. The comma in the search keeps skin 1 from matching 14.
  doubled.replace(doubled.find(Concat(R"("skin":)", pairs[1].skin, ",")),
                  Concat(R"("skin":)", pairs[1].skin, ",").size(),
                  Concat(R"("skin":)", pairs[0].skin, ","));
  // The cut at the last ",{" with a bracket put back is well-formed JSON of 27 pairs, so it is
  // refused for its length alone. The last case names skin 15, one past the last face.
  for (const std::string& spoilt : {std::string(), std::string("[]"), std::string("{}"),
                                    std::string("garbage"), text.substr(0, text.rfind(",{")) + "]",
                                    doubled, std::string(R"([{"skin": 15, "organ": 1}])")}) {
    EXPECT_TRUE(RoleOrganPairsFromText(spoilt).empty()) << spoilt;
  }
}

TEST(FacePuzzleRulesTest, AGradeEarnsItsPoints) {
  struct Case {
    int grade, points;
  };
  // Grades 2, 1 and 0 pay 9, 7 and 6 points. A grade outside that range, below or above, pays the
  // same 6 as grade 0.
  for (const Case& c : {Case{2, 9}, Case{1, 7}, Case{0, 6}, Case{-1, 6}, Case{3, 6}}) {
    EXPECT_EQ(CalculateBonus(c.grade), c.points) << c.grade;
  }
}

TEST(FacePuzzleRulesTest, AClaimSumsTheTiersItCrossesPerKindAndPiece) {
  // Each reward is written as type, count and, for furniture, the piece's id, with & between
  // rewards. So "8-1-1203" is one piece of furniture 1203.
  const std::vector<ValueRewardPair> tiers = {
      {20, RewardInfo::ConvertNetData("1-10&8-1-1203")},
      {40, RewardInfo::ConvertNetData("1-20&8-1-1204&0-30")},
      {60, RewardInfo::ConvertNetData("8-1-1203&1-50")},
  };
  // A claim pays the tiers above the points already claimed, up to and including the new total.
  // From 15 to 45 that is 20 and 40: the diamonds add up to 10 + 20 = 30, while furniture is kept
  // apart by id.
  EXPECT_THAT(
      CollectTierRewards(tiers, 15, 45),
      ElementsAre(RewardInfo{RewardType::Diamond, 30, 0},
                  RewardInfo{RewardType::Furniture, 1, 1203},
                  RewardInfo{RewardType::Furniture, 1, 1204}, RewardInfo{RewardType::Coin, 30, 0}))
      << "two pieces of furniture stay two";
  // From 20 to 200 the tiers 40 and 60 pay, so the diamonds are 20 + 50 = 70. Rewards stand in the
  // order in which they are first met, which puts piece 1203, from the last tier, at the end.
  EXPECT_THAT(
      CollectTierRewards(tiers, 20, 200),
      ElementsAre(RewardInfo{RewardType::Diamond, 70, 0},
                  RewardInfo{RewardType::Furniture, 1, 1204}, RewardInfo{RewardType::Coin, 30, 0},
                  RewardInfo{RewardType::Furniture, 1, 1203}))
      << "a total past the last tier pays up to it; the tier at the points claimed is not paid";
  // A total one point short of the next tier pays nothing, and neither does a total that grows
  // after the last tier is claimed.
  EXPECT_TRUE(CollectTierRewards(tiers, 20, 39).empty());
  EXPECT_TRUE(CollectTierRewards(tiers, 60, 90).empty());
}

TEST(FacePuzzleRulesTest, TheTrackStandsAtTheTiersReachedAndTheShareOfTheNext) {
  const std::vector<ValueRewardPair> tiers = {{20, {}}, {40, {}}, {60, {}}};
  struct Case {
    int bonus, index;
    float rate;
  };
  // The rate is the number of tiers reached plus the share of the way to the next one. At 59
  // points two tiers are reached and 19 of the 20 points to the third are earned, which gives
  // 2.95. From the last tier on the rate stays at 3, however many points follow.
  for (const Case& c : {Case{0, 0, 0}, Case{10, 0, 0.5f}, Case{20, 1, 1}, Case{30, 1, 1.5f},
                        Case{59, 2, 2.95f}, Case{60, 3, 3}, Case{75, 3, 3}}) {
    EXPECT_EQ(GetBonusIndex(tiers, c.bonus), c.index) << c.bonus;
    EXPECT_FLOAT_EQ(GetProgressRate(tiers, c.bonus), c.rate) << c.bonus;
  }
}

TEST(FacePuzzleRulesTest, AWindowAllowsFourLevelsADayOneMoreAndTheUpgradeKeys) {
  const Json body = Json::Parse(R"({"upgrade_levels": [3, 8, 20], "upgrade_keys": [1, 2, 2, 9],
      "bonus_levels2": [20, 40, 60], "bonus_rewards2": ["1-10", "1-20", "1-30"]})");
  const FacePuzzleFile file = ReadFacePuzzleFile(body);
  // The three thresholds take the first three keys, 1 + 2 + 2 = 5. The 9 has no threshold of its
  // own and is left out.
  EXPECT_EQ(file.UpgradeKeys(), 5) << "keys beyond the thresholds count for nothing";
  EXPECT_EQ(file.MaxBonus(), 60);
  ASSERT_EQ(file.upgrade_levels.size(), 3u);
  EXPECT_EQ(file.upgrade_levels[1].val, 8);
  EXPECT_THAT(file.upgrade_levels[1].rewards,
              ElementsAre(RewardInfo{RewardType::ActivityKey, 2, 0}));

  // Whole calendar days, across a new year and across 29 February too.
  struct Case {
    DateTime first, last;
    int levels;
  };
  // The allowance is four levels a day, one more, and the upgrade keys. Seven days give 7 × 4 + 1
  // + 5 = 34, and a single day gives 4 + 1 + 5 = 10. From 26 February to 3 March is seven days in
  // 2028 but six in 2027, hence 30.
  for (const Case& c : {Case{DateTime(2027, 1, 6), DateTime(2027, 1, 12), 34},
                        Case{DateTime(2027, 12, 29), DateTime(2028, 1, 4), 34},
                        Case{DateTime(2028, 2, 26), DateTime(2028, 3, 3), 34},
                        Case{DateTime(2027, 2, 26), DateTime(2027, 3, 3), 30},
                        Case{DateTime(2027, 1, 6), DateTime(2027, 1, 6), 10}}) {
    CloudActivityInfo info;
    info.StartTime = c.first;
    // The window ends in the last second of its last day, and Days() must still count that day
    // whole.
    info.EndTime = c.last.AddDays(1).AddSeconds(-1);
    EXPECT_EQ(MaxLevels(info.Days(), file), c.levels) << c.first.ToString();
  }
}

// What the reader says of a file it refuses; nothing for one it takes.
std::optional<std::string> Refusal(const Json& body) {
  // Only a FormatError counts as a refusal. Any other exception passes through and fails the test
  // that called.
  try {
    ReadFacePuzzleFile(body);
  } catch (const FormatError& error) {
    return error.what();
  }
  return std::nullopt;
}

// A file the puzzle runs on, but for the fields given.
Json FileWith(std::string_view fields) {
  return Spoilt(R"({"upgrade_levels": [], "upgrade_keys": [], "bonus_levels2": [5],
                    "bonus_rewards2": ["1-1"]})",
                fields);
}

TEST(FacePuzzleRulesTest, AFileThePuzzleCannotRunOnIsRefusedNamingItsFault) {
  // The unchanged file must be accepted first, or a refusal below could come from the base file
  // rather than from the field a case changes.
  ASSERT_EQ(Refusal(FileWith("{}")), std::nullopt) << "the cases spoil a sound file";
  EXPECT_THAT(Refusal(Json::Parse("[]")), testing::Optional(testing::HasSubstr("not an object")));
  struct Case {
    const char* fields;
    const char* fault;
  };
  // Each case keeps its other fields in step, so that the fault named is the one met: 1.5 comes
  // with one key, for example, and so cannot be refused for too few keys. The case with levels 5
  // and 9 relies on the single reward of the base file. An empty fault accepts any message but
  // still requires a refusal.
  const Case cases[] = {
      {R"({"upgrade_levels": null})", "no array upgrade_levels"},
      {R"({"bonus_levels2": 5})", "no array bonus_levels2"},
      {R"({"upgrade_levels": [1.5], "upgrade_keys": [1]})", "upgrade_levels holds 1.5"},
      {R"({"upgrade_levels": [4, 4], "upgrade_keys": [1, 1]})", "upgrade_levels must rise"},
      {R"({"bonus_levels2": [0, 5], "bonus_rewards2": ["1-1", "1-1"]})",
       "bonus_levels2 must rise from above 0"},
      {R"({"upgrade_levels": [4, 8], "upgrade_keys": [1]})",
       "fewer upgrade_keys than upgrade_levels"},
      {R"({"upgrade_levels": [4], "upgrade_keys": [-1]})", "negative upgrade_keys"},
      {R"({"bonus_levels2": [], "bonus_rewards2": []})", "no bonus_levels2"},
      {R"({"bonus_levels2": [5, 9]})", "fewer bonus_rewards2 than bonus_levels2"},
      {R"({"bonus_rewards2": [7]})", "bonus_rewards2 holds a non-text"},
      {R"({"bonus_rewards2": ["1-x"]})", ""},
      {R"({"bonus_rewards2": [""]})", "is not a reward"},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(Refusal(FileWith(c.fields)), testing::Optional(testing::HasSubstr(c.fault)))
        << c.fields;
  }
}

TEST(FacePuzzleRulesTest, TheShippedFilesAreOnesThePuzzleRunsOn) {
  for (const char* folder : {"Activity_Chinese", "Activity_Test"}) {
    const auto path = Assets::ProgramDir() / "content/server/files" / folder / "facePuzzle.json";
    const std::optional<std::string> body = ReadFile(path);
    ASSERT_TRUE(body) << path;
    // The reader throws on a file it refuses, so a shipped file with a fault fails here before its
    // tiers are looked at.
    const FacePuzzleFile file = ReadFacePuzzleFile(Json::Parse(*body));
    EXPECT_GE(file.bonus_tiers.size(), 3u);
    // A window of a week must allow the levels to reach the last tier at the lowest grade.
    EXPECT_GE(MaxLevels(7, file) * CalculateBonus(0), file.MaxBonus()) << folder;
  }
}

}  // namespace
}  // namespace doorstep::face_puzzle
