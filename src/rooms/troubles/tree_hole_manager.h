#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/date_time.h"
#include "ui/base/singleton.h"

namespace doorstep {

class RenterStateData;

enum class TroubleState { WaitEnding = 1, GetBonus = 2, Finish = 3 };

// The tenants' troubles in this district. Once a game day one tenant whose room fits a story may
// fall into trouble; the landlord hears it out, and after the story's wait its ending shows and
// pays. All of it lives in the saved game: the trouble drawn, and each one answered.
class TreeHoleManager : public SingletonNoNewScript<TreeHoleManager> {
 public:
  static constexpr int DailyMaxTrouble = 3;

  // A trouble that has been answered, and where it has got to.
  struct EndTroubleInfo {
    int trouble_id = 0;
    TroubleState trouble_state = TroubleState::WaitEnding;
    std::vector<int> trouble_areas;  // The languages that list it.
    DateTime show_result_time;       // Server time.
    int end_result_idx = 0;
    bool renter_exp_state = false;  // The tenant's experience has been collected.

    // Listed in the current language.
    bool IsListed() const;
    void CheckTroubleState();
    void OnGetReward();
    void OnGetRewardExp();
    // Reads the saved record; false when the trouble has not been answered.
    bool GetTroubleEndConsultInfo();
    void SaveConsultInfo() const;
    void Clear() const;
  };
  using Answered = std::shared_ptr<EndTroubleInfo>;

  void OnPlayerOnLine();
  void RefreshANewTrouble();
  void OnOneTroubleEndConsult(int trouble_id, int ending);
  void OnRenterLeave(int renter_id);
  // Drops the current trouble when it has gone stale.
  void CheckTroubleIdValid();
  void GoTroubleRenterPos() const;

  static int CurRefreshTroubleID();
  void SetCurRefreshTroubleID(int trouble_id);
  static bool HavaTrouble() { return CurRefreshTroubleID() != 0; }
  // Opens the question of the current trouble, as the troubled tenant tells it.
  static void AskAboutTrouble(Ref<RenterStateData> renter);
  bool HaveFinishTrouble() const;
  Ref<RenterStateData> CurTroubleRenter() const { return cur_trouble_renter_; }
  int CurTroubleRenterId() const;
  const std::vector<Answered>& AllEndTroubleInfoList() const { return all_end_trouble_info_list_; }

  static int DailyTroubleFinishCount();
  static void SetDailyTroubleFinishCount(int count);
  static int GetTroubleRenterId(int trouble_id);
  static int GetTroubleRenterRoomId(int trouble_id);
  static void SetTroubleRenterId(int trouble_id, int renter_id, int room_id);

 private:
  void OnUpdate() override;

  bool IsExpired(int trouble_id) const;
  void ForceIntoTrouble(int room_id, int renter_id);
  void OnClockSet();

  std::vector<Answered> all_end_trouble_info_list_;
  std::vector<int> all_trouble_cfg_dic_;  // The ids of those not yet answered, in table order.
  Ref<RenterStateData> cur_trouble_renter_;
  float check_time_ = 0;
  bool expiry_pending_ = false;
};

}  // namespace doorstep
