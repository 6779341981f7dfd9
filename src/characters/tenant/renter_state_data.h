#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/role_state_data.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/render/collider.h"

namespace doorstep {

class EffectObjShow;
class ISubState;
class PetFurnitureAnimInfo;
class PetGoOutHouse;
class PetStateData;
class PetRow;
class ProfessionRow;
struct RenterSpawnData;

// A tenant. Its career's row divides the day into windows for sleep, work, outings and time at
// home; every game minute it ends a state whose window is over, and when idle it enters the one
// whose window is open. Checking in, a trouble and moving out come before the schedule. The roster
// makes it, gives it its record and calls Init.
//
// Attribute: career. It needs a collider, which is on only while the tenant has a trouble.
class RenterStateData : public RoleStateData {
 public:
  struct StateTimeData {
    TimeData time;
    RenterStateType state_type = RenterStateType::InValid;
  };
  using Activities = std::vector<std::unique_ptr<ISubState>>;

  RenterStateData();
  ~RenterStateData() override;

  // Builds the day, and starts to live it.
  void Init() override;

  // Who it is

  const std::shared_ptr<RenterSpawnData>& CurRenterSpawnData() const { return record_; }
  void SetCurRenterSpawnData(std::shared_ptr<RenterSpawnData> record);
  int UniqueID() const;
  int RoomID() const;
  // The id of its Profession row.
  int Career() const { return static_cast<int>(*renter_); }
  // 0 female, 1 male.
  int RenterGender() const { return renter_gender_; }
  const std::string& RenterName() const { return renter_name_; }
  int GetRenterCanAffordCoin() const;
  void SetRenterSkin();

  // Where it is

  Ref<RoomInfo> OwnRoom() const override;
  // Its way out to work.
  Ref<Object> WorkPosTrans() const;
  bool RenterInRoom() const { return renter_in_room_; }
  // Sorts it with its room. The second also puts it in the middle, and turns on the light.
  void SetRenterInRoom();
  void SetRenterInHomeForFirst();
  void OnEnterRoom() override;
  void OnExitRoom() override;
  // Hides a newcomer until its vehicle arrives.
  void SetRenterSpawnState();

  // Its day (renter_schedule.cpp)

  RenterStateType CurRenterState() const { return cur_renter_state_; }
  const std::vector<StateTimeData>& StateTimeList() const { return state_time_list_; }
  void DetermineNextAction();
  void CheckNextActionFromIdle();
  void SetPlayerIdle() override;
  void SetAndResetOtherTriggers(std::string_view trigger_name) override;
  // Stays at home for the rest of the window.
  void ReplaceInHouseState();
  // It moves out at the next game minute.
  void LetRenterLeave();
  bool IsLeaving() const { return let_renter_level_ || check_out_; }
  // Whether it is too busy for its pet.
  bool IgnorePlayer() const;
  // Due at home by its day and not in its room yet: on the stairs, or finishing an errand.
  bool IsOnItsWayHome() const;

  // A newcomer who has not reached its room yet, and one on the way out: both carry luggage.
  bool check_in = false;
  bool check_out_go_out_map = false;

  // Its activities. Some may be null.

  const Activities& InHourseActList() const { return in_hourse_act_list_; }
  const std::vector<int>& InHourseActWeightList() const { return in_hourse_act_weight_list_; }
  // The visit to a shop that the present outing is for.
  ISubState* CurOuting() const;
  ISubState* CurSubStateGoPublicService() const { return cur_sub_state_go_public_service_.get(); }
  void ExitSubState();
  // A starred career has clips of its own at its favourite piece.
  bool CheckUseSpecialAnimation(FurnitureType type) const;

  // Both give the name of the clip or the event.
  std::function<void(RenterStateData&, const std::string&)> on_complete_anim_callback;
  std::function<void(RenterStateData&, const std::string&)> one_event_anim_callback;
  // Removes the dust that cleaning has raised.
  void ReleaseEffect();

  // Shops and landmarks

  // Pays the player for a visit; `extra_coin` is what a shopkeeper adds.
  void ConsumeCoin(int coin, bool is_buff, int extra_coin);
  // Only shows the coins.
  void GiveLandMarkCoin(int coin);
  // Pops up a balloon, if its template has one called "QiPao".
  void PlayQiPaoAnim(std::string_view skin_name);
  bool has_triggered_rnd_event = false;

  // Troubles (renter_trouble.cpp)

  // It waits at home under an icon until EndConsult.
  void ForceInTroubleState();
  void EndConsult(bool record);
  // 1 once its trouble has been heard.
  int HasRefreshTroubleID() const;
  void SetHasRefreshTroubleID(int value);
  void SetColliderState(bool show);
  bool CanResponseClick() const;
  void PlayInTroubleIconBeginAni();
  void PlayInTroubleIconEndAni();

  // Pets (renter_pet.cpp)

  void SpawnPet();
  void InitPetForRoom();
  void InitPetForCheckIn();
  void SetPetForSpawnState();
  void LetPetLeave();
  bool HasPetGoOut() const;
  bool NeedSettlePetHome() const;
  // Calls back with the pet's outdoor state, or at once with none.
  void OnRenterPickupPet(const std::function<void(Ref<PetGoOutHouse>)>& out_action);
  void OnRenterSettlePet();
  bool CanPlayWithPet() const;
  // A play with the pet at a piece, at home; ended by the pet's play.
  void BeginPlayWithPet(Ref<PetFurnitureAnimInfo> place);
  void EndPlayWithPet();
  bool IsPlayingWithPet() const;
  // The pet, while it walks with the tenant.
  bool HasPartner() const { return static_cast<bool>(pet_out_house_state); }
  Ref<RoleStateData> GetParnter() const;

  Ref<PetStateData> renter_pet;
  Ref<PetGoOutHouse> pet_out_house_state;

 private:
  void SetPetData(Ref<PetStateData> pet, const PetRow& row);
  void OnCreate() override;
  WalkClips CurrentWalkClips() const override;
  void OnAnimationEvent(const std::string& name);
  void OnPress();
  void OnRelease();

  void BuildSchedule(const ProfessionRow& career);
  void BuildActivities(const ProfessionRow& career);
  void EnterState(RenterStateType state);
  void EnterWindow(int index, int64_t begin_time);
  void ChooseState(int64_t now);
  void DetermineGoNextState();
  void Interrupt();

  Value<RenterType> renter_{this, "career", RenterType::None};
  Child<Collider> renter_collider_{this, "."};
  OptionalChild<SkeletonAnimation> qi_pao_skeleton_anim_{this, "QiPao"};

  std::shared_ptr<RenterSpawnData> record_;
  std::string renter_name_;
  int renter_gender_ = 0;
  bool renter_in_room_ = false;

  std::vector<StateTimeData> state_time_list_;  // By beginning.
  int cur_state_data_idx_ = -1;
  int cur_out_hourse_stage_ = 0;
  RenterStateType cur_renter_state_ = RenterStateType::InValid;
  RenterStateType last_renter_state_ = RenterStateType::InValid;
  bool let_renter_level_ = false;  // Told to leave;
  bool check_out_ = false;         // and has stopped what it was doing.

  Activities out_hourse_act_list_;
  Activities in_hourse_act_list_;
  std::vector<int> in_hourse_act_weight_list_;
  std::unique_ptr<ISubState> cur_sub_state_go_public_service_;

  std::vector<Ref<EffectObjShow>> clean_effect_list_;
  Vec2 mouse_position_{0};
};

}  // namespace doorstep
