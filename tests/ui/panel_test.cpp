/*
 * Opens dialogs and follows them through showing, hiding, closing and answering, together with the
 * list of open panels and the input switch they work with. Instance() creates a panel when there
 * is none and otherwise returns the one there is. Tests that tap or search inside a dialog first
 * point canvas_ at it, because the helpers look there. Closing takes effect at the end of the
 * frame, so what is checked before a Step and after it differs.
 */
#include "core/framework/physics_exit_support.h"
#include "core/lc_helper.h"
#include "platform/base/log.h"
#include "platform/canvas/canvas_test.h"
#include "platform/canvas/event_system.h"
#include "platform/scene/scene_manager.h"
#include "save/values/game.h"
#include "ui/dialogs/bubble_tip_ui.h"
#include "ui/dialogs/normal_notice_ui.h"
#include "ui/dialogs/second_confirm_ui.h"
#include "ui/dialogs/wait_ui.h"
#include "ui/framework/float_canvas_event.h"
#include "ui/framework/ui_roots.h"

namespace doorstep {
namespace {

using PanelTest = CanvasTest;

TEST_F(PanelTest, APanelIsOnTheListFromItsCreationToTheEndOfTheFrameItClosesIn) {
  const Ref<NormalNoticeUI> notice = NormalNoticeUI::Instance();
  EXPECT_TRUE(FloatCanvasEvent::IsOnlyShowingCanvas(notice.Get()));
  WaitUI::Instance();
  // Asking for the notice again neither makes a second one nor lifts it above the later panel.
  EXPECT_EQ(NormalNoticeUI::Instance(), notice);
  EXPECT_EQ(FloatCanvasEvent::TopCanvas(), WaitUI::Instance());

  int hides = 0;
  notice->SetHideFun([&] { ++hides; });
  notice->Close();
  EXPECT_EQ(NormalNoticeUI::Instance(), notice);
  // Still counted after Close; the Step below removes it and must not call the hide function
  // again.
  EXPECT_EQ(FloatCanvasEvent::GetShowingCanvasCount(), 2);
  Step();
  EXPECT_TRUE(NormalNoticeUI::InstanceIsNull());
  EXPECT_EQ(hides, 1);

  SceneManager::LoadNow("Empty");
  EXPECT_FALSE(FloatCanvasEvent::IsShowingCanvas());
}

TEST_F(PanelTest, AHidingPanelSwallowsTapsAndShowingCancelsTheHide) {
  bool answered = false;
  const Ref<NormalNoticeUI> notice = NormalNoticeUI::Instance();
  notice->InitUI("", "", [&] { answered = true; });
  canvas_ = notice->ObjectRef();
  notice->Hide();
  // The hiding panel still covers what is under it, but its own button no longer answers.
  Tap("Confirm");
  EXPECT_FALSE(answered);
  EXPECT_TRUE(LC_Helper::IsOverUIGameObject());

  RunFor(0.5f);
  notice->Show();
  notice->Hide();
  // This is 1.1 seconds after the first hide and 0.6 after the second. A timer left from the first
  // would have switched the panel off by now.
  RunFor(0.6f);
  EXPECT_TRUE(NormalNoticeUI::InstanceIsActive()) << "the first hide was cancelled";
  RunFor(0.4f);
  EXPECT_FALSE(NormalNoticeUI::InstanceIsActive());
  // Hiding switches the panel off but keeps it, unlike Close.
  EXPECT_FALSE(NormalNoticeUI::InstanceIsNull());

  // All in one frame: the last call wins, and the panel ends fully opaque and answers again.
  notice->Show();
  notice->Hide();
  notice->Show();
  RunFor(2);
  EXPECT_EQ(notice->Get<CanvasGroup>()->Alpha(), 1);
  Tap("Confirm");
  EXPECT_TRUE(answered);
}

TEST_F(PanelTest, ThePetDistrictTakesTheSecondTemplateOnceTheGameSaysSo) {
  GameDataManager::CurrentSceneID.Set(3);
  // Until the game's answer is set, even scene 3 gets the first template. The extra brackets keep
  // the macro from splitting at the comma inside the braces.
  EXPECT_EQ((PathAttribute{"Room", "PetRoom"}.Path()), "Room");
  AnswerSecondPanels(&GameDataManager::UsesSecondPanels);
  EXPECT_EQ((PathAttribute{"Room", "PetRoom"}.Path()), "PetRoom");
  // A panel with one template uses it in the pet district too.
  EXPECT_EQ(PathAttribute{"Shop"}.Path(), "Shop");
  GameDataManager::CurrentSceneID.Set(2);
  EXPECT_EQ((PathAttribute{"Room", "PetRoom"}.Path()), "Room");
}

TEST_F(PanelTest, AnAnswerIsHeardOnceWhileTheDialogStillExists) {
  std::string answers;
  SecondConfirmUI::Instance()->InitUI(
      ConfirmMessageType::ConfirmCancel, "", "", "", "", [&](bool yes) {
        answers += fmt::format("{} {};", yes, SecondConfirmUI::InstanceIsActive());
      });
  canvas_ = SecondConfirmUI::Instance()->ObjectRef();
  // No frame passes between these clicks, so the dialog still exists for all three. The first
  // answer counts, and the Cancel and exit that follow add nothing.
  EventSystem::Get().Click(canvas_->Search("Confirm"));
  EventSystem::Get().Click(canvas_->Search("Cancel"));
  PhysicsExitSupport::OnExitClick();
  EXPECT_EQ(answers, "true true;");
}

TEST_F(PanelTest, ConfirmingTheQuitQuestionQuitsWithNoErrorLine) {
  int errors = 0;
  // The listener refers to a local variable, so it must be taken off before the test ends.
  SetLogListener([&](LogLevel level, std::string_view) { errors += level == LogLevel::kError; });
  LC_Helper::ExitGameCallBack(false);
  Step(2);
  EXPECT_FALSE(Engine::QuitRequested());
  LC_Helper::ExitGameCallBack(true);
  Step(2);
  EXPECT_TRUE(Engine::QuitRequested());
  SetLogListener(nullptr);
  EXPECT_EQ(errors, 0);
}

TEST_F(PanelTest, AMirroredBubbleFlipsOnlyItself) {
  Show(R"(<RectTransform name="Root"/>)");
  // Found before canvas_ is pointed at the bubble, where it could not be searched for.
  const Ref<Object> other = canvas_->Find("Root");
  BubbleTipUI::Instance()->Init({0, 0}, "tip", kWhite, true);
  canvas_ = BubbleTipUI::Instance()->ObjectRef();
  EXPECT_GT(other->WorldScale().x, 0);
  EXPECT_LT(canvas_->Search("Image_BG")->WorldScale().x, 0);
  // The text is turned back inside the mirrored bubble, so that it can be read.
  EXPECT_GT(canvas_->Search("Content")->WorldScale().x, 0);
  EXPECT_NEAR(Center("Middle").x, 540, 0.1);
  // 0.33 already counts as the middle, and 0.67 as the right.
  EXPECT_EQ(BubbleTipUI::ArrowFor(0.33f), BubbleTipUIArrowPos::middle);
  EXPECT_EQ(BubbleTipUI::ArrowFor(0.67f), BubbleTipUIArrowPos::right);
}

TEST_F(PanelTest, ANewSceneSwitchesInputBackOn) {
  // Both classes work on one switch: it is set through the one and read through the other.
  UIEventSystem::SetEnableInput(false);
  EXPECT_FALSE(EventSystem::Get().Enabled());
  SceneManager::LoadNow("Empty");
  EXPECT_TRUE(UIEventSystem::EnableInput());
}

}  // namespace
}  // namespace doorstep
