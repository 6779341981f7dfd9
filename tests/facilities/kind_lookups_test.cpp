/*
 * Checks that looking up a shop or an amenity by its kind prefers the row of the current district
 * and falls back to another when that district has none. The tables give two kinds a row in both
 * districts and one kind a row in the first alone. The test enters each district in turn by
 * setting the saved scene id and making a new GameManager, then asks the static lookups.
 */
#include "core/session/game_manager.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/registry/facility_manager.h"
#include "save/values/game.h"
#include "support/engine_test.h"
#include "support/test_tables.h"
#include "tables/facility.h"
#include "tables/public_service.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

// A kind built in two districts, and one in the first alone. Zones 1 and 4 are the first and the
// second district's (the game's BigScene rows).
class KindLookupTest : public EngineTest {
 protected:
  KindLookupTest() {
    UseTable(TableId::Facility, R"(
        {id: 10001, FType: "Food", SceneId: 1, NeedProsperityLv: 1, Name: "Noodles"},
        {id: 10002, FType: "Veg", SceneId: 1, NeedProsperityLv: 1},
        {id: 10009, FType: "Food", SceneId: 2, NeedProsperityLv: 22, Name: "Grill"})");
    UseTable(TableId::PublicService, R"(
        {id: 10003, PSType: "Gym", ZoneLevel: 1, Name: "Gym"},
        {id: 10005, PSType: "Gym", ZoneLevel: 4, Name: "Cinema"})");
    UseTexts({{"Noodles", "面馆", "Noodles"},
              {"Grill", "烧烤", "Grill"},
              {"Gym", "健身房", "Gym"},
              {"Cinema", "电影院", "Cinema"}});
  }

  // May be called again within a test. The old manager is destroyed and a frame is played before
  // the next is made, so that two never exist together.
  void Enter(int district) {
    if (game_) {
      game_->Destroy();
      Step();  // Gone by the next frame.
    }
    // The district is set before the manager is made, so that the manager starts with the right
    // one.
    GameDataManager::CurrentSceneID.Set(district);
    game_ = Make(R"(<Object with="GameManager"/>)");
  }

  Ref<Object> game_;
};

TEST_F(KindLookupTest, AKindFindsTheCurrentDistrictsRowThenTheFirst) {
  for (const auto& [district, food, gym, gym_name] :
       {std::tuple{1, 10001, 10003, "Gym"}, {2, 10009, 10005, "Cinema"}}) {
    SCOPED_TRACE(district);
    Enter(district);
    EXPECT_EQ(FacilityManager::GetFacilityInfoFormType(EFacilityType::Food).Id(), food);
    EXPECT_EQ(FacilityManager::GetFacilityCfgByFacilityType(EFacilityType::Food).Id(), food);
    // The second district has no Veg row, so 10002 is expected in both rounds.
    EXPECT_EQ(FacilityManager::GetFacilityInfoFormType(EFacilityType::Veg).Id(), 10002);
    EXPECT_EQ(PublicServiceManager::GetPublicServiceInfoByType(EPublicServiceType::Gym).Id(), gym);
    EXPECT_EQ(PublicServiceManager::GetPublicServiceNameByType(EPublicServiceType::Gym),
              Tr(gym_name));
  }
  // A kind without any row gives an empty row that tests false, and no fallback.
  EXPECT_FALSE(FacilityManager::GetFacilityInfoFormType(EFacilityType::Hospital));
}

}  // namespace
}  // namespace doorstep
