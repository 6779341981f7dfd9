#include "platform/animation/animator.h"

#include "support/engine_test.h"

namespace doorstep {
namespace {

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
  for (const char* name : {"Sleep", "Work", "Work", "Idle"}) animator->SetTrigger(name);
  animator->ResetTrigger("Sleep");
  EXPECT_EQ(text, "+Idle.");
  Step(3);
  EXPECT_EQ(std::exchange(text, ""), "+Idle.-Idle+Work-Work+Idle.");

  animator->SetActive(false);
  animator->SetTrigger("Idle");
  Step();
  EXPECT_EQ(text, "");
  animator->SetActive(true);
  Step();
  EXPECT_EQ(text, "-Idle+Idle");

  animator->SetTrigger("Dance");
  ExpectFault("Dance");
}

}  // namespace
}  // namespace doorstep
