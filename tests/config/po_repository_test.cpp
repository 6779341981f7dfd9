/*
 * Checks how table files are opened, verified and read, from the shipped tables down to damaged
 * bytes. Tests compile small rows into the binary format with UseTable or CompileTable and read
 * them back through the generated row types. A table is loaded on its first read and then keeps
 * its bytes, so a test that needs other bytes for the same table has to call Restart in between.
 * The last test covers the enum names that rows and tools share.
 */
#include <cstdlib>

#include "config/loader/ex_data_factory.h"
#include "config/po_repository_manager.h"
#include "config/table_layout.h"
#include "platform/base/assets.h"
#include "platform/base/random.h"
#include "support/engine_test.h"
#include "support/test_tables.h"
#include "tables/activity_rich_man.h"
#include "tables/building_mission.h"
#include "tables/common_queue_interaction_regular.h"
#include "tables/common_regular_consume_info.h"
#include "tables/language.h"
#include "tables/leader.h"
#include "tables/recharge.h"
#include "tables/room.h"
#include "tables/tree_hole.h"
#include "tables/weather.h"

namespace doorstep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using PoRepositoryTest = EngineTest;

// Row 4 has a number list, texts and a nested list of records, and row 6 leaves most fields out,
// so damage can hit many kinds of offset.
constexpr char kTroubles[] = R"(
    {id: 4, Area: [5, 2], TroubleTitle: "title", EndingArray: [
        {MaxPoint: 3, Ending: "first"}, {MaxPoint: 9, Ending: "second", BRenterLeave: true}]},
    {id: 6, TroubleDesc: "desc"})";

// Touches every byte that a file's offsets lead to.
size_t ReadEverything(FieldList<TreeHoleRow> troubles) {
  size_t sum = 0;
  for (TreeHoleRow row : troubles) {
    sum += row.Id() + row.TroubleTitle().size() + row.TroubleDesc().size();
    for (int area : row.Area()) sum += area;
    for (int gender : row.GenderCondition()) sum += gender;
    for (TreeHoleEnding ending : row.EndingArray()) {
      sum += ending.MaxPoint() + ending.Ending().size() + ending.BRenterLeave();
    }
  }
  return sum;
}

TEST_F(PoRepositoryTest, EveryShippedTableOpens) {
  EXPECT_GE(kTableCount, 94);  // none of the shipped ones is lost
  // Asking for the rows opens the file, so one broken shipped table fails here under its own name.
  for (int i = 0; i < kTableCount; ++i) {
    EXPECT_NO_THROW(TableFile::Of(static_cast<TableId>(i)).Rows()) << kTableList[i].name;
  }
  EXPECT_EQ(PoRepositoryManager::Global().Id(), 1);
}

TEST_F(PoRepositoryTest, AnEditedRowIsReadAfterABuild) {
  const TempDir dir;
  const auto source = dir.Path() / "content";
  std::filesystem::create_directories(source);
  std::filesystem::copy(SchemaFolder(), source / "schemas");
  // The build gets its cache, source and output inside the temporary folder, and -B keeps Python
  // from writing bytecode next to the tool.
  const std::string build = fmt::format(
      "XDG_CACHE_HOME='{0}' python3 -B '{1}/../../tools/content/build.py' --source '{0}/content' "
      "--out '{0}/out'",
      dir.Path().string(), SchemaFolder().string());

  // The second round keeps the cache of the first, so a build that missed the edit would still
  // give SmallSnow.
  for (const char* weather : {"SmallSnow", "BigSnow"}) {
    WriteFile(source / "tables/weather.toml",
              fmt::format("[[Weather]]\nid = 7\nWeatherType = \"{}\"\n", weather));
    ASSERT_EQ(std::system(build.c_str()), 0);
    // Without this the second round would still read the table loaded in the first.
    Restart();
    Assets::AddOverlay(dir.Path() / "out");
    EXPECT_EQ(EnumName(PoRepositoryManager::Get<WeatherRow>().GetByPK(7).WeatherType()), weather);
  }
}

TEST_F(PoRepositoryTest, FindsRowsByIdAndByPosition) {
  // The rows are written out of order on purpose. The file holds them sorted by id, which both the
  // search by id and the positions below depend on.
  UseTable(TableId::Room, "{id: 9}, {id: 5, OpenMoney: 50}, {id: 700}, {id: 30}");
  const auto rooms = RoomReps();
  // Getting the repository does not load the file. The first access to a row does.
  EXPECT_FALSE(TableFile::Of(TableId::Room).IsLoaded());

  std::vector<int> ids;
  for (RoomRow room : rooms) ids.push_back(rooms.GetByPK(room.Id()).Id());
  EXPECT_THAT(ids, ElementsAre(5, 9, 30, 700));
  // Id 0 is special and finds the first row, here id 5, even though no row has that id.
  EXPECT_EQ(rooms.GetByPK(0).OpenMoney(), 50);
  // These lie below, between and above the ids, so the search is tried at both ends and in a gap.
  for (int absent : {-1, 3, 10, 701}) EXPECT_FALSE(rooms.GetByPK(absent)) << absent;
  // A missing row can be tested like a pointer, but reading a field of it throws instead of giving
  // a default.
  EXPECT_THROW(rooms.GetByPK(3).OpenMoney(), std::logic_error);
  EXPECT_THROW(rooms.Item(4), std::out_of_range);
  EXPECT_THROW(rooms.Item(-1), std::out_of_range);
}

TEST_F(PoRepositoryTest, AnEmptyTableHasNoFirstRow) {
  UseTable(TableId::Room, "");
  EXPECT_EQ(RoomReps().Count(), 0);
  EXPECT_FALSE(RoomReps().GetByPK(0));
  EXPECT_THROW(RoomReps().Item(0), std::out_of_range);
}

TEST_F(PoRepositoryTest, TextKeysGoByTheirBytes) {
  // Each content is the position its key should have. In UTF-8 bytes B comes before a, a prefix
  // comes before the longer key, and the Chinese character comes last.
  UseTexts({{"abc", "3"}, {"门", "4"}, {"B", "0"}, {"ab", "2"}, {"a", "1"}});
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(LanguageCHSReps().GetByPK(LanguageCHSReps().Item(i).Id()).Content(), ToString(i));
  }
  EXPECT_FALSE(LanguageCHSReps().GetByPK(""));
}

TEST_F(PoRepositoryTest, ReadsEveryKindOfField) {
  UseTable(TableId::TreeHole, kTroubles);
  UseTable(TableId::Leader, "{id: 1, LightData: [0.5, -2]}");
  UseTable(TableId::Recharge, "{id: 1, Price: 0.99}");
  // This number has no enumerator, and EnumName then gives the number itself as text.
  UseTable(TableId::Weather, "{id: 1, WeatherType: 7}");
  // None is -1 here, so an enum field has to keep its sign.
  UseTable(TableId::ActivityRichMan, "{id: 1, BonusType: None}");
  UseTable(TableId::CommonRegularConsumeInfo, R"({id: 1,
      NeedServerEmployee: {EmployeeId: 1, EmployeeIdx: 2, AnimId: 3},
      NeedMoodEmployee: [{EmployeeId: 4, EmployeeIdx: 5, AnimId: 6},
                         {EmployeeId: 7, EmployeeIdx: -1, AnimId: 9}]})");

  const TreeHoleRow trouble = TreeHoleReps().GetByPK(4);
  EXPECT_THAT(trouble.Area().ToVector(), ElementsAre(5, 2));
  EXPECT_THROW(trouble.Area()[2], std::out_of_range);
  EXPECT_EQ(trouble.EndingArray()[1].Ending(), "second");
  EXPECT_TRUE(trouble.EndingArray()[1].BRenterLeave());
  EXPECT_EQ(LeaderReps().Item(0).LightData()[1], -2.f);
  // The exact comparison holds because the price is kept as a double. A float would be off by a
  // tiny amount.
  EXPECT_EQ(RechargeReps().Item(0).Price(), 0.99);
  EXPECT_EQ(EnumName(WeatherPoReps().Item(0).WeatherType()), "7");
  EXPECT_EQ(static_cast<int>(ActivityRichManReps().Item(0).BonusType()), -1);
  const CommonRegularConsumeInfoRow info = CommonRegularConsumeInfoReps().Item(0);
  // A single record is reached like a pointer because it can be absent, while records in a list
  // are values.
  EXPECT_EQ(info.NeedServerEmployee()->anim_id, 3);
  EXPECT_EQ(info.NeedMoodEmployee()[1].employee_idx, -1);
}

TEST_F(PoRepositoryTest, WhatARowLeavesOutReadsAsItsDefault) {
  for (TableId table : {TableId::BuildingMission, TableId::CommonQueueInteractionRegular,
                        TableId::CommonRegularConsumeInfo}) {
    UseTable(table, "{id: 1}");
  }
  const BuildingMissionRow mission = BuildingMissionReps().Item(0);
  // A default need not be zero: this one comes from the table's layout and not from the row.
  EXPECT_EQ(mission.PartyTime(), 600);
  EXPECT_EQ(mission.MissionTime(), "");
  EXPECT_TRUE(mission.FriendList().empty());
  EXPECT_FALSE(CommonQueueInteractionRegularReps().Item(0).RandomEvent());
  // This field has a fixed number of places, so index 3 can be read even when the row gives none.
  // A list such as Area throws past its end.
  EXPECT_EQ(CommonQueueInteractionRegularReps().Item(0).InteractionRegularInfoID()[3], 0);
  EXPECT_FALSE(CommonRegularConsumeInfoReps().Item(0).NeedServerEmployee());
}

TEST_F(PoRepositoryTest, ADamagedFileIsAnErrorThatNamesIt) {
  const std::string whole = CompileTable(TableId::TreeHole, kTroubles);
  // The files are cut in half, cut to three bytes, filled with one repeated byte, and empty.
  for (const std::string& bytes : {whole.substr(0, whole.size() / 2), whole.substr(0, 3),
                                   std::string(200, '\x7f'), std::string()}) {
    // The bytes pushed first stay, so each damaged file needs a fresh start to be seen at all.
    Restart();
    ExDataFactory::PushConfigData(TableFile::Of(TableId::TreeHole).Path(), bytes);
    // Pushing the bytes does not check them. The error comes with the first read.
    EXPECT_THAT([] { TreeHoleReps().Count(); },
                ThrowsMessage<TableError>(HasSubstr("Configs/FbsPoData/TreeHole.TreeHole.bytes")));
  }
}

// The sanitizers do the judging here: each file sits in a block of exactly its own size.
TEST_F(PoRepositoryTest, NoDamageThatPassesTheVerifierLeadsOutsideTheFile) {
  const std::string whole = CompileTable(TableId::TreeHole, kTroubles);
  int refused = 0;
  for (int round = 0; round < 20000; ++round) {
    // The first rounds cut the file to each length from 0 to one byte short. The later ones keep
    // the full length and overwrite one to three bytes, as round % 3 is 0, 1 or 2.
    const int size = round < std::ssize(whole) ? round : whole.size();
    // The copy is made at exactly this size so that a read one byte past the end leaves the block
    // and is caught.
    std::vector<uint8_t> bytes(whole.begin(), whole.begin() + size);
    for (int i = 0; size == std::ssize(whole) && i <= round % 3; ++i) {
      bytes[Random::Range(0, size)] = Random::Range(0, 256);
    }
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A refused file is never read. The promise under test is about those the verifier lets
    // through.
    if (!VerifyTable(view, kTableList[static_cast<int>(TableId::TreeHole)])) {
      ++refused;
      continue;
    }
    // The local type makes ReadList callable from here. The root record is found through the
    // offset at the start of the file, and its field 0 is the list of rows.
    struct Root : TableRecord {
      using TableRecord::ReadList;
    } root{TableRecord(detail::FollowOffset(bytes.data()))};
    EXPECT_NO_THROW(ReadEverything(root.ReadList<TreeHoleRow>(0)));
  }
  // This guards the test itself: if the damage were seldom noticed, or the verifier accepted
  // nearly everything, fewer than a quarter of the rounds would be refused.
  EXPECT_GT(refused, 5000);
}

TEST_F(PoRepositoryTest, AMissingFileIsLookedForAgainAndTheFirstBytesStay) {
  ExDataFactory::SetIsRemoteLoader(true);
  EXPECT_THAT([] { RoomReps().GetByPK(1); },
              ThrowsMessage<TableError>(HasSubstr("Room.Room.bytes is missing")));
  // The failed read above must not be remembered, so a file that arrives later is used. The second
  // table comes too late and does not replace the first.
  UseTable(TableId::Room, "{id: 1}");
  UseTable(TableId::Room, "{id: 2}");
  EXPECT_EQ(RoomReps().Item(0).Id(), 1);
}

TEST(EnumNamesTest, NamesAndNumbersAgree) {
  // The numbers are part of the saved tables, so they are checked as literals rather than through
  // the enumerators.
  EXPECT_EQ(ParseEnum<EFacilityType>("Noodles"), static_cast<EFacilityType>(19));
  EXPECT_EQ(EnumName(static_cast<RenterType>(1003)), "Model");
  EXPECT_EQ(EnumName(static_cast<RenterType>(1080)), "Driver_2");
  EXPECT_EQ(EnumValues<BonusType>().front(), BonusType::None);
  // Names are case sensitive: Food is a facility type, food is not.
  EXPECT_THROW(ParseEnum<EFacilityType>("food"), FormatError);
}

}  // namespace
}  // namespace doorstep
