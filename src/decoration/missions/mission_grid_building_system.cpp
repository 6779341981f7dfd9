/*
 * Runs the decoration of one mission's map on top of the general grid building system. It takes
 * the mission's id from the manager when created, loads the brief into the counts on reset, and
 * passes each piece added or removed on to them, emitting CountsChanged each time. The figures the
 * brief lends live in a temporary backpack owned here, which the mission's building scheme borrows
 * between creation and destruction.
 */
#include "decoration/missions/mission_grid_building_system.h"

#include "cloud/mission_building_server_data.h"
#include "core/lc_helper.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "decoration/editor/placed_object.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/schemes/building_system_local_data.h"
#include "platform/android/analytics.h"
#include "ui/base/tr.h"
#include "ui/dialogs/normal_notice_ui.h"

namespace doorstep {

REGISTER_COMPONENT(MissionGridBuildingSystem);

MissionPiece MissionPieceOf(const BuildingSystemFurnitureRow& row) {
  // A piece with a buy count of 1 is the unlimited kind: once one stands, more copies don't use up
  // the piece limit.
  MissionPiece piece{.id = row.Id(), .type = row.FurnitureType(), .unlimited = row.BuyCount() == 1};
  for (const int tag : row.FurnitureTag()) piece.tags.push_back(tag);
  return piece;
}

Ref<MissionGridBuildingSystem> MissionGridBuildingSystem::Instance() {
  return GridBuildingSystem::Instance().As<MissionGridBuildingSystem>();
}

int MissionGridBuildingSystem::BuildingSystemId() const { return mission_id_; }

// Null when the mission has no server data, so callers test the result before use.
Ref<BuildingSchemeData> MissionGridBuildingSystem::GetCurrentBuildingSchemeData() const {
  return server_data_ ? server_data_->GetLocalData().GetCurrentBuildingSchemeData() : nullptr;
}

BuildingMissionInfo* MissionGridBuildingSystem::CurMissionInfo() const {
  return BuildingMissionManager::Instance()->GetMissionInfo(mission_id_);
}

// A mission no longer in the manager's list reads as None.
MissionState MissionGridBuildingSystem::CurMissionState() const {
  const BuildingMissionInfo* mission = CurMissionInfo();
  return mission ? mission->State : MissionState::None;
}

void MissionGridBuildingSystem::OnCreate() {
  const Ref<BuildingMissionManager> manager = BuildingMissionManager::Instance();
  mission_id_ = manager->CurrentDecorationMissionId();
  // The HUD of the map reads the brief at its first frame, which may come before the map's reset:
  // a party under way counts its guests' time down from it.
  cur_mission_cfg_ = BuildingMissionReps().GetByPK(mission_id_);
  // However the map was reached, its coins are priced by today's income.
  manager->RefreshIncomePerMinute();
  // The scheme is reached through this record, so it must be set before the backpack is handed
  // over. The backpack in turn is attached before the base class's creation runs.
  server_data_ = GameDataManager::GetMissionBuildingServerData(mission_id_);
  if (const Ref<BuildingSchemeData> scheme = GetCurrentBuildingSchemeData()) {
    scheme->SetTempBackPack(&temp_back_pack_);
  }
  GridBuildingSystem::OnCreate();
}

void MissionGridBuildingSystem::OnStart() {
  if (const Ref<SoundManager> sound = SoundManager::Instance()) {
    sound->PlayBgSound("music/bgm", "night", 3.f);
  }
}

void MissionGridBuildingSystem::OnResume() {
  // The party's clock is the server's: time away on the map counts once it is asked again.
  TimeManager::Instance().RequestServerTime();
}

void MissionGridBuildingSystem::OnDestroy() {
  // The lent figures go with the map.
  if (const Ref<BuildingSchemeData> scheme = GetCurrentBuildingSchemeData()) {
    // The scheme holds a plain pointer to a member of this object, so it must let go here or be
    // left pointing at freed memory.
    scheme->SetTempBackPack(nullptr);
  }
}

void MissionGridBuildingSystem::OnReset() {
  cur_mission_cfg_ = BuildingMissionReps().GetByPK(mission_id_);
  std::map<int, int> friends;
  std::vector<std::pair<int, int>> base;
  if (cur_mission_cfg_) {
    // If the brief lists a figure twice, the later count replaces the earlier one. Base needs are
    // passed on as a list instead, and there the first entry of a type wins.
    for (const CountObject& lent : cur_mission_cfg_.FriendList()) friends[lent.id] = lent.count;
    for (const CountObject& need : cur_mission_cfg_.BaseFuniture()) {
      base.emplace_back(need.id, need.count);
    }
  }
  // This empties the tallies as well, so pieces counted before a reset have to be added again.
  // With no brief row, both sets of needs are empty.
  counts_.Reset(std::move(friends), base);
  CountsChanged.Emit();
}

// Fills the backpack with the figures still to be placed. It relies on the pieces already standing
// having been counted: if 2 of a figure are lent and 1 stands, 1 goes in. Clearing first keeps a
// second run from doubling the loan.
void MissionGridBuildingSystem::OnInitFinish() {
  temp_back_pack_.ClearAllBackpack();
  for (const auto& [id, count] : counts_.FriendsToLend()) {
    temp_back_pack_.AddFurnitureIntoBackPack(id, count);
  }
}

bool MissionGridBuildingSystem::CanEnterReEditorState() const {
  return CurMissionState() < MissionState::Party;
}

bool MissionGridBuildingSystem::CheckTestBuildCount(bool init) {
  // Pieces placed during set-up pass without a check, so no notice appears for them.
  if (init) return true;
  const BuildingSystemFurnitureRow& piece = CurPlacedItemCfg();
  // The count is taken before the new piece is added. With a limit of 30, a piece is let through
  // while 29 stand and meets the notice once 30 do, unless it is a friend figure.
  if (counts_.LimitCount() < cur_mission_cfg_.LimitCount() ||
      LC_Helper::CheckFurnitureIsFriendClassType(piece)) {
    return true;
  }
  // Another copy of an unlimited piece wouldn't raise the limit count, so it may go down on a full
  // map. The first copy would raise it and is refused.
  if (LC_Helper::IsUnLimitItemFurniture(piece) && counts_.PlacedOfId(piece.Id()) > 0) return true;
  NormalNoticeUI::Instance()->InitUI(Tr("Login_Title"), Tr("CommonTip_BuildingMissionCount"));
  Analytics::NewDesignEvent(Concat("BuildingMissionSystem_", mission_id_, "_Full"));
  return false;
}

void MissionGridBuildingSystem::OnAddOneObject(Ref<PlacedObject> placed) {
  counts_.Add(MissionPieceOf(placed->CurItemCfg()));
  CountsChanged.Emit();
}

void MissionGridBuildingSystem::OnRemoveOneObject(Ref<PlacedObject> placed) {
  counts_.Remove(MissionPieceOf(placed->CurItemCfg()));
  CountsChanged.Emit();
}

// Gives the disliked entry at this index with the number of pieces matching it, uncapped, so every
// surplus piece counts. An index outside the list gives no entry and 0, which differs from an
// entry with 0 matches.
std::pair<std::optional<FurnitureTagType>, int>
MissionGridBuildingSystem::CheckTriggerAvoidFurniture(int idx) const {
  const auto list = cur_mission_cfg_.AvoidFurniture();
  if (idx < 0 || idx >= static_cast<int>(list.size())) return {std::nullopt, 0};
  const FurnitureTagType need = list[idx];
  return {need, counts_.CheckSatisfyFurnitureTagType(need, true)};
}

// The same lookup for liked entries, but capped by the brief's base needs: a type the brief
// doesn't need adds nothing, however many stand.
std::pair<std::optional<FurnitureTagType>, int>
MissionGridBuildingSystem::CheckTriggerExtraScoreFurniture(int idx) const {
  const auto list = cur_mission_cfg_.ExtraScoreFurniture();
  if (idx < 0 || idx >= static_cast<int>(list.size())) return {std::nullopt, 0};
  const FurnitureTagType need = list[idx];
  return {need, counts_.CheckSatisfyFurnitureTagType(need, false)};
}

}  // namespace doorstep
