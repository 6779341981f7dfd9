/*
 * Checks the text in which shopkeepers and the draw history are saved, and when the root writes
 * and reads it. The first tests call the readers and writers directly; the others go through the
 * models, which save on a change and load again after the root is released. A reader returns
 * either everything or nothing, so a damaged text never yields part of a map or history.
 */
#include "facilities/shopkeepers/leader_info.h"
#include "facilities/shopkeepers/shopkeepers_fixture.h"

namespace doorstep {
namespace {

// The ids 12 and 3 show that the order is numeric, since sorted as text 12 would come first.
// Reading gives the entries in the written order, so they come back swapped.
TEST(LeaderSavedFormTest, TheMapIsWrittenInAscendingIdWhateverTheOrderOfDrawing) {
  const LeaderInfos infos = {
      {.Id = 12,
       .Exp = 1,
       .Level = 2,
       .Amount = 4,
       .FacilityId = 10001,
       .Stage = ELeaderStage::Best},
      {.Id = 3, .Exp = 0, .Level = 1, .Amount = 1, .Stage = ELeaderStage::Normal}};
  const std::string text = WriteLeaderInfos(infos);
  EXPECT_EQ(text, R"(3={"Id":3,"Exp":0,"Level":1,"Amount":1,"FacilityId":0,"Stage":1}&)"
                  R"(12={"Id":12,"Exp":1,"Level":2,"Amount":4,"FacilityId":10001,"Stage":3})");
  const std::optional<LeaderInfos> back = ReadLeaderInfos(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[0], infos[1]);
  EXPECT_EQ((*back)[1], infos[0]);
  EXPECT_EQ(WriteLeaderInfos({}), "");
  EXPECT_EQ(ReadLeaderInfos("")->size(), 0u);
}

TEST(LeaderSavedFormTest, OneBadPieceDiscardsTheWholeMap) {
  // Missing keys read as 0, and a piece without "=" is skipped.
  const auto lenient = ReadLeaderInfos(R"(junk&5={"Level":2})");
  ASSERT_TRUE(lenient);
  ASSERT_EQ(lenient->size(), 1u);
  // The JSON names no Id, so it comes from the key before the equals sign.
  EXPECT_EQ((*lenient)[0].Id, 5);
  EXPECT_EQ((*lenient)[0].Level, 2);
  EXPECT_EQ((*lenient)[0].Exp, 0);
  // In turn: a key that is no number, an id given twice, JSON cut short, text where a number
  // belongs, and an array in place of an object.
  for (const std::string_view text :
       {R"(x={"Id":1})", R"(1={"Id":1}&1={"Id":1})", R"(1={"Id":1}&2={"Id":)",
        R"(1={"Level":"two"})", R"(1=[1])"}) {
    EXPECT_FALSE(ReadLeaderInfos(text)) << text;
  }
}

TEST(LeaderSavedFormTest, TheHistoryIsJsonJoinedByBars) {
  const std::vector<LeaderRecordInfo> records = {{4, 1, 10, "2027/01/04 10:00:00"},
                                                 {2, 0, 5, "2027/01/04 10:00:01"}};
  const std::string text = WriteLeaderRecords(records);
  EXPECT_EQ(text, R"({"Id":4,"C1":1,"C2":10,"T":"2027/01/04 10:00:00"}|)"
                  R"({"Id":2,"C1":0,"C2":5,"T":"2027/01/04 10:00:01"})");
  EXPECT_EQ(ReadLeaderRecords(text), records);
  EXPECT_FALSE(ReadLeaderRecords(R"({"Id":4}|oops)"));
}

using LeaderSavedTest = ShopkeepersTest;

TEST_F(LeaderSavedTest, TheRootSavesEveryChangeAndReloadsOnRelease) {
  Model().AddLeader(2, 1, LeaderGetType::Dianmond);
  Model().AddLeader(1, 1, LeaderGetType::Dianmond);
  Model().TurnOnLeader(1, 10001);
  // No save is called for: the changes themselves wrote the text, in order of id although 2 was
  // drawn first.
  EXPECT_EQ(LeaderKeys::LeaderInfosFlag(),
            R"(1={"Id":1,"Exp":0,"Level":1,"Amount":1,"FacilityId":10001,"Stage":1}&)"
            R"(2={"Id":2,"Exp":0,"Level":1,"Amount":1,"FacilityId":0,"Stage":1})");
  EXPECT_EQ(LeaderKeys::LeaderCoinNum(), 2);

  // As a downloaded copy would: rewrite the keys, then release the root.
  LeaderKeys::LeaderInfosFlag.Set(R"(4={"Id":4,"Exp":0,"Level":2,"Amount":2,"Stage":3})");
  // Releasing drops what is held in memory, so the next Model() call loads the rewritten text;
  // shopkeeper 1 is not in it and is gone.
  Root().Release();
  EXPECT_EQ(Model().GetLeader(1), nullptr);
  EXPECT_TRUE(Model().IsLeaderMaxLv(4));

  // Removing the last one saves the empty text, which reads back as nothing held.
  Model().ClearLeaderById(4);
  EXPECT_EQ(LeaderKeys::LeaderInfosFlag(), "");
  Root().Release();
  EXPECT_TRUE(Model().Infos().empty());
}

TEST_F(LeaderSavedTest, TheHistoryKeepsTheLatestHundredAndThePityCountIsNotKept) {
  for (int i = 1; i <= 101; ++i) Lottery().AddRecord(LeaderRecordInfo(i, 1, 1, "t"));
  ASSERT_EQ(Lottery().LeaderRecords().size(), 100u);
  // The 101st record pushed out the oldest, so the history now begins at 2.
  EXPECT_EQ(Lottery().LeaderRecords().front().Id, 2);
  Lottery().NotBestTime = 7;
  Root().Release();
  EXPECT_EQ(Lottery().LeaderRecords().size(), 100u);
  EXPECT_EQ(Lottery().LeaderRecords().back().Id, 101);
  EXPECT_EQ(Lottery().NotBestTime, 0);
}

TEST_F(LeaderSavedTest, AnUnreadableMapLeavesNothingHeld) {
  // The second piece has an equals sign but no JSON after it, so it is an error and not a skipped
  // piece, and the good first entry is lost with it.
  LeaderKeys::LeaderInfosFlag.Set(R"(1={"Id":1,"Level":1}&broken=)");
  Root().Release();
  EXPECT_TRUE(Model().Infos().empty());
}

}  // namespace
}  // namespace doorstep
