/*
 * Runs the start of the game as a chain of callbacks, each starting the next: the remote switches,
 * the question of an update, the player's consent, then a coroutine that loads the rooms and the
 * district. The district's scene is held back while it loads and is released only when the request
 * for the server's time calls back. The separate real-name path joins the chain at
 * OnVerifySuccess, where a flag lets the last step run once.
 */
#include "shell/boot/login_ui.h"

#include <algorithm>

#include "bridges/mi_sdk_manager.h"
#include "bridges/parent_pack_manager.h"
#include "bridges/tessivo_manager.h"
#include "config/po_repository_manager.h"
#include "core/framework/launch_step.h"
#include "core/session/time_manager.h"
#include "core/vals.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/schemes/building_system_local_data.h"
#include "economy/ads/orv_ads_manager.h"
#include "faq/fqa_manager.h"
#include "notices/privacy_ui.h"
#include "notices/update_notices.h"
#include "platform/android/analytics.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "save/client/net_dao.h"
#include "save/values/game.h"
#include "save/values/settings.h"
#include "save/values/tutorial.h"
#include "shell/boot/boot_steps.h"
#include "shell/boot/boot_switches.h"
#include "verification/identity_check.h"
#include "verification/panels/id_verify_ui.h"
#include "verification/veify.h"

namespace doorstep {

REGISTER_COMPONENT(LoginUI);

namespace {

using GameDataManager::PrivacyStatementAndUserAgree;

constexpr float kBarSeconds = 1;
constexpr int kMostPercentForRooms = 60;

std::string Caption(int n) { return Concat(Tr("LoginUI_Loading"), n, "% (", n, "/100 MB)"); }

}  // namespace

void LoginUI::OnCreate() {
  if (Vals::Instance().cur_android_channel_type == AndroidChannelType::douyin) {
    login_logo_->SetSprite(*ios_logo_);
    // The other sprite may differ in size from the one it replaces, so the image has to be
    // measured anew.
    login_logo_->SetNativeSize();
  }
  open_tips_->OnClick(this, [this] { game_tips_->SetActive(true); });
  close_tips_->OnClick(this, [this] { game_tips_->SetActive(false); });
  quit_->OnClick(this, [] { Engine::RequestQuit(); });
  bar_->Begin(kBarSeconds, Caption);
  StartRunServices();
}

void LoginUI::OnStart() {
  // The first two replies only store settings, and nothing waits for them. The reply to
  // ShowSplashAD is the one that carries the boot on.
  GameConfigDao::Load("RichManFrequency", RequestRichManFrequency);
  GameConfigDao::Load("NUADSShowLevel", RequestNUADSShowLevel);
  GameConfigDao::Load("ShowSplashAD", Bind(this, &LoginUI::RequestShowSplashAD));
  FQAManager::Instance().InitData();
}

// There is no advertisement to show, whatever the switch says.
void LoginUI::RequestShowSplashAD(int /*result*/, const std::string& /*data*/) {
  // Until consent is stored, each start saves its day again as month times 100 plus day: 4 January
  // gives 104, 31 December gives 1231.
  if (PrivacyStatementAndUserAgree() == 0) {
    const DateTime today = DateTime::Now();
    GameDataManager::FirstEnterGame.Set(today.Month() * 100 + today.Day());
  }
  GameConfigDao::Load(UpdateSwitchName(), Bind(this, &LoginUI::RequestForcedUpdatingResult));
}

void LoginUI::RequestForcedUpdatingResult(int result, const std::string& data) {
  const Vals& build = Vals::Instance();
  // After a failed request, or in a debug build, the switch's text is not looked at and the boot
  // goes on as if no update were needed.
  const bool heeded = result == SystemCode::SUCCESS && !build.debug_mod;
  switch (heeded ? FindUpdateNeed(build.app_version, data) : UpdateNeed::kNone) {
    case UpdateNeed::kForced:
      // No callback is passed here, so nothing in this class takes the boot further. The optional
      // notice is given the next step for a player who declines.
      NewVesionForceTipUI::Instance();
      break;
    case UpdateNeed::kOptional:
      NewVesionTipUI::Instance()->ShowUI(Bind(this, &LoginUI::OnRefuseUpdateNew));
      break;
    case UpdateNeed::kNone:
      OnRefuseUpdateNew();
      break;
  }
}

// Reached when no update is needed and when the player turns one down. InitsdkWithStart must wait
// for consent: it runs here if that was stored at an earlier start, and otherwise from
// OnAgreePrivacy.
void LoginUI::OnRefuseUpdateNew() {
  if (PrivacyStatementAndUserAgree() == 0) {
    PrivacyUI::Instance()->ShowUI(Bind(this, &LoginUI::OnAgreePrivacy));
    return;
  }
  InitsdkWithStart();
  StartRoutine(LoadScene());
}

void LoginUI::OnAgreePrivacy() {
  InitsdkWithStart();
  MiSDKManager::Instance()->UserAgreed();
  // Once this is stored, later starts skip the dialog and go from the update check straight to
  // loading.
  PrivacyStatementAndUserAgree.Set(1);
  StartRoutine(LoadScene());
}

void LoginUI::InitsdkWithStart() {
  Analytics::Initialize();
  TessivoManager::Instance()->Init();
  OrvSDKConfig::Init();
  ParentPackManager::InitSDK();
}

Routine LoginUI::LoadScene() {
  Veify::Login();
  MiSDKManager::Instance()->MiLoginFirst();
  co_await Seconds(0.1f);

  LoadLandlordRooms();
  while (!LandlordRoomsAreLoaded()) {
    // The number of entries loaded so far is shown directly as a percentage, capped to leave the
    // upper part of the bar to the scene: 45 entries show 45%, and 200 still show 60%.
    const int loaded = GameDataManager::GetBuildingLocalData(2).EnumeratorCount();
    bar_->DoProgress(std::min(loaded, kMostPercentForRooms));
    co_await NextFrame();
  }

  // The highest district has to be made the current one before GetCurrentSceneName is asked what
  // to load.
  GameDataManager::CurrentSceneID.Set(GameDataManager::GetMaxSceneID());
  GameDataManager::SetCurrentMapID(GameDataManager::CurrentSceneID());
  async_loading_ = SceneManager::LoadAsync(GameDataManager::GetCurrentSceneName(), true);
  co_await bar_->Follow(async_loading_);
  OnVerifySuccess();
}

void LoginUI::OnVerifySuccess() {
  // Called at the end of LoadScene and from the real-name path. The order of the two tests
  // matters: a call before the scene has begun to load returns without setting verified_, so
  // LoadScene's own call still gets through. After the first call that passes, the rest are turned
  // away.
  if (!async_loading_ || std::exchange(verified_, true)) return;
  if (is_real_verify_) {
    TessivoManager::Instance()->TessivoLogin(true);
    ParentPackManager::RealNameSuccess();
  }
  TimeManager::Instance().RequestServerTime(Bind(this, &LoginUI::EnterDistrict));
  GameDataManager::AgreeWxLogin.Set(0);
}

void LoginUI::EnterDistrict() {
  // The scene waits for this flag, so it must be cleared whatever the launch steps below go on to
  // do.
  async_loading_->held = false;
  LogInfo("load 到 90%, 马上会自动进入场景");
  RunLaunchStep([] { PoRepositoryManager::Instance().InitReps(); });
  RunLaunchStep([] { BuildingMissionManager::Instance()->OnPlayerOnLine(); });
}

// The real-name check

void LoginUI::OnCheckFinishCallback(int result) {
  if (result >= 0 && result <= 2) {
    VerifyCheck();
  } else {
    result_text_->SetContent(Tr("Login_UpdateTip"));
    result_obj_->SetActive(true);
  }
}

void LoginUI::VerifyCheck() {
  FindVerifyStep(this, [this](VerifyStep step) {
    // Set before any dialog opens, because OnVerifySuccess reads it when the dialog calls back. It
    // starts as true, so a boot without this check still makes the two real-name calls there; a
    // step other than these two turns them off.
    is_real_verify_ = step == VerifyStep::kVerifiedAdult || step == VerifyStep::kAskForIdentity;
    if (step == VerifyStep::kAskForIdentity) {
      IdVerifyUI::Instance()->Open(Bind(this, &LoginUI::OnVerifySuccess));
    } else if (step == VerifyStep::kMinorOutOfPlayTime) {
      NoIdVerifyUI::Instance()->OpenUI(Bind(this, &LoginUI::OnVerifySuccess));
    } else {
      OnVerifySuccess();
    }
  });
}

}  // namespace doorstep
