#include "platform/render/render_list.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

// What is in view kept from one search to the next, beside the same found afresh: with the check
// on, every Visible that keeps what it found compares it with a search afresh and faults if they
// differ, and the test fails on any fault.
class RenderListTest : public EngineTest {
 protected:
  RenderListTest() {
    RenderList::CheckFound(true);
    scene_ = Make(R"(<Object>
      <SpriteRenderer name="A" sprite="Probes/Square" position="-1 0"/>
      <SpriteRenderer name="B" sprite="Probes/Square" position="0 0.5"/>
      <SpriteRenderer name="Far" sprite="Probes/Square" position="50 0"/>
      <SpriteRenderer name="Edge" sprite="Probes/Square" position="0 -5.7"/>
      <Object name="Parent" position="1 -1">
        <SpriteRenderer name="Child" sprite="Probes/Square" order="1"/>
      </Object>
      <SortingGroup name="Group" position="0 -2">
        <SpriteRenderer name="Inside" sprite="Probes/Square" position="0 0.3"/>
        <SpriteRenderer name="Below" sprite="Probes/Square" position="0 -0.3"/>
      </SortingGroup>
    </Object>)");
  }
  ~RenderListTest() override { RenderList::CheckFound(false); }

  Ref<Object> Named(const std::string& name) const { return scene_->Search(name); }
  Ref<SpriteRenderer> SpriteOf(const std::string& name) const {
    return Named(name)->Get<SpriteRenderer>();
  }

  // The names of what is in view, from back to front.
  std::vector<std::string> InView() const {
    std::vector<std::string> names;
    for (const RenderList::Entry* entry : RenderList::Get().Visible(kWorld)) {
      names.push_back(entry->renderer->ObjectName());
    }
    return names;
  }

  static constexpr Rect kWorld{.min = {-5, -5}, .max = {5, 5}};
  Ref<Object> scene_;
};

TEST_F(RenderListTest, WhatIsKeptFollowsEveryChangeOfPlaceAndOrder) {
  // Higher on the screen is further back; the group sorts as one, at its own place.
  EXPECT_EQ(InView(), (std::vector<std::string>{"B", "A", "Inside", "Below", "Child"}));

  struct Case {
    std::string what;
    std::function<void()> change;
    std::vector<std::string> in_view;
  };
  const Case cases[] = {
      {"one moves in front of another",
       [&] {
         Named("B")->SetLocalPosition({0, -0.5f});
       },
       {"A", "B", "Inside", "Below", "Child"}},
      {"one comes into view",
       [&] {
         Named("Far")->SetLocalPosition({0, 3});
       },
       {"Far", "A", "B", "Inside", "Below", "Child"}},
      {"one leaves it",
       [&] {
         Named("A")->SetLocalPosition({-50, 0});
       },
       {"Far", "B", "Inside", "Below", "Child"}},
      // Its pivot at the bottom, so that it reaches up into view where it stands.
      {"its picture changes, not its place",
       [&] { SpriteOf("Edge")->SetSprite(Sprite::Load("Probes/Frame")); },
       {"Far", "B", "Inside", "Below", "Edge", "Child"}},
      {"a parent takes what lies under it away",
       [&] {
         Named("Parent")->SetLocalPosition({1, 40});
       },
       {"Far", "B", "Inside", "Below", "Edge"}},
      {"and brings it back",
       [&] {
         Named("Parent")->SetLocalPosition({1, 4});
       },
       {"Far", "B", "Inside", "Below", "Edge", "Child"}},
      {"its own order changes",
       [&] { SpriteOf("Far")->SetSortingOrder(2); },
       {"B", "Inside", "Below", "Edge", "Child", "Far"}},
      {"a group moves its members together",
       [&] {
         Named("Group")->SetLocalPosition({0, 4.5f});
       },
       {"Inside", "Below", "B", "Edge", "Child", "Far"}},
      {"a group's order changes",
       [&] { Named("Group")->Get<SortingGroup>()->SetSortingOrder(3); },
       {"B", "Edge", "Child", "Far", "Inside", "Below"}},
      {"a member moves inside its group",
       [&] {
         Named("Inside")->SetLocalPosition({0, -0.5f});
       },
       {"B", "Edge", "Child", "Far", "Below", "Inside"}},
      {"one grows into view from far away",
       [&] { Named("A")->SetLocalScale(100); },
       {"A", "B", "Edge", "Child", "Far", "Below", "Inside"}},
      {"its light changes",
       [&] { SpriteOf("Edge")->SetLit(false); },
       {"A", "B", "Edge", "Child", "Far", "Below", "Inside"}},
      {"one goes into a group",
       [&] { Named("B")->SetParent(Named("Group"), true); },
       {"A", "Edge", "Child", "Far", "Below", "Inside", "B"}},
      {"one switched off and on again",
       [&] {
         SpriteOf("Child")->SetEnabled(false);
         InView();
         SpriteOf("Child")->SetEnabled(true);
       },
       {"A", "Edge", "Child", "Far", "Below", "Inside", "B"}},
  };
  for (const Case& each : cases) {
    each.change();
    EXPECT_EQ(InView(), each.in_view) << each.what;
    // Nothing moved since: the same is given again.
    EXPECT_EQ(InView(), each.in_view) << each.what;
  }
}

TEST_F(RenderListTest, MarksPastWhatIsKeptAreFoundAfresh) {
  // A step with no drawing marks on and on before anything is found again.
  InView();
  const Ref<SpriteRenderer> sprite = SpriteOf("A");
  for (int i = 0; i < 1000; ++i) sprite->SetAlpha(i % 2 ? 1.f : 0.5f);
  sprite->SetSortingOrder(5);
  EXPECT_EQ(InView(), (std::vector<std::string>{"B", "Inside", "Below", "Child", "A"}));
}

TEST_F(RenderListTest, TwoThatComeToSortAlikeAreFoundAfresh) {
  // Past four groups the innermost key drops out, so two in the fourth sort alike and their order
  // is the sort's own: what is kept may not choose it otherwise.
  const Ref<Object> made = Make(R"(<Object>
    <SpriteRenderer name="Y" sprite="Probes/Square" position="3 3"/>
    <SortingGroup><SortingGroup><SortingGroup><SortingGroup name="Deepest">
      <SpriteRenderer name="X" sprite="Probes/Square" position="3 3"/>
    </SortingGroup></SortingGroup></SortingGroup></SortingGroup>
  </Object>)");
  EXPECT_EQ(InView().size(), 7u);
  made->Search("Y")->SetParent(made->Search("Deepest"), true);
  EXPECT_EQ(InView().size(), 7u);
}

}  // namespace
}  // namespace doorstep
