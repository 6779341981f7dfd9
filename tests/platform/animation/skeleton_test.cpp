/*
 * Plays clips of a test rig and checks events, bone positions, draw order and faults. The fixture
 * notes events and completed laps in one string, which Heard hands over and empties, so each check
 * sees what came since the last. Clips run on numbered tracks that pose the same bones together.
 * Handlers may change or destroy the animation while it is reporting to them.
 */
#include "platform/animation/skeleton_animation.h"
#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() {
    crane_->on_event.Add(crane_, [this](const std::string& name) { heard_ += name + " "; });
    crane_->on_complete.Add(crane_, [this](const std::string& name) { heard_ += name + "! "; });
  }

  std::string Heard() { return std::exchange(heard_, ""); }
  // Compares by distance, since rotated bones seldom land on exact numbers.
  void ExpectHookAt(Vec2 point) {
    EXPECT_NEAR(distance(crane_->BoneWorldPosition("hook"), point), 0, 1e-3);
  }

  Ref<SkeletonAnimation> crane_ =
      Make(R"(<SkeletonAnimation rig="Rigs/Test/Crane"/>)")->Get<SkeletonAnimation>();
  std::string heard_;
};

TEST_F(SkeletonTest, EveryLapFiresItsEventsAndCompletesAtAnySpeed) {
  crane_->Loop("swing");
  Step(59);
  EXPECT_EQ(Heard(), "start half ");
  // Frame 60 ends the lap, so the end, the completion and the next lap's start are all told in a
  // single frame.
  Step();
  EXPECT_EQ(Heard(), "end swing! start ");

  crane_->Loop("blip");
  // One frame now lasts 10 / 60 of a second, long enough for three laps of "blip". Each is
  // reported in full, and the track's time runs on across laps.
  Clock::SetTimeScale(10);
  Step();
  EXPECT_EQ(Heard(), "blip blip! blip blip! blip blip! ");
  EXPECT_NEAR(crane_->TrackTime(), 10 / 60.f, 1e-4);
}

TEST_F(SkeletonTest, QueuedClipsFollowALapAndReplacingDropsThem) {
  crane_->Loop("rise");
  // Waits for the running lap of "rise" to end, though that clip loops.
  crane_->AddAnimation(0, "blip", false);
  Step(100);
  EXPECT_EQ(Heard(), "rise! blip blip! ");
  EXPECT_EQ(crane_->AnimationName(), "blip");

  crane_->Play("rise", crane_, [this] { heard_ += "replaced "; });
  crane_->AddAnimation(0, "swing", true);
  Step(10);
  // Replaces "rise" before its end, which drops its callback and the queued "swing". The new
  // clip's own callback comes before on_complete.
  crane_->Play("blip", crane_, [this] { heard_ += "called "; });
  Step(100);
  EXPECT_EQ(Heard(), "blip called blip! ");
}

TEST_F(SkeletonTest, AHandlerMayStartAnotherClipOrDestroyTheObject) {
  // Runs after the fixture's handler, so "half" and "blip" are noted before the clip changes or
  // the object goes. "swing" never reaches its end, and the last "blip" never completes.
  crane_->on_event.Add(crane_, [this](const std::string& name) {
    if (name == "half") crane_->Play("rise");
    if (name == "blip") crane_->DestroyObject();
  });
  crane_->on_complete.Add(crane_, [this] { crane_->Loop("blip"); });
  crane_->Loop("swing");
  Step(200);
  EXPECT_EQ(Heard(), "start half rise! blip ");
  EXPECT_FALSE(crane_);
}

TEST_F(SkeletonTest, TwoTracksPoseTheBonesAndAFollowerKeepsUp) {
  const Ref<Object> load = Make(R"(<BoneFollower bone="hook"/>)", crane_->ObjectRef());
  crane_->SetPosition({10, 0});
  crane_->SetScaleX(-1);
  // The hook stands 2 to the right in the crane's own space. Mirrored by the scale of -1 and moved
  // by 10, that gives 10 - 2 = 8.
  ExpectHookAt({8, 0});
  crane_->Play("swing");
  crane_->SetAnimation(1, "rise", false);
  // Half of "swing" brings the hook level with the crane at x = 10, while "rise" on track 1 lifts
  // it by 3.
  Step(30);
  ExpectHookAt({10, 3});
  EXPECT_NEAR(load->Position().y, 3, 1e-3);

  crane_->SetTimeScale(0);
  // At the end of "swing" the hook is at -2 in its own space, so 10 + 2 = 12. No frame runs in
  // between: the pose follows the new time at once.
  crane_->SetTrackTime(0, 1);
  crane_->ClearTrack(1);
  ExpectHookAt({12, 0});
}

TEST_F(SkeletonTest, SkinsAttachmentsAndOrderDecideWhatIsInFront) {
  const auto front = [this] {
    const Pose& pose = crane_->CurrentPose();
    const Rig& rig = *crane_->CurrentRig();
    // The last slot in the draw order is drawn over the others, so it is the one in front.
    const int attachment = pose.Slots()[pose.DrawOrder().back()].attachment;
    return std::string(rig.Picture(rig.FindSkin(crane_->SkinName()), attachment)->Name());
  };
  EXPECT_EQ(front(), "default-arm-main");
  crane_->SetSkin("green");
  EXPECT_EQ(front(), "green-arm-main");
  crane_->Play("swap");
  Step(20);
  // The skin is still "green" here, so a picture that it lacks is taken from the default skin.
  EXPECT_EQ(front(), "default-base-main");
  Step(20);
  EXPECT_EQ(front(), "default-base-other");
}

TEST_F(SkeletonTest, MissesAreFaultsThatChangeNothing) {
  crane_->Loop("swing");
  crane_->Play("fly");
  ExpectFault("no animation 'fly'");
  EXPECT_EQ(crane_->AnimationName(), "swing");

  const TempDir folder;
  WriteFile(folder.Path() / "Bad.rig", "bone root - 0 0 0 1 1\nslot hat head main\n");
  Assets::AddOverlay(folder.Path());
  crane_->SetRig("Bad");
  ExpectFault("Bad.rig:2: there is no bone head");
  Step();
}

}  // namespace
}  // namespace doorstep
