// The pack-opening panel, played by taps: packs queue behind the one showing, the counters go
// down, a duplicate turns into points, and the panel leaves after the last pack.

#include <gtest/gtest.h>

#include "events/cards/card_system.h"
#include "events/cards/panels/open_package_ui.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

using Panel = CollectionCardOpenPackageAnimationUI;

class OpenPackageTest : public DistrictTest {
 protected:
  void SetUp() override {
    options_.prefs.push_back({"scene1open_zone_id", 2});
    options_.clock = DateTime(2027, 1, 4, 4).Ticks();
    Start();
  }
};

TEST_F(OpenPackageTest, PacksQueuedWhileOneShowsJoinTheLoopAndTheLastContinueCloses) {
  CollectionCardSystemManager& cards = CollectionCardSystemManager::Instance();
  ASSERT_TRUE(cards.bInActivity());
  cards.OpenMultiPackage(1, 2, "debug", true);
  ASSERT_TRUE(Panel::InstanceIsActive());
  EXPECT_EQ(Panel::Instance()->Status(), Panel::AnimationStatus::OpenCard);
  Play("wait 0.3");
  cards.OpenMultiPackage(3, 1, "debug", true);  // while the first pack opens
  EXPECT_EQ(Panel::Instance()->PacksLeft(), 2) << "joined the queue; the first keeps playing";
  EXPECT_EQ(Panel::Instance()->Status(), Panel::AnimationStatus::OpenCard);

  Play("tap CollectionCardOpenPackageAnimationUI/Skip \n wait-for Continue 10");
  EXPECT_EQ(Panel::Instance()->Status(), Panel::AnimationStatus::AnimationOver);
  Play("expect text Records/Record/Count x2");
  Play("tap Continue \n wait 1 \n expect text Records/Record/Count x1");
  Play("wait-for Continue 10 \n tap Continue \n wait 1");
  Play("wait-for Continue 10 \n tap Continue \n wait 1");
  EXPECT_FALSE(Panel::InstanceIsActive()) << "gone after the last pack";
  EXPECT_TRUE(cards.PackageInfoList.empty());
}

}  // namespace
}  // namespace doorstep
