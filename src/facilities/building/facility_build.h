#pragma once

#include <string>
#include <vector>

#include "facilities/venues/venue_build.h"
#include "platform/render/sprite_renderer.h"
#include "tables/enums.h"

namespace doorstep {

class FacilitySlot;
class RenterStateData;
class StaffStateData;

enum class eFacilityShowStateType { None, NoEmployee, OpenTime, CloseTime };

// A shop, as its plot places it. Beside what every venue's building does, it charges for each
// visit, has a stage progress, shows whether it is open, shut for the night or short of staff, and
// answers the staff and point counts.
//
// Attributes: those of every venue's building, and the optional list SeatObjs and the optional
// signs FacilityCloseState, FacilityNoEmployeeState, FacilityCloseLightState,
// FacilityNameBoard_Open, FacilityNameBoard_Close, LeaderParentTrans, BuffParentTrans and
// LeaderVFXObj.
class FacilityBuild final : public VenueBuild {
 public:
  Ref<FacilitySlot> OwnerSlot() const { return owner_slot_; }
  int FacilityId() const { return venue_id_; }
  EFacilityType CurFacilityType() const { return cur_facility_type_; }
  int CoinPerPerson() const { return coin_per_person_; }
  float BuildProgress() const { return build_progress_; }
  int OpenTime() const { return open_time_; }
  int CloseTime() const { return close_time_; }
  eFacilityShowStateType CurShowState() const { return cur_show_state_; }
  const std::vector<int>& NewestFurnitureIdList() const { return newest_furniture_id_list_; }

  void InitBuild(Ref<FacilitySlot> slot, int facility_id);
  void RefreshFacilityAbilityData(const std::vector<int>& furniture_id_list);
  void OnFacilityStageUpgrade(int stage_index);
  void SetFacilityStage(int stage_index) { SetStage(stage_index); }
  bool HasNextFacilityStage(int next_stage_index) const { return HasStage(next_stage_index); }
  void SetFacilityFestivalState(bool state);
  // Christmas's festive piece, above the free default and while Christmas is on.
  void ShowChristmasPiece();
  void RefreshAllStaffSkin();
  void SetRenderLayer(BuildingLayer layer);
  // Its queue lets everyone go; the plot calls it before it takes the shop away.
  void OnDestroyBuild();
  std::string GetFacilityName() const;
  Ref<FacilitySlot> GetFacilitySlot() const { return owner_slot_; }

  // Opening hours and what the shop shows

  bool IsFacilityInOpenTime() const;
  eFacilityShowStateType GetFacilityOpenTimeState() const;
  // Whether a kind of staff that must be hired has nobody, or a kind of point has none open.
  bool NoEmployeeStateNew() const;
  bool NoEmployeeState() const { return NoEmployeeStateNew(); }
  void RefreshFacilityShowState(eFacilityShowStateType target_type, bool update_ui_showing);
  void ChangeNoEmployeeState(bool on);
  bool IsFacilityOpen() const { return cur_show_state_ == eFacilityShowStateType::OpenTime; }
  bool IsFacilityAvailable() const { return cur_show_state_ != eFacilityShowStateType::NoEmployee; }
  void PowerSystemChange(bool has_power) override;
  void OpenUpdateFacilityUI();
  void OnCloseFacilityUpdateUI();

  // Staff, pay and costs

  // -1 stands for the first kind that must be hired.
  int GetEmployeeCountNew(int employee_id) const;
  int GetEmployeeCount(int interaction_idx) const;
  // Takes the newest of that kind off the list.
  Ref<StaffStateData> GetOneEmployeeNew(int employee_id);
  Vec2 GetEmployeeWorkPosNew(int employee_id, int idx) const {
    return WorkPosition(employee_id, idx);
  }
  void SetStaffData(StaffStateData& staff) const;
  int GetConsumeOpenCount(int cfg_id) const override;
  // Coins a game day.
  float GetSalaryPayNew() const;
  float GetSalaryPay() const { return GetSalaryPayNew(); }
  float GetMaintainPayNew() const;
  float GetMaintainPay() const { return GetMaintainPayNew(); }
  float GetAllCost() const { return GetMaintainPayNew() + GetSalaryPayNew(); }

  // What the queue asks of its owner.

  QueueType GetQueueType() const override { return QueueType::Facility; }
  std::vector<int> GetInteractionRegularList() const override;
  void ShowCrowdedTalking() const override;
  void ShowServiceTalking(Ref<RenterStateData> role) override;
  void NotifyReceptionMission() const override;
  // Seconds.
  float GetQueueInteractionTime(int update_type) const override;
  int GetConsumeGold() const override;
  int GetBaseConsumeGold() const override { return coin_per_person_; }
  bool IsHaveBuff(ELeaderBuff buff_type) const override;
  // The shopkeeper stands at the counter, and each visitor served shows it.
  bool LeaderIsWorking() const override { return leader_is_working_; }
  // Where the shopkeeper's stand goes; empty when the template has none.
  Ref<Object> LeaderParentTrans() const { return leader_parent_trans_; }
  // The shopkeeper's mark over the shop: its head, greyed while the shop is shut, or its buff's
  // icon while it serves (called by its view, with the working glow).
  void ShowBuffAnim(int leader_id);
  void HideBuffAnim();
  void SetBuffState();
  void SetBuffVFX(bool is_show, ELeaderBuff buff_type);
  void ShowEmptyLeaderTalking() const override;
  void ShowCrowdedLeaderTalking() const override;
  void ShowVeryCrowdedLeaderTalking() const override;

 private:
  std::optional<VenuePiece> PieceOf(int furniture_id) const override;
  int SavedStage() const override;
  std::vector<int> ConsumeIds() const override;
  void OpenPanel() override { OpenUpdateFacilityUI(); }
  void OnUpdate() override;
  std::vector<int> LoadFurnitureList() const;
  bool WorkOutUnstaffed() const;

  Links<Object> seat_objs_{this, "SeatObjs"};
  Link<Object> facility_close_state_{this, "FacilityCloseState"};
  Link<Object> facility_no_employee_state_{this, "FacilityNoEmployeeState"};
  Link<Object> facility_close_light_state_{this, "FacilityCloseLightState"};
  Link<Object> facility_name_board_open_{this, "FacilityNameBoard_Open"};
  Link<Object> facility_name_board_close_{this, "FacilityNameBoard_Close"};
  Link<Object> leader_parent_trans_{this, "LeaderParentTrans"};
  Link<Object> buff_parent_trans_{this, "BuffParentTrans"};
  Link<Object> leader_vfx_obj_{this, "LeaderVFXObj"};
  OptionalChild<SpriteRenderer> christmas_piece_{this, "ChristmasPiece"};

  Ref<FacilitySlot> owner_slot_;
  eFacilityShowStateType cur_show_state_ = eFacilityShowStateType::None;
  EFacilityType cur_facility_type_ = EFacilityType::Food;
  float build_progress_ = 0;
  int open_time_ = 0;
  int close_time_ = 0;
  int64_t open_time_for_seconds_ = 0;
  int64_t close_time_for_seconds_ = 0;
  bool leader_is_working_ = false;
  std::vector<int> newest_furniture_id_list_;
  // NoEmployeeStateNew, asked by every shop in every step, reads only the tables and the saved
  // counts: it is kept while no saved value changes.
  struct Unstaffed {
    bool known = false;
    bool value = false;
    int venue_id = 0;
    uint64_t saved_changes = 0;
  };
  mutable Unstaffed unstaffed_;
};

}  // namespace doorstep
