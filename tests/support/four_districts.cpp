#include "support/four_districts.h"

#include "core/session/game_manager.h"
#include "save/values/activities.h"
#include "save/values/activity_progress.h"
#include "save/values/balances.h"
#include "save/values/game.h"
#include "support/full_district.h"
#include "support/venues.h"

namespace doorstep {

void FourDistrictTest::StartFourDistricts() {
  options_.scene = "Scene4_new";
  options_.prefs = {
      {"GuideInfo", -1},       {"bFirstEnterGame", 1},          {"GetMaxSceneIDKey", 4},
      {"CurrentSceneID", 4},   {"WeatherDeliveryGuideInfo", 1}, {"Sleepless_CityPowerGuide", -1},
      {"Sunset_CityGuide", -1}};
  Start();
  for (int scene = 4; scene >= 1; --scene) {
    ASSERT_EQ(GameManager::Instance()->CurSceneID(), scene);
    SaveFullDistrict();
    SaveEveryVenue();
    GameDataManager::CurrentSceneID.Set(std::max(scene - 1, 1));
    options_.scene = GameDataManager::GetDistrictSceneName(std::max(scene - 1, 1));
    Restart();
  }
  Play("wait 1");
  GameDataManager::SetCoin(1, 98765.5f);
  GameDataManager::Diamond.Set(321);
  GameDataManager::Mails.Set("1:0|2:1");
  GameDataManager::SignFlag.Set(3);
  GameDataManager::TeachMissionId.Set(102);
  GameDataManager::ActivityInProgressMissionData.Set("[5,6]");
  GameDataManager::SetMissionProgress(6, 4);
  GameDataManager::SetSceneObjFindFlag(2, 1);
}

}  // namespace doorstep
