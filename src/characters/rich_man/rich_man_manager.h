#pragma once

#include <vector>

#include "characters/rich_man/rich_man_boat.h"
#include "characters/rich_man/rich_man_car.h"
#include "characters/rich_man/rich_man_rules.h"
#include "ui/base/singleton.h"

namespace doorstep {

class RichManStateData;

// The rich man's visits to this district: it makes his figure and rolls his gifts.
class RichManManager : public SingletonNoNewScript<RichManManager> {
 public:
  static constexpr std::string_view kTemplate = "RichMan";
  static constexpr Vec2 kParking{1000, 1000};  // Off the map, between visits.

  void SpawnRichMan();
  // Makes him, and keeps him off the map until his first visit.
  void SpawnRichManProgress();
  void RandomReward();
  static bool IsTiggerLimit();
  int GetDiamondAmount() const;
  const RichmanReward& GetCurrentReward() const { return current_reward_; }
  void ShowRichManUI() const;
  Ref<RichManStateData> CurRichMan() const { return cur_rich_man_; }

  // Sends his car, made at its anchor the first time and kept; `reached` runs once it has pulled
  // up. False if there is no car to send, and he should walk.
  bool RichManTakeCar(Action reached);
  Ref<RichManCar> CurRichManCar() const { return cur_rich_man_car_; }
  // The same by boat, at the same anchor: he is made once it has tied up.
  bool RichManTakeBoat(Action reached);
  Ref<RichManBoat> CurRichManBoat() const { return cur_rich_man_boat_; }
  RichManCarStateType CarStateType() const { return car_state_type_; }
  void SetCarStateType(RichManCarStateType state) { car_state_type_ = state; }

 private:
  void OnCreate() override;

  Ref<RichManStateData> cur_rich_man_;
  Ref<RichManCar> cur_rich_man_car_;
  Ref<RichManBoat> cur_rich_man_boat_;
  RichManCarStateType car_state_type_ = RichManCarStateType::None;
  RichmanReward current_reward_;
  int diamond_probability_ = 0;
  int coin_probability_ = 0;
  std::vector<DiamondProb> dia_prob_list_;
  int diamond_total_probability_ = 0;
};

}  // namespace doorstep
