/*
 * Connects the buttons, boxes and switches of a test panel to the game's managers. Setup finds the
 * buttons by name and gives each a method or a small function, which reads a text box where it
 * needs one and acts at once. The pretended server time is kept in a saved string as well as in
 * the time manager, and the methods that change it update both.
 */
#include "shell/debug/panels/debug_ui.h"

#include "config/districts.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/vals.h"
#include "economy/ads/video_offer.h"
#include "economy/currency_reasons.h"
#include "events/activities/sign/sign_in.h"
#include "events/board/editor/chess_editor_ui.h"
#include "events/news/panels/news_broadcast_ui.h"
#include "events/news/panels/news_editor_ui.h"
#include "platform/base/clock.h"
#include "platform/base/strings.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/toggle.h"
#include "platform/scene/input.h"
#include "platform/storage/saved.h"
#include "rooms/gm_scene_data.h"
#include "rooms/troubles/tree_hole_manager.h"
#include "shell/debug/debug_rules.h"
#include "shell/hud/main_ui.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {
namespace {

// Saved so that the box can show the last test time when the panel is made again, and so that
// NextDay can count on from it.
constexpr SavedString kTestServerTime{"testServerTime"};
constexpr std::string_view kAccountKeys[] = {"LoadedAccountListKey", "GuestAccountKey",
                                             "LastGameAccountKey", "LastLoginModeKey"};
constexpr char kReason[] = "test";
constexpr float kDebugSpeed = 10;

// Spaces around the number are allowed. A text that is no whole number gives no value, so callers
// test the result before using it.
std::optional<int> Number(const InputField& field) { return TryParseInt(Trim(field.Content())); }

}  // namespace

REGISTER_COMPONENT(DebugUI);

void DebugUI::OnCreate() {
  // Each name has to match an object in the panel that carries a Button, so renaming one there
  // means changing it here.
  const auto bind = [this](std::string_view name, void (DebugUI::*method)()) {
    GetObject().Search(name)->Get<Button>()->OnClick(this, method);
  };
  bind("OpenZone", &DebugUI::TestOneKeyUpgrade);
  bind("AddCoins", &DebugUI::TestAddMoney);
  bind("AddDiamonds", &DebugUI::TestAddDiamond);
  bind("AddExp", &DebugUI::TestAddRenterExp);
  bind("SetCoins", &DebugUI::TestSetNeedCoin);
  bind("FinishTroubles", &DebugUI::TestFinishAllTreeHole);
  bind("ClearServices", &DebugUI::ClearCurZonePublicService);
  bind("ClearAccount", &DebugUI::TestClearAccountData);
  bind("SetSignDate", &DebugUI::TestSetSignedDate);
  bind("SetServerTime", &DebugUI::SetTestServerTimeDate);
  bind("NextDay", &DebugUI::AddDayTestServerTimeDate);
  bind("RevertServerTime", &DebugUI::RevertTestServerTimeDate);
  GetObject().Search("NewsEditor")->Get<Button>()->OnClick(this, [this] {
    PlayClickSound();
    NewsEditorUI::Instance()->OpenUI();
    Close();
  });
  GetObject().Search("NewsList")->Get<Button>()->OnClick(this, [this] {
    PlayClickSound();
    NewsBroadcastUI::Instance()->OpenUI();
    Close();
  });
  GetObject().Search("BoardEditor")->Get<Button>()->OnClick(this, [this] {
    PlayClickSound();
    Close();
    EnterChessEditor();
  });
  // The panel is made anew at each opening: it shows what the clock does now.
  speed_->SetOnQuietly(Clock::TimeScale() == kDebugSpeed);
  // The switch has been given its state before this handler is added, so opening the panel does
  // not itself change the speed.
  speed_->Changed().Add(this, [this](bool on) { TestAddSpeed(on); });
  // Offline, nothing is uploaded.
  if (Vals::Instance().offline_mod) GameManager::SetAutoSaveOpend(0);
  // Read after the offline case has had its chance to turn saving off, so that the switch shows
  // the value in force.
  auto_save_->SetOnQuietly(GameManager::AutoSaveOpend() == 1);
  auto_save_->Changed().Add(this, [this](bool on) { TestSetAutoSave(on); });
  ad_->Init(AdsPlacementIdType::WatchVideo, Bind(this, &DebugUI::AdsOver));
  test_server_time_date_->SetContentQuietly(kTestServerTime());
  ShowServerTime();
}

void DebugUI::OnUpdate() {
  // Enter counts only while the zone box has the focus; pressing it in another box opens no zone.
  if (Input::KeyDown(Key::kEnter) && test_input_zone_id_->Focused()) TestOneKeyUpgrade();
  ShowServerTime();
}

void DebugUI::ShowServerTime() {
  server_time_now_->SetContent(
      TimeManager::Instance().GetServerDateTime().ToString("yyyy/MM/dd HH:mm:ss"));
}

// Callers change the balance first, so without a HUD only the effect is lost. It starts from the
// position of add_money_ for all three rewards, whichever button was pressed.
void DebugUI::Fly(RewardType type) const {
  if (const Ref<MainUI> hud = MainUI::Instance())
    hud->PlayGetMoneyEffect(type, add_money_->Position());
}

// Zones and balances

void DebugUI::TestOneKeyUpgrade() {
  const std::optional<int> zone = Number(*test_input_zone_id_);
  // A text that is no number and a zone that OpenZoneId turns down end the same way, with the tip
  // and a cleared box.
  if (zone && GMSceneData::OpenZoneId(*zone)) return;
  ShowTip(Tr("DebugUI_NoSuchZone"));
  test_input_zone_id_->SetContentQuietly("");
}

// The zone box names a district here.
void DebugUI::ClearCurZonePublicService() {
  const std::optional<int> district = Number(*test_input_zone_id_);
  // The district is looked up first, so a number that names none clears nothing.
  if (district && FindDistrict(*district)) GMSceneData::ClearAllSceneService(*district);
}

void DebugUI::TestAddMoney() {
  GameManager::Instance()->RefreshCoin(200'000'000, kReason);
  Fly(RewardType::Coin);
}

void DebugUI::TestAddDiamond() {
  GameManager::Instance()->RefreshDiamond(10000, kReason);
  Fly(RewardType::Diamond);
}

void DebugUI::TestAddRenterExp() {
  GameManager::Instance()->RefreshRenterExp(1000, kReason);
  Fly(RewardType::RenterExp);
}

void DebugUI::TestSetNeedCoin() {
  if (const std::optional<int> coins = Number(*test_need_coin_)) {
    // Sets the balance to the number in the box, where TestAddMoney passes a fixed amount. Text
    // that is no number leaves the balance as it was.
    GameManager::Instance()->SetCoin(static_cast<float>(*coins));
  }
}

void DebugUI::TestSetAutoSave(bool on) { GameManager::SetAutoSaveOpend(on ? 1 : 0); }

void DebugUI::TestAddSpeed(bool on) { Clock::SetTimeScale(on ? kDebugSpeed : 1); }

void DebugUI::TestFinishAllTreeHole() {
  // Without a manager there are no troubles to finish, and the button does nothing.
  const Ref<TreeHoleManager> troubles = TreeHoleManager::Instance();
  if (!troubles) return;
  for (const TreeHoleManager::Answered& answered : troubles->AllEndTroubleInfoList()) {
    // Only troubles waiting for their ending are moved on, to the state in which the bonus can be
    // had; those in other states are left as they are.
    if (answered->trouble_state != TroubleState::WaitEnding) continue;
    answered->trouble_state = TroubleState::GetBonus;
    // Each changed trouble is saved by itself, so one that was skipped is not written.
    answered->SaveConsultInfo();
  }
}

void DebugUI::TestClearAccountData() {
  // Only the listed keys go; other preferences stay as they are.
  for (const std::string_view key : kAccountKeys) Prefs::DeleteKey(key);
}

void DebugUI::TestSetSignedDate() {
  const std::optional<DebugRules::MonthDay> date =
      DebugRules::ParseSignDate(test_sign_date_->Content());
  // A date that cannot be read opens no window and shows no tip.
  if (!date) return;
  OpenTestSignWindow(date->month, date->day);
}

// The server's date

void DebugUI::SetTestServerTimeDate() {
  const std::string text = Trim(test_server_time_date_->Content());
  // Checked before anything is stored, so a mistyped text leaves the earlier test time in force.
  // The parsed value is not kept: the trimmed text itself is saved and handed on.
  if (!DateTime::TryParse(text)) {
    ShowTip(Tr("时间格式不对"));
    return;
  }
  kTestServerTime.Set(text);
  TimeManager::Instance().SetTestServerTime(text);
}

void DebugUI::AddDayTestServerTimeDate() {
  const std::optional<DateTime> stored = DateTime::TryParse(kTestServerTime());
  // Counts from the stored time, not from what is typed in the box, so each press moves one day
  // further: 2027/01/31 10:00:00 becomes 2027/02/01 10:00:00. If the stored text cannot be read,
  // the count starts from DateTime::Now.
  const DateTime next = stored.value_or(DateTime::Now()).AddDays(1);
  // The next press parses this text again, so the format has to stay one that TryParse can read.
  const std::string text = next.ToString("yyyy/MM/dd HH:mm:ss");
  kTestServerTime.Set(text);
  TimeManager::Instance().SetTestServerTime(text);
  test_server_time_date_->SetContentQuietly(text);
}

void DebugUI::RevertTestServerTimeDate() {
  // The saved text, the time manager and the box are reset together, so that none of them goes on
  // with the old test time.
  kTestServerTime.Set("");
  TimeManager::Instance().SetTestServerTime("");
  test_server_time_date_->SetContentQuietly("");
}

// Handed to the video offer in OnCreate as its callback. The coins are booked under the mission
// reason, not under the test reason that the panel's add buttons use.
void DebugUI::AdsOver() { GameManager::Instance()->RefreshCoin(5000, GoldReason::Mission); }

}  // namespace doorstep
