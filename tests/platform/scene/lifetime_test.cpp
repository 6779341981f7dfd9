/*
 * Pins down how long things live and in what order they run: component hooks, signal listeners,
 * routines, tweens, web replies and objects under changing parents. Most tests write short texts
 * to a shared trail as things happen, move the engine on by an exact number of steps, then take
 * the trail and compare it. Because the trail keeps order, a hook that runs too early, too late or
 * twice fails the comparison. The number of steps is part of many checks, so a change in when
 * something runs shows up here.
 */
#include "platform/animation/tween.h"
#include "platform/base/clock.h"
#include "platform/base/per_run.h"
#include "platform/base/signal.h"
#include "platform/net/http.h"
#include "platform/scene/input.h"
#include "platform/scene/parts.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_manager.h"
#include "support/engine_test.h"
#include "support/fake_server.h"

namespace doorstep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Trail : std::vector<std::string> {};
// Empties the trail as it reads it, so each check sees only what was marked since the one before.
std::vector<std::string> TakeTrail() { return std::exchange(PerRun<Trail>(), {}); }
void Mark(std::string text) { PerRun<Trail>().push_back(std::move(text)); }

// Writes down every hook that it gets.
class Probe : public Component {
 public:
  Action on_update;
  Action on_destroy;

 private:
  int CreationOrder() const override { return order_; }
  void Note(const char* hook) { Mark(ObjectName() + " " + hook); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  // The note is made before the action is called, so it stands in the trail even when the action
  // throws.
  void OnUpdate() override { Note("update"), Call(on_update); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"), Call(on_destroy); }
  void OnPause() override { Note("pause"); }
  void OnQuit() override { Note("quit"); }

  Value<int> order_{this, "order"};
};
REGISTER_COMPONENT(Probe);

using Lifetime = EngineTest;

TEST_F(Lifetime, HooksRunInOrderAndWaitForTheFirstActivation) {
  // Created inactive, the object gets no hook at all, not even create, until it is first
  // activated.
  const Ref<Object> object = Object::Create("A", nullptr, false);
  object->Add<Probe>();
  Step();
  EXPECT_THAT(TakeTrail(), IsEmpty());
  object->SetActive(true);
  EXPECT_THAT(TakeTrail(), ElementsAre("A create", "A enable"));
  Step();
  object->SetActive(false);
  Step();
  object->SetActive(true);
  Step();
  // Start runs once, just before the first update; switching off and on again brings disable and
  // enable but neither create nor start. The step taken while inactive leaves no mark.
  EXPECT_THAT(TakeTrail(), ElementsAre("A start", "A update", "A disable", "A enable", "A update"));
  engine_->Quit();
  EXPECT_THAT(TakeTrail(), ElementsAre("A pause", "A quit", "A disable", "A destroy"));
}

TEST_F(Lifetime, AnObjectDestroyedInItsOwnHookLastsTheFrameAndItsHandlesThenDie) {
  const Ref<Probe> probe = Object::Create("A")->Add<Probe>();
  const Ref<Object> other = Object::Create("Other");
  probe->on_update = [&] {
    // Destroying only marks the object: the child added afterwards is still created, enabled and
    // started in this frame, and both go at its end. The exception becomes a fault and does not
    // stop the clearing up.
    probe->DestroyObject();
    Object::Create("B", probe->ObjectRef())->Add<Probe>();
    throw std::runtime_error("oops");
  };
  probe->on_destroy = [&] { other->Destroy(); };
  TakeTrail();
  Step();
  ExpectFault("Probe on A: oops");
  // Every disable comes before the first destroy, parent before child.
  EXPECT_THAT(TakeTrail(), ElementsAre("A start", "A update", "B create", "B enable", "B start",
                                       "A disable", "B disable", "A destroy", "B destroy"));
  EXPECT_EQ(Object::Count(), 0);
  // A new object in the old one's slot must not bring the old handle back to life.
  Object::Create("takes the freed slot")->Add<Probe>();
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Enabled(), std::logic_error);
}

TEST_F(Lifetime, ListenersAreCalledOnASnapshotThatSkipsTheRemoved) {
  Tracked owner;
  auto gone = std::make_unique<Tracked>();
  auto signal = std::make_unique<Signal<int>>();
  ListenerId second = 0;
  // During one Emit the first listener removes the second, adds one and ends the third's owner.
  // None of those three may be called in this round.
  signal->Add(&owner, [&](int) {
    signal->Remove(second);
    signal->Add(&owner, [] { Mark("added meanwhile"); });
    gone.reset();
  });
  second = signal->Add(&owner, [] { Mark("removed"); });
  signal->Add(gone.get(), [] { Mark("owner gone"); });
  // The signal is destroyed from within its own call. The value is a parameter of the listener, so
  // it can still be read, and the listener after this one is skipped.
  signal->Add(&owner, [&](int value) { signal.reset(), Mark(std::to_string(value)); });
  signal->Add(&owner, [] { Mark("signal gone"); });
  signal->Emit(7);
  EXPECT_THAT(TakeTrail(), ElementsAre("7"));
}

// The text is taken by value, since the routine reads it after the caller's argument has gone.
Routine MarkAfter(float seconds, std::string text) {
  co_await Seconds(seconds);
  Mark(text);
}

Routine Errand(const bool* go) {
  Mark("first step");
  co_await MarkAfter(1, "scaled");
  co_await RealSeconds(1);
  Mark("real");
  co_await Until([&] { return *go; });
  co_await EndOfFrame();
  Mark("done");
}

TEST_F(Lifetime, RoutinesWaitOnTheirOwnKindOfTime) {
  bool go = false;
  Clock::SetTimeScale(5);
  const RoutineHandle handle = StartRoutine(Owner::Run(), Errand(&go));
  // At five times the speed one scaled second takes a fifth of a real one, 12 steps of a sixtieth:
  // nothing after 11, the mark on the twelfth.
  Step(11);
  EXPECT_THAT(TakeTrail(), ElementsAre("first step"));
  Step();
  EXPECT_THAT(TakeTrail(), ElementsAre("scaled"));
  Clock::SetTimeScale(0);
  // With the scale at 0 scaled time stands still, yet the wait in real seconds goes on and ends
  // just after these 59 steps.
  Step(59);
  EXPECT_THAT(TakeTrail(), IsEmpty());
  Step(5);
  go = true;
  Step();
  EXPECT_THAT(TakeTrail(), ElementsAre("real", "done"));
  EXPECT_FALSE(handle);
}

// A routine that ends its own host or handle is not cut off in the middle: it runs to its next
// co_await, and what it would have waited for never marks anything.
Routine EndSelf(Action how) {
  co_await NextFrame();
  how();
  Mark("runs on to its next wait");
  co_await MarkAfter(0, "never");
}

TEST_F(Lifetime, ARoutineCanStopDeactivateOrDestroyItself) {
  RoutineHandle handle;
  Ref<Component> host;
  // The actions hold handle and host by reference, so each pass of the loop acts on the pair
  // assigned in that pass.
  const Action ways[] = {[&] { handle.Stop(); }, [&] { host->SetActive(false); },
                         [&] { host->DestroyObject(); }};
  for (const Action& way : ways) {
    host = Object::Create("Host")->Add<Component>();
    handle = host->StartRoutine(EndSelf(way));
    Step(5);
    EXPECT_THAT(TakeTrail(), ElementsAre("runs on to its next wait"));
    EXPECT_FALSE(handle);
  }
}

TEST_F(Lifetime, AHeldSceneWaitsThenTakesAllButTheKeptWithIt) {
  const Ref<Component> leaving = Object::Create("Leaving")->Add<Component>();
  const Ref<Component> kept = Object::Create("Kept")->Add<Component>();
  kept->GetObject().KeepAcrossScenes();
  leaving->StartRoutine(MarkAfter(1, "left behind"));
  kept->StartRoutine(MarkAfter(1, "kept"));
  Input::FeedPress({5, 5});

  const auto load = SceneManager::LoadAsync("HookOrder", true);
  Step(10);
  // A held load stops at 0.9 and leaves the old scene's objects alive until it is let go.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_TRUE(leaving);
  load->held = false;
  Step();
  EXPECT_TRUE(load->done);
  // Each object is enabled right after its creation, and the starts follow only once all have been
  // created.
  EXPECT_THAT(TakeTrail(), ElementsAre("Child create", "Child enable", "Parent create",
                                       "Parent enable", "Late create", "Late enable", "Child start",
                                       "Parent start", "Late start"));
  Step();
  // The press made before the load does not carry over into the new scene: it ends as cancelled.
  EXPECT_TRUE(Input::PointerUp() && Input::PointerCancelled());

  SceneManager::LoadNow("Empty");
  TakeTrail();
  RunFor(1);
  // Only the kept object's routine lives through two loads; the leaving one's went with its
  // object.
  EXPECT_THAT(TakeTrail(), ElementsAre("kept"));
}

// Starts work on a kept and a leaving object in the frame in which a held load goes ahead.
Routine BusyAtTheLoad(std::shared_ptr<SceneLoad> load, std::string url) {
  co_await NextFrame();
  for (const std::string name : {"Leaving", "Kept"}) {
    const Ref<Component> owner = Object::Create(name)->Add<Component>();
    if (name == "Kept") owner->GetObject().KeepAcrossScenes();
    // Each object gets a routine, a tween and a request. The callbacks copy the name, which is
    // gone by the time they run.
    owner->StartRoutine(MarkAfter(0.5f, name + " routine"));
    Tweens::Scale(owner->ObjectRef(), 2, 0.5f).OnComplete([name] { Mark(name + " tween"); });
    Http::Send(owner, HttpRequest::Get(url),
               [name](const HttpResponse&) { Mark(name + " reply"); });
  }
  load->held = false;
}

TEST_F(Lifetime, ALoadEndsTheRoutinesTweensAndRepliesOfWhatItTakes) {
  const FakeServer server;
  Http::SetReachable(true);
  const auto load = SceneManager::LoadAsync("Empty", true);
  Step(5);
  StartRoutine(Owner::Run(), BusyAtTheLoad(load, server.Url()));
  Step();
  ASSERT_TRUE(load->done);
  // Both requests are still under way after the load; the one whose owner has gone runs to its
  // end, but its reply is not delivered.
  EXPECT_EQ(Http::InFlight(), 2);
  RunFor(1);
  EXPECT_THAT(TakeTrail(), UnorderedElementsAre("Kept reply", "Kept routine", "Kept tween"));
  EXPECT_EQ(Http::InFlight(), 0);
}

TEST_F(Lifetime, ReparentingKeepsTheWorldTransform) {
  const Ref<Object> parent = Make(R"(<Object position="4 0" scale="2" rotation="90"/>)");
  const Ref<Object> child = Make(R"(<Object position="4 2"/>)");
  child->SetParent(parent);
  // The child is (0, 2) from the parent; turned back by 90 degrees that is (2, 0), and halved for
  // the scale (1, 0).
  EXPECT_NEAR(glm::distance(child->LocalPosition(), Vec2(1, 0)), 0, 1e-5);
  parent->SetPosition({0, 0});
  EXPECT_NEAR(glm::distance(child->Position(), Vec2(0, 2)), 0, 1e-5);
  EXPECT_EQ(child->WorldScale(), Vec2(1));
  // A parent cannot go beneath its own child, as that would close a circle.
  EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

// Placed in the world step after step under parents that move, turn and change places, each child
// lands where it was put.
TEST_F(Lifetime, AChildPlacedInTheWorldLandsThereWhateverItsParentDid) {
  const Ref<Object> first = Make(R"(<Object position="4 0" scale="2" rotation="90"/>)");
  const Ref<Object> second = Make(R"(<Object position="-3 1" scale="0.5"/>)");
  const Ref<Object> a = Object::Create("A", first);
  const Ref<Object> b = Object::Create("B", second);
  const auto lands = [](Object& child, Vec2 at) {
    child.SetPosition(at);
    EXPECT_NEAR(glm::distance(child.Position(), at), 0, 1e-4) << child.Name();
  };
  for (int step = 0; step < 6; ++step) {
    const Vec2 at(static_cast<float>(step), 2.f - static_cast<float>(step));
    lands(*a, at);
    lands(*b, at);
    lands(*a, at + Vec2(1, 0));
    // The changes come after the placing, so the next pass has to place the children by the
    // parent's new transform and not by one worked out earlier.
    if (step == 1) first->SetLocalPosition({-2, 5});
    if (step == 2) first->SetLocalRotation(45);
    // Now B has two parents above it, and a change to the upper one moves it as well.
    if (step == 3) second->SetParent(first);
    if (step == 4) {
      const Ref<Object> third = Make(R"(<Object position="1 1" scale="3"/>)");
      // Both are moved out before first is destroyed, or they would be destroyed with it.
      a->SetParent(third);
      second->SetParent(third);
      first->Destroy();
      Step();
    }
  }
}

}  // namespace
}  // namespace doorstep
