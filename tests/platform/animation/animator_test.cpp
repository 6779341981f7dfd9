/*
 * Checks how an animator moves between states on triggers, and how it contains a fault in one of
 * them. States write their entries, updates and exits into a string owned by the test, so the
 * order of calls can be compared as text. Triggers are set between frames and take effect during
 * Step.
 */
#include "platform/animation/animator.h"

#include "support/engine_test.h"

namespace doorstep {
namespace {

// Writes "+name" on entry, "." for an update and "-name" on exit. The states share one string by
// reference, so their calls interleave in it.
class Diary : public StateBehaviour {
 public:
  Diary(std::string name, std::string& text) : name_(std::move(name)), text_(text) {}

  void OnStateEnter(Animator&) override { text_ += "+" + name_; }
  void OnStateUpdate(Animator&) override { text_ += "."; }
  void OnStateExit(Animator&) override { text_ += "-" + name_; }

 private:
  std::string name_;
  std::string& text_;
};

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, TriggersLatchAndActOneAnUpdate) {
  std::string text;
  const Ref<Animator> animator = Object::Create("Tenant")->Add<Animator>();
  for (const char* name : {"Idle", "Work", "Sleep"}) animator->AddState<Diary>(name, name, text);
  animator->SetDefaultState("Idle");
  Step(2);
  // Work set twice counts once, and Sleep is taken back below. The three frames then go to Work,
  // go to Idle, and update Idle.
  for (const char* name : {"Sleep", "Work", "Work", "Idle"}) animator->SetTrigger(name);
  animator->ResetTrigger("Sleep");
  EXPECT_EQ(text, "+Idle.");
  Step(3);
  EXPECT_EQ(std::exchange(text, ""), "+Idle.-Idle+Work-Work+Idle.");

  animator->SetActive(false);
  // A trigger set while inactive is kept. It acts in the first active frame and re-enters the
  // state that was already current.
  animator->SetTrigger("Idle");
  Step();
  EXPECT_EQ(text, "");
  animator->SetActive(true);
  Step();
  EXPECT_EQ(text, "-Idle+Idle");

  animator->SetTrigger("Dance");
  ExpectFault("Dance");
}

// What goes wrong in a state is told with whose state it was, and the others go on.
TEST_F(AnimatorTest, AFaultInAStateNamesItsObjectAndState) {
  // Index 4 of a vector of three throws std::out_of_range on each update.
  class Faulty : public StateBehaviour {
    void OnStateUpdate(Animator&) override { (void)std::vector<int>(3).at(4); }
  };
  std::string text;
  const Ref<Animator> broken = Object::Create("Courier")->Add<Animator>();
  broken->AddState<Faulty>("Deliver");
  broken->SetDefaultState("Deliver");
  const Ref<Animator> other = Object::Create("Tenant")->Add<Animator>();
  other->AddState<Diary>("Idle", "Idle", text);
  other->SetDefaultState("Idle");
  Step(2);
  ExpectFault("animation of \"Courier\" in its state 'Deliver'");
  EXPECT_EQ(text, "+Idle.");
}

}  // namespace
}  // namespace doorstep
