// What tenants say of a shopkeeper: about three times in ten, always praise, with no face.
#include <set>

#include "rooms/recruiting/contract.h"
#include "rooms/remarks/renter_talking_manager.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "support/district_test.h"
#include "tables/leader.h"
#include "tables/leader_comment.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

constexpr int kSisterWang = 107;

class LeaderTalkingTest : public DistrictTest {};

TEST_F(LeaderTalkingTest, ATenantPraisesAShopkeeperAboutThreeTimesInTen) {
  Start();
  RoomManager::Instance()->FastFinishBuilding(10000);
  Contract contract(RoomManager::Instance()->GetRoomByID(10000));
  contract.AddCandidate(1005);
  contract.Sign();
  const auto tenant = RoomManager::Instance()->GetRoomByID(10000)->GetRenter(0);
  ASSERT_TRUE(AllMovedIn({tenant}));

  // The log holds the translated text, so the table's comments are translated too before they are
  // compared.
  std::set<std::string> lines;
  for (const int id : LeaderReps().GetByPK(kSisterWang).RenterComment()) {
    lines.insert(Tr(LeaderCommentReps().GetByPK(id).Comment()));
  }
  ASSERT_FALSE(lines.empty());

  RenterTalkingManager& talk = *RenterTalkingManager::Instance();
  // The praise total may already be above zero, so only its growth is compared with the number of
  // remarks made.
  const int praise_before = RenterTalkingManager::TotalPositiveCommentCount();
  int said = 0;
  for (int i = 0; i < 400; ++i) {
    // A false result means that nothing was said this time; only after a true one is the last log
    // entry the new remark.
    if (!talk.ShowLeaderTalking(tenant, kSisterWang)) continue;
    ++said;
    const TalkingCommentInfo& logged = talk.GetTalkingCommentList().back();
    EXPECT_TRUE(logged.positive);
    EXPECT_TRUE(lines.contains(logged.comment_text)) << logged.comment_text;
  }
  // The spread is about 9 remarks, so limits 40 away from the average make a chance failure very
  // unlikely.
  EXPECT_GT(said, 80);  // 30 in 100 on average: 120 of 400
  EXPECT_LT(said, 160);
  EXPECT_EQ(RenterTalkingManager::TotalPositiveCommentCount(), praise_before + said);

  // Nobody, or someone the tables do not know, is never spoken of.
  const auto log_size = talk.GetTalkingCommentList().size();
  for (const int id : {0, -3, 999999}) {
    // One silent call would prove little, as a known shopkeeper is passed over seven times in ten;
    // fifty in a row would hardly happen by luck.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(talk.ShowLeaderTalking(tenant, id));
  }
  EXPECT_EQ(talk.GetTalkingCommentList().size(), log_size);
}

}  // namespace
}  // namespace doorstep
