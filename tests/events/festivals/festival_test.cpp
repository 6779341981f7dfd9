// A festival in a running district: the landlord in her festive skin and the HUD's flag while its
// gift waits; a tap on her opens the gift, which pays once, across a restart too; the day after
// its last the district is plain again, and the next year's festival has a gift of its own.

#include <gmock/gmock.h>

#include "core/session/time_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "events/festivals/festival_manager.h"
#include "events/festivals/festival_scenery.h"
#include "events/festivals/panels/festival_ui.h"
#include "facilities/public/public_service_build.h"
#include "facilities/public/public_service_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "save/values/activities.h"
#include "save/values/balances.h"
#include "save/values/decoration.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

// The wall clock, in UTC, at a moment of the server's calendar (UTC+8).
int64_t AtServerTime(DateTime server) { return server.AddHours(-8).Ticks(); }

class FestivalTest : public DistrictTest {
 protected:
  FestivalTest() { options_.prefs = {{"GuideInfo", -1}}; }

  // A start after a while away shows the offline panel first.
  void Collect() {
    Play("wait-for OfflineUI/Collect 5 \n tap OfflineUI/Collect \n wait 2 \n settle");
  }

  static std::string LandlordSkin() {
    return Find("Landlord")->Get<SkeletonAnimation>()->SkinName();
  }
  static bool FlagShown() {
    return MainUI::Instance()->GetObject().Search("FestivalFlag")->Active();
  }
  // The noodle house's garland and lantern stands.
  static bool ShopDressed() { return Find("Shop10001_left")->Search("FestivalObj")->Active(); }
  // Which of the dance square's festive stages shows, 0 for none.
  static int AmenityDressShown() {
    const Ref<Object> dresses = Find("SquareDanceSlot")->Search("FestiveStages");
    int shown = 0;
    for (int stage = 1; stage <= 3; ++stage) {
      const Ref<Object> dress = dresses->Search(Format("Stage{0}", stage));
      EXPECT_TRUE(dress) << "no stage " << stage;
      if (dress && dress->Active()) {
        EXPECT_EQ(shown, 0) << "two stages at once";
        shown = stage;
      }
    }
    return shown;
  }
};

TEST_F(FestivalTest, TheGiftIsTakenOnceAndTheDistrictIsPlainAfterTheLastDay) {
  // The Spring Festival of 2027 runs from 6 to 12 February.
  options_.clock = AtServerTime(DateTime(2027, 2, 7, 10));
  // The noodle house stands, and the dance square at its second stage.
  options_.prefs.emplace_back("scene11FacilityId", 10001);
  options_.prefs.emplace_back("scene11PublicServiceBuildFacilityEndTime", std::string("1"));
  options_.prefs.emplace_back("10001:publicService:stage", 1);
  Start();
  Play("wait 2 \n settle");
  ASSERT_TRUE(FestivalManager::Instance()->Loaded());
  EXPECT_EQ(LandlordSkin(), "sd_bzp");
  EXPECT_TRUE(FlagShown());
  EXPECT_TRUE(ShopDressed());
  EXPECT_EQ(AmenityDressShown(), 2);
  // Raised during the festival, it wears its new stage's dress.
  PublicServiceManager::Instance()->GetPublicServiceBuildById(10001)->SetPublicServiceStage(2);
  EXPECT_EQ(AmenityDressShown(), 3);

  const float coins = GameDataManager::GetCoin(1);
  const int diamonds = GameDataManager::Diamond();
  const int decoration = GameDataManager::DecorationCoin();
  Play("look Landlord \n tap Landlord \n wait-for FestivalUI/GetButtonObj 2");
  Play("tap FestivalUI/GetButtonObj \n wait 1");
  EXPECT_EQ(GameDataManager::GetCoin(1), coins + 2000);
  EXPECT_EQ(GameDataManager::Diamond(), diamonds + 30);
  EXPECT_EQ(GameDataManager::DecorationCoin(), decoration + 50);
  EXPECT_EQ(BackpackLocalData::GetBackpackFurnitureCountByID(12), 1);
  EXPECT_EQ(GameDataManager::FestivalBonusState(), 1);
  EXPECT_FALSE(FlagShown());
  FestivalUI::Instance()->OnGetButtonClick();  // a second claim pays nothing
  EXPECT_EQ(GameDataManager::Diamond(), diamonds + 30);
  Play("back \n wait 1 \n back \n wait 1");

  // Claimed for good: the landlord only talks, and nothing is paid again after a restart.
  Restart(3600);
  Collect();
  Play("look Landlord \n tap Landlord \n wait 1 \n wait-gone FestivalUI 0");
  EXPECT_FALSE(FlagShown());
  EXPECT_EQ(GameDataManager::Diamond(), diamonds + 30);
  EXPECT_EQ(LandlordSkin(), "sd_bzp");

  // The day after the last: nothing festive remains.
  Restart(6 * 86400);
  Collect();
  EXPECT_FALSE(FestivalManager::bFestivalTime());
  EXPECT_TRUE(FestivalManager::Instance()->Unloaded());
  EXPECT_FALSE(FestivalManager::Instance()->Loaded());
  EXPECT_EQ(LandlordSkin(), "bzp");
  EXPECT_FALSE(FlagShown());
  EXPECT_FALSE(ShopDressed());
  EXPECT_EQ(AmenityDressShown(), 0);

  // The next year's festival starts its gift unclaimed.
  Restart((DateTime(2028, 1, 27, 10) - DateTime(2027, 2, 13, 10)).TotalSeconds());
  Collect();
  EXPECT_TRUE(FestivalManager::bShowFestivalTip());
  EXPECT_TRUE(FlagShown());
  Play("tap FestivalFlag \n wait-for FestivalUI/GetButtonObj 2");
}

TEST_F(FestivalTest, BeforeTheServerAnswersThereIsNoFestival) {
  options_.clock = AtServerTime(DateTime(2027, 2, 7, 10));
  options_.server = "none";
  Start();
  Play("wait 2");
  EXPECT_FALSE(FestivalManager::Instance()->Loaded());
  EXPECT_FALSE(FestivalManager::Instance()->Unloaded());
  EXPECT_EQ(LandlordSkin(), "bzp");
}

// The first district's scenery: the first zone's lanterns, the closed zones' kept back; at 20:00
// the fireworks burst and a flight of sixteen lanterns rises, each gone at the end of its climb; at
// 06:00 the fireworks stop.
TEST_F(FestivalTest, TheSceneryDressesTheOpenZonesAndTheNightHasFireworksAndLanterns) {
  options_.clock = AtServerTime(DateTime(2027, 2, 7, 10));
  Start();
  Play("wait 2 \n settle");
  const Ref<FestivalManager> festival = FestivalManager::Instance();
  ASSERT_EQ(festival->FestivalObjs().size(), 1u);
  const Ref<Object> scenery = festival->FestivalObjs()[0];
  EXPECT_TRUE(scenery->Search("Zone1")->Active());
  EXPECT_FALSE(scenery->Search("Zone2")->Active()) << "a fresh game has one zone open";
  EXPECT_EQ(scenery->Search("Zone1")->Children().size(), 19u)
      << "one piece on each lamp, and a cord of lanterns from each to the next";

  const Ref<FireWork> fireworks = scenery->GetInChildren<FireWork>();
  const Ref<Object> flights = scenery->Search("SkyLanterns/Flights");
  ASSERT_TRUE(fireworks && flights);
  EXPECT_FALSE(fireworks->Playing());
  TimeManager::Instance().SetTime({.hour = 19, .minute = 59});
  Play("wait 1");
  EXPECT_TRUE(fireworks->Playing());
  EXPECT_EQ(flights->Children().size(), 16u);
  Play("wait 55");  // 21:51, before the next flight
  EXPECT_EQ(flights->Children().size(), 0u) << "each lantern goes at the end of its climb";

  // The climb runs on the game's time: at five times the speed the 22:00 flight is up for 6 to
  // 10 s, and gone before midnight's, 12 s after it.
  Clock::SetTimeScale(5);
  Play("wait 2");
  EXPECT_EQ(flights->Children().size(), 16u);
  Play("wait 9.5");  // 23:46
  EXPECT_EQ(TimeManager::Instance().Time().hour, 23);
  EXPECT_EQ(flights->Children().size(), 0u);
  Clock::SetTimeScale(1);

  TimeManager::Instance().SetTime({.hour = 5, .minute = 59});
  Play("wait 3");
  EXPECT_FALSE(fireworks->Playing()) << "the sparks out have faded and none follow";
}

}  // namespace
}  // namespace doorstep
