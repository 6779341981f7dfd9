/*
 * Checks easing curves, single tweens, sequences and awaiting a tween from a routine. Most tests
 * start tweens on one box, step a known number of frames at sixty to a second, and compare the
 * box's position or scale with a value worked out by hand. Callbacks add notes to a shared list,
 * which shows which of them ran and in what order. Ends forced by a kill, a destroyed target, a
 * scene load or an exception are covered too.
 */
#include "platform/animation/tween.h"

#include "platform/animation/curve.h"
#include "platform/base/clock.h"
#include "platform/scene/scene_manager.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  // Linear, so that expected positions are plain proportions of the time; the default ease slows
  // down towards the end.
  Tween Slide(float x, float seconds) {
    return Tweens::LocalMoveX(box_, x, seconds).SetEase(Ease::kLinear);
  }
  float X() const { return box_->LocalPosition().x; }
  Action Note(std::string text) {
    // Copies the text, since the action runs long after this call has returned.
    return [this, text] { notes_.push_back(text); };
  }

  Ref<Object> box_ = Object::Create("Box");
  std::vector<std::string> notes_;
};

TEST(EaseTest, EveryEaseRunsFromEndToEndWithoutAJump) {
  // Walks the enum by number, so the eases between these two must stay consecutive.
  for (int i = static_cast<int>(Ease::kInSine); i <= static_cast<int>(Ease::kInOutBounce); ++i) {
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(Eased(Ease(i), step / 1000.f), Eased(Ease(i), (step + 1) / 1000.f), 0.03) << i;
    }
  }
}

TEST(CurveTest, EasesCarryOnAndBadTextIsRefused) {
  // An ease shapes the stretch after its key and holds until another is named. At 0.5 the curve is
  // still linear, giving 2. At 2.5 InQuad still applies, giving 8 + 4 * 0.25 = 9. Step holds 12
  // until time 4, and times outside the keys take the nearest end.
  const Curve curve = Curve::Parse("0 0, 1 4 InQuad, 2 8, 3 12 Step, 4 0");
  for (auto [time, value] :
       {std::pair{-1.f, 0.f}, {.5, 2}, {1.5, 5}, {2.5, 9}, {3.9, 12}, {9, 0}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
  }
  Curve unused;
  // A time without a value, a value that is no number, times that run backwards, an unknown ease,
  // and a word too many.
  for (const char* text : {"0", "0 x", "1 0, 0 1", "0 0 Wobbly", "0 0 1 1"}) {
    EXPECT_FALSE(ParseValue(text, unused)) << text;
  }
}

TEST_F(TweenTest, EasesOutFromWhereTheDelayLeavesItAndEndsOnTime) {
  const Tween tween = Tweens::LocalMoveX(box_, 12, 1).SetDelay(0.5f).OnComplete(Note("end"));
  Step(10);
  // Moved during the delay of 30 frames, so the tween starts from 4. At frame 60 it is half
  // through, and easing out gives 4 + 8 * 0.75 = 10.
  box_->SetLocalPosition({4, 0});
  Step(50);
  EXPECT_NEAR(X(), 10, 1e-3);
  // Frame 89 is one short of the delay and the duration together, so the tween is still alive.
  Step(29);
  EXPECT_TRUE(tween);
  Step();
  EXPECT_EQ(X(), 12);
  EXPECT_FALSE(tween);
  EXPECT_THAT(notes_, ElementsAre("end"));
}

TEST_F(TweenTest, TheLaterOfTwoWinsAndBothComplete) {
  Slide(10, 1).OnComplete(Note("first"));
  Slide(-10, 1).OnComplete(Note("second"));
  Step(60);
  EXPECT_EQ(X(), -10);
  EXPECT_THAT(notes_, ElementsAre("first", "second"));
}

TEST_F(TweenTest, FromLoopsAndTimeScale) {
  // From puts the box at 6 at once and leads back to 0. After 90 frames the second lap is half way
  // back, at 3. OnLoop tells of the turn between laps, not of the end.
  Slide(6, 1).From().SetLoops(2, LoopType::kYoyo).OnLoop(Note("turn")).SetUnscaled();
  EXPECT_EQ(X(), 6);
  Tweens::Rotate(box_, 90, 1);
  // Stops the rotation, which follows the scaled clock, while the unscaled slide runs on.
  Clock::SetTimeScale(0);
  Step(90);
  EXPECT_NEAR(X(), 3, 1e-3);
  Step(30);
  EXPECT_EQ(X(), 6);
  EXPECT_EQ(box_->LocalRotation(), 0);
  EXPECT_THAT(notes_, ElementsAre("turn"));
}

TEST_F(TweenTest, AKeptTweenPlaysBackAndRestarts) {
  const Tween tween = Slide(6, 1).SetAutoKill(false).OnComplete(Note("end"));
  // Ten frames more than the slide needs. They don't count when it plays back, so 20 frames lead
  // from 6 to 4.
  Step(70);
  tween.PlayBackwards();
  Step(20);
  EXPECT_NEAR(X(), 4, 1e-3);
  tween.Rewind();
  Step(5);
  EXPECT_EQ(X(), 0);
  tween.PlayForward();
  Step(70);
  EXPECT_THAT(notes_, ElementsAre("end", "end"));
}

TEST_F(TweenTest, KillsByTargetOwnerAndId) {
  const Ref<Object> other = Object::Create("Other");
  Slide(1, 1).SetId("slide").OnComplete(Note("by id"));
  Slide(2, 1).OwnedBy(other).OnComplete(Note("by owner"));
  Tweens::Scale(box_, 3, 1).OnComplete(Note("completed"));
  Tweens::Kill("slide");
  Tweens::Kill(other);
  // By now only the scale tween is left on the box. Completing it jumps to 3 and runs its
  // callback, which the two kills above don't do.
  Tweens::Kill(box_, /*complete=*/true);
  Step(70);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(box_->LocalScale(), Vec2(3));
  EXPECT_THAT(notes_, ElementsAre("completed"));
}

TEST_F(TweenTest, PathsKeepOneSpeedAndShakesComeHome) {
  // The path is 1 + 3 = 4 long. Half the time covers 2 of it, one to the right and one up,
  // whatever the number of points.
  Tweens::Path(box_, {{0, 0}, {1, 0}, {1, 3}}, 1).SetEase(Ease::kLinear);
  Tweens::ShakeScale(box_, 1);
  Step(30);
  EXPECT_NEAR(distance(box_->Position(), Vec2(1, 1)), 0, 1e-3);
  EXPECT_NE(box_->LocalScale(), Vec2(1));
  Step(30);
  EXPECT_EQ(box_->LocalScale(), Vec2(1));
}

TEST_F(TweenTest, ASequenceChainsItsPartsAndLoopsThemAll) {
  // Join starts the scaling together with the slide. A lap takes 1 + 0.5 + 0.1 seconds, or 96
  // frames.
  Sequence(box_)
      .AppendCallback(Note("go"))
      .Append(Slide(6, 1))
      .Join(Tweens::Scale(box_, 2, 0.5f))
      .AppendInterval(0.5f)
      .Append(Slide(0.6f, 0.1f).SetRelative())
      .AppendCallback(Note("there"))
      .SetLoops(2)
      .OnComplete(Note("end"));
  // Frame 75 falls into the interval, where the box rests at 6.
  Step(75);
  EXPECT_EQ(X(), 6);
  EXPECT_EQ(box_->LocalScale(), Vec2(2));
  // The 21 frames finish the first lap. Ten frames into the second the box is at 6 * 10 / 60 = 1,
  // as the lap starts from 0 again.
  Step(21 + 10);
  EXPECT_NEAR(X(), 1, 1e-3);
  // One frame now spans more than the rest of the lap, yet the callbacks and the relative move up
  // to 6.6 still happen in order.
  Clock::SetTimeScale(100);
  Step(2);
  EXPECT_FLOAT_EQ(X(), 6.6f);
  EXPECT_THAT(notes_, ElementsAre("go", "there", "go", "there", "end"));
}

TEST_F(TweenTest, ASequenceStopsAtTheCallbackThatKillsIt) {
  Sequence sequence(box_);
  // Empties the variable before killing, so the handle is no longer held there while the sequence
  // ends.
  sequence.AppendCallback([&] { std::exchange(sequence, {}).Kill(); }).AppendCallback(Note("late"));
  Step(2);
  EXPECT_THAT(notes_, ElementsAre());
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references could dangle at the first co_await.
Routine ThereAndBack(Ref<Object> box, Action done) {
  co_await Tweens::LocalMoveX(box, 5, 0.5f).SetEase(Ease::kInSine);
  co_await Tweens::LocalMoveX(box, 1, 0.5f);
  done();
}

TEST_F(TweenTest, ARoutineCanAwaitIt) {
  StartRoutine(box_, ThereAndBack(box_, Note("back")));
  Step(59);
  EXPECT_THAT(notes_, ElementsAre());
  // Two tweens of 30 frames end on frame 60, so awaiting one after the other costs no frame in
  // between.
  Step();
  EXPECT_EQ(X(), 1);
  EXPECT_THAT(notes_, ElementsAre("back"));
}

TEST_F(TweenTest, VanishesWithATargetThatItDestroys) {
  // The box goes during the first update, so "end" is never noted. The sequence belongs to the run
  // instead, and reaches its callback although its slide has lost the target.
  Slide(1, 1).OnUpdate([&] { box_->Destroy(); }).OnComplete(Note("end"));
  Sequence(Owner::Run()).Append(Slide(2, 0.5f)).AppendCallback(Note("sequence"));
  Step(70);
  EXPECT_THAT(notes_, ElementsAre("sequence"));
}

TEST_F(TweenTest, ASceneLoadEndsAllButTheSurvivors) {
  const Ref<Object> kept = Object::Create("Kept");
  kept->KeepAcrossScenes();
  Tweens::Scale(kept, 2, 1).OnComplete(Note("kept"));
  Slide(1, 1).OnComplete(Note("lost"));
  Step(5);
  // The box goes with its scene and takes its tween along, without completing it. The kept
  // object's tween runs on to its end.
  SceneManager::Load("Empty");
  Step(70);
  EXPECT_THAT(notes_, ElementsAre("kept"));
}

TEST_F(TweenTest, AThrowingSetterIsOneFault) {
  const Tween tween = Tweens::Value(box_, 0, 1, 1, [](float) { throw std::runtime_error("oops"); });
  Step();
  ExpectFault("oops");
  // The tween is dropped after the throw, or it would raise the same fault again in each frame.
  EXPECT_FALSE(tween);
}

}  // namespace
}  // namespace doorstep
