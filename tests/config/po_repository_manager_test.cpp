/*
 * Checks the lookups that PoRepositoryManager derives from the config tables, and the GlobalConfig
 * data beside them. Most tests replace a few tables with small rows and then ask the manager, some
 * after InitReps has built its maps. The rows are chosen so that duplicates, dangling ids and
 * missing matches each have one expected answer. The GlobalConfig tests use the shipped data
 * instead, as a guard on the content itself.
 */
#include "config/po_repository_manager.h"

#include "config/global_config.h"
#include "config/guide_item.h"
#include "core/language/language_manager.h"
#include "support/engine_test.h"
#include "support/test_tables.h"
#include "tables/building_system_furniture.h"

namespace doorstep {
namespace {

using testing::ElementsAre;
using testing::Pair;

class DerivedLookupTest : public EngineTest {
 protected:
  // InitReps reads all of these, and the game's own rows would want the game's own texts.
  static void UseBuildingsAndGuide() {
    // Each entry is a key, its Chinese text and its English text. The tables below refer to the
    // keys.
    UseTexts({{"hi", "你好", "Hello"},
              {"menu", "菜单", "Menu"},
              {"pool", "泳道", "Lanes"},
              {"bed", "床", "Bed"},
              {"other", "别的", "Other"}});
    // The flags count as set only at 1: Show 2 reads as false later on, ShowFinger 1 as true.
    UseTable(TableId::Guide, R"({id: 1001, GuideStr: "hi", Show: 2, ShowFinger: 1, NextID: 1002})");
    // Furniture 99 has no row and has to be skipped. Both 11 and 12 have upgrade type 1, and the
    // first one listed, 11, gives the name.
    UseTable(TableId::Facility, "{id: 1, FType: Veg, FurnitureList: [99, 11, 12]}");
    UseTable(TableId::FacilityFurniture, R"({id: 11, FacilityUpgradeType: 1, Name: "menu"},
                                            {id: 12, FacilityUpgradeType: 1, Name: "other"})");
    UseTable(TableId::PublicService, "{id: 1, PSType: SwimmingPool, FurnitureList: [5]}");
    UseTable(TableId::PublicServiceFurniture, R"({id: 5, ServiceUpgradeType: 2, Name: "pool"})");
  }

  PoRepositoryManager& config_ = PoRepositoryManager::Instance();
};

TEST_F(DerivedLookupTest, NamesAndTutorialLinesFollowTheLanguageAtOnce) {
  UseBuildingsAndGuide();
  UseTable(TableId::Furniture, R"({id: 1, FurnitureTypeName: "bed"},
                                  {id: 2, FurnitureTypeName: "other"})");
  EXPECT_EQ(config_.GetFurnitureName(0), "床") << "before InitReps, too";
  config_.InitReps();
  // This asks the manager afresh on each call, so the second call shows what a caller sees after
  // the language change.
  const auto texts = [&] {
    return std::vector{
        config_.GuideMap().at(1001)->guide_string, config_.GetFurnitureName(0),
        config_.GetFacilityFurnitureTypeName(EFacilityType::Veg, 1),
        config_.GetPublicServiceFurnitureTypeName(EPublicServiceType::SwimmingPool, 2),
        config_.GetFacilityFurnitureTypeName(EFacilityType::Food, 1)};
  };
  EXPECT_THAT(texts(), ElementsAre("你好", "床", "菜单", "泳道", ""));
  // The language change puts new items in the map and leaves old ones alone. Whoever holds an item
  // across the change keeps the Chinese line, so callers should look it up again.
  const std::shared_ptr<GuideItem> held = config_.GuideMap().at(1001);
  EXPECT_FALSE(held->show);
  EXPECT_TRUE(held->show_finger);

  LanguageManager::Instance().SetLanguageType(LanguageType::English);
  EXPECT_THAT(texts(), ElementsAre("Hello", "Bed", "Menu", "Lanes", ""));
  EXPECT_EQ(held->guide_string, "你好");
}

TEST_F(DerivedLookupTest, EverySceneStartDoesNotSubscribeAgain) {
  UseBuildingsAndGuide();
  config_.InitReps();
  std::shared_ptr<GuideItem> between;
  // This listener is added between the two calls of InitReps. If the second call subscribed again,
  // its handler would run after this one and rebuild the map, and the item caught here would no
  // longer be the one in it.
  LanguageManager::Instance().on_language_change.Add(
      Owner::Run(), [&] { between = config_.GuideMap().at(1001); });
  config_.InitReps();
  LanguageManager::Instance().SetLanguageType(LanguageType::English);
  EXPECT_EQ(config_.GuideMap().at(1001), between);
}

TEST_F(DerivedLookupTest, Careers) {
  // Career 1003 is listed by both areas and goes to area 1, the lower id, although area 2 is
  // written first.
  UseTable(TableId::Area, "{id: 2, AreaCarrer: [1001, 1003]}, {id: 1, AreaCarrer: [1003]}");
  UseTable(TableId::Pet, "{id: 3, PetType: KeJi}");
  // Career 1003 has pet 0, which means none. It must be filtered out, because GetByPK(0) would
  // find the first pet row. Career 1005 names a pet without a row and is left out too.
  UseTable(TableId::Profession, R"({id: 1001, BodyIconSprite: ["a", "b"], PetID: 3},
                                   {id: 1003, BodyIconSprite: ["b", "c"], PetID: 0},
                                   {id: 1004, PetID: 3}, {id: 1005, PetID: 8})");
  config_.InitReps();
  // The second call must rebuild the maps rather than add to them, or the pet's list would hold
  // each career twice.
  config_.InitReps();
  EXPECT_THAT(config_.ProfessionAreaMap(), ElementsAre(Pair(1001, 2), Pair(1003, 1)));
  EXPECT_THAT(config_.ProfessionPetMap(),
              ElementsAre(Pair(EPetType::KeJi, ElementsAre(1001, 1004))));
  // The result is the career id and the position of the icon in its list. Icon b is second in 1001
  // and first in 1003, and the lower career id wins.
  EXPECT_THAT(config_.GetProfessionIdByBodyIcon("b"), Pair(1001, 1));
  EXPECT_THAT(config_.GetProfessionIdByBodyIcon("c"), Pair(1003, 1));
  EXPECT_THAT(config_.GetProfessionIdByBodyIcon("z"), Pair(0, 0));
}

TEST_F(DerivedLookupTest, FurnitureByRoom) {
  // Both rows match room 1 and furniture 7. The expected answer is 3, the lower id, not the row
  // written first.
  UseTable(TableId::FurnitureLevelUp,
           "{id: 4, RoomID: 1, FurnitureID: 7}, {id: 3, RoomID: 1, FurnitureID: 7}");
  UseTable(TableId::FurnitureAnimInfo, R"({id: 1, FurnitureType: 2, RoomIdList: [1]},
                                          {id: 2, FurnitureType: 2, RoomIdList: [1, 5]})");
  EXPECT_EQ(config_.GetFurnitureLevelUpTblID(1, 7), 3);
  EXPECT_EQ(config_.GetFurnitureLevelUpTblID(1, 8), -1);
  // Rows 1 and 2 both list room 1, so the first is taken. Room 5 is only in row 2.
  EXPECT_EQ(config_.GetFurnitureAnimInfo(1, 2).Id(), 1);
  // The row leaves the offset out, so -999 is the field's default and not a sign of a missing row.
  // A missing row tests false, as for type 3 below.
  EXPECT_EQ(config_.GetFurnitureAnimInfo(5, 2).RendererOffset(), -999);
  EXPECT_FALSE(config_.GetFurnitureAnimInfo(5, 3));
}

TEST_F(DerivedLookupTest, RemarksComeFromTheirOwnPoolsOrNotAtAll) {
  using enum FacilityUnSatisfyTalkingType;
  // Each pool has a single entry, so the random pick has one possible result. ClickLandlord has
  // two, for the test of the draw itself.
  UseTable(TableId::Global, R"({id: 1, unBuilt: [1], closed: [2], queue: [3], PowerCut: [4],
      NoEmployeeState: [5], NotEnoughStock: [6], unBuiltPublicService: [8],
      queuePublicService: [9], ClickLandlord: [20, 21]})");
  std::vector<int> shop, amenity;
  for (auto complaint :
       {UnBuilt, Closed, QueueFull, PowerCut, NoEmployeeState, NotEnoughStock, NotEnoughStaff}) {
    shop.push_back(config_.GetFacilityUnSatisfyCommentId(complaint));
    amenity.push_back(config_.GetPublicServiceUnSatisfyCommentId(complaint));
  }
  // Staff shortage has no pool for shops, so it gives -1.
  EXPECT_THAT(shop, ElementsAre(1, 2, 3, 4, 5, 6, -1));
  // Amenities have their own remarks for unbuilt and queue and share the power cut pool, 4, with
  // the shops. For the other complaints they must give -1 and not borrow a shop's remark.
  EXPECT_THAT(amenity, ElementsAre(8, -1, 9, 4, -1, -1, -1));

  std::set<int> heard;
  // With even odds, the chance that 50 draws miss one of the two remarks is about 2 to the power
  // of -49.
  for (int i = 0; i < 50; ++i) heard.insert(config_.GetLandlordClickTalk());
  EXPECT_THAT(heard, ElementsAre(20, 21));
  EXPECT_EQ(config_.GetLandlordVIPTalk(), -1);
}

// The catalogues stop at the row count: a row numbered beyond it is not listed.
TEST_F(DerivedLookupTest, FurnitureAndPetListsStopAtTheRowCount) {
  // Four rows make the lists try ids 1 to 4: 3 has no row and is skipped, and 9 is out of reach.
  // Row 2 appears in the normal list and, for its class, in the friend list as well.
  UseTable(TableId::BuildingSystemFurniture,
           "{id: 1, ThemeType: 2}, {id: 2, ClassType: Pet}, {id: 4}, {id: 9, ThemeType: 1}");
  // Three rows put id 4 out of reach. The other two are sorted by the prosperity they need, so row
  // 2 with 3 comes before row 1 with 8.
  UseTable(TableId::PetFurniture, R"({id: 1, NeedProsperityLv: 8}, {id: 2, NeedProsperityLv: 3},
                                     {id: 4})");
  UseTable(TableId::BuildingSystemScheme,
           "{id: 1, BelongBuildingRoom: 2}, {id: 2, BelongBuildingRoom: 2}");
  EXPECT_THAT(config_.AllThemeFurnitureList(), ElementsAre(1));
  EXPECT_THAT(config_.AllNormalFurnitureList(), ElementsAre(2, 4));
  EXPECT_THAT(config_.AllFriendFurnitureList(), ElementsAre(2));
  EXPECT_THAT(config_.GetPetFurnitureList(),
              ElementsAre(PetFurnitureReps().GetByPK(2), PetFurnitureReps().GetByPK(1)));
  // The dictionary is asked for twice because a second call must not append the same schemes
  // again.
  config_.AllBuildingSchemeDic();
  EXPECT_THAT(config_.AllBuildingSchemeDic(), ElementsAre(Pair(2, ElementsAre(1, 2))));
}

TEST_F(DerivedLookupTest, PetRowsMatchOnBothFields) {
  // Row 1 has the right pet but no furniture type, so a match on the pet alone would return it.
  // Rows 2 and 3 match on both, and the first is taken.
  UseTable(TableId::PetFurnitureAnimation, R"({id: 1, PetType: KeJi},
      {id: 2, PetType: KeJi, FurnitureType: Bone}, {id: 3, PetType: KeJi, FurnitureType: Bone})");
  UseTable(TableId::PetFurnitureNagativeComment, "{id: 1, PetAttribute: Shy, PetScale: Big}");
  EXPECT_EQ(config_.GetPetFurnitureAnimationCfg(EPetType::KeJi, EPetFurnitureType::Bone).Id(), 2);
  EXPECT_TRUE(config_.GetPetNagativeCommentCfg(EPetAttribute::Shy, EScaleType::Big));
  EXPECT_FALSE(config_.GetPetNagativeCommentCfg(EPetAttribute::Shy, EScaleType::Small));
}

using GlobalConfigTest = EngineTest;

TEST_F(GlobalConfigTest, EveryRewardHasAnIconAndRegionsAreTranslated) {
  const GlobalConfig& config = GlobalConfig::Instance();
  // The loop relies on the reward kinds being numbered without gaps from 0 up to CollectionPack5.
  for (int kind = 0; kind <= static_cast<int>(RewardType::CollectionPack5); ++kind) {
    EXPECT_TRUE(config.GetIcon(static_cast<RewardType>(kind))) << kind;
  }
  EXPECT_FALSE(config.GetIcon(static_cast<RewardType>(16)));
  EXPECT_GT(config.GetActivitySignConfig().total_resgin_count, 0);

  LanguageManager::Instance().SetLanguageType(LanguageType::English);
  // The region list follows the language, while the Chinese name stays Chinese whatever language
  // is set.
  EXPECT_EQ(config.GetAllRegion().front(), "Beijing");
  EXPECT_EQ(config.GetRegionChineseName(0), "北京");
  EXPECT_EQ(config.GetRegionChineseName(-1), "");
  // The size is one past the last valid index, so both ends of the range are covered.
  EXPECT_EQ(config.GetRegionChineseName(config.GetAllRegion().size()), "");
}

// The catalogues list ids from 1 to the row count, so a piece numbered past it would never be sold.
TEST_F(GlobalConfigTest, EveryPieceOfTheHouseIsNumberedWithinItsTable) {
  const auto table = BuildingSystemFurnitureReps();
  for (BuildingSystemFurnitureRow piece : table) EXPECT_LE(piece.Id(), table.Count()) << piece.Id();
  const PoRepositoryManager& config = PoRepositoryManager::Instance();
  // Each piece must be in exactly one of the two lists. One that is skipped, or one that is listed
  // in both, would make the sum differ from the row count.
  EXPECT_EQ(config.AllThemeFurnitureList().size() + config.AllNormalFurnitureList().size(),
            static_cast<size_t>(table.Count()));
}

}  // namespace
}  // namespace doorstep
