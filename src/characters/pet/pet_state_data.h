#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/role_state_data.h"
#include "tables/pet.h"

namespace doorstep {

class PetGoOutHouse;
class RenterStateData;
struct PetSpawnData;
struct RenterSpawnData;

enum class PetStateType : int { Invalid, Idle, CheckIn, AwakeInHouse, Sleep, OutHouse };

// A tenant's cat or dog. It lives in its tenant's room: it checks in after its tenant, sleeps in
// its bed in its sleep windows, plays at the room's pet furniture or wanders while awake, goes out
// with its tenant when its kind may, and leaves with it. Its decisions come each game minute and
// at each return to idle; its plays are limited by lives that are refilled each game day.
//
// The tenant makes it from its breed's template and binds it (CurPetCfg, OwnerRenter and the
// record), then calls Init on arrival or at the scene's load.
class PetStateData final : public RoleStateData {
 public:
  using OutAction = std::function<void(Ref<PetGoOutHouse>)>;

  void Init() override;
  Ref<RoomInfo> OwnRoom() const override;

  PetRow CurPetCfg;
  Ref<RenterStateData> OwnerRenter;
  std::shared_ptr<RenterSpawnData> BelongRenterSpawnData;
  PetSpawnData& PetData() const;
  const std::string& PetName() const { return pet_name_; }
  EPetType PetType() const { return CurPetCfg.PetType(); }
  EScaleType PetScale() const { return CurPetCfg.PetScale(); }

  // State
  PetStateType CurPetState() const { return cur_pet_state_; }
  void SetCurPetState(PetStateType state) { cur_pet_state_ = state; }
  bool BCheckIn = false;
  bool InRoom() const { return pet_in_room_; }
  bool CanGoOut() const { return can_go_out_; }
  bool Initialised() const { return initialised_; }
  void SetPlayerIdle() override;
  void SetIdleAnim() override { SetAnimByName("hx", true); }
  void SetAndResetOtherTriggers(std::string_view trigger_name) override;
  void DetermineNextAction();
  void OnIdleEntered();
  void SetPetInRoom();
  void SetPetInRoomState(bool in_room);

  // Windows and traits
  bool CheckIsInTime(const std::vector<TimeData>& windows) const;
  bool InSleepWindow() const { return CheckIsInTime(sleep_time_list_); }
  bool GetCanInteractivePetFurniture() const;
  EPetAttribute GetRndPetAttribute() const;
  bool HasValidPetAttribute() const;
  bool NeedPlayWithRenter(EPetAttribute attribute) const;
  int GetMatchPetAttributeCount() const;
  int GetTotalPetAttributeCount() const;

  // Lives of the day
  int GetPetLifeCount() const;
  void ReduceOneLifeCount();
  void CheckRefreshPetLifeCount() const;
  void RefreshPetLifeCount() const;
  // No play for a while after an angry end.
  void SetNagativeTime();

  // Outings, driven by the tenant's visit
  void ForceInOutHouseState(OutAction out_action, float speed);
  void SettlePetInHome();
  bool GoOutHouse() const { return go_out_house_; }
  void SetPetInOutHouseState();
  OutAction PetOutBeginAction;
  // Before the tenant destroys it.
  void OnPetLeave();

  void SetPetSkin();

  // The events and the ends of the figure's clips, with their names.
  std::function<void(PetStateData&, const std::string&)> OnEventAnimCallback;
  std::function<void(PetStateData&, const std::string&)> OnCompleteAnimCallback;

 private:
  void OnCreate() override;
  WalkClips CurrentWalkClips() const override { return {"zou", "zou_b"}; }
  const std::vector<EPetAttribute>& DrawList() const;

  std::string pet_name_;
  PetStateType cur_pet_state_ = PetStateType::Invalid;
  bool pet_in_room_ = false;
  bool can_go_out_ = false;
  bool go_out_house_ = false;
  bool initialised_ = false;
  float ori_pet_speed_ = 0;
  double nagative_time_ = 0;
  std::vector<TimeData> sleep_time_list_;
  std::vector<TimeData> interactive_time_list_;
  std::vector<TimeData> interactive_with_renter_time_list_;
  std::vector<EPetAttribute> normal_pet_attribute_list_;
  std::vector<EPetAttribute> need_renter_pet_attribute_list_;
};

}  // namespace doorstep
