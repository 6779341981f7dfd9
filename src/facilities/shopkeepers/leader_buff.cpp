/*
 * Turns the buff of the shopkeeper working at a shop into the figures the shop uses, and carries
 * out the commands that assign or remove one. A query goes from facility id to shopkeeper id
 * through LeaderModel, then to that shopkeeper's kind and value, and last through ApplyLeaderBuff.
 * The commands check the trade first, change the model next and the display last.
 */
#include "facilities/shopkeepers/leader_buff.h"

#include "city/prosperity/prosperity_level_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/shopkeepers/leader_display.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "tables/facility.h"
#include "tables/leader.h"
#include "ui/base/tr.h"

namespace doorstep {

// A time of 61 cut by 25 gives 45.75 and returns 45. Reputation ignores `before` altogether. Since
// the sums pass through float, a `before` above 16,777,216 can lose its low digits even when
// `value` is 0.
int ApplyLeaderBuff(ELeaderBuff kind, int value, int before) {
  switch (kind) {
    case ELeaderBuff::TimeReduce:
      return static_cast<int>(static_cast<float>(100 - value) / 100.f * static_cast<float>(before));
    case ELeaderBuff::IncomeAdd:
      return static_cast<int>(static_cast<float>(100 + value) / 100.f * static_cast<float>(before));
    case ELeaderBuff::GoodReputation:
      return value;
    default:
      return before;
  }
}

std::string_view GetBuffIconName(ELeaderBuff buff) {
  switch (buff) {
    case ELeaderBuff::TimeReduce:
      return "ssbuff_sj";
    case ELeaderBuff::IncomeAdd:
      return "ssbuff_jq";
    case ELeaderBuff::GoodReputation:
      return "ssbuff_hp";
    default:
      return "";
  }
}

// The result is dereferenced unchecked, so the system must be registered with the manager before
// anyone calls this.
const LeaderBuffSystem& LeaderBuffs() {
  return *LeaderManager::Instance().GetSystem<LeaderBuffSystem>();
}

// Until this has run the model is null, and the buff queries answer 0 or an empty text.
void LeaderBuffSystem::OnInit() { my_model_ = GetModel<LeaderModel>(); }

bool LeaderBuffSystem::IsAllowTurnOn(int leader_id, int facility_id) const {
  const LeaderRow leader = FindLeaderRow(leader_id);
  const FacilityRow facility = FacilityReps().GetByPK(facility_id);
  // The row's own id is compared as well, so a look-up that yields some other row doesn't pass.
  return leader && facility && facility.Id() == facility_id &&
         leader.Classify() == facility.Classify();
}

int LeaderBuffSystem::GetBuffValue(int leader_id, ELeaderBuff buff_type) const {
  if (leader_id == 0 || !my_model_) return 0;
  const auto [kind, value] = my_model_->GetLeaderBuff(leader_id, false);
  // A shopkeeper has one kind of buff at a time here; asking for a different kind gives 0, the
  // same as having none.
  return kind == buff_type ? value : 0;
}

int LeaderBuffSystem::GetBuffValueByFacilityId(int facility_id, ELeaderBuff buff_type) const {
  if (!my_model_ || facility_id <= 0) return 0;
  return GetBuffValue(my_model_->GetLeaderIdByFacilityId(facility_id), buff_type);
}

int LeaderBuffSystem::GetBuffResult(int facility_id, ELeaderBuff buff_type,
                                    int before_value) const {
  // Without a matching buff the value is 0, which keeps a time or an income as it was but makes
  // the reputation result 0, not `before`.
  return ApplyLeaderBuff(buff_type, GetBuffValueByFacilityId(facility_id, buff_type), before_value);
}

std::string LeaderBuffSystem::GetBuffDes(int leader_id, bool is_next) const {
  if (leader_id == 0 || !my_model_) return "";
  const auto [kind, value] = my_model_->GetLeaderBuff(leader_id, is_next);
  if (kind == ELeaderBuff::None) return "";
  // The kind's number completes the text key, so renumbering ELeaderBuff would pick other texts.
  return Tr(Concat("LeaderBuffDes", static_cast<int>(kind)), value);
}

bool LeaderCollectionSystem::IsOpen() {
  const Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
  // The opening level itself counts: 5 is closed, 6 is open.
  return prosperity && prosperity->CurProsperityLevel() >= kOpenProsperityLevel;
}

std::string LeaderCollectionSystem::GetClassifySpritePath(EFacilityClassify classify,
                                                          bool is_board) {
  std::string_view name;
  switch (classify) {
    case EFacilityClassify::BeautyShop:
      name = "uitb_mrgw";
      break;
    case EFacilityClassify::FoodFruit:
      name = "uitb_cy";
      break;
    case EFacilityClassify::DailyGoods:
      name = "uitb_ry";
      break;
    case EFacilityClassify::ArtSport:
      name = "uitb_wtyl";
      break;
    default:
      // An unlisted trade gets the bare folder path, with no sprite name and no suffix.
      return "Common/LeaderClassify/";
  }
  // The plain name is the board's sprite; elsewhere "2" is appended, as in uitb_cy2.
  return Concat("Common/LeaderClassify/", name, is_board ? "" : "2");
}

void TurnOnLeaderCommond::OnExecute() {
  if (!GetSystem<LeaderBuffSystem>()->IsAllowTurnOn(mLeaderId, mFacilityId)) {
    LogError("数据异常");
    return;
  }
  LeaderModel& model = *GetModel<LeaderModel>();
  // Must be read before TurnOnLeader, after which the model would name the new shopkeeper for this
  // shop.
  const int old = model.GetLeaderIdByFacilityId(mFacilityId);
  if (old != 0 && old != mLeaderId) model.TurnOffLeader(old, mFacilityId);
  model.TurnOnLeader(mLeaderId, mFacilityId);
  const Ref<FacilityManager> registry = FacilityManager::Instance();
  if (const Ref<FacilityBuild> shop =
          registry ? registry->GetFacilityBuildByFacilityId(mFacilityId) : nullptr) {
    // Putting the same shopkeeper on again passes 0, so that they aren't handed over as their own
    // predecessor.
    GetSystem<LeaderDisplaySystem>()->SpawnLeader(mLeaderId, shop, old == mLeaderId ? 0 : old);
  } else {
    // No finished shop stands to show anyone at, so only the display of the previous one is dealt
    // with; the assignment in the model remains.
    GetSystem<LeaderDisplaySystem>()->DischargeLeader(old);
  }
}

void TurnOffLeaderCommond::OnExecute() {
  // The same trade check as for turning on, so a mismatched pair is logged and changes neither
  // model nor display.
  if (!GetSystem<LeaderBuffSystem>()->IsAllowTurnOn(mLeaderId, mFacilityId)) {
    LogError("数据异常");
    return;
  }
  GetModel<LeaderModel>()->TurnOffLeader(mLeaderId, mFacilityId);
  GetSystem<LeaderDisplaySystem>()->DischargeLeader(mLeaderId);
}

// Changes the model alone and leaves the display to others. It has to run while the model still
// lists the shopkeeper under the old id; if nobody is found there, nothing happens. A new id of 0
// or less means no successor and sets the shopkeeper idle.
void MoveLeaderToSuccessor(int old_facility_id, int new_facility_id) {
  LeaderManager& leaders = LeaderManager::Instance();
  LeaderModel& model = *leaders.GetModel<LeaderModel>();
  const int leader_id = model.GetLeaderIdByFacilityId(old_facility_id);
  if (leader_id == 0) return;
  if (new_facility_id > 0 &&
      leaders.GetSystem<LeaderBuffSystem>()->IsAllowTurnOn(leader_id, new_facility_id)) {
    model.TurnOnLeader(leader_id, new_facility_id);
  } else {
    model.TurnOffLeader(leader_id, old_facility_id);
  }
}

}  // namespace doorstep
