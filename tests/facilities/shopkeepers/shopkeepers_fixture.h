// A small cast: 1 and 2 ordinary, 3 fine, 4 elite; UpgradeExpArray [1, 2, 3] for all but 4.
#pragma once

#include "facilities/shopkeepers/leader_lottery.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "support/engine_test.h"
#include "support/test_tables.h"

namespace doorstep {

// Replaces the tables with small ones, so that the tests can work out levels, coins and costs by
// hand. A derived fixture can add more tables in its own constructor, which runs after this one.
class ShopkeepersTest : public EngineTest {
 protected:
  ShopkeepersTest() {
    // UpgradeExpArray gives the cards needed for each level in turn, starting from locked, and its
    // length is the top level.
    UseTable(TableId::Leader, R"(
        {id: 1, Stage: 1, Classify: 2, UpgradeExpArray: [1, 2, 3], BuffType: 2,
         BuffValue: [5, 8, 12]},
        {id: 2, Stage: 1, Classify: 3, UpgradeExpArray: [1, 2, 3], BuffType: 1,
         BuffValue: [4, 6, 8]},
        {id: 3, Stage: 2, Classify: 2, UpgradeExpArray: [2, 2, 3], BuffType: 3,
         BuffValue: [60, 70]},
        {id: 4, Stage: 3, Classify: 4, UpgradeExpArray: [1, 1], BuffType: 2,
         BuffValue: [10, 20]})");
    // The lists of three run by stage, from ordinary to elite. With weights of 100, 0, 0 chance
    // gives just ordinary cards, which makes the elite due on the tenth draw predictable.
    UseTable(TableId::Global, R"({id: 1, LeaderProbability: [100, 0, 0], LeaderMinimum: 10,
        LeaderSpecialProbability: 0, LeaderCoinNotMax: [1, 3, 10], LeaderCoinMax: [5, 15, 50],
        LeaderFirstGetPool: [3], LeaderGetCostNum: 30, LeaderGetCostNum10: 270,
        LeaderGetCostDaibiNum: 1, LeaderGetCostDaibiNum10: 10})");
    // ItemType 0 sells a shopkeeper's card and 1 sells tenant experience.
    UseTable(TableId::LeaderShop, R"(
        {id: 1, ItemType: 0, LeaderId: 4, ItemNum: 1, NeedNum: 40},
        {id: 2, ItemType: 1, ItemNum: 200, NeedNum: 15})");
  }

  static LeaderManager& Root() { return LeaderManager::Instance(); }
  // Looked up again on each call, so a test can go on using it after Root().Release().
  static LeaderModel& Model() { return *Root().GetModel<LeaderModel>(); }
  static LeaderLotteryModel& Lottery() { return *Root().GetModel<LeaderLotteryModel>(); }
  static LeaderLotterySystem& Draws() { return *Root().GetSystem<LeaderLotterySystem>(); }

  // Adds cards until the shopkeeper is at the top.
  static void Top(int id) {
    while (!Model().IsLeaderMaxLv(id)) Model().AddLeader(id, 0, LeaderGetType::Debug);
  }
};

}  // namespace doorstep
