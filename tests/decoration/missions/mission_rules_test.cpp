// The arithmetic of building missions, without a scene: the group rotation, the pool of a group,
// one second of the audit, the coins of a score and the counts of a map.

#include "decoration/missions/mission_rules.h"

#include <gmock/gmock.h>

#include "decoration/missions/mission_counts.h"

namespace doorstep {
namespace {

using enum MissionState;
using testing::ElementsAre;
using testing::IsEmpty;

// The function sees only the loop and the count, so the count is a position in the whole loop, not
// within one group. Each call's count must be fed to the next; ten days here walk the five-step
// loop twice.
TEST(MissionRulesTest, GroupsTurnInOrderAndStartOver) {
  const std::vector<GroupTurn> loop{{1, 3}, {2, 2}};
  std::vector<int> groups;
  int count = 0;
  for (int day = 0; day < 10; ++day) {
    const GroupTurn turn = NextMissionGroup(loop, count);
    groups.push_back(turn.group);
    count = turn.count;
  }
  EXPECT_THAT(groups, ElementsAre(1, 1, 1, 2, 2, 1, 1, 1, 2, 2));
  // An empty loop yields group 0, so a caller can get a group that no loop entry named.
  EXPECT_EQ(NextMissionGroup({}, 4).group, 0);
  // The overrun is not wrapped by remainder: 99 modulo 5 is 4, which would carry on inside group 2
  // instead of restarting.
  EXPECT_EQ(NextMissionGroup(loop, 99).count, 1) << "a count past the loop starts it again";
}

TEST(MissionRulesTest, APoolLeavesOutWhatCameAndWhatIsInProgress) {
  EXPECT_THAT(MissionPool({1, 2, 3}, {1}, {}), ElementsAre(2, 3));
  EXPECT_THAT(MissionPool({1, 2, 3}, {1, 2, 3}, {2}), ElementsAre(1, 3))
      << "a used-up group starts over, without those in progress";
  // Starting over does not guarantee a candidate, so callers must cope with an empty pool.
  EXPECT_THAT(MissionPool({1, 2}, {1, 2}, {1, 2}), IsEmpty());
  // What restarts a group is that all its missions have come, not that the pool is empty: 2 has
  // not come, so 1 stays excluded.
  EXPECT_THAT(MissionPool({1, 2}, {1}, {2}), IsEmpty())
      << "the one left is in progress: the group does not start over yet";
}

TEST(MissionRulesTest, TheAuditMovesAMissionByItsActivityAndItsClock) {
  const DateTime ten = DateTime(2027, 1, 4, 10, 0, 0);
  const std::string key = "BuildingMission&2027-01-04 00:00:00&2027-01-30 23:59:59";
  const MissionAuditWorld running{.activity_running = true, .activity_key = key, .now = ten};
  const MissionAuditWorld over{.activity_running = false, .activity_key = key, .now = ten};
  // An activity is running here, but under another key, which for a mission counts the same as its
  // own having ended.
  const MissionAuditWorld other{.activity_running = true, .activity_key = "next", .now = ten};
  const MissionAuditRow daily{.party_seconds = 600};
  struct Case {
    MissionState state;
    std::string key;
    MissionAuditWorld world;
    std::optional<MissionState> becomes;
    bool drop = false;
  };
  // An empty `becomes` means the state is left alone. Finish outlives the activity, so its pieces
  // can still be handed back, while GuestLeave is dropped only once the activity is over. With an
  // empty key a mission goes out of date only while still at Dialog; one already being furnished
  // stays.
  const Case cases[] = {
      {Dialog, key, running, std::nullopt},
      {Decoration, key, over, Outdated},
      {Party, key, other, Outdated},
      {Finish, key, over, std::nullopt},
      {Outdated, key, over, std::nullopt},
      {GuestLeave, key, running, std::nullopt},
      {GuestLeave, key, over, std::nullopt, true},
      {Dialog, "", running, Outdated},
      {Decoration, "", running, std::nullopt},
  };
  for (const Case& c : cases) {
    const MissionAuditStep step = AuditMission(
        {.MissionID = 201, .State = c.state, .CloudActivityKey = c.key}, daily, c.world);
    EXPECT_EQ(step.state, c.becomes) << int(c.state) << " " << c.key;
    EXPECT_EQ(step.drop, c.drop) << int(c.state) << " " << c.key;
  }
}

TEST(MissionRulesTest, APartyEndsOnlyAfterItsTime) {
  const DateTime start = DateTime(2027, 1, 4, 10, 0, 0);
  const BuildingMissionInfo party{.MissionID = 201, .State = Party, .BeginPartyTime = start};
  // Neither the party nor this world has an activity key, so the clock alone decides the result.
  const auto at = [&](DateTime now) {
    return AuditMission(party, {.party_seconds = 600}, {.now = now}).state;
  };
  EXPECT_EQ(at(start.AddSeconds(600)), std::nullopt) << "not at 10:10:00 itself";
  EXPECT_EQ(at(start.AddSeconds(601)), Finish);
}

TEST(MissionRulesTest, AFestivalMissionGoesOutOfDateAtItsWindowsEnd) {
  const std::optional<DateTime> end = MissionWindowEnd("2027-02-01 00:00:00|2027-02-07 23:59:59");
  ASSERT_TRUE(end);
  EXPECT_EQ(*end, DateTime(2027, 2, 7, 23, 59, 59));
  // An end that cannot be parsed gives no value rather than a default date.
  EXPECT_FALSE(MissionWindowEnd("2027-02-01 00:00:00|soon"));
  const BuildingMissionInfo festival{
      .MissionID = 301, .State = Decoration, .CloudActivityKey = "k", .OutdatedTime = end};
  const MissionAuditWorld world{.activity_running = true, .activity_key = "k"};
  const MissionAuditRow row{.daily = false};
  // The keys match and the activity runs, so only OutdatedTime can end the mission: 23:59:58 keeps
  // it, 00:00:00 on the 8th does not.
  EXPECT_EQ(AuditMission(festival, row, {world.activity_running, "k", end->AddSeconds(-1)}).state,
            std::nullopt);
  EXPECT_EQ(AuditMission(festival, row, {world.activity_running, "k", end->AddSeconds(1)}).state,
            Outdated);
}

TEST(MissionRulesTest, CoinsAreMinutesOfIncomeAtLeastAHundredAMinute) {
  EXPECT_EQ(MissionIncomePerMinute(40), 100);
  EXPECT_EQ(MissionIncomePerMinute(250), 250);
  // The amount is in hundredths of a minute: 33.33 minutes at 100 falls just under 3333 in float,
  // and truncation drops the rest. Rounding or integer arithmetic would pay one coin more.
  EXPECT_EQ(MissionCoins(3333, 100), 3332) << "single precision, then truncated";
  // Base 3000 and extra 500 at 250 a minute: the steps show 7500, 1250 and 3750.
  EXPECT_EQ(MissionCoins(3000, 250), 7500);
  EXPECT_EQ(MissionCoins(500, 250), 1250);
  EXPECT_EQ(MissionCoins(500, 250, 3), 3750);
  // The floor of 100 is applied by MissionIncomePerMinute alone; a raw income of 0 passed here
  // pays nothing.
  EXPECT_EQ(MissionCoins(3000, 0), 0);
}

// Counts

constexpr int kSofa = 1, kRug = 18, kLamp = 2, kFriend = 20, kStranger = 443;
const MissionPiece kSofaPiece{.id = kSofa, .type = 5, .tags = {2, 5}};
// Its type differs from its tag 5, so a match on 5 shows which of the two a query looked at.
const MissionPiece kRugPiece{.id = kRug, .type = 10, .tags = {5}, .unlimited = true};
const MissionPiece kFriendPiece{.id = kFriend, .type = 11};
// It shares type 11 with the friend, so only the id list given to Reset can tell them apart.
const MissionPiece kStrangerPiece{.id = kStranger, .type = 11};

TEST(MissionCountsTest, CopiesOfABuyOncePieceCountOnce) {
  MissionPlacedCounts counts;
  counts.Reset({}, {{10, 1}});
  counts.Add(kRugPiece);
  counts.Add(kRugPiece);
  EXPECT_EQ(counts.LimitCount(), 1);
  EXPECT_EQ(counts.GetPlacedFurnitureTypeCount(10), 1);
  // The pair is a tag and a type, with -1 for no type. Even uncapped, the two rugs score 1.
  EXPECT_EQ(counts.CheckSatisfyFurnitureTagType({5, -1}, true), 1);
  counts.Remove(kRugPiece);
  EXPECT_EQ(counts.LimitCount(), 1) << "only the last copy un-counts";
  // Unlike the other counts, this one follows every copy: two added, one removed, one left.
  EXPECT_EQ(counts.PlacedOfId(kRug), 1);
  counts.Remove(kRugPiece);
  EXPECT_EQ(counts.LimitCount(), 0);
  EXPECT_EQ(counts.GetPlacedFurnitureTypeCount(10), 0);
  EXPECT_EQ(counts.CheckSatisfyFurnitureTagType({5, -1}, true), 0);
}

TEST(MissionCountsTest, FriendsStayOutOfTheLimitAndAreLentUntilTheyStand) {
  MissionPlacedCounts counts;
  counts.Reset({{kFriend, 2}, {kLamp, 1}}, {});
  counts.Add(kFriendPiece);
  counts.Add(kStrangerPiece);
  EXPECT_EQ(counts.LimitCount(), 1) << "the stranger counts, the friend does not";
  // What is lent is the need less what stands, 2 - 1 = 1 for the friend, listed by id although the
  // friend was given first.
  EXPECT_THAT(counts.FriendsToLend(), ElementsAre(std::pair{kLamp, 1}, std::pair{kFriend, 1}));
  EXPECT_FALSE(counts.IsAllNeedTargetInvited());
  counts.Add(kFriendPiece);
  counts.Add(kFriendPiece);
  EXPECT_THAT(counts.FriendsToLend(), ElementsAre(std::pair{kLamp, 1}))
      << "one placed twice over its count leaves none to lend";
}

TEST(MissionCountsTest, TheBriefCountsEachTypeUpToItsNeed) {
  MissionPlacedCounts counts;
  counts.Reset({}, {});
  EXPECT_TRUE(counts.IsCompleteBaseFurniture()) << "a brief with no needs is met";
  // Type 5 is listed twice on purpose, to show that the needs are neither summed nor overwritten.
  counts.Reset({}, {{5, 3}, {5, 9}, {7, 1}});
  for (int i = 0; i < 4; ++i) counts.Add(kSofaPiece);
  EXPECT_FALSE(counts.IsCompleteBaseFurniture()) << "type 7 has no piece";
  // A tag of 0 leaves the type alone to match. With false the score is capped by the need, min(4,
  // 3) = 3.
  EXPECT_EQ(counts.CheckSatisfyFurnitureTagType({0, 5}, false), 3)
      << "the first need of a type holds, and caps the score";
  EXPECT_EQ(counts.CheckSatisfyFurnitureTagType({0, 5}, true), 4) << "a dislike counts them all";
  EXPECT_EQ(counts.CheckSatisfyFurnitureTagType({2, -1}, false), 3);
  // Each sofa matches by both tag and type yet is counted once, giving 4 and not 8.
  EXPECT_EQ(counts.CheckSatisfyFurnitureTagType({2, 5}, true), 4);
  EXPECT_EQ(counts.CheckSatisfyFurnitureTagType({9, -1}, true), 0);
  counts.Reset({}, {{7, 1}});
  for (int i = 0; i < 4; ++i) counts.Add(kSofaPiece);
  EXPECT_EQ(counts.CheckSatisfyFurnitureTagType({0, 5}, false), 0)
      << "a type the brief does not need scores nothing";
}

}  // namespace
}  // namespace doorstep
