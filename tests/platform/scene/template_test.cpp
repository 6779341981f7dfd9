/*
 * Builds objects from inline XML and checks what comes out: styles, widgets with parameters and
 * slots, includes, links and clones. One test follows a template that uses them all together; the
 * other feeds in one mistake after another and expects a fault naming the place.
 */
#include "platform/scene/parts.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

struct Sample : Component {
  Child<Object> needed{this, "Needed"};
  Link<Object> exit{this, "exit"};
  Value<float> speed{this, "speed", 1.f};
  Value<std::vector<Vec2>> points{this, "points"};
};
REGISTER_COMPONENT(Sample);

using Templates = EngineTest;

TEST_F(Templates, WidgetsStylesAndIncludesAreWorkedIn) {
  // Plain leaves label and pace empty, so the titled object is dropped and speed falls back to the
  // style's 0.5. Full gives 9, which wins over the style.
  const Ref<Object> root = Make(R"(
    <Object name="Root">
      <Style name="slow" speed="0.5" points="1 2, 3 4" unread="is fine in a style"/>
      <Widget name="Box" label="" pace="">
        <Sample speed="$pace" style="slow">
          <Object name="Needed"><Slot name="inner"/></Object>
          <Object name="$label" if="$label"/>
          <Slot/>
        </Sample>
      </Widget>
      <Box name="Plain" exit="Full/Deep"/>
      <Box name="Full" label="Title" pace="9">
        <Object name="Deep" slot="inner"/>
        <Object name="Last"/>
      </Box>
      <Include path="Test/Included" speed="4"/>
    </Object>)");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->Name(), "Root(Clone)");
  const Ref<Sample> plain = root->Find("Plain")->Get<Sample>();
  EXPECT_EQ(*plain->speed, 0.5f);
  EXPECT_THAT(*plain->points, testing::ElementsAre(Vec2(1, 2), Vec2(3, 4)));
  EXPECT_EQ(plain->GetObject().ChildCount(), 1);
  // Plain's link is written before Full exists and says Full/Deep, yet it finds the object the
  // inner slot has put one level further down, inside Needed.
  EXPECT_EQ(plain->exit->Path(), "Root(Clone)/Full/Needed/Deep");
  EXPECT_EQ(*root->Find("Included")->Get<Sample>()->speed, 4);

  const Ref<Sample> copy = Clone(root->Find("Full")->Get<Sample>(), root);
  EXPECT_EQ(*copy->speed, 9);
  EXPECT_TRUE(root->Find("Full(Clone)/Title") && root->Find("Full(Clone)/Last"));
  // The copy's reference must lead to its own child, not to the one in the original.
  EXPECT_TRUE(copy->needed->IsInside(copy->GetObject()));
}

TEST_F(Templates, EveryMistakeIsAFaultThatSaysWhere) {
  // Each fault is matched by a part of its text, mostly the line on which the mistake stands. An
  // attribute nobody reads is a fault here, though a style may carry one.
  const std::pair<const char*, const char*> cases[] = {
      {"<Object>\n<Open>\n</Object>", "inline.xml:3"},
      {"<Object>\n<Nonsense/></Object>", "inline.xml:2: there is no component"},
      {"<Object style='none'/>", "inline.xml:1: there is no style"},
      {"<Object>\n\n<Sample/></Object>", "inline.xml:3: Sample finds no Object \"Needed\""},
      {"<Include path='Test/Included' speed='fast'/>", "inline.xml:1: cannot read speed"},
      {"<Include path='Test/Included' sped='2'/>", "reads the attribute \"sped\""},
      {"<Include path='Test/Included' exit='Nowhere'/>", "finds no Object \"Nowhere\""},
      {"<Include path='../Secret'/>", "inline.xml:1: there is no template"},
      {"<Object><Widget name='Loop'><Object><Loop/></Object></Widget><Loop/></Object>", "itself"},
      {"", "inline.xml:1"}};
  for (const auto& [xml, fault] : cases) {
    SCOPED_TRACE(xml);
    Make(xml);
    ExpectFault(fault);
  }
  EXPECT_FALSE(Template::Find("No/Such"));
  // An unknown path gives an empty result and a fault with the path in it, not an exception.
  EXPECT_FALSE(Instantiate("No/Such"));
  ExpectFault("No/Such");
}

}  // namespace
}  // namespace doorstep
