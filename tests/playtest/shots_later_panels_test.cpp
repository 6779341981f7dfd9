// The later districts' panels for `./check --shots`, each district full and let.

#include <fstream>

#include "characters/tenant/renter_state_data.h"
#include "city/delivery/delivery_center_manager.h"
#include "core/language/language_manager.h"
#include "platform/base/strings.h"
#include "playtest/shots.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "support/full_district.h"
#include "support/shot_language.h"
#include "support/venues.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

// A few tenants of Winter Valley's first zone stay in and order from its depot, as in a
// snowfall: tea, noodles and a snack bag.
void OrderFromTheFirstZone() {
  const Ref<DeliveryCenterManager> depots = DeliveryCenterManager::Instance();
  const EFacilityType kinds[] = {EFacilityType::MilkTea, EFacilityType::Noodles,
                                 EFacilityType::ConvenienceStore, EFacilityType::MilkTea};
  size_t ordered = 0;
  for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
    if (room->belong_zone_id != 10) continue;
    for (const Ref<RenterStateData>& tenant : room->Renters()) {
      if (ordered == std::size(kinds)) return;
      if (depots->HasGenerateOneOrder(tenant)) continue;
      depots->GenerateOneOrder(tenant, kinds[ordered++]);
    }
  }
}

// The later districts full and let, at 10:00: the first zone of each, its missions, Neon
// Heights' power plant and Winter Valley's depot with its orders, couriers and stock, in both
// languages.
TEST_F(ShotsTest, LaterDistrictsPanels) {
  struct District {
    int id;
    const char* scene;
    const char* name;
    int last_zone;
    const char* first_block;
    std::vector<std::pair<const char*, std::string>> panels;  // file, taps
  };
  constexpr const char* kDepot =
      "DeliveryCenterObject/DeliveryCenterManager/DeliveryCenter1/Center";
  const std::string depot = fmt::format(
      "look {0} \n tap {0} \n wait-for DeliveryCenterUI/OrderTab 5 \n wait 0.5", kDepot);
  const std::string missions = "tap MainUI/Missions \n wait-for MissionUI \n wait 0.5";
  const std::vector<District> districts = {
      {2,
       "Scene2_new",
       "second",
       6,
       "TowerA",
       {{"MissionUI", missions},
        {"PowerMachineUI", "tap MainUI/Power \n wait-for PowerMachineUI 5 \n wait 1"}}},
      {3, "Scene3_new", "third", 9, "TerraceA", {{"MissionUI", missions}}},
      {4,
       "Scene4_new",
       "fourth",
       12,
       "ChaletA",
       {{"MissionUI", missions},
        {"DeliveryCenterUI", depot},
        {"DeliveryCenterUI-couriers", depot + " \n tap DeliveryCenterUI/StaffTab \n wait 0.5"},
        {"DeliveryCenterPurchaseUI", depot +
                                         " \n tap DeliveryCenterUI/PurchaseButton \n"
                                         "wait-for DeliveryCenterPurchaseUI/Goods 2 \n wait 1"}}},
  };
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = ShotLanguage(language);
    options_.language = language;
    for (const District& district : districts) {
      options_.scene = district.scene;
      options_.profile = folder_ / ".profile" / fmt::format("{}-{}-panels", prefix, district.name);
      fs::remove_all(options_.profile);
      const std::vector<std::pair<std::string, PrefValue>> prefs = {
          {"bFirstEnterGame", 1},
          {"GuideInfo", -1},
          {"CurrentSceneID", district.id},
          {"GetMaxSceneIDKey", district.id},
          {fmt::format("scene{}open_zone_id", district.id), district.last_zone},
          {"Sleepless_CityPowerGuide", 1},
          {"Sunset_CityGuide", 1},
          {"WeatherDeliveryGuideInfo", 1},
          {fmt::format("scene{}Coin", district.id), 200000},
          // The depot's first courier, hired in its lesson, and a second; some stock bought.
          {"DCStaff10", "-1|-1"},
          {"DCAllStock10", "100 6|101 4|102 2"}};
      options_.prefs = prefs;
      Start();
      SaveFullDistrict();
      SaveEveryVenue();
      // First the first zone, its rooms let and furnished, as the district looks when full.
      std::vector<std::pair<const char*, std::string>> shots = {
          {"furnished",
           fmt::format("look {}/Floors/Floor1/Enter \n zoom -20 \n wait 1", district.first_block)}};
      shots.insert(shots.end(), district.panels.begin(), district.panels.end());
      for (const auto& [file, taps] : shots) {
        Try(fmt::format("{} {} {}", prefix, district.name, file), [&] {
          StartDistrictAt(district.id, prefs, "600");
          FailureOf("wait-for OfflineUI 3 \n tap OfflineUI/Collect \n wait-gone OfflineUI 5");
          TapThroughTheNews();
          StaffEveryVenue();
          // Half an hour of the district's life, for its figures to move.
          Play("wait 30");
          TapThroughTheNews();
          if (district.id == 4) OrderFromTheFirstZone();
          FailureOf("wait-gone MissionTipsUI 6");
          Play(fmt::format(
              "{} \n shot {}", taps,
              (folder_ / fmt::format("{}-{}-{}.png", prefix, district.name, file)).string()));
          ExpectFramesAsDrawnWhole(kFramesCompared);
        });
      }
    }
  }
  std::ofstream(folder_ / "problems-later-panels.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-later-panels.txt";
}

}  // namespace
}  // namespace doorstep
