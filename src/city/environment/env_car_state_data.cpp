/*
 * Drives one car through two animator states, parked and running. InitEnvCar parks it and sets a
 * delayed trigger; the running state then places it at its route's start, follows the grid to the
 * end and returns it to the manager's pool. On the way, its facing and the tiles it crosses decide
 * together whether the headlights show.
 */
#include "city/environment/env_car_state_data.h"

#include "characters/grid/game_map.h"
#include "characters/grid/map_grid.h"
#include "city/environment/env_car_manager.h"
#include "ui/base/delay.h"

namespace doorstep {

REGISTER_COMPONENT(EnvCarStateData, Animator);

namespace {

constexpr float kSecondsBeforeRun = 1;
constexpr int kParkedOrder = 20;
constexpr int kLightOn = 1;

}  // namespace

EnvCarStateData::EnvCarStateData() { use_game_map_type_ = GameMapType::eCar; }

void EnvCarStateData::OnCreate() {
  animator_->AddState<StateBehaviour>("Idle");  // Parked, waiting for its run.
  animator_->AddState<EnvCarRun>("Run");
  animator_->SetDefaultState("Idle");
  car_light_->SetActive(false);
}

void EnvCarStateData::InitEnvCar() {
  SetRendererLayer(BuildingLayer::Floor0, kParkedOrder, true);
  SetPlayerIdle();
  // The delay also gives the manager time to set the route, which it does after this call returns.
  DelayCallExtention::Delay(
      this, [this] { CarRun(); }, kSecondsBeforeRun);
}

void EnvCarStateData::CarRun() { SetAndResetOtherTriggers("Run"); }

Vec2 EnvCarStateData::CarSpwanTrans() const { return EnvCarManager::Instance()->RouteStart(num_); }

Vec2 EnvCarStateData::CarEndRunTrans() const { return EnvCarManager::Instance()->RouteEnd(num_); }

void EnvCarStateData::SetRenterWalkAnim(bool back, bool flip_x) {
  RoleStateData::SetRenterWalkAnim(back, flip_x);
  // Only a change of facing touches the light. The new facing must be stored first, because
  // SetCarLight reads it: turning away puts the light out, turning back lights it.
  if (back == back_state_) return;
  back_state_ = back;
  SetCarLight(true);
}

void EnvCarStateData::SetCarLight(bool on) { car_light_->SetActive(on && !back_state_); }

void EnvCarRun::SetNormalAction() {
  const Ref<EnvCarStateData> car = CurRoleAs<EnvCarStateData>();
  // The car has been waiting off stage, so it is put on its start before the path to the end is
  // asked for.
  car->SetPosition(car->CarSpwanTrans());
  GotoPosByNodeList(car->CarLayer(), car->CarEndRunTrans(), true);
}

void EnvCarRun::OnFinishPathFinding() {
  PathFinding::OnFinishPathFinding();
  if (const Ref<EnvCarManager> cars = EnvCarManager::Instance()) {
    cars->AddEnvCarGoIntoPool(CurRoleAs<EnvCarStateData>());
  }
}

void EnvCarRun::OnReachGridNode(const GridNode& node) {
  PathFinding::OnReachGridNode(node);
  // A tile marked 0 leaves the light as it is, 1 asks for it on, and a higher mark puts it out. A
  // car facing away stays dark even on a 1.
  if (node.tile.light_on_type > 0) {
    CurRoleAs<EnvCarStateData>()->SetCarLight(node.tile.light_on_type == kLightOn);
  }
}

}  // namespace doorstep
