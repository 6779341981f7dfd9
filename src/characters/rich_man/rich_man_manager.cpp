/*
 * Makes the rich man and his car or boat, rolls his gift and opens his panel from the HUD.
 * OnCreate reads the odds from the tables, and the rolls rely on them. Car and boat are made on
 * first use and then used again, and both record their progress in car_state_type_. The gift waits
 * in current_reward_ until it is rolled anew.
 */
#include "characters/rich_man/rich_man_manager.h"

#include "characters/grid/state_common_pathfinding_points.h"
#include "characters/rich_man/rich_man_state_data.h"
#include "config/po_repository_manager.h"
#include "core/framework/hud_buttons.h"
#include "core/session/game_manager.h"
#include "platform/base/random.h"
#include "platform/scene/template.h"
#include "rooms/room_manager.h"
#include "save/values/daily.h"

namespace doorstep {

DOORSTEP_HUD_BUTTON(RichMan, "RichMan", [] {
  if (const Ref<RichManManager> rich_man = RichManManager::Instance()) rich_man->ShowRichManUI();
});

REGISTER_COMPONENT(RichManManager);

void RichManManager::OnCreate() {
  const PoRepositoryManager& tables = PoRepositoryManager::Instance();
  diamond_probability_ = tables.GetRichmanGenerousProbability_Diamond();
  coin_probability_ = tables.GetRichmanGenerousProbability_Coin();
  dia_prob_list_ = RichManRules::ParseDiamondBands(tables.GetDiamondArray());
  // The bands are weights and need not add up to 100: weights 5, 3 and 2 give a total of 10 and
  // rolls from 0 to 9.
  diamond_total_probability_ = 0;
  for (const DiamondProb& band : dia_prob_list_) diamond_total_probability_ += band.m_Probability;
}

void RichManManager::SpawnRichMan() {
  if (cur_rich_man_) return;
  // A district without his template has no visits.
  const Template found = Template::Find(kTemplate);
  if (!found) return;
  const auto points = StateCommonPathfindingPoints::Instance();
  const Ref<Object> parent = points ? Ref<Object>(points->employee_parent_trans) : nullptr;
  cur_rich_man_ = found.Instantiate(parent)->Get<RichManStateData>();
}

// False means that no car set out and `reached` will not run.
bool RichManManager::RichManTakeCar(Action reached) {
  if (!cur_rich_man_car_) {
    const Template found = Template::Find(RichManCar::kTemplate);
    const auto points = StateCommonPathfindingPoints::Instance();
    if (!found || !points) return false;
    cur_rich_man_car_ = found.Instantiate(points->employee_parent_trans)->Get<RichManCar>();
    if (!cur_rich_man_car_) return false;
    // Placed only when made, since the route lies in its clips.
    cur_rich_man_car_->SetPosition(points->rich_man_car_trans->Position());
  }
  car_state_type_ = RichManCarStateType::Come;
  cur_rich_man_car_->RichManCarCome(std::move(reached));
  return true;
}

bool RichManManager::RichManTakeBoat(Action reached) {
  if (!cur_rich_man_boat_) {
    const Template found = Template::Find(RichManBoat::kTemplate);
    const auto points = StateCommonPathfindingPoints::Instance();
    if (!found || !points) return false;
    cur_rich_man_boat_ = found.Instantiate(points->employee_parent_trans)->Get<RichManBoat>();
    if (!cur_rich_man_boat_) return false;
    // The boat uses the same anchor as the car.
    cur_rich_man_boat_->SetPosition(points->rich_man_car_trans->Position());
  }
  car_state_type_ = RichManCarStateType::Come;
  cur_rich_man_boat_->RichManBoatCome(std::move(reached));
  return true;
}

void RichManManager::SpawnRichManProgress() {
  SpawnRichMan();
  // Still null where the template is missing. A visitor already here is moved to kParking as well.
  if (cur_rich_man_) cur_rich_man_->SetPosition(kParking);
}

bool RichManManager::IsTiggerLimit() {
  // Looks only at what was given before, so a total one short of the limit still allows a whole
  // diamond gift, which may pass it.
  return GameDataManager::RichManDailyHandselDiamond() >= RichManRules::kDailyLimitDiamond;
}

// The roll is made either way; once the day's diamonds are given, every gift is coins.
void RichManManager::RandomReward() {
  // The upper bound is excluded. With weights of 70 for coins and 30 for diamonds, rolls 0 to 69
  // give coins and 70 to 99 diamonds.
  const int roll = Random::Range(0, diamond_probability_ + coin_probability_);
  if (IsTiggerLimit() || roll < coin_probability_) {
    const Ref<RoomManager> rooms = RoomManager::Instance();
    current_reward_ = {RichmanRewardType::Coin,
                       RichManRules::CoinGift(GameManager::Instance()->CurSceneOpenedZoneID(),
                                              rooms ? rooms->GetRentCoin() : 0)};
    return;
  }
  current_reward_ = {RichmanRewardType::Diamond, static_cast<float>(GetDiamondAmount())};
}

int RichManManager::GetDiamondAmount() const {
  // Without bands there is nothing to roll, and the amount is 0.
  if (diamond_total_probability_ <= 0) return 0;
  const int roll = Random::Range(0, diamond_total_probability_);
  // The added one makes a band's maximum reachable: a band from 2 to 5 draws from Range(2, 6),
  // which gives 2, 3, 4 or 5.
  return RichManRules::DiamondAmount(dia_prob_list_, roll,
                                     [](int min, int max) { return Random::Range(min, max + 1); });
}

void RichManManager::ShowRichManUI() const {
  if (cur_rich_man_) cur_rich_man_->ShowRichManUI();
}

}  // namespace doorstep
