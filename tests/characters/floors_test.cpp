/*
 * Walks test characters between the floors of a small house, by stairs or by lift, and checks
 * where they end up. A lodger is tied to one way up, sent to a floor's goal marker, and given a
 * fixed number of frames to get there. Arrivals are counted by its walk state, so a walk that was
 * cut short can be told from one that finished.
 */
#include "characters/floors/elevator_floor.h"
#include "characters/path_finding.h"
#include "platform/scene/template.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

class Walk : public PathFinding {
 public:
  int arrivals = 0;

 private:
  void OnFinishPathFinding() override { ++arrivals; }
};

class Lodger : public RoleStateData {
 public:
  Ref<FloorBase> OwnBuildingFloor() const override { return building; }

  Ref<FloorBase> building;
  // Set in OnCreate and owned by the animator, so it is good only as long as the lodger is.
  Walk* walk = nullptr;

 private:
  void OnCreate() override {
    animator_->AddState("Idle");
    walk = &animator_->AddState<Walk>("Walk");
  }
};

REGISTER_COMPONENT(Lodger, Animator);

class FloorsTest : public EngineTest {
 protected:
  Vec2 Goal(int floor) const { return house_->Find(Concat("Goal", floor))->Position(); }

  Ref<Lodger> NewLodger(std::string_view way) {
    const Ref<Lodger> lodger = Object::Create("Lodger")->Add<Lodger>();
    lodger->building = house_->Find(way)->Get<FloorBase>();
    lodger->SetPosition(Goal(0));
    return lodger;
  }

  // The walk state is triggered first and given two frames before it receives its goal. Those
  // frames run for the whole engine, so lodgers sent in a loop set off two frames apart.
  void Send(Ref<Lodger> lodger, int floor) {
    lodger->SetAndResetOtherTriggers("Walk");
    Step(2);
    lodger->walk->GotoPosByNodeList(static_cast<BuildingLayer>(floor), Goal(floor), true);
  }

  void ExpectOn(Ref<Lodger> lodger, int floor, int arrivals) {
    EXPECT_EQ(lodger->Position(), Goal(floor));
    EXPECT_EQ(FloorNumber(lodger->CurFloor()), floor);
    EXPECT_EQ(lodger->walk->arrivals, arrivals);
    EXPECT_FALSE(lodger->TargetElevator());
  }

  Ref<Object> house_ = Instantiate("Test/LiftHouse");
};

TEST_F(FloorsTest, StairsAreJumpedBetweenUpperFloors) {
  const Ref<Lodger> lodger = NewLodger("Stairs");
  int arrivals = 0;
  // Covers a climb from the ground, a full descent, and a move from 2 to 1 that does not touch the
  // ground floor.
  for (const int floor : {3, 0, 2, 1}) {
    Send(lodger, floor);
    Step(1200);
    ExpectOn(lodger, floor, ++arrivals);
  }
}

TEST_F(FloorsTest, MorePeopleThanTheLiftHoldsAllGetUpAndDown) {
  std::vector<Ref<Lodger>> lodgers;
  // The goals run 1, 2, 3, 1, 2, 3, 1, so three lodgers share floor 1 and two go to each of the
  // others.
  for (int i = 0; i < 7; ++i) Send(lodgers.emplace_back(NewLodger("Lift")), 1 + i % 3);
  for (int frame = 0; frame < 2400; ++frame) {
    Step();
    for (const auto& lodger : lodgers) {
      // Checked on every frame, since a lodger thrown far off for a moment could still finish at
      // its goal.
      ASSERT_TRUE(lodger->Position() == kOffMap || glm::length(lodger->Position()) < 30);
    }
  }
  for (int i = 0; i < 7; ++i) ExpectOn(lodgers[i], 1 + i % 3, 1);
  for (const auto& lodger : lodgers) Send(lodger, 0);
  Step(2400);
  for (const auto& lodger : lodgers) ExpectOn(lodger, 0, 2);
}

TEST_F(FloorsTest, SomeoneCalledAwayOrRemovedAtAnyMomentDoesNotJamTheLift) {
  // Tries 36 moments, from frame 60 to frame 655, to catch the lift in different phases of its
  // trip.
  for (int frames = 60; frames < 660; frames += 17) {
    SCOPED_TRACE(frames);
    const Ref<Lodger> idler = NewLodger("Lift"), removed = NewLodger("Lift"),
                      rider = NewLodger("Lift");
    for (const auto& lodger : {idler, removed, rider}) Send(lodger, 3);
    Step(frames);
    idler->walk->ForceEndState();
    removed->DestroyObject();
    // At the later moments the idler may already have reached floor 3; only its arrival on the
    // ground is to count.
    idler->walk->arrivals = 0;
    Send(idler, 0);
    Step(1500);
    ExpectOn(idler, 0, 1);
    ExpectOn(rider, 3, 1);
  }
}

TEST_F(FloorsTest, AWalkThatCannotStartEndsItsState) {
  const Ref<Lodger> lodger = NewLodger("Stairs");
  // From off the map there is no way to the goal, so the state must end by itself without counting
  // an arrival.
  lodger->SetPosition(kOffMap);
  Send(lodger, 0);
  RunFor(1.5f);
  EXPECT_FALSE(lodger->CurrentState());
  EXPECT_EQ(lodger->walk->arrivals, 0);
}

}  // namespace
}  // namespace doorstep
