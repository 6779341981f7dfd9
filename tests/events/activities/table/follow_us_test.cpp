// Following the makers' pages in the other order, and a press while the bar still moves.

#include <gmock/gmock.h>

#include "events/activities/table/follow/panels/community_activity_attention.h"
#include "platform/android/device.h"
#include "platform/base/date_time.h"
#include "save/values/activities.h"
#include "save/values/balances.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

// Start the game with `scene1Diamond` at 0, so the diamond balance read later is exactly what the
// panel has paid.
class FollowUsTest : public DistrictTest {
 protected:
  FollowUsTest() {
    options_.clock = DateTime::Parse("2027-01-04T02:00:00Z").Ticks();
    options_.prefs = {{"scene1Diamond", 0}};
  }
};

TEST_F(FollowUsTest, WeiboFirstPaysTheDiamondsAndXiaohongshuThenThePieceAndOnlyOurPagesOpen) {
  Start();
  Play("tap MainUI/GameObj_ActivityEntry \n tap ActivityEntranceUI/Content/Attention");
  Play("wait-for ActivityAttention 1");
  // While the bar moves, the other button and the close wait for it.
  const Ref<CommunityActivity_Attention> panel = CommunityActivity_Attention::Instance();
  // No game time passes between these three calls, so the second and third arrive while the first
  // press is still being worked through. The flags stay at 2, where an accepted second press would
  // have made them 3.
  panel->OnWeiboAttentionButtionClick();
  panel->OnXiaohongshuAttentionButtionClick();
  panel->CloseActivityUI();
  EXPECT_EQ(GameDataManager::Activity_Attention(), 2);
  EXPECT_EQ(GameDataManager::Activity_Attention_RewardGet(), 1);
  Play("wait 1");
  // The press records the reward as owed at once and pays it only after the wait, which brings the
  // owed flag back to 0.
  EXPECT_EQ(GameDataManager::Activity_Attention_RewardGet(), 0);
  EXPECT_EQ(GameDataManager::Diamond(), 50);
  Play("wait-for ActivityAttention 0 \n tap ActivityAttention/XiaoHongShu \n wait-for BonusUI 1");
  // 3 is 0b11, both pages followed. The second page pays furniture piece 427, so the diamonds stay
  // at 50.
  EXPECT_EQ(GameDataManager::Activity_Attention(), 3);
  EXPECT_EQ(GameDataManager::Activity_Attention_RewardGet(), 0);
  EXPECT_EQ(GameDataManager::Diamond(), 50);
  Play("expect pref BackpackFurniture427 = 1");
  // Two pages opened, one for each accepted press; the ignored one opened nothing.
  ASSERT_EQ(Device::OpenedUrls().size(), 2u);
  for (const std::string& url : Device::OpenedUrls()) {
    EXPECT_THAT(url, testing::StartsWith("https://doorstep.example/"));
  }
}

TEST_F(FollowUsTest, AnOwedRewardWithBothPagesPaysThePieceOnceAsThePanelOpens) {
  // This assignment replaces the fixture's prefs as a whole: both pages are followed and a reward
  // is still owed. With no button tapped, the piece can come only from opening the panel.
  options_.prefs = {{"Activity_Attention", 3}, {"Activity_Attention_RewardGet", 1}};
  Start();
  Play("tap MainUI/GameObj_ActivityEntry \n tap ActivityEntranceUI/Content/Attention");
  Play(
      "wait-for BonusUI 1 \n expect pref BackpackFurniture427 = 1 \n wait 1 \n back \n wait-gone "
      "BonusUI 1");
  Play("back \n wait-for ActivityEntranceUI 1 \n wait-gone ActivityEntranceUI/Content/Attention 0");
  EXPECT_TRUE(Device::OpenedUrls().empty());
  EXPECT_EQ(GameDataManager::Activity_Attention_RewardGet(), 0);
}

}  // namespace
}  // namespace doorstep
