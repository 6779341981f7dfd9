/*
 * Runs the district's HUD by passing calls on to four parts: the top bar, the speed-up gauge, the
 * reward fly-ins and the zone unlock show. OnCreate publishes the instance, finds the parts and
 * subscribes to the events; OnStart then draws the first state, and OnUpdate steps what changes
 * with time. Wallet and supply changes come through OnBalancesChanged, which holds back until the
 * supply is known. Gaze mode swaps the menus for the gaze panel, and the flag it sets also
 * silences coin tips.
 */
#include "shell/hud/main_ui.h"

#include "characters/gaze/gaze_model_ui.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "city/supply/supply_rooms.h"
#include "city/weather/panels/weather_ui.h"
#include "config/districts.h"
#include "config/guide_moments.h"
#include "core/framework/hud_buttons.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "core/wallet/wallet.h"
#include "economy/rewards/panels/coin_tips_ui.h"
#include "economy/speedup/speedup_events.h"
#include "events/cards/panels/card_entrance.h"
#include "facilities/staff/daily_costs.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/per_run.h"
#include "platform/canvas/button.h"
#include "platform/canvas/inspect.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/view.h"
#include "platform/scene/tree_members.h"
#include "rooms/collection/panels/collection_ui.h"
#include "rooms/hourly_rent.h"
#include "rooms/panels/management_ui.h"
#include "rooms/remarks/panels/satisfy_ui.h"
#include "rooms/room_events.h"
#include "save/client/net_dao.h"
#include "save/values/tutorial.h"
#include "settings/settings_events.h"
#include "shell/debug/panels/debug_ui.h"
#include "shell/hud/kept_button_areas.h"
#include "shell/hud/reward_fly_ins.h"
#include "shell/hud/speed_up_gauge.h"
#include "shell/hud/top_bar.h"
#include "shell/hud/zone_unlock_show.h"

namespace doorstep {
namespace {

// The step of the building missions' chain that points at the house's way in.
constexpr int kBuildingMissionEntryGuide = 17018;

}  // namespace

REGISTER_COMPONENT(MainUI);

Ref<MainUI> MainUI::Instance() { return PerRun<Ref<MainUI>>(); }

void MainUI::OnCreate() {
  PerRun<Ref<MainUI>>() = this;
  // The parts are found before anything is subscribed, since handlers such as
  // FillDoubleSpeedFillAmount use them without a test.
  top_bar_ = GetObject().GetInChildren<TopBar>();
  speed_up_ = GetObject().GetInChildren<SpeedUpGauge>();
  fly_ins_ = Get<RewardFlyIns>();
  zone_unlock_ = GetObject().GetInChildren<ZoneUnlockShow>();
  BindEntries();
  ListenToBalances();
  ListenToFeatures();
  ListenToActivities();
  RentPaid().Add(this, &MainUI::ShowRent);
  DailyCostsPaid().Add(this, &MainUI::ShowDailyCosts);
  RoomEvents::ZoneOpened().Add(this, &MainUI::OnLockArea);
  SpeedUpEvents::GaugeBought().Add(this, &MainUI::FillDoubleSpeedFillAmount);
  SettingsEvents::DebugControlsSwitched().Add(this, &MainUI::RefreshTestUI);
}

void MainUI::OnStart() {
  OnBalancesChanged();
  RefreshTestUI();
  show_or_hide_btn_->SetActive(Vals::Instance().debug_mod);
  StartMarkers();
  // Walking the whole HUD for its buttons in every step that a speech bubble shows cost the full
  // district a fifth of its time: they are kept.
  AnswerHudButtonAreas([hud = Ref<MainUI>(this), kept = KeptButtonAreas{}]() mutable {
    // The closure owns the cache, hence mutable, and it lives on between calls. A HUD that is gone
    // or hidden yields an empty list, not stale areas.
    if (!hud || !IsShown(hud->GetObject())) return std::vector<Rect>{};
    return kept.Of(hud->GetObject());
  });
  // The switch is on only if the load gives code 0 and a number other than zero: "1" turns it on,
  // while "0", text that is no number or a failed load leaves it off.
  GameConfigDao::Load("IsShowRichManUIDiamond", Bind(this, [this](int code, std::string_view text) {
                        is_show_rich_man_diamond_button_ =
                            code == 0 && TryParseInt(text).value_or(0) != 0;
                      }));
}

// The parts are stepped from here, since they go on while their menus are hidden.
void MainUI::OnUpdate() {
  speed_up_->Refill();
  top_bar_->RefreshClock();
  // The comparison is with the value last applied, not last seen, so small steps add up: from 1, a
  // change to 1.05 is left alone, and a further one to 1.15 sets the clock.
  if (std::abs(time_scale_value - last_time_scale_value_) > 0.1f) {
    last_time_scale_value_ = time_scale_value;
    Clock::SetTimeScale(time_scale_value);
  }
  TickActivityButtons();
  TickCollectionCardEntrance(GetObject());
  RefreshSettingRedPoint();
}

// The top bar

void MainUI::RefreshTopUI() {
  top_bar_->RefreshBalances();
  RefreshCanBuildState();
  SetCanChangeSceneState(ProsperityLevelManager::Instance()->CanChangeSceneStateShow());
}

void MainUI::ListenToBalances() {
  Wallet::Instance().changed.Add(this, &MainUI::OnBalancesChanged);
  // The GameManager may be none here, and then only the wallet's changes are heard.
  if (const Ref<GameManager> game = GameManager::Instance()) {
    game->OnSupplyChanged.Add(this, &MainUI::OnBalancesChanged);
  }
}

// Until the district has worked out its supply the bar shows what it found on starting; it is drawn
// once the supply is known (GameManager::OnSupplyChanged), and on every change after.
void MainUI::OnBalancesChanged() {
  const Ref<GameManager> game = GameManager::Instance();
  if (game && game->FirstInitWaterAndElectric()) RefreshTopUI();
}

void MainUI::RefreshProsperityLevelInfo() {
  const Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
  const Ref<GameManager> session = GameManager::Instance();
  const auto [level, progress] =
      prosperity->LevelShownIn(session ? session->CurSceneID() : FirstDistrictId());
  top_bar_->ShowLevel(level, progress);
}

float MainUI::GetTopOffset() const { return top_menu_->Get<RectTransform>()->AnchoredPosition().y; }

void MainUI::ShowOrHideDownMenu(bool show) { down_menu_->SetActive(show); }

void MainUI::ShowOrHideTopUI(bool show) {
  top_menu_->SetActive(show);
  down_menu_->SetActive(show);
}

// Searched for on each call and not kept, so a supplier that appears or goes is noticed; callers
// test for none.
Ref<WaterRoomInfo> MainUI::GetWaterRoomInfo() const { return FindOfType<WaterRoomInfo>(); }
Ref<IElectricSystem> MainUI::GetElectricRoomInfo() const { return FindOfType<IElectricSystem>(); }

// The speed-up gauge

float MainUI::GetDoubleSpeedFillAmount() const { return speed_up_->Fill(); }
void MainUI::SaveDoubleSpeedFillAmount() const { speed_up_->Save(); }
void MainUI::FillDoubleSpeedFillAmount() { speed_up_->FillUp(); }
void MainUI::ChangeAddSpeedImage() { speed_up_->RefreshLook(); }
void MainUI::PressUpDoubleBtn() { speed_up_->LetGo(); }

// Rewards

void MainUI::PlayGetMoneyEffect(RewardType money_type, Vec2 from_world_pos,
                                Action finish_callback) {
  fly_ins_->Play(money_type, from_world_pos, std::move(finish_callback));
}

void MainUI::FinishMoneyEffects() { fly_ins_->FinishAll(); }

void MainUI::GenerateCoinTips(CoinType coin_type, float coin_num) {
  // A zero amount gets neither tip nor sound, so rent of 30 with a bonus of 0 shows one tip. While
  // a tenant is watched, tips are dropped, not kept for later.
  if (coin_num == 0 || IsGazeModel()) return;
  if (const auto tip = Instantiate<CoinTipsUI>(CoinTipsUI::kPath, &GetObject())) {
    tip->Init(coin_type, coin_num, GetTopOffset());
  }
  SoundManager::PlaySound("UI/UI_coin_facility");
}

void MainUI::ShowRent(const HourlyRent& paid) {
  GenerateCoinTips(CoinType::RoomRent, paid.rent);
  GenerateCoinTips(CoinType::SatisfyRoomRent, paid.bonus);
}

void MainUI::ShowDailyCosts(const DailyCosts& paid) {
  if (paid.charged) GenerateCoinTips(CoinType::SalaryPay, paid.coins);
}

// Modes

void MainUI::EnterOrQuitGazeModel(bool is_enter, Ref<RoleStateData> renter) {
  // Only a HUD with a gaze panel can enter the mode; without one even the flag stays as it was.
  if (!gaze_model_ui_) return;
  is_enter_gaze_model_ = is_enter;
  top_menu_->SetActive(!is_enter);
  // The bottom menu's parts are switched one by one, leaving the object that holds them as
  // ShowOrHideDownMenu set it.
  down_menu_left_->SetActive(!is_enter);
  down_menu_right_->SetActive(!is_enter);
  down_menu_recharge_enter_->SetActive(!is_enter);
  gaze_model_ui_->SetActive(is_enter);
  const Ref<GazeModelUI> gaze = gaze_model_ui_->Get<GazeModelUI>();
  is_enter&& renter ? gaze->InitGazeModel(renter) : gaze->QuitGazeModel();
}

void MainUI::OnLockArea() { zone_unlock_->Play(); }
bool MainUI::IsOnUnlockAnim() const { return zone_unlock_->IsPlaying(); }

// The first moment that matches the step wins and returns, so a branch for a new moment must stand
// before the last line, which opens the satisfaction panel for any step that matches none.
void MainUI::OnGuideTargetClick(int step) {
  if (IsGuideMoment("TapManagementForNewZone", step)) {
    return ManagementUI::Instance()->InitUI(ManagementUI::EnterType::OpenZoneGuide, -1);
  }
  if (IsGuideMoment("TapEditorEntry", step)) {
    // The house's chain goes on in the house, the building missions' on the commission's map.
    if (step == kBuildingMissionEntryGuide) {
      // Step 17018 stores 3 here; any other step of the same moment stores 1 for the house. Both
      // then take the same way in.
      GameDataManager::BUildingMissionGuideInfo.Set(3);
    } else {
      GameDataManager::BuildingHomeGuideInfo.Set(1);
    }
    return OnEnterGridBuildingSystemScene();
  }
  // The taps of chains still to come, which must not open the satisfaction panel.
  if (IsGuideMoment("TapPowerPlant", step)) {
    if (const Ref<IElectricSystem> supplier = GetElectricRoomInfo()) supplier->OpenUpdateUI();
    // Returns even when the district has no plant: the tap then does nothing.
    return;
  }
  if (IsGuideMoment("TapCollection", step)) {
    return CollectionUI::Instance()->InitUI(CollectionUI::TabType::Renter, -1);
  }
  if (IsGuideMoment("TapWeather", step)) {
    if (WeatherUI::CanOpen()) WeatherUI::Instance()->InitUI();
    return;
  }
  SatisfyUI::Instance()->InitUI();
}

// Debug tools

void MainUI::HideOrShowAllUI() {
  // The top menu's own switch decides for both menus: if it is on, both go off, even when the
  // bottom one was already hidden.
  if (Vals::Instance().debug_mod) ShowOrHideTopUI(!top_menu_->ActiveSelf());
}

void MainUI::TestOpenDebugUI() {
  if (Vals::Instance().debug_mod) DebugUI::Instance();
}

void MainUI::RefreshTestUI() { test_ui_->SetActive(Vals::Instance().ShowsDebugControls()); }

}  // namespace doorstep
