// The venues whose group step is a show: the cinema's films, the club's lights and the concert's
// sets, driven by the show's states as the group step sends them, on the game's own rigs.
#include <set>

#include "facilities/queue/queue_info.h"
#include "facilities/queue/queue_messages.h"
#include "facilities/queue/team_shows.h"
#include "facilities/staff/staff_state_data.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/audio/audio_emitter.h"
#include "platform/base/format.h"
#include "save/values/settings.h"
#include "support/engine_test.h"
#include "support/test_tables.h"

namespace doorstep {

// The building of a show: its step, and its stage.
class ShowOwner final : public Component, public IQueueInfo {
 public:
  // Public so that the concert test can pick the set; queues see it through GetQueueOwnerStage.
  int stage = 1;

  QueueType GetQueueType() const override { return QueueType::PublicService; }
  std::vector<Ref<ConsumePointBase>> GetConsumePointList() const override { return {}; }
  int GetQueueOwnerId() const override { return 1; }
  int GetQueueOwnerStage() const override { return stage; }
  int GetMaxQueueCount() const override { return 3; }
  // The only step that this building calls its own. A queue has to leave events for other steps
  // alone, and this list is what it can tell them by.
  std::vector<int> GetInteractionRegularList() const override { return {kOwnStep}; }
  int GetConsumeOpenCount(int) const override { return 1; }
  int GetHiredEmployeeCount(int) const override { return 0; }
  Ref<IQueueStaff> GetEmployeeByIdx(int, int) const override { return nullptr; }
  float GetQueueInteractionTime(int) const override { return 10; }
  bool HasServiceTarget() const override { return false; }

  // Must match a row of the tables that the fixture writes.
  static constexpr int kOwnStep = 950;
};

// Lets the markup in Open name ShowOwner in its "with" list.
REGISTER_COMPONENT(ShowOwner);

namespace {

// Has table rows just like those of the own step, so an event for it is valid and differs only in
// whose it is.
constexpr int kOtherStep = 951;  // Another building's show.

class TeamShowTest : public EngineTest {
 protected:
  // The rows form a chain: step 950 leads to info 1, that to animation 1, and that to the clip
  // "huxi". Both steps share the end of it.
  TeamShowTest() {
    UseTable(TableId::CommonQueueAnimation, R"({id: 1, InteractionAnim: ["huxi"]})");
    UseTable(TableId::CommonRegularConsumeInfo, R"({id: 1, RenterAnimId: [1]})");
    UseTable(TableId::CommonQueueConsume, R"({id: 950}, {id: 951})");
    UseTable(TableId::CommonQueueInteractionRegular, R"(
        {id: 950, InteractiveType: Team, ConsumeId: 950, InteractionRegularInfoID: [1]},
        {id: 951, InteractiveType: Team, ConsumeId: 951, InteractionRegularInfoID: [1]})");
  }

  // A venue of the queue's kind with these parts, set up as its building sets it up.
  template <class Queue>
  Ref<Queue> Open(std::string_view kind, std::string_view parts, std::string_view links) {
    // The links are attributes and go into the opening tag, the parts are children and go inside
    // it. They are passed here in the opposite order to Open's own parameters.
    venue_ = Make(Format(R"(<Object name="Venue" with="ShowOwner {0}" {1}>{2}</Object>)", kind,
                         links, parts));
    const Ref<Queue> queue = venue_->Get<Queue>();
    // The queue learns its owner only here, so Init has to come before the first event is sent.
    queue->Init(venue_->Get<ShowOwner>());
    return queue;
  }

  // Reaches the listening queues within the call, so tests can check the result without a step in
  // between.
  static void Send(int step, ServiceTeamState state) {
    DispatchQueueEvent(
        TeamQueueStateChangedEvent{.InteractionRegularId = step, .ChangedTeamState = state});
  }

  Ref<SkeletonAnimation> Figure(std::string_view name) const {
    // The name must be that of a part with a skeleton animation, since neither lookup is checked.
    return venue_->Find(name)->Get<SkeletonAnimation>();
  }

  // The venue opened last. Opening another only replaces the reference, so a test that opens
  // several destroys each one itself.
  Ref<Object> venue_;
};

// The parts start as they are between shows: the screen on its idle clip, the speakers at rest and
// the gate open.
constexpr std::string_view kCinemaParts = R"(
    <SkeletonAnimation name="Screen" rig="Rigs/Shows/CinemaScreen" animation="dy_xh"/>
    <SkeletonAnimation name="Left" rig="Rigs/Shows/CinemaSpeaker" animation="dy_dj_z"/>
    <SkeletonAnimation name="Right" rig="Rigs/Shows/CinemaSpeaker" animation="dy_dj_y"/>
    <SkeletonAnimation name="Gate" rig="Rigs/Shows/CinemaGate" animation="zj_k" loop="false"/>)";
// Each attribute points to a part by that part's name.
constexpr std::string_view kCinemaLinks =
    R"(ScreenAnimation="Screen" AudioAnimationLeft="Left" AudioAnimationRight="Right"
       ZhajiAnimation="Gate")";

TEST_F(TeamShowTest, TheCinemaShowsAFilmWhileItsOwnAudienceWatchesAndIdlesAfter) {
  const auto cinema =
      Open<CinemaNewPointsQueue>("CinemaNewPointsQueue", kCinemaParts, kCinemaLinks);
  const auto screen = Figure("Screen");
  const auto left = Figure("Left");
  const auto right = Figure("Right");
  const auto gate = Figure("Gate");
  // Another building's show changes nothing here.
  Send(kOtherStep, ServiceTeamState::Busy);
  // A step is taken before looking, so that a late reaction would show as well.
  Step();
  EXPECT_EQ(screen->AnimationName(), "dy_xh");
  EXPECT_EQ(gate->AnimationName(), "zj_k");
  EXPECT_EQ(cinema->CurTeamState(), ServiceTeamState::Idle);

  // Gathering is only remembered.
  Send(ShowOwner::kOwnStep, ServiceTeamState::WaitingBegin);
  EXPECT_EQ(cinema->CurTeamState(), ServiceTeamState::WaitingBegin);
  EXPECT_EQ(screen->AnimationName(), "dy_xh");

  Send(ShowOwner::kOwnStep, ServiceTeamState::Busy);
  EXPECT_EQ(screen->AnimationName(), "dy_rc");
  EXPECT_EQ(left->AnimationName(), "dy_bf_sj1_z");
  EXPECT_EQ(right->AnimationName(), "dy_bf_sj1_y");
  EXPECT_EQ(gate->AnimationName(), "zj_g");
  // Reel after reel, each played once and drawn again; the speakers throb to their own two.
  std::set<std::string> reels, lefts, rights;
  // 3600 steps, long enough for the film to change many times. Collecting the clips in sets makes
  // the check independent of the order in which they are drawn.
  for (int i = 0; i < 60 * 60; ++i) {
    Step();
    reels.insert(screen->AnimationName());
    lefts.insert(left->AnimationName());
    rights.insert(right->AnimationName());
    // A looping reel would never end, and so no next one would be drawn.
    EXPECT_FALSE(screen->IsLooping());
  }
  // Only the opening clip and "dy_xh" are sure to turn up. The other two may or may not be drawn,
  // so they are allowed but not demanded.
  EXPECT_THAT(reels, testing::IsSupersetOf({"dy_rc", "dy_xh"}));
  EXPECT_THAT(reels, testing::IsSubsetOf({"dy_rc", "dy_xh", "dy_bf_aqp", "dy_bf_xjp"}));
  EXPECT_THAT(lefts, testing::UnorderedElementsAre("dy_bf_sj1_z", "dy_bf_sj2_z"));
  EXPECT_THAT(rights, testing::UnorderedElementsAre("dy_bf_sj1_y", "dy_bf_sj2_y"));

  Send(ShowOwner::kOwnStep, ServiceTeamState::Idle);
  EXPECT_EQ(screen->AnimationName(), "dy_tc");
  EXPECT_EQ(left->AnimationName(), "dy_dj_z");
  EXPECT_EQ(right->AnimationName(), "dy_dj_y");
  EXPECT_TRUE(left->IsLooping());
  EXPECT_EQ(gate->AnimationName(), "zj_k");
  // The credits, and then the screen idles for as long as nobody comes.
  RunFor(screen->Duration("dy_tc") + 0.1f);
  EXPECT_EQ(screen->AnimationName(), "dy_xh");
  EXPECT_TRUE(screen->IsLooping());
  // Ten more seconds show that no new film is drawn once the audience has gone.
  RunFor(10);
  EXPECT_EQ(screen->AnimationName(), "dy_xh");
  EXPECT_EQ(left->AnimationName(), "dy_dj_z");
}

TEST_F(TeamShowTest, TheClubsLightsShowOnlyWhileItsFloorDances) {
  const auto club = Open<ClubNewPointsQueue>(
      "ClubNewPointsQueue",
      R"(<SkeletonAnimation name="Top" rig="Rigs/Shows/ClubLightTop" animation="club_light_top"
                            active="false"/>
         <SkeletonAnimation name="Ball" rig="Rigs/Shows/ClubLightBall" animation="club_lightball"
                            active="false"/>)",
      R"(Light1="Top" Light2="Ball")");
  const auto top = Figure("Top");
  const auto ball = Figure("Ball");
  // The states on the way to a show must not switch the lights on; only Busy does.
  for (const ServiceTeamState state :
       {ServiceTeamState::WaitingBegin, ServiceTeamState::CheckAllRoleInPos}) {
    Send(ShowOwner::kOwnStep, state);
    EXPECT_FALSE(top->GetObject().ActiveSelf());
  }
  Send(kOtherStep, ServiceTeamState::Busy);
  EXPECT_FALSE(top->GetObject().ActiveSelf());

  Send(ShowOwner::kOwnStep, ServiceTeamState::Busy);
  EXPECT_TRUE(top->GetObject().ActiveSelf());
  EXPECT_TRUE(ball->GetObject().ActiveSelf());
  EXPECT_EQ(top->AnimationName(), "club_light_top");
  EXPECT_EQ(ball->AnimationName(), "club_lightball");
  EXPECT_TRUE(ball->IsLooping());
  EXPECT_EQ(club->CurTeamState(), ServiceTeamState::Busy);

  Send(ShowOwner::kOwnStep, ServiceTeamState::Idle);
  EXPECT_FALSE(top->GetObject().ActiveSelf());
  EXPECT_FALSE(ball->GetObject().ActiveSelf());
}

TEST_F(TeamShowTest, TheConcertPlaysTheSetOfItsStageAndTheApplauseAfter) {
  // Set before the shows begin, so that an emitter that is switched on later has to take it over.
  GameDataManager::SoundVolumes.Set(0.4f);
  struct Case {
    int stage;
    std::string_view playing;  // "" for none.
  };
  // The fourth stage has no set of its own: nothing plays during the show, but the applause still
  // follows.
  for (const Case& c : {Case{1, "Set1"}, Case{2, "Set2"}, Case{3, "Set3"}, Case{4, ""}}) {
    Open<OutdoorConcertNewPointsQueue>(
        "OutdoorConcertNewPointsQueue",
        R"(<AudioEmitter name="Set1" active="false" event="event:/Ambient/Show/Concert_1"/>
           <AudioEmitter name="Set2" active="false" event="event:/Ambient/Show/Concert_2"/>
           <AudioEmitter name="Set3" active="false" event="event:/Ambient/Show/Concert_3"/>
           <AudioEmitter name="End" active="false" event="event:/Ambient/Show/Concert_End"/>)",
        R"(EventEmitter_Start_1="Set1" EventEmitter_Start_2="Set2" EventEmitter_Start_3="Set3"
           EventEmitter_End="End")");
    // Set after Open has run Init, so the queue must look at the stage when the show starts and
    // not remember an earlier one.
    venue_->Get<ShowOwner>()->stage = c.stage;
    const auto on = [&](std::string_view name) { return venue_->Find(name)->ActiveSelf(); };
    Send(ShowOwner::kOwnStep, ServiceTeamState::Busy);
    for (const std::string_view set : {"Set1", "Set2", "Set3"}) {
      // For stage 4 the empty name equals none of the three, so all of them are expected to be
      // off.
      EXPECT_EQ(on(set), set == c.playing) << c.stage << " " << set;
    }
    EXPECT_FALSE(on("End"));
    // There is no part with an empty name to look up.
    if (!c.playing.empty()) {
      EXPECT_FLOAT_EQ(venue_->Find(c.playing)->Get<AudioEmitter>()->Volume(), 0.4f);
    }
    Send(ShowOwner::kOwnStep, ServiceTeamState::Idle);
    EXPECT_TRUE(on("End"));
    EXPECT_FALSE(on("Set1") || on("Set2") || on("Set3"));
    EXPECT_FLOAT_EQ(venue_->Find("End")->Get<AudioEmitter>()->Volume(), 0.4f);
    // The next round sends to the same step, so the old venue has to be gone by then. The step
    // lets the destruction take effect.
    venue_->Destroy();
    Step();
  }
}

TEST_F(TeamShowTest, AShowThatIsGoneHearsNothingMore) {
  // Opened with no lights at all, since only the listening matters here.
  Open<ClubNewPointsQueue>("ClubNewPointsQueue", "", "");
  venue_->Destroy();
  Step();
  // There is nothing to compare afterwards: the test passes if the call returns.
  Send(ShowOwner::kOwnStep, ServiceTeamState::Busy);  // Nobody listens, and nothing faults.
}

TEST_F(TeamShowTest, APerformersMusicIsHeardAtTheSoundVolume) {
  // A different volume from the one set further down, so that 0.7 at the end can only come from
  // Set3DMusicVol reading the setting when it is called.
  GameDataManager::SoundVolumes.Set(0.3f);
  const Ref<Object> dj =
      Make(R"(<StaffStateData with="SkeletonAnimation" rig="Rigs/People/DJ" animation="huxi"
                              MusicGo="Music">
                <AudioEmitter name="Music" active="false" event="event:/Ambient/Show/DJ"/>
              </StaffStateData>)");
  const Ref<StaffStateData> staff = dj->Get<StaffStateData>();
  // Checks that the MusicGo attribute found its child before the lines below use it.
  ASSERT_TRUE(staff->MusicGo());
  EXPECT_EQ(staff->MusicGo()->Name(), "Music");
  GameDataManager::SoundVolumes.Set(0.7f);
  staff->Set3DMusicVol();
  // The music object is still inactive; its volume is set all the same.
  EXPECT_FLOAT_EQ(staff->MusicGo()->Get<AudioEmitter>()->Volume(), 0.7f);
}

}  // namespace
}  // namespace doorstep
