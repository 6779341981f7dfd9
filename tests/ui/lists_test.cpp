/*
 * Builds lists, carousels, wheels and tabs from markup, moves them by finger, by call or by
 * letting frames pass, and checks where the cells come to stand. The fixture's callbacks write the
 * indexes of filled cells to bound_ and the reported pages to pages_, in the order of the calls.
 * Box gives x, y, width and height, with y counted down from the top of the view, so a scrolled
 * cell is measured where it is seen.
 */
#include "platform/canvas/canvas_test.h"
#include "ui/lists/flip_page_circular_scroll_view.h"
#include "ui/lists/scroll_view_auto_handler.h"
#include "ui/pickers/ui_element_scroll_center.h"
#include "ui/widgets/ui_element_tag_group.h"

namespace doorstep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ListsTest : public CanvasTest {
 protected:
  // A view of 320 x 500 in the screen's top left corner.
  template <class List = UICircularScrollView>
  Ref<List> ShowList(std::string tag, std::string attributes, std::string cell) {
    // Three columns of 100 with two gaps of 10 fill the width of 320 exactly.
    Show(fmt::format(R"(<{0} name="List" anchor="top-left" size="320 500" gap="10" {1}>
                          <Image {2}/></{0}>)",
                     tag, attributes, cell));
    const Ref<List> list = The<List>("List");
    list->Init();
    // Hooked up before the caller's ShowList, so that the first cells are recorded too.
    list->refresh_item_call_back = [this](Ref<Object>, int index) { bound_.push_back(index); };
    return list;
  }

  Ref<FlipPageCircularScrollView> ShowCarousel(std::string attributes = "") {
    const auto list = ShowList<FlipPageCircularScrollView>("Carousel", attributes, "anchor='fill'");
    list->func_on_click_call_back = [this](int page) { pages_.push_back(page); };
    return list;
  }

  // A positive distance goes back a page and a negative one goes on. The wait lets the page settle
  // before the next step.
  void Swipe(float distance) { Drag({160, 1700}, {160 + distance, 1700}), RunFor(1.5f); }

  std::vector<int> bound_, pages_;
};

TEST_F(ListsTest, AGridMakesOneCellAFrameAndThenOnlyRecycles) {
  const auto list = ShowList("RecyclingList", "columns='3'", "height='100'");
  list->ShowList(10'000);
  Step(2);
  EXPECT_THAT(bound_, ElementsAre(0, 1));
  Step(20);
  // Rows start 110 apart, at 0, 110, 220, 330 and 440, so five rows of three reach into the 500 of
  // the view.
  EXPECT_EQ(bound_.size(), 15);
  EXPECT_EQ(Box("List/5"), "220 110 100 100");

  bound_.clear();
  // Row 0 ends at 100 and is gone after 130, while row 5 moves from 550 to 420 and comes in with
  // cells 15 to 17.
  list->MoveContent(130);
  Step(3);
  EXPECT_THAT(bound_, ElementsAre(15, 16, 17));
  EXPECT_FALSE(list->CellAt(0));

  list->Jump2SpecificItem(9000);
  Step(5);
  // 9000 is a multiple of 3 and so begins a row; 9001 is in the second column, at 110.
  EXPECT_EQ(Box("List/9001"), "110 0 100 100");
  // A jump must not leave old cells behind: 21 is seven rows, and at most six can be in view at
  // once.
  EXPECT_LE(The("Content")->GetObject().ChildCount(), 21);

  // The same count fills every cell in again, where it is; another one jumps.
  bound_.clear();
  list->ShowList(10'000, true);
  Step();
  // With the flag set, the cells are filled in within one frame, not one a frame.
  EXPECT_EQ(bound_.size(), 18);
  EXPECT_TRUE(list->CellAt(9000));
  list->ShowList(7, true);
  Step();
  // Item 6 is alone in the third row, at 2 * 110.
  EXPECT_EQ(Box("List/6"), "0 220 100 100");
  EXPECT_TRUE(list->IsShowingLastItem());
}

TEST_F(ListsTest, CellsOfTheirOwnLengthsPushTheLaterOnesAlong) {
  const auto list = ShowList("RecyclingList", "adaptingSize='true'", "height='100'");
  // Numbers here count from 1, while cell names count from 0. Number 1 is List/0 with a length of
  // 40, so List/1 starts at 40 + 10; -1 keeps the length of the markup.
  list->get_item_adapting_size = [](int number) { return number == 1 ? 40.f : -1.f; };
  bool more_below = false;
  list->show_bottom_tip_call_back = [&](bool more) { more_below = more; };
  list->ShowList(20);
  Step(10);
  EXPECT_EQ(Box("List/1"), "0 50 320 100");
  EXPECT_TRUE(more_below);
  // Number 2 is List/1, so List/2 moves to 50 + 200 + 10.
  list->OneCellSizeChanged(2, 200);
  Step();
  EXPECT_EQ(Box("List/2"), "0 260 320 100");
  list->InsertItems(1, 2);
  Step(5);
  // The cell of length 200 was List/1. Two more cells now come before it, and it keeps its length
  // under the new index.
  EXPECT_EQ(Box("List/3"), "0 110 320 200");

  int pulls = 0;
  list->on_release_top_callback.Add(Owner::Run(), [&] { ++pulls; });
  list->Jump2Start();
  // At the start of the list, a pull of 600 downwards goes past the top and counts once, on
  // release.
  Drag({160, 1900}, {160, 1300});
  EXPECT_EQ(pulls, 1);
}

TEST_F(ListsTest, ALoopingListDriftsThroughItsEndWithoutAJump) {
  const auto list =
      ShowList("RecyclingList", "canAutoScroll='true' autoScrollSpeed='600'", "height='100'");
  list->ShowList(8);
  Step(10);
  for (int frame = 0; frame < 300; ++frame) {
    const Ref<Object> cell = list->CellAt(0);
    const float before = cell ? Center("List/0").y : 0;
    Step();
    // 600 a second is 10 a frame. The step is checked only if cell 0 exists on both sides of it,
    // as the cell is given up while out of view.
    if (cell && list->CellAt(0)) ASSERT_NEAR(Center("List/0").y, before + 10, 0.1f) << frame;
  }
  // Eight cells make a round of 880. Cell 0 is filled at the start and again when it comes in from
  // below, near 380, 1260, 2140 and 3020.
  EXPECT_EQ(std::ranges::count(bound_, 0), 5);
}

TEST_F(ListsTest, TheCarouselReportsEveryChangeAndKeepsItsDotsInStep) {
  const auto list = ShowCarousel();
  list->ShowList(0);
  // With no pages there is nothing to go to, and nothing is reported.
  list->SetToPageIndex(1);
  EXPECT_THAT(pages_, IsEmpty());

  // Counts the visible dots to the left of the lit one, which is the index of its page, whatever
  // the order of the children.
  const auto lit_dot = [&] {
    const float x = canvas_->Search("Dots")->Find("On(Clone)")->LocalPosition().x;
    return std::ranges::count_if(canvas_->Search("Dots")->Children(), [&](auto& dot) {
      return dot->Active() && dot->LocalPosition().x < x;
    });
  };
  list->ShowList(4);
  Swipe(100);  // There is nothing before the first page.
  Swipe(-100);
  EXPECT_EQ(lit_dot(), 1);
  Tap("Next");
  RunFor(1.5f);
  EXPECT_EQ(lit_dot(), 2);
  Swipe(100);
  EXPECT_EQ(lit_dot(), 1);
  EXPECT_EQ(Box("List/1"), "0 0 320 396");
  // The first 0 comes from ShowList, and the swipe before the first page adds nothing.
  EXPECT_THAT(pages_, ElementsAre(0, 1, 2, 1));

  list->ShowList(3);
  RunFor(1.5f);
  // Another count of pages starts again from the first.
  EXPECT_EQ(Box("List/0"), "0 0 320 396");
}

TEST_F(ListsTest, ManyPagesCloseUpTheDotsToKeepThemClearOfTheArrows) {
  const auto list = ShowCarousel();
  const Ref<Object> dots = canvas_->Search("Dots");
  const auto row = dots->Get<RectTransform>();
  // The larger count is the one that has to be squeezed into the row.
  for (const int pages : {3, 8}) {
    list->ShowList(pages);
    RunFor(0.5f);
    float left = 1e9f, right = -1e9f;
    for (const auto& dot : dots->Children()) {
      if (!dot->Active()) continue;
      const float half = dot->Get<RectTransform>()->Width() / 2;
      left = std::min(left, dot->LocalPosition().x - half);
      right = std::max(right, dot->LocalPosition().x + half);
    }
    // A square as wide as the row is high stays free at each end, and the dots are centred between
    // the two.
    EXPECT_LE(right - left, row->Width() - 2 * row->Height()) << pages;
    EXPECT_NEAR(left + right, 0, 0.5f) << pages;
  }
}

TEST_F(ListsTest, ALoopingCarouselTurnsByItself) {
  ShowCarousel("canAutoScroll='true' autoScrollSpeed='1'")->ShowList(3);
  ASSERT_TRUE(RunUntil([&] { return pages_.size() == 8; }));
  EXPECT_THAT(pages_, ElementsAre(0, 1, 2, 0, 1, 2, 0, 1));
  // The last report was page 1; this is long enough for it to come to rest and too short for the
  // next turn.
  RunFor(1.2f);
  EXPECT_EQ(Box("List/1"), "0 0 320 396");
}

TEST_F(ListsTest, PagesTurnUnlessTheFingerWasGoingBack) {
  Show(R"(<Pages anchor="top-left" size="320 500" name="Book">
            <Image name="A" width="320"/><Image name="B" width="320"/></Pages>)");
  const auto book = The<ScrollViewAutoHandler>("Book");
  // The finger ends 120 to the left of its start, but its last move was 40 to the right, so the
  // page stays. Below, 60 with no turning back is enough.
  Press({260, 1700}), Slide({260, 1700}, {100, 1700}), Slide({100, 1700}, {140, 1700});
  Release({140, 1700});
  RunFor(1.5f);
  EXPECT_EQ(book->GetCurNodeCount(), 0);
  Swipe(-60), Swipe(-60);
  EXPECT_EQ(Box("B"), "0 0 320 500");
  // Two pages have the indexes 0 and 1, so 2 is refused.
  EXPECT_FALSE(book->ToAppointNode(2));
}

TEST_F(ListsTest, AFlickedWheelCoastsAndThenSnaps) {
  Show(R"(<TextWheel name="Wheel" anchor="top-left" width="320"/>)");
  const auto wheel = The<UIElementScrollCenter_Text>("Wheel");
  wheel->Init(std::vector<std::string>(40, "x"), Curve::Parse("0 1, 1 0.5"),
              [this](int index, const std::string&) { pages_.push_back(index); });
  Drag({160, 1600}, {160, 1790});
  const int let_go_at = wheel->CurrentIndex();
  ASSERT_TRUE(RunUntil([&] { return !wheel->IsScrolling(); }));
  // The wheel runs on after the finger has let go, and it reports once, for the item it stops at.
  EXPECT_GT(wheel->Index(), let_go_at);
  EXPECT_THAT(pages_, ElementsAre(wheel->Index()));
  // Items are 80 apart, and item 0 rests at -160.
  EXPECT_EQ(wheel->CurrentPos(), -160 + 80 * wheel->Index());

  wheel->ResetItemCount(2);
  Step();
  // Of two items the last is index 1, so the wheel is pulled back to -160 + 80.
  EXPECT_EQ(The("Content")->AnchoredPosition().y, -80);
}

TEST_F(ListsTest, TabsKeepTheirOrderAndRedDotsFollowPositions) {
  Show(R"(<TabStrip name="Tabs" width="900"/>)");
  const auto no = [] { return false; };
  UIElementTagGroupNormalWithRedPoint tabs(The("Tabs"), {"A", "B", "C"},
                                           [this](int index, auto&) { pages_.push_back(index); },
                                           {[] { return true; }, no, no});
  // Writes the tabs from left to right, with "*" after the chosen one and "." after one with a red
  // dot. UpdateRedPoint comes first, so that the conditions are asked again.
  const auto row = [&] {
    tabs.UpdateRedPoint();
    std::string seen;
    for (const Ref<Object>& tab : canvas_->Search("Tabs")->Children()) {
      seen += tab->GetInChildren<Text>()->Content() + (tab->Name() == "On" ? "*" : "") +
              (tab->Find("RedPoint")->Active() ? "." : "");
    }
    return seen;
  };
  // The strip runs from 90 to 990, so the three tabs have their middles at 240, 540 and 840.
  Tap(Vec2{840, 960});
  EXPECT_EQ(row(), "A.BC*");
  Tap(Vec2{540, 960});
  EXPECT_EQ(row(), "A.B*C");
  EXPECT_THAT(pages_, ElementsAre(2, 1));
}

}  // namespace
}  // namespace doorstep
