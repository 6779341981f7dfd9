#include "shell/app/game_app.h"

#include "characters/rich_man/rich_man_manager.h"
#include "city/delivery/delivery_center_manager.h"
#include "city/power/power_system_manager.h"
#include "cloud/server_data_helper.h"
#include "config/global_config.h"
#include "config/guide_moments.h"
#include "config/po_repository_manager.h"
#include "core/framework/feature.h"
#include "core/framework/launch_step.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/util/date_util.h"
#include "core/vals.h"
#include "economy/ads/orv_ads_manager.h"
#include "events/festivals/christmas/activity_christmas_manager.h"
#include "events/news/news_broadcast_manager.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/net/http.h"
#include "platform/render/day_cycle.h"
#include "platform/scene/routine.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "save/client/net_dao.h"
#include "save/values/game.h"
#include "save/values/settings.h"
#include "save/values/tutorial.h"
#include "scenes/loading_ui.h"
#include "shell/boot/launch.h"
#include "shell/comic/chapter.h"
#include "shell/guide/guide_ui.h"
#include "shell/hud/main_ui.h"

namespace doorstep {

REGISTER_COMPONENT(GameApp);

namespace {

constexpr SavedString kTestServerTime{"testServerTime"};
constexpr SavedBool kHasEntered{"bFirstEnter"};
constexpr SavedInt kTotalPlaySeconds{"TotalPlayTime"};
constexpr SavedInt64 kTotalSessionTicks{"Session_Time"};
// Day stamps: the first by the server's calendar, the others by the device's.
constexpr SavedInt kLastLoginDay{"FirstLoginTimeOnDay"};
constexpr SavedInt kLastActiveDay{"player_active_time"};
constexpr SavedInt kFirstLoginDay{"bFirstLoginTime"};
// The first chain's lesson lets this room; the chain after it waits for that tenant.
constexpr int kFirstTenantChain = 1001;
constexpr int kFirstPieceChain = 2001;
// The building missions' chain, back in the district from the commission's map.
constexpr int kBuildingMissionBackGuide = 17017;
constexpr int kFirstTenantRoomId = 10000;

// A game that has let the lesson's room already, as one saved before the tutorial was kept, has
// nothing to learn there: the chain would wait for a search that the let room cannot start.
bool FirstTenantAlreadyIn() {
  const Ref<RoomManager> rooms = RoomManager::Instance();
  const Ref<RoomInfo> room = rooms ? rooms->GetRoomByID(kFirstTenantRoomId) : nullptr;
  return room && !room->RoomIdle();
}

}  // namespace

int GameApp::GetTimeStamp() { return DateUtil::GetTimeStamp_Second(DateTime::UtcNow()); }

// Entering the district

void GameApp::OnCreate() {
  TimeManager::Instance().OnEnterNewScene();
  TimeManager::Instance().SetTestServerTime(kTestServerTime());
  player_login_time_ = GetTimeStamp();
  if (GameDataManager::WatchCartoon() == 0) {
    ChapterManager::Instance()->InitChapter();
    SetPlayCartoonMusic(true);
    SoundManager::Instance()->PlayBgSound("music/bgm", "night", 2);
  }
  kHasEntered.Set(true);
  Clock::SetTimeScale(1);
  RunLaunchStep([this] { Init(); });
}

void GameApp::Init() {
  RunLaunchStep([] { PoRepositoryManager::Instance().InitReps(); });
  TimeManager& clock = TimeManager::Instance();
  clock.OnHourChangeHandler.Add(this, &GameApp::LogHourChange);
  clock.OnDayChangeHandler.Add(this, &GameApp::LogDayChange);
  RunLaunchStep([] { ActivityChristmasManager::Instance().Init(); });
  NewsBroadcastManager::Instance()->Init();
  GlobalConfig::Instance().Init();

  is_first_login_on_day_ = kLastLoginDay() != clock.GetRealYearDays();
  kLastLoginDay.Set(clock.GetRealYearDays());
  FillOpenUIList();
  OnSceneChange();
}

// Restores the district, feature by feature in their declared order; one that fails does not take
// the others with it.
void GameApp::OnSceneChange() {
  RunFeatureSteps(&FeatureSteps::restore,
                  [](std::string_view, void (*step)()) { RunLaunchStep(step); });
  StartRoutine(ResetClockSoon());
}

Routine GameApp::ResetClockSoon() {
  co_await Seconds(Http::IsReachable() ? 0.1f : 0.4f);
  TimeManager::Instance().ResetTime(true);
}

void GameApp::OnStart() {
  ServerDataHelper::Instance()->InitWXSdk();
  GameConfigDao::Load("ShowNativeUnifiedAD", Bind(this, &GameApp::ShowNativeUnifiedAD));
  if (Vals::Instance().debug_mod) {
    LogInfo("MyGameTag: This log will be displayed only in debug build");
  }
  StampSession();
  StartDistrictGuide();
  init_finished_ = true;
  // The building missions' chain goes on here once the map's tutorial has left it (2).
  if (GameDataManager::BUildingMissionGuideInfo() == 2) {
    GameDataManager::BUildingMissionGuideInfo.Set(4);
    GuideUI::Instance()->StartGuide(kBuildingMissionBackGuide);
  }
  if (const Ref<MainUI> hud = MainUI::Instance()) hud->ShowEnterBuildingSystemParentState();
  StartRoutine(ApplyVolumes());
}

// The main tutorial's chain picks up where it was left; those of districts 2 to 4 are to come.
void GameApp::StartDistrictGuide() {
  // The rich man waits for the first chains to end, but not for a district's own: he must not stay
  // away from a district until it has been entered a second time.
  const int pending = GameDataManager::BaseGuideInfo();
  if (pending <= 0 || pending == 3001) {
    if (const Ref<RichManManager> rich_man = RichManManager::Instance()) {
      rich_man->SpawnRichManProgress();
    }
  }
  // The power plant's chain shows it on every entry until its repair has been made.
  if (PowerSystemManager::Instance() && GameDataManager::Sleepless_CityPowerGuide() == 0) {
    return GuideUI::Instance()->StartGuide(GuideMomentStart("PowerPlantLesson"));
  }
  // A run that boots straight into a district leaves the main chain alone unless told of it.
  const bool straight = LaunchedWith().scene.starts_with("Scene") && !Prefs::HasKey("GuideInfo");
  // The district of the delivery depots shows its weather and its depots once, on the first entry.
  if (DeliveryCenterManager::Instance() && GameDataManager::WeatherDeliveryGuideInfo() == 0 &&
      !straight) {
    GameDataManager::WeatherDeliveryGuideInfo.Set(1);
    return GuideUI::Instance()->StartGuide(GuideMomentStart("WinterValleyLesson"));
  }
  // The district with pets teaches its recruiting, then its pets, until its pet lesson is done.
  if (GameDataManager::IsPetScene() && !straight) {
    const int pets = GuideMomentStart("PetDistrictPetLesson");
    if (pending == pets && GameDataManager::Sunset_CityGuide() != 0) {
      GameDataManager::BaseGuideInfo.Set(-1);
    } else if (GameDataManager::Sunset_CityGuide() == 0) {
      const Ref<GuideUI> guide = GuideUI::Instance();
      guide->m_bRecruitGuide = true;
      return guide->StartGuide(pending == pets ? pets
                                               : GuideMomentStart("PetDistrictRecruitLesson"));
    }
  }
  if (pending == kFirstTenantChain && !straight && FirstTenantAlreadyIn()) {
    // The next chain waits for the next tenant to move in, as it does after the lesson.
    return GameDataManager::BaseGuideInfo.Set(kFirstPieceChain);
  }
  if ((pending == kFirstTenantChain || pending == kFirstPieceChain) && !straight) {
    const Ref<GuideUI> guide = GuideUI::Instance();
    guide->m_bRecruitGuide = pending == kFirstTenantChain;
    guide->StartGuide(pending);
  }
}

void GameApp::ShowNativeUnifiedAD(int result, const std::string& data) {
  OrvADSManager::InitNativeUnifiled();
  OrvADSManager::LoadNativeUnified();
  if (result == SystemCode::SUCCESS) is_show_native_unified_ad_ = Contains(data, "1");
}

void GameApp::StampSession() {
  const DateTime now = DateTime::Now();
  session_ticks_ = now.Ticks();
  kLastActiveDay.Set(now.DayStamp());
  if (kFirstLoginDay() == 0) kFirstLoginDay.Set(now.DayStamp());
}

Routine GameApp::ApplyVolumes() {
  co_await NextFrame();
  const Ref<SoundManager> sound = SoundManager::Instance();
  sound->SetInteractSoundsVolume(GameDataManager::SoundVolumes());
  sound->SetMutexVolume(GameDataManager::SoundVolumes());
  sound->SetLoopSoundsVolume(GameDataManager::MusicVolumes());
  ChangeVoL();
}

// Hours and days

// The clock runs only in a district, so the district steps it: after everything that the scene
// held from the start, as it always has.
void GameApp::OnUpdate() { TimeManager::Instance().OnUpdate(); }

void GameApp::LogHourChange() { RunFeatureSteps(&FeatureSteps::hour); }

void GameApp::LogDayChange() { RunFeatureSteps(&FeatureSteps::day); }

// Leaving

void GameApp::SaveSomeData() {
  const Ref<MainUI> hud = MainUI::Instance();
  if (!hud || !LoadingUI::InstanceIsNull() || !TimeManager::Instance().HasInitTime()) return;
  hud->SaveDoubleSpeedFillAmount();
  TimeManager::Instance().SaveCurrentTime();
}

void GameApp::OnPause() {
  LogInfo("暂停游戏");
  exit_when_loading_ = !LoadingUI::InstanceIsNull();
  const TimeManager& clock = TimeManager::Instance();
  if (exit_when_loading_) {
    LogInfo("在loading过程中暂停了游戏");
  } else if (!clock.IsGetServerTime()) {
    LogInfo("没有获取到时间时就存当前时间了，不处理");
  } else if (!GameManager::PlayerIsIdle() && !clock.OnLoadingScene()) {
    SaveSomeData();
  }
}

void GameApp::OnResume() {
  LogInfo("恢复游戏{}", exit_when_loading_);
  if (std::exchange(exit_when_loading_, false)) {
    LogInfo("在loading过程中恢复了游戏");
    return;
  }
  GameManager::Instance()->SetClickTime();
  TimeManager::Instance().RequestServerTimeForPause(true);
}

void GameApp::OnDisable() {
  // A session that ends before its first frame has no start to count from.
  if (session_ticks_ != 0) kTotalSessionTicks.Add(DateTime::Now().Ticks() - session_ticks_);
}

void GameApp::OnDestroy() { kTotalPlaySeconds.Add(GetTimeStamp() - player_login_time_); }

}  // namespace doorstep
