/*
 * Works out and pays three separate refunds: experience for finished missions, diamonds for themed
 * furniture and diamonds for shopkeepers. Each function tests its own saved flag and sets it
 * before reckoning, so a player who is owed nothing is not reckoned again. A sum above zero is
 * credited through GameManager and then announced in CompensationUI.
 */
#include "notices/compensation.h"

#include <algorithm>
#include <cmath>

#include "config/po_repository_manager.h"
#include "core/session/game_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/schemes/building_system_local_data.h"
#include "economy/currency_reasons.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "notices/compensation_ui.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "save/scene/zones.h"
#include "save/values/tutorial.h"
#include "tables/big_scene.h"
#include "tables/building_system_furniture.h"
#include "tables/mission.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

// Dividing a mission's id by this gives its district: 20013 / 10000 is 2.
constexpr int kMissionIdsPerDistrict = 10000;
constexpr std::string_view kAllFinished = "-1";

int DiamondsOwed(int furniture_id) {
  const BuildingSystemFurnitureRow piece = BuildingSystemFurnitureReps().GetByPK(furniture_id);
  // An unknown id, or a piece whose theme type is below 1, earns nothing.
  if (!piece || piece.ThemeType() < 1) return 0;
  // The area adds to a base of 9 and the sum is rounded up: a 2 by 3 piece gives 1.32 + 9 = 10.32,
  // so 11.
  return static_cast<int>(std::ceil(piece.Width() * 0.22f * piece.Height() + 9));
}

}  // namespace

int RenterExpOwed(int scene_id, std::string_view current_missions) {
  const std::vector<int> current = SplitValidInts(current_missions, '|');
  // An empty list pays nothing, and std::ranges::max below needs at least one element.
  if (current.empty()) return 0;
  // Finished means below the highest current id and not current itself. With "20003|20005", 20002
  // and 20004 are finished, but 20003, 20005 and 20006 are not.
  const auto is_finished = [&](int id) {
    return current_missions == kAllFinished ||
           (id < std::ranges::max(current) && std::ranges::count(current, id) == 0);
  };
  int owed = 0;
  for (MissionRow mission : MissionReps()) {
    if (mission.Id() / kMissionIdsPerDistrict == scene_id && is_finished(mission.Id())) {
      owed += mission.RewardRenterExp();
    }
  }
  return owed;
}

void CompensationForRenterExp() {
  if (GameDataManager::CompensationCollection() == 1) return;
  GameDataManager::CompensationCollection.Set(1);
  int owed = 0;
  for (BigSceneRow district : BigSceneReps()) {
    const int id = district.Id();
    owed += RenterExpOwed(id, Prefs::GetString(CommonSceneData::GetMissionSaveKey(id)));
  }
  if (owed <= 0) return;
  LogInfo("需要返回的碎片:{}", owed);
  GameManager::Instance()->RefreshRenterExp(owed, RenterExpReason::Mission);
  CompensationUI::Instance()->InitUI(owed, "", false);
}

void CompensationLogic() {
  if (BackpackLocalData::CompensationDiamondCode() != 0) return;
  BackpackLocalData& backpack = GameDataManager::GetBackpackLoadData();
  backpack.SetCompensationDiamondCode(1);
  int owed = 0;
  for (const auto& [id, count] : backpack.AllBackpackFurniture()) owed += DiamondsOwed(id) * count;
  // Placed pieces are counted one at a time, where the backpack multiplies by its count. A null
  // scheme adds nothing.
  if (const auto* placed =
          GameDataManager::GetBuildingLocalData(1).GetCurrrentSchemeBuildingInfo()) {
    for (const auto& [index, piece] : *placed) owed += DiamondsOwed(piece.cfg_id);
  }
  if (owed <= 0) return;
  LogInfo("需要返回的钱:{}", owed);
  GameManager::Instance()->RefreshDiamond(owed, DiamondReason::Compensation);
  CompensationUI::Instance()->InitUI(owed, "", true);
}

void CompensationForLeader() {
  if (GameDataManager::CompensationLeader() != 0) return;
  GameDataManager::CompensationLeader.Set(1);
  const int owned = LeaderManager::Instance().GetModel<LeaderModel>()->GetMyLeaderAllAmount();
  // Four shopkeepers at a price of 30 give 4 * (50 - 30) = 80. A price of 50 or more gives zero or
  // less, which the next test stops.
  const int owed = owned * (50 - PoRepositoryManager::Global().LeaderGetCostNum());
  if (owed <= 0) return;
  LogInfo("需要返回的次数:{}", owned);
  GameManager::Instance()->RefreshDiamond(owed, DiamondReason::Compensation);
  CompensationUI::Instance()->InitUI(owed, Tr("LeaderReturnUITips"), true);
}

}  // namespace doorstep
