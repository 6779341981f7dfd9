// The room panel's purchase: the balance is read again at the tap, so a card drawn while the
// coins were there cannot sell a room once they are gone.

#include "core/language/language_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/panels/building_system_room_info_item.h"
#include "decoration/panels/change_building_system_room_ui.h"
#include "decoration/schemes/building_system_local_data.h"
#include "platform/scene/scene_manager.h"
#include "save/values/decoration.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

constexpr int kFlat = 2, kFlatPrice = 3000;

class HouseRoomsTest : public DistrictTest {
 protected:
  void SetUp() override {
    options_.language = LanguageType::English;
    options_.prefs = {{"scene1open_zone_id", 2},
                      {"BuildingSystemCartoonInfo", 1},
                      {"BuildingHomeGuideInfo", 4},
                      {"LockZoneGuideInfo", 0}};
    Start();
    ASSERT_TRUE(WalkIntoHouse());
  }

  // The flat's card, drawn with the coins given.
  Ref<BuildingSystemRoomInfoItem> FlatCard(int coins) {
    GameDataManager::GetBackpackLoadData().SetDecorationCoin(coins);
    ChangeBuildingSystemRoomUI::Instance()->Init();
    Play("wait 0.5 \n tap ChangeBuildingSystemRoomUI/NextButton \n wait 1");
    for (const Ref<BuildingSystemRoomInfoItem> card :
         ChangeBuildingSystemRoomUI::Instance()
             ->GetObject()
             .GetAllInChildren<BuildingSystemRoomInfoItem>()) {
      if (card->GetObject().Search("CanBuyGo")->Active()) return card;
    }
    return nullptr;
  }

  static bool Owned() { return GameDataManager::GetBuildingLocalData(kFlat).HasBuy(); }
};

TEST_F(HouseRoomsTest, ExactlyThePriceBuysTheFlatAndLeavesNothing) {
  const Ref<BuildingSystemRoomInfoItem> card = FlatCard(kFlatPrice);
  ASSERT_TRUE(card);
  Play("tap ChangeBuildingSystemRoomUI/BuyLandlordBtn \n wait 0.3");
  EXPECT_TRUE(Owned());
  EXPECT_EQ(BackpackLocalData::DecorationCoin(), 0);
  EXPECT_EQ(GameDataManager::CurrentLandlordID(), kFlat);
  EXPECT_TRUE(ChangeBuildingSystemRoomUI::Instance()->ShowsContract());
  // The deed is left only by the new room's scene: neither the back key nor the close button.
  Play("back \n wait 0.3");
  ASSERT_FALSE(ChangeBuildingSystemRoomUI::InstanceIsNull());
  ChangeBuildingSystemRoomUI::Instance()->OnCloseButtonClick();
  Play("wait 0.3");
  EXPECT_FALSE(ChangeBuildingSystemRoomUI::InstanceIsNull());
}

TEST_F(HouseRoomsTest, CoinsSpentAfterTheCardWasDrawnAreNotTakenTwice) {
  const Ref<BuildingSystemRoomInfoItem> card = FlatCard(kFlatPrice + 10);
  ASSERT_TRUE(card);
  // The shop spends them while the panel is open.
  GameDataManager::GetBackpackLoadData().SetDecorationCoin(kFlatPrice - 1);
  card->OnBuyButtonClick();
  EXPECT_FALSE(Owned());
  EXPECT_EQ(BackpackLocalData::DecorationCoin(), kFlatPrice - 1);
  EXPECT_EQ(GameDataManager::CurrentLandlordID(), 1);
  EXPECT_FALSE(ChangeBuildingSystemRoomUI::Instance()->ShowsContract());
}

}  // namespace
}  // namespace doorstep
