#include "core/wallet/wallet.h"
#include "rooms/tenants/renter_star_manager.h"
#include "save/values/balances.h"
#include "save/values/tutorial.h"
#include "support/district_test.h"
#include "tables/profession.h"

namespace doorstep {
namespace {

using RenterStarTest = DistrictTest;
using GameDataManager::CanGuildRenterStar;
using GameDataManager::TotalRenterExp;

// The stars' lesson waits for the first experience, however it is earned, while no career has its
// second star.
TEST_F(RenterStarTest, TheFirstExperienceOpensTheStarsLesson) {
  Start();
  constexpr int kWaiting = 1001;
  const auto earn_first = [](int already) {
    CanGuildRenterStar.Set(kWaiting);
    TotalRenterExp.Set(already);
    Wallet::Instance().RefreshRenterExp(5, "Test");
    return CanGuildRenterStar();
  };
  EXPECT_EQ(earn_first(0), 1);
  EXPECT_EQ(earn_first(3), kWaiting);
  RenterStarManager::Instance().UpgradeRenterStar((*ProfessionReps().begin()).Id());
  EXPECT_EQ(earn_first(0), kWaiting);
}

}  // namespace
}  // namespace doorstep
