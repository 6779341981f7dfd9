/*
 * Plays a district with its HUD up and checks what the HUD shows, pays out and tells other parts
 * of the game. A test fills `options_` before `Start()`, then mixes scripted steps given to `Play`
 * with direct calls to the HUD, the wallet and the features' events. Time passes only in the
 * scripted steps, so an expectation right after a call covers what the HUD does at once, and one
 * after a wait covers flights, counting figures and slides. Saved values such as the gauge, the
 * diamonds and the ad counts are the state that the HUD and the tests share.
 */
#include "shell/hud/main_ui.h"

#include "city/prosperity/prosperity_level_manager.h"
#include "core/camera/camera_move_controller.h"
#include "core/framework/hud_answers.h"
#include "core/language/language_manager.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/vals.h"
#include "core/wallet/wallet.h"
#include "economy/daily/daily_reset.h"
#include "economy/offline/offline_res.h"
#include "economy/rewards/panels/coin_tips_ui.h"
#include "economy/speedup/speedup_events.h"
#include "facilities/staff/daily_costs.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/view.h"
#include "platform/scene/input.h"
#include "platform/scene/scene_manager.h"
#include "playtest/target.h"
#include "rooms/hourly_rent.h"
#include "rooms/room_events.h"
#include "rooms/troubles/tree_hole_manager.h"
#include "save/values/balances.h"
#include "save/values/daily.h"
#include "save/values/game.h"
#include "settings/settings_events.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

class MainUITest : public DistrictTest {
 protected:
  static Ref<MainUI> Hud() { return MainUI::Instance(); }
  static float Gauge() { return Hud()->GetDoubleSpeedFillAmount(); }
  static Ref<Object> Part(std::string_view path) { return Hud()->GetObject().Search(path); }

  // The gauge is read from the saved values, so it has to be set before `Start()`.
  void StartWithGauge(float fill) {
    options_.prefs = {{"DoubleSpeedFillAmount", fill}};
    Start();
  }

  // Leaves the finger down, so a caller that presses again must first feed a cancel. The one
  // second outlasts the half second in which a press could still be a tap. A failed `ASSERT`
  // leaves only this helper; the calling test runs on.
  void PressSpeedUp() {
    Input::FeedPress(View::Current().WorldToScreen(Part("SpeedUp")->Position()));
    Play("wait 1");
    ASSERT_EQ(Clock::TimeScale(), 5);
  }

  // The diamonds are added by the callback alone, so the saved number tells whether the flight has
  // landed.
  static void FlyDiamonds(int amount) {
    Hud()->PlayGetMoneyEffect(RewardType::Diamond, View::Current().center,
                              [amount] { GameDataManager::Diamond.Add(amount); });
  }
};

TEST_F(MainUITest, HoldingSpeedUpRunsFiveTimesAsFastUntilTheGaugeIsDry) {
  StartWithGauge(0.2f);
  const TimeManager& clock = TimeManager::Instance();
  const int64_t before = clock.GetTotalTimeOfGame();
  Play("hold SpeedUp 3.5");  // The first half second only tells it from a tap.
  // Half a second at normal speed gives 1, and three seconds at five times the speed give 3 * 5 *
  // 2 = 30.
  EXPECT_NEAR(clock.GetTotalTimeOfGame() - before, 1 + 30, 1);
  // Three seconds of speed cost 0.1 of the gauge. The second press therefore runs it dry about 3.5
  // seconds in, within the 1 + 3 seconds played, and the speed must drop with the finger still
  // down.
  EXPECT_NEAR(Gauge(), 0.1f, 0.002f);
  EXPECT_EQ(Clock::TimeScale(), 1);

  PressSpeedUp();
  Play("wait 3");
  EXPECT_EQ(Gauge(), 0);
  EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(MainUITest, ASpeedUpEndsWithItsButton) {
  Start();
  // Three ways to lose the button under a finger that never lifts: the release handler called
  // directly, the menu hidden, and the app left for a second.
  const Action interruptions[] = {[] { Hud()->PressUpDoubleBtn(); },
                                  [] { Hud()->ShowOrHideDownMenu(false); },
                                  [this] { Play("away 1"); }};
  for (const Action& interrupt : interruptions) {
    PressSpeedUp();
    interrupt();
    Play("wait 1");
    EXPECT_EQ(Clock::TimeScale(), 1);
    // Lifts the finger still held from `PressSpeedUp` and brings the menu back, so that the next
    // round can press afresh.
    Input::FeedCancel();
    Hud()->ShowOrHideDownMenu(true);
    Play("wait 0.1");
  }
}

// In play 30 seconds add 0.01. Absence fills faster: 400 seconds add 0.2 and a restart after 600
// adds 0.3, so 0.21 becomes 0.41 and then 0.71. The empty absence in between must add nothing;
// counting the 400 seconds twice would give 0.61.
TEST_F(MainUITest, TheGaugeRefillsInPlayAndOnceForEachAbsence) {
  StartWithGauge(0.2f);
  Play("wait 30");
  EXPECT_NEAR(Gauge(), 0.21f, 0.001f);
  Play("away 400 \n wait 0.2 \n away 0 \n wait 0.2");
  EXPECT_NEAR(Gauge(), 0.41f, 0.002f);
  Restart(600);
  Play("wait 0.2");
  EXPECT_NEAR(Gauge(), 0.71f, 0.003f);
}

TEST_F(MainUITest, FlyInsPayOnArrivalAndCountUp) {
  Start();
  FlyDiamonds(100);
  Play("wait 0.5 \n expect pref scene1Diamond = 0");
  FlyDiamonds(7);
  // At 1.05 seconds the first flight has landed, while the second, 0.55 seconds old, is still in
  // the air: 100 and not 107.
  Play("wait 0.55 \n expect pref scene1Diamond = 100");
  // The balance is already 100, but the figure is still counting up to it, so this step has to
  // fail.
  EXPECT_THAT(FailureOf("expect text Diamonds/Value 100"), testing::Not(testing::IsEmpty()));
  Play("wait 2 \n expect text Diamonds/Value 107");

  Hud()->PlayGetMoneyEffect(RewardType::Coin, {},
                            [] { GameManager::Instance()->SetCoin(1234567.6f); });
  Hud()->PlayGetMoneyEffect(RewardType::RenterExp, {},
                            [] { GameDataManager::TotalRenterExp.Add(9); });
  Play("wait 1.55 \n expect text Coins/Value 1,234,568 \n expect text RenterExp/Value 9");
  Play("wait-gone RenterExp 1");
}

// Each step adds one diamond, so the running total shows both a lost payment and a double one.
// Leaving the app, restarting, reloading the save and loading another scene must each settle the
// flight under way.
TEST_F(MainUITest, AFlyInPaysExactlyOnceWhateverCutsItShort) {
  Start();
  FlyDiamonds(1);
  Play("away 5 \n expect pref scene1Diamond = 1 \n wait 2 \n expect pref scene1Diamond = 1");

  FlyDiamonds(1);
  Restart();
  Play("wait 2 \n expect pref scene1Diamond = 2");

  // Furniture has no flight to wait for: the callback has run by the time the call returns.
  Hud()->PlayGetMoneyEffect(RewardType::Furniture, {}, [] { GameDataManager::Diamond.Add(1); });
  EXPECT_EQ(GameDataManager::Diamond(), 3);

  FlyDiamonds(1);
  // No step is played between the reload and the check, so the payment has to be made within the
  // reload itself.
  GameDataManager::OnReloadGame();
  EXPECT_EQ(GameDataManager::Diamond(), 4);
  FlyDiamonds(1);
  SceneManager::Load("Empty");
  Play("wait 2 \n expect pref scene1Diamond = 5");
  EXPECT_FALSE(Hud());
}

TEST_F(MainUITest, TheRewardMarkerShowsAStageThatIsReachedAndNotClaimed) {
  Start();
  // Each row holds the ads watched, the count claimed up to, and whether the marker shows. The
  // rows fit stages at 2, 4 and 7: with 3 watched and 2 claimed the next stage is not reached,
  // with 4 watched it is, and 9 watched with 7 claimed leaves nothing to take.
  for (const auto& [watched, claimed, shown] : std::vector<std::tuple<int, int, bool>>{
           {1, 0, false}, {2, 0, true}, {3, 2, false}, {4, 2, true}, {7, 4, true}, {9, 7, false}}) {
    GameDataManager::DailyAdsCount.Set(watched);
    GameDataManager::DailyAdsCountGet.Set(claimed);
    // Puts the marker out first, so that a row cannot pass on what the row before it left lit.
    Hud()->SetTeamRewardState(false);
    Hud()->CheckTeamRewardState();
    EXPECT_EQ(Part("TeamReward/RedDot")->ActiveSelf(), shown) << watched << " " << claimed;
  }
}

TEST_F(MainUITest, TheRichManLeavesEvenWhileHeIsSlidingIn) {
  Start();
  Hud()->ChangeRichManButtonState(true);
  Play("wait 0.3");
  // Comes 0.3 seconds into the slide in. The slide out has to win, or he would stay on screen with
  // x away from 0.
  Hud()->ChangeRichManButtonState(false);
  Play("wait 3");
  EXPECT_EQ(Part("RichMan")->LocalPosition().x, 0);
  Hud()->ChangeRichManButtonState(true);
  Play("wait 1 \n tap MainUI/RichMan");
}

TEST_F(MainUITest, ANewZoneIsShownOffAndTheMenusComeBack) {
  Start();
  // The opened zone and the camera's bounds are set before the HUD is told, since the show moves
  // the camera to the new zone's focus point.
  GameManager::Instance()->SetCurSceneOpenedZoneID(2);
  CameraMoveController::Instance()->InitCameraBoundsPointForZone(2);
  Hud()->OnLockArea();
  Play("wait 1 \n wait-gone SpeedUp 0 \n wait-for SpeedUp 2");
  EXPECT_EQ(Camera::Main()->Position(), Object::FindInScene("ZoneFocus")->ChildAt(0)->Position());
  // The menus are back before the show is over; the flag outlasts them and clears within the next
  // 2.1 seconds.
  EXPECT_TRUE(Hud()->IsOnUnlockAnim());
  Play("wait 2.1");
  EXPECT_FALSE(Hud()->IsOnUnlockAnim());
}

// Nothing calls the HUD: a payment, a change of supply and what they make affordable show by
// themselves.
TEST_F(MainUITest, TheTopBarAndTheBuildMarkerFollowTheWalletAndTheSupply) {
  Start();
  Play("wait 0.5");
  Wallet& wallet = Wallet::Instance();
  const Ref<GameManager> session = GameManager::Instance();
  wallet.SetCoin(0);
  wallet.RefreshDiamond(25, "Test");
  const int water = session->GetWater();
  session->RefreshWater(4);
  Play(
      Format("expect text Coins/Value 0 \n expect text Diamonds/Value 25 \n "
             "expect text Water/Value {0}",
             water + 4));
  EXPECT_FALSE(Part("Management/CanBuild")->ActiveSelf());

  wallet.SetCoin(1e7f);
  Play("expect text Coins/Value 10,000,000");
  EXPECT_TRUE(Part("Management/CanBuild")->ActiveSelf());
}

// The markers follow what their features announce.
TEST_F(MainUITest, TheMarkersFollowTheirFeatures) {
  Start();
  Play("wait 0.5");
  const Ref<TreeHoleManager> troubles = TreeHoleManager::Instance();
  troubles->SetCurRefreshTroubleID(1);
  EXPECT_TRUE(Part("TroubleFlag")->ActiveSelf());
  troubles->SetCurRefreshTroubleID(0);
  EXPECT_FALSE(Part("TroubleFlag")->ActiveSelf());

  RefreshWatchAdsRewardTime();
  GameDataManager::DailyAdsCount.Set(1);
  GameDataManager::DailyAdsCountGet.Set(0);
  AddWatchAdsCount();
  EXPECT_TRUE(Part("TeamReward/RedDot")->ActiveSelf());

  const Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
  // A placeholder no level can equal, so the number must have been written again by the check that
  // follows.
  Part("Level/Number")->Get<Text>()->SetContent("?");
  prosperity->CheckCanUpgradeProsperityLevel();
  Play(Format("expect text Level/Number {0}", prosperity->CurProsperityLevel()));

  OnFreeDiamondsChecked().Emit(true);
  EXPECT_TRUE(Part("Shop/RedDot")->ActiveSelf());
  OnFreeDiamondsChecked().Emit(false);
  EXPECT_FALSE(Part("Shop/RedDot")->ActiveSelf());
  // The test leaves the claimed count at 0, so it is the event that puts the marker out.
  OnTeamRewardsClaimed().Emit();
  EXPECT_FALSE(Part("TeamReward/RedDot")->ActiveSelf());

  float coins = 0;
  int pets = 0;
  LC_Helper::GetOfflineRes(coins, pets, 30);
  OnOfflinePanelClosing().Emit();
  EXPECT_TRUE(Part("OfflinePool")->ActiveSelf());
}

// What the features tell the HUD besides its markers, and what they ask of it: answered in a
// district, and quiet where no HUD stands.
TEST_F(MainUITest, TheFeaturesReachTheHudWithoutNamingIt) {
  StartWithGauge(0.2f);
  Play("wait 0.5");
  EXPECT_EQ(HudObject(), Hud()->ObjectRef());
  SpeedUpEvents::GaugeBought().Emit();
  EXPECT_EQ(Gauge(), 1);
  Vals::Instance().debug_mod = true;
  for (const bool shown : {true, false}) {
    Vals::Instance().debug_mod_is_show = shown;
    SettingsEvents::DebugControlsSwitched().Emit();
    EXPECT_EQ(Part("TestUI")->ActiveSelf(), shown);
  }

  Hud()->EnterOrQuitGazeModel(true);
  EXPECT_TRUE(InGazeMode());
  EXPECT_TRUE(WorldTapsHeld());
  QuitGazeMode();
  EXPECT_FALSE(InGazeMode());
  EXPECT_TRUE(Part("TopMenu")->ActiveSelf());

  bool landed = false;
  // The callback writes to a local by reference, so the flight must land before the test returns;
  // the wait below sees to that.
  FlyRewardToHud(RewardType::Diamond, View::Current().center, [&] { landed = true; });
  EXPECT_FALSE(landed) << "it lands with its flight";
  Play("wait 1.5");
  EXPECT_TRUE(landed);

  GameManager::Instance()->SetCurSceneOpenedZoneID(2);
  CameraMoveController::Instance()->InitCameraBoundsPointForZone(2);
  RoomEvents::ZoneOpened().Emit();
  EXPECT_TRUE(Hud()->IsOnUnlockAnim());

  // With the HUD gone, the questions still have to be answered, with no for an answer.
  SceneManager::Load("Empty");
  Play("wait 0.5");
  EXPECT_FALSE(HudUp());
  EXPECT_FALSE(InGazeMode());
  landed = false;
  FlyRewardToHud(RewardType::Coin, {}, [&] { landed = true; });
  EXPECT_TRUE(landed) << "with no HUD a reward lands at once";
}

// The rooms and the staff pay and tell of it; the HUD hears and shows a tip for each sum.
TEST_F(MainUITest, TheHoursRentAndTheDaysCostsShowAsTheyArePaid) {
  Start();
  // Counts the tips now under the HUD. No step is played between the events, so the count only
  // grows: two for rent and bonus, one for rent alone, none for costs not charged, one for costs
  // charged.
  const auto tips = [] { return Hud()->GetObject().GetAllInChildren<CoinTipsUI>().size(); };
  const size_t before = tips();
  RentPaid().Emit({.rent = 48, .bonus = 12});
  EXPECT_EQ(tips(), before + 2);
  RentPaid().Emit({.rent = 48});
  EXPECT_EQ(tips(), before + 3) << "no tip for no bonus";
  DailyCostsPaid().Emit({.coins = 30, .charged = false});
  EXPECT_EQ(tips(), before + 3) << "a district with no staff shows none";
  DailyCostsPaid().Emit({.coins = 30, .charged = true});
  EXPECT_EQ(tips(), before + 4);
}

// With every entry on show, each can still be reached and no label overflows.
// The camera, below the HUD, asks it whether it watches one character: then the wheel zooms in on
// whom the camera follows, which it otherwise leaves alone.
TEST_F(MainUITest, InGazeModeTheWheelZoomsOnWhomTheCameraFollows) {
  Start();
  const Ref<CameraMoveController> camera = CameraMoveController::Instance();
  camera->SetFollower(Find("Room10000"));
  Play("wait 0.5");
  const float size = camera->Size();
  const auto wheel = [this] {
    Input::FeedMove(Screen::Size() / 2.f);
    Input::FeedWheel(1);
    Play("wait 0.1");
  };
  // The same notch of the wheel is fed before and after gaze mode begins, so the mode alone
  // accounts for the change. A smaller size is a closer view.
  wheel();
  EXPECT_EQ(camera->Size(), size);
  Hud()->EnterOrQuitGazeModel(true);
  wheel();
  EXPECT_LT(camera->Size(), size);
}

TEST_F(MainUITest, EverythingFitsOnEveryScreen) {
  options_.prefs = {{"scene1Coin", 12345678.f}, {"scene1Diamond", 12850}};
  Start();
  Hud()->ChangeRichManButtonState(true);
  Play("wait 1.2");
  // The house's lock stands where its entry does, in its place.
  for (const auto& button : Hud()->GetObject().GetAllInChildren<Button>(true)) {
    const std::string& name = button->ObjectName();
    // "AddCoin" keeps the state this district gives it; the lock is hidden because it would cover
    // the entry it shares a place with.
    if (name != "AddCoin") button->SetActive(name != "EnterBuildingSystemLock");
  }
  Part("OfflinePool/Value")->Get<Text>()->SetContent("128,400");
  Part("CanBuild")->SetActive(true);
  Hud()->RefreshTroubleFlagButtonObj(true);
  Hud()->SetMissionCompleteState(true);

  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    LanguageManager::Instance().SetLanguageType(language);
    for (const Vec2i size : {Vec2i{540, 960}, {540, 1200}, {1080, 1920}, {1280, 720}}) {
      Screen::SetSize(size.x, size.y);
      // The wait lets the layout follow the new size and language. The pictures are there to be
      // looked at; the test itself judges only whether each button can be reached.
      Play(Format("wait 0.5 \n shot {0}doorstep-hud/{1}-{2}x{3}.png", testing::TempDir(), language,
                  size.x, size.y));
      for (const auto& button : Hud()->GetObject().GetAllInChildren<Button>()) {
        EXPECT_TRUE(ReachPoint(button->GetObject())) << button->ObjectName();
      }
    }
  }
}

// The later districts show a "+" beside the coins: seven and eight digits end short of it, in
// both languages.
TEST_F(MainUITest, ALongCoinFigureEndsShortOfItsPlus) {
  options_.scene = "Scene2_new";
  options_.prefs = {{"CurrentSceneID", 2},
                    {"GetMaxSceneIDKey", 2},
                    {"GuideInfo", -1},
                    {"Sleepless_CityPowerGuide", 1}};
  Start();
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    LanguageManager::Instance().SetLanguageType(language);
    // The last sum is no exact `float`: at this size they lie 8 apart, so it is held as 99999992,
    // still eight digits.
    for (const float coins : {2040214.f, 90000000.f, 99999990.f}) {
      Wallet::Instance().SetCoin(coins);
      // Lets the figure finish counting up, or a shorter number would be measured.
      Play("wait 1.6");
      const Ref<Text> figure = Part("TopMenu/TopBar/Coins/Value")->Get<Text>();
      ASSERT_TRUE(Part("AddCoin")->Active());
      // On the screen, in pixels: where the drawn figure ends and where the "+" begins.
      const View& view = View::Current();
      const Rect box = figure->GetRectTransform().WorldRect();
      const float left = view.WorldToScreen(box.min).x;
      const float right = view.WorldToScreen(box.max).x;
      const float plus =
          view.WorldToScreen(Part("AddCoin")->Get<RectTransform>()->WorldRect().min).x;
      // The preferred width is for the full font size, so it is scaled to the fitted size and then
      // from canvas units to pixels. For example, 200 units at size 40, fitted to 30, in a box 100
      // units and 50 pixels wide, are 200 * 30 / 40 * 50 / 100 = 75 pixels.
      const float drawn = figure->PreferredWidth() * figure->FittedFontSize() / figure->FontSize() *
                          (right - left) / figure->GetRectTransform().Width();
      EXPECT_FALSE(figure->Overflows()) << figure->Content();
      EXPECT_LT(left + drawn, plus - 2) << figure->Content() << " in language " << int(language)
                                        << ": " << left << ".." << right << ", drawn " << drawn;
    }
  }
}

}  // namespace
}  // namespace doorstep
