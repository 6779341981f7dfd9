// The HUD's red dots, and the flags that come and go.

#include "bridges/kex_sdk_adapter.h"
#include "characters/rich_man/rich_man_events.h"
#include "characters/rich_man/rich_man_manager.h"
#include "city/delivery/delivery_events.h"
#include "city/power/power_events.h"
#include "city/power/power_system_manager.h"
#include "city/prosperity/prosperity_events.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "config/districts.h"
#include "core/language/hardcore_manager.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "decoration/missions/building_mission_manager.h"
#include "economy/daily/daily_reset.h"
#include "economy/offline/offline_res.h"
#include "events/activities/local/activity_events.h"
#include "events/festivals/festival_events.h"
#include "events/missions/mission_events.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/registry/facility_manager.h"
#include "platform/animation/curve.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/tween.h"
#include "platform/base/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rooms/room_events.h"
#include "rooms/room_manager.h"
#include "rooms/troubles/tree_hole_manager.h"
#include "rooms/troubles/trouble_events.h"
#include "save/values/daily.h"
#include "shell/hud/main_ui.h"
#include "ui/base/delay.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

constexpr float kRedPointDelay = 1;

// The videos a day that earn a reward.
constexpr int kTeamRewardStages[] = {2, 4, 7};

// The rich man's button waits off the screen's right edge, at 0.
constexpr float kRichManShownX = -264;
// The sway's far end, 30 units past the place where the button comes to rest.
constexpr float kRichManSwayX = -294;
constexpr float kRichManSlideSeconds = 0.7f;
constexpr float kRichManSwaySeconds = 1.7f;
// The plant's flag waits for the first balance, which comes a tenth of a second in.
constexpr float kOutageFlagDelay = 0.5f;
// The plant's flag moves as the HUD's drawn flags do: it pops in, bobs, and pops out.
constexpr float kFlagPopInSeconds = 0.35f;
constexpr float kFlagPopOutSeconds = 0.25f;
constexpr float kFlagBobHeight = 8;
constexpr float kFlagBobSeconds = 0.8f;  // Each way.
constexpr Color kOutageColour = Color::Rgb(0xE0483C);
constexpr Color kLowPowerColour = Color::Rgb(0xF2B231);

// The curve is 0 at both ends and 1 halfway, so each loop ends where it began and the next one
// starts without a jump.
constexpr std::string_view kRichManSwayCurve = "0 0 InOutSine, 0.5 1, 1 0";

}  // namespace

// The markers follow the features; no feature asks for them.
void MainUI::ListenToFeatures() {
  RoomEvents::BuildStateChanged().Add(this, &MainUI::RefreshCanBuildState);
  // A change of missions can alter both the mark on the way into the house and the tree hole
  // button, which is also shown for missions alone.
  BuildingMissionManager::Instance()->MissionsChanged.Add(this, [this] {
    RefreshEnterBuildingSystemBtnState(true);
    RefreshTreeHoleButtonObj();
  });
  TroubleEvents::FlagChanged().Add(this, &MainUI::RefreshTroubleFlagButtonObj);
  TroubleEvents::AnswersChanged().Add(this, &MainUI::RefreshTreeHoleButtonObj);
  TroubleEvents::RewardsChanged().Add(this, &MainUI::SetTreeHoleGetRewardState);
  MissionEvents::CompleteChanged().Add(this, &MainUI::SetMissionCompleteState);
  ActivityEvents::RedPointChanged().Add(this, [this](bool red) {
    GetObject().Search("GameObj_ActivityEntry/RedDot")->SetActive(red);
  });
  RichManEvents::VisitChanged().Add(this, &MainUI::ChangeRichManButtonState);
  FestivalEvents::MarkerChanged().Add(this, &MainUI::RefreshFestivalMarkButtonObj);
  PowerEvents::FlagChanged().Add(this, &MainUI::ShowOrHideOutageFlag);
  DeliveryEvents::GoodsFlagChanged().Add(this, &MainUI::ShowOrHideNotEnoughGoodsFlag);
  OnWatchAdsCounted().Add(this, &MainUI::CheckTeamRewardState);
  OnTeamRewardsClaimed().Add(this, [this] { SetTeamRewardState(false); });
  OnFreeDiamondsChecked().Add(this, &MainUI::SetFreeDiamondRedPoint);
  TimeManager::Instance().OnOfflinePoolCleared.Add(this, &MainUI::RefreshOfflinePoolIconState);
  OnOfflinePanelClosing().Add(this, &MainUI::RefreshOfflinePoolIconState);
  // A check that found no rise still redraws the level and the way in; what can be built and the
  // change of scene are looked at again only on a rise. Passing true keeps the check itself from
  // lighting the house's red dot.
  ProsperityEvents::LevelChecked().Add(this, [this](bool rose) {
    if (rose) {
      RefreshCanBuildState();
      SetCanChangeSceneState(ProsperityLevelManager::Instance()->CanChangeSceneStateShow());
    }
    RefreshProsperityLevelInfo();
    RefreshEnterBuildingSystemBtnState(true);
  });
  // Passing false is what lights the dot on the house's button, provided that the house is open.
  ProsperityEvents::HouseOpened().Add(this, [this] { RefreshEnterBuildingSystemBtnState(false); });
}

// Sets the markers' first state, since the events report only later changes. The red points and
// the plant's flag are put off by their own delays.
void MainUI::StartMarkers() {
  GetObject().Search("GameObj_ActivityEntry")->SetActive(!HardcoreManager::IsHardcoreChannel());
  RefreshTreeHoleButtonObj();
  RefreshTroubleFlagButtonObj(TreeHoleManager::HavaTrouble());
  DelayCallExtention::Delay(this, Bind(this, &MainUI::ShowStartUpRedPoints), kRedPointDelay);
  if (PowerSystemManager::Instance()) {
    DelayCallExtention::Delay(
        this,
        [] {
          // Looked up again when the delay runs out, as the manager found half a second earlier
          // may be gone by then.
          if (const Ref<PowerSystemManager> plant = PowerSystemManager::Instance()) {
            plant->RefershOutageFlag();
          }
        },
        kOutageFlagDelay);
  }
  CheckTeamRewardState();
}

// The free diamonds count as taken only if the stored day is today and the count is not 0. With a
// stored day of 120, a count of 2 and today being 121, the old count is ignored and the dot shows.
void MainUI::ShowStartUpRedPoints() {
  const bool taken_today =
      GameDataManager::VideoForGetDiamondTime() == TimeManager::Instance().GetRealYearDays() &&
      GameDataManager::VideoGetDiamondCount() != 0;
  SetFreeDiamondRedPoint(!taken_today);
  ActivityEvents::RefreshRedPoint();
}

void MainUI::RefreshSettingRedPoint() {
  SetSaveAndLoadButtonTips(KexSDKAdapter::Instance()->GetFeedbackUnreadNum() != 0);
}

void MainUI::SetSaveAndLoadButtonTips(bool show) { setting_red_point_->SetActive(show); }
void MainUI::SetCanChangeSceneState(bool show) { can_change_scene_state_->SetActive(show); }
void MainUI::SetMissionCompleteState(bool show) { mission_complete_state_->SetActive(show); }
void MainUI::SetTeamRewardState(bool show) { team_reward_state_->SetActive(show); }
void MainUI::SetFreeDiamondRedPoint(bool show) { free_diamond_red_point_->SetActive(show); }

// Lights the mark when a stage has been reached but not claimed, and never puts it out; the
// claimed event does that. With 4 watched and 2 claimed, stage 4 lights it. With 6 watched and 4
// claimed, stages 2 and 4 are claimed and 7 is not reached, so nothing changes.
void MainUI::CheckTeamRewardState() {
  const int watched = GameDataManager::DailyAdsCount();
  const int claimed = GameDataManager::DailyAdsCountGet();
  for (const int stage : kTeamRewardStages) {
    if (claimed < stage && watched >= stage) SetTeamRewardState(true);
  }
}

// One thing to build among rooms, shops or amenities is enough. A manager that is absent counts as
// having nothing to build.
void MainUI::RefreshCanBuildState() {
  const Ref<RoomManager> rooms = RoomManager::Instance();
  const Ref<FacilityManager> shops = FacilityManager::Instance();
  const Ref<PublicServiceManager> amenities = PublicServiceManager::Instance();
  const bool can_build = (rooms && rooms->HasCanBuildRoom()) ||
                         (shops && shops->IsHasCanBuildFacility()) ||
                         (amenities && amenities->IsHasCanBuildPublicService());
  can_build_room_state_->SetActive(can_build);
}

// The button serves both troubles that have ended and missions, so either one keeps it up when the
// other has nothing.
void MainUI::RefreshTreeHoleButtonObj() {
  const Ref<TreeHoleManager> troubles = TreeHoleManager::Instance();
  tree_hole_button_->SetActive((troubles && !troubles->AllEndTroubleInfoList().empty()) ||
                               BuildingMissionManager::Instance()->HasNeedShowMissions());
}

void MainUI::SetTreeHoleGetRewardState() {
  const Ref<TreeHoleManager> troubles = TreeHoleManager::Instance();
  tree_hole_get_reward_state_->SetActive(troubles && troubles->HaveFinishTrouble());
}

void MainUI::RefreshFestivalMarkButtonObj(bool show) {
  const Ref<Object> flag = GetObject().Search("FestivalFlag");
  // Stopping when the state is unchanged keeps a repeated call from starting the flag's animation
  // over.
  if (!flag || flag->ActiveSelf() == show) return;
  flag->SetActive(show);
  if (show) flag->GetInChildren<SkeletonGraphic>()->PlayThenLoop("rc", "xh");
}

// The reward mark is refreshed on hiding too, since it depends on finished troubles and not on
// this flag.
void MainUI::RefreshTroubleFlagButtonObj(bool show) {
  trouble_mark_button_->SetActive(show);
  if (show) trouble_mark_button_->GetInChildren<SkeletonGraphic>()->PlayThenLoop("rc", "xh");
  SetTreeHoleGetRewardState();
}

// One flag serves two messages, the low power warning and the outage, and flag_is_outage_ tells
// which of them was set last. An outage may take over a warning that is up, with its own text and
// colour, and pops in anew.
void MainUI::ShowOrHideOutageFlag(bool show, bool outage) {
  const Ref<GameManager> session = GameManager::Instance();
  // With no session or no plant there is nothing to report, so the flag goes at once, without its
  // pop out.
  if (!session || !PowerSystemManager::Instance()) return outage_flag_->SetActive(false);
  const bool low_warning_up = outage_flag_->ActiveSelf() && !flag_is_outage_;
  // The same warning again would only restart the pop in.
  if (show && !outage && low_warning_up) return;
  // While the balance is below 0, a warning's call to show or hide is ignored, so that it can't
  // replace or remove the outage flag. A balance of exactly 0 lets it through.
  if (!outage && session->GetElectric() < 0) return;
  flag_is_outage_ = outage;
  outage_text_->SetContent(Tr(outage ? "PowerSystem_Animation2" : "PowerSystem_Animation1"));
  outage_icon_->SetColor(outage ? kOutageColour : kLowPowerColour);
  AnimateFlag(outage_flag_, outage_body_, show);
}

void MainUI::ShowOrHideNotEnoughGoodsFlag(bool show) {
  if (show == goods_flag_->ActiveSelf()) return;
  AnimateFlag(goods_flag_, goods_flag_body_, show);
}

// The flag is what is switched on and off, while the body inside it is what moves, so the bob
// never shifts the flag's own place on the HUD.
void MainUI::AnimateFlag(Ref<Object> flag, Ref<Object> body, bool show) {
  Tweens::Kill(body);  // A pop out that is cut short must not go on to hide the flag.
  // The bob may have been cut off partway up, so the body goes back to its base before it moves
  // again.
  body->SetLocalPosition({0, 0});
  if (!show) {
    if (!flag->ActiveSelf()) return;
    Tweens::Scale(body, 0, kFlagPopOutSeconds).SetEase(Ease::kInBack).OnComplete([flag] {
      flag->SetActive(false);
    });
    return;
  }
  flag->SetActive(true);
  // The pop in grows from nothing, whatever size a tween that was cut short had left.
  body->SetLocalScale({0, 0});
  Tweens::Scale(body, 1, kFlagPopInSeconds).SetEase(Ease::kOutBack).OnComplete([body] {
    // The bob begins only once the body is at full size. It goes up 8 and back down, 0.8 seconds
    // each way, until the next call kills it.
    Tweens::LocalMoveY(body, kFlagBobHeight, kFlagBobSeconds)
        .SetEase(Ease::kInOutSine)
        .SetLoops(Tween::kForever, LoopType::kYoyo);
  });
}

// Slides the button in from the edge and lets it sway, or slides it back out. Taps are allowed or
// refused at once, so a button on its way out can't be pressed.
void MainUI::ChangeRichManButtonState(bool show) {
  const Ref<Object> button = rich_man_btn_;
  button->Get<Button>()->SetInteractable(show);
  Tweens::Kill(button);  // A slide in that is cut short must not go on to sway.
  if (!show) {
    // The button stays active until it is off the screen, or the slide out would not be seen.
    Tweens::LocalMoveX(button, 0, kRichManSlideSeconds)
        .SetEase(Ease::kOutCubic)
        .OnComplete([button] { button->SetActive(false); });
    return;
  }
  // The reward is drawn anew each time the button is shown, before the button becomes active.
  if (const Ref<RichManManager> rich_man = RichManManager::Instance()) rich_man->RandomReward();
  button->SetActive(true);
  Tweens::LocalMoveX(button, kRichManShownX, kRichManSlideSeconds)
      .SetEase(Ease::kInCubic)
      .OnComplete([button] {
        // Goes from -264 to -294 and back in 1.7 seconds, half of that each way.
        Tweens::LocalMoveX(button, kRichManSwayX, kRichManSwaySeconds)
            .SetEase(Curve::Parse(kRichManSwayCurve))
            .SetLoops(Tween::kForever)
            .SetId("LoopRichMan");
      });
}

// Asks for the pool afresh instead of keeping a copy, so the same call suits both a cleared pool
// and a closing panel. The pets are filled in by the helper but not shown here.
void MainUI::RefreshOfflinePoolIconState() {
  float coins = 0;
  int pets = 0;
  LC_Helper::GetOfflineRes(coins, pets, 0);
  ShowOfflinePool(coins);
}

// An empty pool hides the icon and leaves its old text, which is written again before the next
// showing matters.
void MainUI::ShowOfflinePool(float coins) {
  offline_pool_->SetActive(coins > 0);
  if (coins > 0) offline_pool_->GetInChildren<Text>()->SetContent(ToString(coins, "N0"));
}

}  // namespace doorstep
