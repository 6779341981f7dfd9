#include "support/four_districts.h"

#include <algorithm>
#include <set>
#include <string>

#include <fmt/format.h>

#include "core/session/game_manager.h"
#include "save/scene/delivery.h"
#include "save/values/activities.h"
#include "save/values/activity_progress.h"
#include "save/values/balances.h"
#include "save/values/game.h"
#include "support/full_district.h"
#include "support/venues.h"
#include "tables/delivery_center.h"
#include "tables/facility.h"
#include "tables/profession.h"

namespace doorstep {
namespace {

// Every depot of the running district with all its couriers hired and its store shared evenly
// among the goods of its zone's shops, as a player who had served the valley a while would have.
void StockTheDepots() {
  for (const DeliveryCenterRow depot : DeliveryCenterPoReps()) {
    std::set<int> goods;
    for (const FacilityRow shop : FacilityReps()) {
      if (shop.ZoneLevel() == depot.ZoneLevel() && shop.DeliveryGoods() > 0) {
        goods.insert(shop.DeliveryGoods());
      }
    }
    std::string couriers, stock;
    for (int i = 0; i < depot.StaffMaxCount(); ++i) couriers += i == 0 ? "-1" : "|-1";
    for (const int kind : goods) {
      stock += fmt::format("{}{} {}", stock.empty() ? "" : "|", kind,
                           depot.Stock() / static_cast<int>(goods.size()));
    }
    CommonSceneData::SetDeliveryCenterStaffInfo(depot.ZoneLevel(), couriers);
    CommonSceneData::SetDeliveryCenterStock(depot.ZoneLevel(), stock);
  }
}

// The careers' stars of a landlord who has let rooms in every district: the first district's at
// their top, each later district's a star lower, and the experience that earned them.
void RaiseTheCareers() {
  for (const ProfessionRow career : ProfessionReps()) {
    const int top = std::max(static_cast<int>(career.UpgradeExpArray().size()), 1);
    const int stars = std::clamp(top + 1 - career.SceneRestrict(), 1, top);
    GameDataManager::SetStarNumByRenterType(static_cast<RenterType>(career.Id()), stars);
  }
  GameDataManager::TotalRenterExp.Set(860);
}

}  // namespace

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
    if (scene == 4) StockTheDepots();
    if (scene == 1) RaiseTheCareers();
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
