// What a working shopkeeper gives its shop, and the commands that put one to work or take it off.
#pragma once

#include <string>
#include <string_view>

#include "core/framework/manager.h"
#include "tables/enums.h"

namespace doorstep {

class LeaderModel;

// The buffed value of `before`, with `value` percent of a buff of that kind: a shorter service
// time, a dearer visit, or the good-comment rate itself. Worked in single precision and truncated,
// so 5 % on 100 coins pays 104.
int ApplyLeaderBuff(ELeaderBuff kind, int value, int before);

// The mark's icon over a shop, under Common/LeaderHeadIcon/; empty for None.
std::string_view GetBuffIconName(ELeaderBuff buff);

class LeaderBuffSystem final : public AbstractSystem {
 public:
  // Only a shopkeeper of the shop's own trade works there.
  bool IsAllowTurnOn(int leader_id, int facility_id) const;
  int GetBuffValue(int leader_id, ELeaderBuff buff_type) const;
  int GetBuffValueByFacilityId(int facility_id, ELeaderBuff buff_type) const;
  bool IsHaveBuff(int facility_id, ELeaderBuff buff_type) const {
    return GetBuffValueByFacilityId(facility_id, buff_type) != 0;
  }
  int GetBuffResult(int facility_id, ELeaderBuff buff_type, int before_value) const;
  // "Service time -10%"; empty for id 0.
  std::string GetBuffDes(int leader_id, bool is_next) const;

 protected:
  void OnInit() override;

 private:
  Ref<LeaderModel> my_model_;
};

// The run's buff system, for shops, queues and panels.
const LeaderBuffSystem& LeaderBuffs();

// The feature's gate and the trades' icons.
class LeaderCollectionSystem final : public AbstractSystem {
 public:
  static constexpr int kOpenProsperityLevel = 6;
  static bool IsOpen();
  static std::string GetClassifySpritePath(EFacilityClassify classify, bool is_board);

 protected:
  void OnInit() override {}
};

class TurnOnLeaderCommond final : public AbstractCommand {
 public:
  TurnOnLeaderCommond(int leader_id, int facility_id)
      : mLeaderId(leader_id), mFacilityId(facility_id) {}

 protected:
  void OnExecute() override;

 private:
  int mLeaderId;
  int mFacilityId;
};

class TurnOffLeaderCommond final : public AbstractCommand {
 public:
  TurnOffLeaderCommond(int leader_id, int facility_id)
      : mLeaderId(leader_id), mFacilityId(facility_id) {}

 protected:
  void OnExecute() override;

 private:
  int mLeaderId;
  int mFacilityId;
};

// A shop upgraded to its successor keeps its shopkeeper when the trade is the same; otherwise the
// shopkeeper is set idle, rather than left working at an id no shop holds.
void MoveLeaderToSuccessor(int old_facility_id, int new_facility_id);

}  // namespace doorstep
