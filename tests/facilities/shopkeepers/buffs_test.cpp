/*
 * Checks how a shopkeeper's buff changes a shop's numbers, first through the bare formula and then
 * through a shop id. Assignments go to the root as commands, the model records who runs which
 * shop, and the buff system works from that record, so a buff comes and goes with the assignment.
 * The tests unlock a shopkeeper with cards before sending it to work. The last test covers the
 * texts, icon names and sprite paths.
 */
#include "facilities/shopkeepers/leader_buff.h"
#include "facilities/shopkeepers/shopkeepers_fixture.h"

namespace doorstep {
namespace {

class LeaderBuffTest : public ShopkeepersTest {
 protected:
  LeaderBuffTest() {
    // A noodle house and its successor sell food (2); the gym is arts and sport (4).
    UseTable(TableId::Facility, R"(
        {id: 10003, Classify: 2, NextLevel: 10008}, {id: 10008, Classify: 2},
        {id: 30001, Classify: 4})");
  }
  static LeaderBuffSystem& Buffs() { return *Root().GetSystem<LeaderBuffSystem>(); }
  // Adds cards until the level is reached, testing for a missing entry first because GetLeader
  // gives null before the first card. The level must not exceed the shopkeeper's top, since cards
  // stop raising it there and the loop would not end.
  static void Unlock(int id, int level = 1) {
    while (!Model().GetLeader(id) || Model().GetLeader(id)->Level < level) {
      Model().AddLeader(id, 0, LeaderGetType::Debug);
    }
  }
};

// The product is rounded to a float before it is cut to an int, so the two income cases differ:
// 1.05f * 100 stays just under 105 and gives 104, while 1.3f * 150 rounds to exactly 195.
// GoodReputation ignores the input and returns its own value.
TEST_F(LeaderBuffTest, TheFormulaTruncatesInSinglePrecision) {
  struct Case {
    ELeaderBuff kind;
    int value, before, after;
  };
  for (const Case& c :
       {Case{ELeaderBuff::IncomeAdd, 5, 100, 104},  // 1.05f * 100 is 104.99...
        Case{ELeaderBuff::IncomeAdd, 30, 150, 195}, Case{ELeaderBuff::TimeReduce, 30, 1000, 700},
        Case{ELeaderBuff::TimeReduce, 0, 1000, 1000}, Case{ELeaderBuff::GoodReputation, 30, 77, 30},
        Case{ELeaderBuff::None, 30, 77, 77}}) {
    EXPECT_EQ(ApplyLeaderBuff(c.kind, c.value, c.before), c.after)
        << static_cast<int>(c.kind) << " " << c.value << " on " << c.before;
  }
}

TEST_F(LeaderBuffTest, OnlyAWorkingUnlockedShopkeeperBuffsItsShop) {
  EXPECT_FALSE(Buffs().IsHaveBuff(10003, ELeaderBuff::IncomeAdd));
  EXPECT_EQ(Buffs().GetBuffResult(10003, ELeaderBuff::IncomeAdd, 100), 100);
  // With nobody at work the income comes back unchanged, but reputation is 0 and not the 50 passed
  // in.
  EXPECT_EQ(Buffs().GetBuffResult(10003, ELeaderBuff::GoodReputation, 50), 0);

  Unlock(1);  // takings +5 % at level 1
  Root().SendCommand(TurnOnLeaderCommond(1, 10003));
  EXPECT_EQ(Model().GetLeaderIdByFacilityId(10003), 1);
  EXPECT_TRUE(Buffs().IsHaveBuff(10003, ELeaderBuff::IncomeAdd));
  EXPECT_FALSE(Buffs().IsHaveBuff(10003, ELeaderBuff::TimeReduce));
  EXPECT_EQ(Buffs().GetBuffResult(10003, ELeaderBuff::IncomeAdd, 100), 104);
  // Two more cards reach level 2, whose value is 8, and the working shopkeeper's buff follows at
  // once.
  Unlock(1, 2);
  EXPECT_EQ(Buffs().GetBuffResult(10003, ELeaderBuff::IncomeAdd, 100), 108);

  Root().SendCommand(TurnOffLeaderCommond(1, 10003));
  EXPECT_EQ(Model().GetLeader(1)->FacilityId, 0);
  EXPECT_FALSE(Buffs().IsHaveBuff(10003, ELeaderBuff::IncomeAdd));
}

TEST_F(LeaderBuffTest, AssignmentKeepsOneShopkeeperAShopAndOnlyOfItsTrade) {
  Unlock(1);
  Unlock(3);  // fine, food too
  Unlock(4);  // arts and sport
  Root().SendCommand(TurnOnLeaderCommond(4, 10003));
  EXPECT_EQ(Model().GetLeader(4)->FacilityId, 0) << "a gym's shopkeeper cooks no noodles";

  Root().SendCommand(TurnOnLeaderCommond(1, 10003));
  Root().SendCommand(TurnOnLeaderCommond(3, 10003));
  EXPECT_EQ(Model().GetLeader(1)->FacilityId, 0) << "the one it replaced is idle";
  EXPECT_EQ(Model().GetLeaderIdByFacilityId(10003), 3);

  // No turn-off is sent first: assigning a shopkeeper to a second shop also takes it out of the
  // first.
  Root().SendCommand(TurnOnLeaderCommond(3, 10008));
  EXPECT_EQ(Model().GetLeaderIdByFacilityId(10003), 0) << "moving it leaves the old shop empty";
  EXPECT_EQ(Model().GetLeaderIdByFacilityId(10008), 3);
  // The move must reach the saved text too, not just the model in memory.
  EXPECT_NE(LeaderKeys::LeaderInfosFlag().find("\"FacilityId\":10008"), std::string::npos);
}

TEST_F(LeaderBuffTest, AnUpgradedShopKeepsItsShopkeeperOfTheSameTradeOnly) {
  Unlock(1);
  Root().SendCommand(TurnOnLeaderCommond(1, 10003));
  MoveLeaderToSuccessor(10003, 10008);
  EXPECT_EQ(Model().GetLeader(1)->FacilityId, 10008);
  EXPECT_TRUE(Buffs().IsHaveBuff(10008, ELeaderBuff::IncomeAdd));

  // The shopkeeper is of trade 2 and the successor of trade 4, so it becomes idle instead of
  // staying at the shop that was replaced.
  MoveLeaderToSuccessor(10008, 30001);  // a successor of another trade
  EXPECT_EQ(Model().GetLeader(1)->FacilityId, 0);
  MoveLeaderToSuccessor(10008, 10003);  // nobody works there: nothing moves
  EXPECT_EQ(Model().GetLeaderIdByFacilityId(10003), 0);
}

TEST_F(LeaderBuffTest, DescriptionsAndIconsFollowTheKind) {
  Unlock(2);  // service time -4 %, then -6 %
  EXPECT_EQ(Buffs().GetBuffDes(0, false), "");
  EXPECT_NE(Buffs().GetBuffDes(2, false).find('4'), std::string::npos);
  EXPECT_NE(Buffs().GetBuffDes(2, true).find('6'), std::string::npos);
  EXPECT_EQ(GetBuffIconName(ELeaderBuff::TimeReduce), "ssbuff_sj");
  EXPECT_EQ(GetBuffIconName(ELeaderBuff::None), "");
  // The flag chooses between the plain sprite name and the one ending in 2; with no trade the bare
  // folder is returned.
  EXPECT_EQ(LeaderCollectionSystem::GetClassifySpritePath(EFacilityClassify::FoodFruit, true),
            "Common/LeaderClassify/uitb_cy");
  EXPECT_EQ(LeaderCollectionSystem::GetClassifySpritePath(EFacilityClassify::ArtSport, false),
            "Common/LeaderClassify/uitb_wtyl2");
  EXPECT_EQ(LeaderCollectionSystem::GetClassifySpritePath(EFacilityClassify::None, false),
            "Common/LeaderClassify/");
}

}  // namespace
}  // namespace doorstep
