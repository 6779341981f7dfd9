/*
 * Plays authored clips and code-made tweens on a small canvas and checks the values they leave at
 * given frames. The fixture's panel starts its clip on its own, and handlers collect the clip's
 * events and ends in one string. Tests then step, stop or break that clip, or run tweens on the
 * same objects. Frame counts assume sixty frames to a second.
 */
#include "platform/animation/canvas_tweens.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/tween_animation.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

class ClipTest : public EngineTest {
 protected:
  // An event is noted as "name " and an end as "name! ", which keeps the two apart in one string.
  ClipTest() {
    player_->on_event.Add(player_, [this](const std::string& name) { heard_ += name + " "; });
    player_->on_end.Add(player_, [this](const std::string& name) { heard_ += name + "! "; });
  }

  // Must stay the first member, as the references below are looked up in it while the fixture is
  // being constructed.
  Ref<Object> canvas_ = Make(R"(
      <Canvas>
        <RectTransform name="Panel" size="400 400" with="ClipPlayer" clip="Test/PopIn">
          <Image name="Card" size="100 100"><Text name="Badge"/></Image>
        </RectTransform>
      </Canvas>)");
  Ref<ClipPlayer> player_ = canvas_->GetInChildren<ClipPlayer>();
  Ref<Image> card_ = canvas_->GetInChildren<Image>();
  // The clip hides the badge from its first moment, so the search has to take in inactive objects.
  Ref<Text> badge_ = canvas_->GetInChildren<Text>(true);
  std::string heard_;
};

TEST_F(ClipTest, DrivesATreeFromItsFirstMomentToItsEnd) {
  EXPECT_EQ(player_->Get<CanvasGroup>()->Alpha(), 0);
  EXPECT_FALSE(badge_->GetObject().Active());
  Step(15);
  EXPECT_NEAR(card_->GetRectTransform().AnchoredPosition().y, -50, 0.01);
  EXPECT_EQ(heard_, "Seen ");
  Step(15);
  EXPECT_TRUE(badge_->GetObject().Active());
  EXPECT_EQ(heard_, "Seen PopIn! ");
  EXPECT_FALSE(player_->IsPlaying());
}

TEST_F(ClipTest, OutlivesItsTargetsAndNeverEndsOnceStopped) {
  card_->DestroyObject();
  // Switches the player off from inside its own event. The 60 frames are longer than the clip, yet
  // no "PopIn!" follows.
  player_->on_event.Add(player_, [this] { player_->SetActive(false); });
  Step(60);
  EXPECT_EQ(heard_, "Seen ");
  player_->SetActive(true);
  ExpectFault("finds no 'Card'");
  player_->Play("Test/Absent");
  ExpectFault("Test/Absent");
}

TEST_F(ClipTest, CanvasTweensMoveFillFadeAndType) {
  // Otherwise the clip would go on writing to the objects that the tweens move.
  player_->Stop();
  Tweens::AnchoredMoveX(card_, 80, 1);
  Tweens::Fill(card_, 0, 1);
  Tweens::Fade(player_->Get<CanvasGroup>(), 1, 1);
  Tweens::Type(badge_, "你<b>好呀</b>!", 1);
  // Four characters are typed in 60 frames, so 31 frames give 4 * 31 / 60, or two whole ones. Tags
  // don't count, and an open one is closed.
  Step(31);
  EXPECT_EQ(badge_->Content(), "你<b>好</b>");
  Step(29);
  EXPECT_EQ(badge_->Content(), "你<b>好呀</b>!");
  EXPECT_EQ(card_->GetRectTransform().AnchoredPosition(), Vec2(80, -100));
  EXPECT_EQ(card_->FillAmount(), 0);
  EXPECT_EQ(player_->Get<CanvasGroup>()->Alpha(), 1);
}

TEST_F(ClipTest, AnAuthoredTweenOpensAndClosesAgainAndAgain) {
  const Ref<Object> bubble =
      Make(R"(<TweenAnimation property="scale" duration="0.2" ease="OutBack" autoPlay="false"/>)");
  const Ref<TweenAnimation> tween = bubble->Get<TweenAnimation>();
  // The second round shows that a finished tween can be used again. Twenty frames outlast its 0.2
  // seconds, which are twelve.
  for (int i = 0; i < 2; ++i) {
    tween->Rewind();
    tween->PlayForward();
    EXPECT_EQ(bubble->LocalScale(), Vec2(0));
    Step(20);
    EXPECT_EQ(bubble->LocalScale(), Vec2(1));
    tween->PlayBackwards();
    Step(20);
  }
  EXPECT_EQ(bubble->LocalScale(), Vec2(0));
}

}  // namespace
}  // namespace doorstep
