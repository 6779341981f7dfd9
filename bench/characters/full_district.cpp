/*
 * Brings up a numbered district, filled and staffed, and lets the benchmarks act on it while it
 * runs. Filling takes two launches over one profile folder: what the first engine saves, the
 * second starts from. The helpers for stock and weather reach the running game through its
 * managers' Instance(), so they need a launch first, and do nothing where a district has no such
 * manager.
 */
#include "bench/characters/full_district.h"

#include <fmt/format.h>
#include <malloc.h>

#include "city/delivery/delivery_center_build.h"
#include "city/delivery/delivery_center_manager.h"
#include "city/delivery/delivery_rules.h"
#include "city/delivery/events/panels/delivery_event_ui.h"
#include "city/weather/weather_system_manager.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "economy/currency_reasons.h"
#include "platform/base/clock.h"
#include "shell/boot/launch.h"
#include "support/full_district.h"
#include "support/venues.h"
#include "tables/delivery_center.h"
#include "tables/facility.h"
#include "tables/weather.h"

namespace doorstep {

BenchDistrict BenchDistrict::Numbered(int id) {
  if (id == 1) return {};
  // The id indexes this array unchecked, so it must not exceed 4; 1 has already returned. An id of
  // 3 gives Scene3_new and the suffix " in Sunset Bay".
  constexpr const char* kSuffixes[] = {"", "", " in Neon Heights", " in Sunset Bay",
                                       " in Winter Valley"};
  return {id, fmt::format("Scene{}_new", id), kSuffixes[id]};
}

std::unique_ptr<Engine> EnterDistrict(const std::filesystem::path& profile,
                                      const BenchDistrict& district) {
  LaunchOptions options = LaunchOptions::Repeatable();
  options.scene = district.scene;
  options.profile = profile;
  if (district.id != 1) {
    // Bought and entered before, its power guide seen; the rent cap was told of in the first.
    options.prefs = {{"bFirstEnterGame", 1},          {"GuideInfo", -1},
                     {"CurrentSceneID", district.id}, {"GetMaxSceneIDKey", district.id},
                     {"Sleepless_CityPowerGuide", 1}, {"RenterCannotAffordTips", 1},
                     {"Sunset_CityGuide", 1},         {"WeatherDeliveryGuideInfo", 1}};
  }
  std::unique_ptr<Engine> engine = Launch(options);
  // Waits for the clock to have its time, but for ten seconds' worth of steps at most; the engine
  // is returned either way.
  for (int i = 0; i < 10 * Clock::kStepsPerSecond && !TimeManager::Instance().HasInitTime(); ++i) {
    engine->Step();
  }
  return engine;
}

std::unique_ptr<Engine> EnterFullDistrict(const std::filesystem::path& profile,
                                          const BenchDistrict& district) {
  std::unique_ptr<Engine> engine = EnterDistrict(profile, district);
  SaveFullDistrict();
  SaveEveryVenue();
  // Without this, the assignment below would launch the second engine while the first still held
  // the same profile.
  engine.reset();
  engine = EnterDistrict(profile, district);
  StaffEveryVenue();
  if (const Ref<DeliveryCenterManager> depots = DeliveryCenterManager::Instance()) {
    for (const auto& [zone, depot] : depots->AllDeliverCenterInfo()) {
      while (std::ssize(depot->AllDeliverStaffList()) < depot->CenterCfg().StaffMaxCount()) {
        const int hired = static_cast<int>(depot->AllDeliverStaffList().size());
        // The head count so far serves as the next hire's index. A refused hire ends the loop,
        // which might otherwise never finish.
        if (!depot->SpawnOneStaff(false, hired, -1)) break;
      }
    }
    // Enough for the stock, as a player of a full district has.
    const Ref<GameManager> session = GameManager::Instance();
    session->SetCoin(std::max(session->GetCoin(), 200000.f));
    RestockTheDepots();
  }
  return engine;
}

double RestockTheDepots() {
  const Ref<DeliveryCenterManager> depots = DeliveryCenterManager::Instance();
  if (!depots) return 0;
  const Ref<WeatherSystemManager> weather = WeatherSystemManager::Instance();
  const double factor = weather ? weather->GetWeatherFactor() : 1;
  double spent = 0;
  for (const auto& [zone, depot] : depots->AllDeliverCenterInfo()) {
    const std::vector<int>& shops = depot->PurchaseFacilityIDList();
    for (size_t i = 0; i < shops.size(); ++i) {
      const FacilityRow shop = FacilityReps().GetByPK(shops[i]);
      // The room left is split among the shops still to come, so a skipped shop's share passes to
      // later ones. Room for 10 and three shops gives 3, 3 and 4, if each purchase takes up its
      // amount.
      const int amount = depot->LeftStockNum() / static_cast<int>(shops.size() - i);
      if (!shop || amount < 1) continue;
      const double cost =
          PurchaseCost(factor, DeliveryCenterManager::GetGoodsUnitPrice(shop.FType()), amount);
      if (GameManager::Instance()->GetCoin() < cost) continue;
      GameManager::Instance()->RefreshCoin(static_cast<float>(-cost), GoldReason::BuyStockItem);
      depot->AddStockItem(shop.DeliveryGoods(), amount);
      spent += cost;
    }
  }
  return spent;
}

void TurnTheWeatherTo(EWeatherType sky) {
  const Ref<WeatherSystemManager> weather = WeatherSystemManager::Instance();
  const int rows = WeatherPoReps().Count();
  if (!weather || rows == 0) return;
  TimeManager& clock = TimeManager::Instance();
  // The search starts from tomorrow, a day's sky being row day % rows: with 7 rows, day 12 reads
  // row 5. After a full round without a match the clock is left untouched.
  int64_t day = clock.GetTotalDayOfGame() + 1;
  for (int tried = 0; WeatherPoReps().Item(static_cast<int>(day % rows)).WeatherType() != sky;
       ++tried, ++day) {
    if (tried == rows) return;
  }
  TimeData time = clock.Time();
  time.month = day / GAME_DAYS_OF_MONTH;
  time.day = day % GAME_DAYS_OF_MONTH;
  // The hour and minute carry over. The clock is set first so that ChangeWeather runs on the new
  // day.
  clock.SetTime(time);
  weather->ChangeWeather();
}

void LetHeavySnowFall() { TurnTheWeatherTo(EWeatherType::BigSnow); }

void CloseTheNews() {
  if (DeliveryEventUI::InstanceIsActive()) DeliveryEventUI::Instance()->DestroyUI();
}

double HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that malloc maps directly are counted apart from those in its arenas, so both are
  // added.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

}  // namespace doorstep
