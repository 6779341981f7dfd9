/*
 * Runs the rich man's visits as a loop: he idles until the interval has passed, walks to his work
 * point, stands there with the gift, and walks home to idle again. The timer and the taps go by
 * m_kCurRichManState, while the animator states do the walking and call back into RichManStateData
 * when a path ends. Where the district sends a vehicle, WaitingCar fills the gap between GoWork
 * and RealGoWork.
 */
#include "characters/rich_man/rich_man_state_data.h"

#include <cmath>

#include "characters/grid/state_common_pathfinding_points.h"
#include "characters/rich_man/panels/rich_man_ui.h"
#include "characters/rich_man/rich_man_events.h"
#include "characters/rich_man/rich_man_manager.h"
#include "config/districts.h"
#include "core/framework/guide_answers.h"
#include "core/lc_helper.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/ads/record_manager.h"
#include "events/festivals/festival_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/clock.h"
#include "platform/render/collider.h"
#include "platform/scene/input.h"
#include "rooms/landlord/landlord_talking_manager.h"
#include "save/values/daily.h"
#include "ui/framework/float_canvas_event.h"

namespace doorstep {
namespace {

// Real seconds since the run began, whatever the game's speed.
double RealTime() { return Clock::RealNow(); }

}  // namespace

REGISTER_COMPONENT(RichManStateData, Animator);

void RichManStateData::OnCreate() {
  SetPathSpeed(2);
  // The same strings are later passed to SetAndResetOtherTriggers, so a state renamed here must be
  // renamed there too.
  animator_->AddState<RichManIdle>("Idle");
  animator_->AddState<RichManGoWork>("GoWork");
  animator_->AddState<RichManWorking>("Working");
  animator_->AddState<RichManGoHome>("GoHome");
  animator_->SetDefaultState("Idle");
  collider_->pressed.Add(this, &RichManStateData::OnPress);
  collider_->released.Add(this, &RichManStateData::OnRelease);
}

void RichManStateData::OnStart() {
  // His GoWork, Working and GoHome states answer a first init with their normal action, so he
  // still walks his route instead of being put in place.
  SetFirstInit(true);
  begin_go_home_time_ = GameDataManager::RichmanBeginGoHomeTime();
  m_Effect->SetActive(false);
  SetPlayerIdle();
}

// The visit timer.
void RichManStateData::OnUpdate() {
  const double now = RealTime();
  // An open panel holds him past the minute, and GoHome releases that hold. If work began at 100,
  // he leaves on the first update after 160.
  if (m_kCurRichManState == RichManStateType::Working && !opening_ui_ &&
      now - begin_working_time_ > kWorkingSeconds) {
    GoHome();
  }
  if (m_kCurRichManState != RichManStateType::Idle) return;
  // The wait runs from the moment he set off home, not from his arrival there. With a sum of 180
  // and a departure at 100, the next visit starts on the first update after 280.
  if (now - begin_go_home_time_ > ComeFrequency() + RecordManager::Instance()->AddComefrequency()) {
    GoWork();
  }
  // A time saved by an earlier run of the game means nothing in this one.
  if (now < begin_go_home_time_) {
    // Zero makes the wait count from the start of this run. A saved 500 read at second 20 would
    // give -480 and hold him back until the clock had passed 500; after the reset, 20 seconds have
    // already been waited.
    begin_go_home_time_ = 0;
    SetRichmanBeginGoHomeTime(0);
  }
}

int RichManStateData::ComeFrequency() const {
  // A district names the saved switch that it heeds; there are two.
  const BigSceneRow district = FindDistrict(GameManager::Instance()->CurSceneID());
  const std::string key = district ? district.RichManFrequency() : "";
  // Only an exact match with the first switch's key selects it. Every other text, and a missing
  // district, falls to the second.
  return key == GameDataManager::RichManScene1Frequency.Key()
             ? GameDataManager::RichManScene1Frequency()
             : GameDataManager::RichManScene2Frequency();
}

void RichManStateData::SetRichmanBeginGoHomeTime(int seconds) {
  // -1 stands for now, cut down to whole seconds: 125.8 is saved as 125. Rounding down keeps the
  // saved time from lying ahead of the clock in the same run.
  GameDataManager::RichmanBeginGoHomeTime.Set(
      seconds == -1 ? static_cast<int>(std::floor(RealTime())) : seconds);
}

void RichManStateData::OnQuit() { SetRichmanBeginGoHomeTime(0); }
void RichManStateData::OnDestroy() { SetRichmanBeginGoHomeTime(-1); }

// A visit

bool RichManStateData::ComesByCar() { return Vehicle() == RichManCar::kTemplate; }
bool RichManStateData::ComesByBoat() { return Vehicle() == RichManBoat::kTemplate; }

std::string RichManStateData::Vehicle() {
  const BigSceneRow district = FindDistrict(GameManager::Instance()->CurSceneID());
  return district ? std::string(district.RichManVehicle()) : std::string();
}

void RichManStateData::GoWork() {
  const Ref<RichManManager> manager = RichManManager::Instance();
  // Without a vehicle to send he walks; with one he waits out of sight until it has come.
  const Action go = Bind(this, &RichManStateData::RealGoWork);
  // The manager is asked only for the kind of vehicle that the district names, and a refusal falls
  // through to walking.
  if (manager && ((ComesByCar() && manager->RichManTakeCar(go)) ||
                  (ComesByBoat() && manager->RichManTakeBoat(go)))) {
    // Leaving Idle here stops OnUpdate from calling GoWork again on the next frame, while the
    // vehicle is still on its way.
    m_kCurRichManState = RichManStateType::WaitingCar;
  } else {
    RealGoWork();
  }
  // Chosen anew for each visit, so a festival that starts or ends between two visits shows on the
  // next one.
  RefreshRichManSkin();
}

void RichManStateData::RealGoWork() {
  // Off the boat he turns from the water and walks up the quay, whichever way his path first runs.
  if (ComesByBoat()) {
    if (const Ref<SkeletonAnimation> figure = SkeletonAnim()) {
      figure->SetScaleX(-1);
      figure->SetAnimation(0, "zou_b", true);
    }
    // After an earlier visit by boat he is still at kParking, so he is brought back to the quay
    // before the walk begins.
    SetPosition(RichManHomePos());
  }
  SetAndResetOtherTriggers("GoWork");
  m_kCurRichManState = RichManStateType::GoWork;
}

void RichManStateData::BeginWorking() {
  // Stamped on arrival, so the walk does not use up any of his minute.
  begin_working_time_ = RealTime();
  SetAndResetOtherTriggers("Working");
  m_kCurRichManState = RichManStateType::Working;
  m_Effect->SetActive(true);
  if (const Ref<LandlordTalkingManager> landlord = LandlordTalkingManager::Instance()) {
    landlord->ShowVIPTalking();
  }
}

void RichManStateData::GoHome() {
  // Left set, this would keep the next visit from ever timing out.
  opening_ui_ = false;
  SetAndResetOtherTriggers("GoHome");
  m_kCurRichManState = RichManStateType::GoHome;
  RichManEvents::VisitChanged().Emit(false);
  begin_go_home_time_ = RealTime();
  // The running timer keeps the exact time in begin_go_home_time_; the saved copy, in whole
  // seconds, is for a figure created later in the same run.
  SetRichmanBeginGoHomeTime(-1);
  m_Effect->SetActive(false);
}

void RichManStateData::OnReachHomePoint() {
  // Back in Idle, OnUpdate may start a visit again; the walk home has already counted towards the
  // wait.
  SetPlayerIdle();
  if (!ComesByCar() && !ComesByBoat()) return;
  // Back aboard: he waits off the map for his next visit while it goes away.
  SetPosition(RichManManager::kParking);
  const Ref<RichManManager> manager = RichManManager::Instance();
  if (!manager) return;
  if (manager->CurRichManCar()) manager->CurRichManCar()->RichManCarLeave();
  if (manager->CurRichManBoat()) manager->CurRichManBoat()->RichManBoatLeave();
}

void RichManStateData::ShowRichManUI() {
  // Only while he waits with a gift: a second way in must not give twice.
  if (m_kCurRichManState != RichManStateType::Working) return;
  opening_ui_ = true;
  RichManUI::Instance()->Init();
}

void RichManStateData::RefreshRichManSkin() {
  if (const Ref<SkeletonAnimation> figure = SkeletonAnim()) {
    figure->SetSkin(FestivalManager::bFestivalTime() ? "sd_tzr" : "tzr");
    // A new skin does not clear attachments left in the slots by the old one, so the slots are
    // reset to take theirs from the new skin.
    figure->SetSlotsToSetupPose();
  }
}

Vec2 RichManStateData::RichManHomePos() const {
  return StateCommonPathfindingPoints::Instance()->rich_man_home_trans->Position();
}

Vec2 RichManStateData::RichManWorkPos() const {
  const auto points = StateCommonPathfindingPoints::Instance();
  const int zone = GameManager::Instance()->CurSceneOpenedZoneID();
  // The lookup is bounds-checked, so the list of work points needs an entry for every zone that
  // can be the opened one.
  return points->rich_man_work_trans.at(StateCommonPathfindingPoints::ZoneIndex(zone))->Position();
}

void RichManStateData::SetPlayerIdle() {
  RoleStateData::SetPlayerIdle();
  m_kCurRichManState = RichManStateType::Idle;
}

void RichManStateData::SetRendererLayer(BuildingLayer room_layer, int sort_in_layer,
                                        bool only_render) {
  RoleStateData::SetRendererLayer(room_layer, sort_in_layer, only_render);
}

// Taps

void RichManStateData::OnPress() { mouse_position_ = Input::PointerPosition(); }

void RichManStateData::OnRelease() {
  if (m_kCurRichManState != RichManStateType::Working) return;
  const Vec2 moved = Input::PointerPosition() - mouse_position_;
  // Tells a tap from a drag by squared distance, so the limit is 0.1 units. A move of (0.06, 0.06)
  // gives 0.0072 and is a tap; (0.1, 0.05) gives 0.0125 and is a drag.
  if (glm::dot(moved, moved) > 0.01f) return;
  if (PanelBlocksWorld()) return;
  if (LC_Helper::IsOverUIGameObject()) return;
  ShowRichManUI();
}

// The states

void RichManGoWork::SetNormalAction() {
  const Ref<RichManStateData> man = CurRoleAs<RichManStateData>();
  // Changes only the sorting layer: the last argument leaves CurFloor as it was, and an order of 0
  // leaves the sorting order alone.
  man->SetRendererLayer(BuildingLayer::Floor1, 0, true);
  man->SetPosition(man->RichManHomePos());
  GotoPosByNodeList(man->RichManWorkLayer(), man->RichManWorkPos(), true);
}

void RichManGoWork::OnFinishPathFinding() {
  const Ref<RichManStateData> man = CurRoleAs<RichManStateData>();
  if (const Ref<SkeletonAnimation> figure = man->SkeletonAnim()) {
    figure->SetAnimation(0, "zou_lj", false);
    figure->AddAnimation(0, "huxi", true);
    figure->SetScaleX(1);
  }
  // Comes before the event, so that a listener asking for State already finds Working and
  // ShowRichManUI will accept him.
  man->BeginWorking();
  RichManEvents::VisitChanged().Emit(true);
  PathFinding::OnFinishPathFinding();
  SoundManager::PlaySound("NPCs/NPC_richman_appear");
}

void RichManWorking::SetNormalAction() {
  SetAnimByName("huxi", true);
  CurRoleData()->SetRenterAnimFlipReset(1);
}

void RichManGoHome::SetNormalAction() {
  const Ref<RichManStateData> man = CurRoleAs<RichManStateData>();
  if (const Ref<SkeletonAnimation> figure = man->SkeletonAnim()) {
    figure->SetAnimation(0, "zou_lj2", false);
  }
  GotoPosByNodeList(BuildingLayer::Floor0, man->RichManHomePos(), true);
}

void RichManGoHome::OnFinishPathFinding() {
  const Ref<RichManStateData> man = CurRoleAs<RichManStateData>();
  PathFinding::OnFinishPathFinding();
  EndState();
  // Goes last, because it clears the current state, triggers Idle and may move him to kParking.
  // The walk has to be finished and its state ended before that.
  man->OnReachHomePoint();
}

}  // namespace doorstep
