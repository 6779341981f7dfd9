/*
 * Compares the boxes that anchors, rows, columns, grids and flows produce with positions worked
 * out by hand. Most tests lay out a small XML tree, read boxes as "left top width height", then
 * change a size, the sibling order, a parent or the window and read again. The fixture's screen
 * makes one canvas unit one pixel until a test resizes it. Several checks read a box right after a
 * change with no step between, so layout has to be current when it is asked for.
 */
#include "platform/canvas/layout.h"

#include "platform/canvas/canvas_test.h"
#include "platform/render/camera.h"

namespace doorstep {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, AnchorsFollowTheWindowAndTheCanvasFollowsTheCamera) {
  const Ref<Object> camera = Make(R"(<Camera size="13"/>)");
  Show(R"(<RectTransform name="Corner" anchor="bottom-right" pos="-10 20" size="100 50"/>
          <RectTransform name="Fill" anchor="fill" inset="10 20 30 40">
            <RectTransform name="Strip" anchor="fill-top" height="60"/>
          </RectTransform>)");
  // From the bottom right corner: 1080 - 10 - 100 = 970 across and 1920 - 20 - 50 = 1850 down.
  EXPECT_EQ(Box("Corner"), "970 1850 100 50");
  // The inset runs left, top, right, bottom, so the width is 1080 - 10 - 30 = 1040.
  EXPECT_EQ(Box("Strip"), "10 20 1040 60");

  // The scale becomes 960 / 1920 = 0.5, which halves sizes and offsets in pixels while the
  // anchored position in canvas units stays.
  Screen::SetSize(1280, 960);
  camera->SetPosition({40, -25});
  camera->Get<Camera>()->SetOrthographicSize(8);
  Step();
  EXPECT_EQ(Box("Corner"), "1225 925 50 25");
  EXPECT_EQ(Box("Fill"), "5 10 1260 930");
  EXPECT_EQ(The("Corner")->AnchoredPosition(), Vec2(-10, 20));

  // A world position lands where the camera shows that point, and the anchors then hold it there.
  The("Corner")->SetPosition({40, -25});
  // The camera's point is the middle of the screen, 640 480, and the corner's bottom right lands
  // on it. That is 640 pixels from the right edge, or 1280 units at a scale of 0.5.
  EXPECT_EQ(Box("Corner"), "590 455 50 25");
  EXPECT_NEAR(The("Corner")->AnchoredPosition().x, -1280, 0.1);
}

// A pool keeps its idle copies on a plain object, where a canvas inside one covers the screen;
// out on a canvas again, the copy's own canvas lies where it was authored, however often it goes.
TEST_F(LayoutTest, ACanvasBackInsideAnotherLiesWhereItWasAuthored) {
  Show(R"(<RectTransform name="Spot" anchor="top-left" pos="200 -300" size="10 10">
            <RectTransform name="Copy" anchor="center" size="10 10">
              <Canvas name="Own" order="1" anchor="center" pos="30 40" size="120 60"/>
            </RectTransform>
          </RectTransform>)");
  const std::string authored = Box("Spot/Copy/Own");
  const Ref<Object> copy = canvas_->Search("Spot/Copy");
  const Ref<Object> idle = Make("<Object/>");
  // Going round more than once would show an error that builds up with the moves.
  for (int round = 0; round < 3; ++round) {
    copy->SetParent(idle);
    Step();
    copy->SetParent(canvas_->Search("Spot"));
    Step();
    EXPECT_EQ(Box("Spot/Copy/Own"), authored) << "round " << round;
  }
}

TEST_F(LayoutTest, RowsAndColumnsShareTheirRoomAndFitTheirContent) {
  Show(R"(<Column name="List" anchor="top-left" width="500" pad="10" gap="5">
            <Row name="Row" gap="10">
              <RectTransform name="Fixed" size="100 80"/>
              <RectTransform name="One" grow="1" height="20"/>
              <RectTransform name="Two" grow="2" alignSelf="stretch"/>
            </Row>
            <RectTransform name="Narrow" size="100 30"/>
            <RectTransform name="Floating" anchor="top-right" size="40"/>
            <Row name="Ends" justify="stretch"><RectTransform size="10"/><RectTransform name="End" size="10"/></Row>
          </Column>)");
  // The height is 10 + 80 + 5 + 30 + 5 + 10 + 10 = 150, and the floating child adds nothing to it.
  EXPECT_EQ(Box("List"), "0 0 500 150");
  // The row is 480 wide inside the padding. Less 100 and two gaps of 10, 360 is left and shared 1
  // to 2 as 120 and 240.
  EXPECT_EQ(Box("One"), "120 40 120 20");
  EXPECT_EQ(Box("Two"), "250 10 240 80");
  EXPECT_EQ(Box("Narrow"), "200 95 100 30");
  // A child with an anchor of its own stays out of the column and holds to the corner: 500 - 40 =
  // 460.
  EXPECT_EQ(Box("Floating"), "460 0 40 40");
  EXPECT_EQ(Box("End"), "480 130 10 10");

  int resizes = 0;
  The("List")->SizeChanged().Add(canvas_, [&] { ++resizes; });
  The("Fixed")->SetHeight(200);
  EXPECT_EQ(The("List")->Height(), 270) << "readable at once";
  The("Row")->SetActive(false);
  // With the row inactive, its gap goes along with its height, so Narrow moves up to the padding.
  EXPECT_EQ(Box("Narrow"), "200 10 100 30");
  The("Narrow")->GetObject().SetAsLastSibling();
  EXPECT_EQ(Box("Narrow"), "200 25 100 30");
  The("Ends")->DestroyObject();
  Step(3);
  EXPECT_EQ(The("List")->CurrentRect().Height(), 50);
  // The height went to 270, 65 and 50. Reordering the children left it at 65 and so was not told.
  EXPECT_EQ(resizes, 3);
}

TEST_F(LayoutTest, InAColumnThatIsTooShortTheListGivesWay) {
  Show(R"(<Column anchor="top-left" width="500" maxHeight="400" gap="0">
            <Text name="Heading" fontSize="40" text="Rooms"/>
            <ScrollList name="List"><RectTransform height="3000"/></ScrollList>
          </Column>)");
  EXPECT_EQ(Box("Heading"), "0 0 500 50");
  // The heading keeps its 50 and the list takes the remaining 350, although its content is 3000
  // high.
  EXPECT_EQ(Box("List"), "0 50 500 350");
}

TEST_F(LayoutTest, GridsAndFlowsBreakIntoLines) {
  // With two rows the grid fills downwards, which puts the fifth cell at the top of the third
  // column. In the centred grid the last line is 210 wide in 320, so it starts at 55 and its
  // second cell at 165.
  const struct {
    const char* opening;
    const char* whole;
    const char* last;
  } cases[] = {
      {R"(Grid columns="3" width="320")", "0 0 320 90", "110 50 100 40"},
      {R"(Grid cell="100 60" width="215")", "0 0 215 200", "0 140 100 60"},
      {R"(Grid cell="100 60" columns="3" justify="center")", "0 0 320 130", "165 70 100 60"},
      {R"(Grid cell="100 60" rows="2")", "0 0 320 130", "220 0 100 60"},
      {R"(Flow width="200")", "0 0 200 90", "60 50 50 40"},
  };
  for (const auto& c : cases) {
    const std::string opening = c.opening;
    std::string xml = "<" + opening + R"( name="Whole" anchor="top-left" gap="10">)";
    for (int i = 0; i < 5; ++i) xml += fmt::format(R"(<RectTransform name="{}" size="50 40"/>)", i);
    // The closing tag is the first four letters of the opening one, which works because Grid and
    // Flow are both that long.
    Show(xml + "</" + opening.substr(0, 4) + ">");
    EXPECT_EQ(Box("Whole"), c.whole) << opening;
    EXPECT_EQ(Box("4"), c.last) << opening;
  }
}

TEST_F(LayoutTest, ALayoutThatIsSwitchedOffLeavesEverythingInPlace) {
  Show(R"(<Column name="List" anchor="top-left" gap="0">
            <RectTransform name="A" size="50"/><RectTransform name="B" size="50"/>
          </Column>)");
  The<Layout>("List")->SetEnabled(false);
  // Neither the new order, the new pivot nor the request for a layout may move anything while the
  // layout is off.
  The("B")->GetObject().SetAsFirstSibling();
  The("List")->SetPivot({0, 1});
  The("List")->InvalidateLayout();
  Step();
  EXPECT_EQ(Box("List"), "0 0 50 100");
  EXPECT_EQ(Box("B"), "0 50 50 50");
}

}  // namespace
}  // namespace doorstep
