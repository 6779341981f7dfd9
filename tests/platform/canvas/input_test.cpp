/*
 * Sends pointer, wheel and key input through the engine and checks which object takes it and what
 * buttons, toggles, sliders, text fields and scroll lists make of it. A test shows a canvas,
 * attaches callbacks or a PointerDiary, feeds input with the fixture's helpers, then compares the
 * notes or the widget's state. The points used are mostly offsets from kMiddle, where an object
 * sits unless its XML places it elsewhere.
 */
#include "platform/canvas/canvas_test.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/image.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"

namespace doorstep {
namespace {

// Writes down what the pointer does to it.
class PointerDiary : public Component, public PressHandler, public ClickHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { entries += "down "; }
  void OnPointerUp(const PointerEvent&) override { entries += "up "; }
  void OnPointerExit(const PointerEvent&) override { entries += "exit "; }
  void OnPointerClick(const PointerEvent&) override { entries += "click "; }
  // Empties the notes as well, so the next check sees just what came after.
  std::string Take() { return std::exchange(entries, ""); }

  std::string entries;
};
// Registration lets the XML attach the component by name, as with="PointerDiary" does.
REGISTER_COMPONENT(PointerDiary);

class CanvasInputTest : public CanvasTest {
 protected:
  // An empty name means that nothing was hit.
  static std::string NameAt(Vec2 screen) {
    const Ref<Object> hit = EventSystem::Get().TopHit(screen);
    return hit ? hit->Name() : "";
  }
};

constexpr Vec2 kMiddle{540, 960};

TEST_F(CanvasInputTest, HitsGoToWhatIsOnTop) {
  // The mask spans x from 150.5 to 249.5, so the middle misses it although its child reaches
  // there. The turned image is 400 tall and centred 150 up, so it runs from -50 to 350 and covers
  // the middle, which it would miss unturned.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Image name="A" size="99"/><Image name="B" size="99"/>)", "B"},
      {R"(<Image name="A" size="99"/><Text size="99" text="x"/><Image size="99" hit="false"/>)",
       "A"},
      {R"(<Canvas order="1"><Button name="A" size="99"/></Canvas><Image size="99"/>)", "A"},
      {R"(<Canvas><Image size="99"/></Canvas><Image name="B" size="99"/>)", "B"},
      {R"(<Mask size="99" pos="200 0"><Image size="999"/></Mask>)", ""},
      {R"(<CanvasGroup blocksHits="false"><Image size="99"/></CanvasGroup>)", ""},
      {R"(<Image size="99" scale="0"/>)", ""},
      {R"(<Image name="A" size="400 20" pos="0 150" rotation="90" scale="-1 1"/>)", "A"},
      {R"(<Image name="Ring" sprite="UI/Theme/Ring"/>)", "Ring"}};
  for (const auto& [xml, name] : cases) {
    // The canvas of the case before would otherwise remain in the scene and could take the hit.
    if (canvas_) canvas_->Destroy();
    Show(xml);
    EXPECT_EQ(NameAt(kMiddle), name) << xml;
  }
  // The ring's hole is transparent, so with a threshold the middle hits nothing while a point 54
  // to the right meets the band.
  The<Image>("Ring")->SetAlphaHitThreshold(0.5f);
  EXPECT_EQ(NameAt(kMiddle), "");
  EXPECT_EQ(NameAt(kMiddle + Vec2{54, 0}), "Ring");

  // A later canvas covers an earlier one, but the world's lie under the screen's.
  Make(R"(<Canvas><Image name="Later" size="99"/></Canvas>)");
  Make(R"(<Canvas space="world" order="999"><Image name="World" size="9"/></Canvas>)");
  EXPECT_EQ(NameAt(kMiddle), "Later");
  // Later reaches 49.5 to the side, so at 300 the world canvas is free to take the hit.
  EXPECT_EQ(NameAt(kMiddle + Vec2{300, 0}), "World");
}

TEST_F(CanvasInputTest, APressAlwaysEndsButClicksOnlyWhereItBegan) {
  Show(R"(<Image name="Pad" size="200" with="PointerDiary"><Image size="50"/></Image>)");
  const Ref<PointerDiary> diary = The<PointerDiary>("Pad");
  // 80 to the side is off the inner image but still on the pad, whose half width is 100, so the
  // click counts.
  Drag(kMiddle, kMiddle + Vec2{80, 0});
  EXPECT_EQ(diary->Take(), "down up click ");
  Drag(kMiddle, {0, 0});
  EXPECT_EQ(diary->Take(), "down exit up ");

  Press(kMiddle);
  // A cancelled press still gets its "up" but no click, so a handler is not left held down.
  Input::FeedCancel();
  Step();
  EXPECT_EQ(diary->Take(), "down up ");

  Press(kMiddle);
  // Switching the event system off during a press must end it too, and the tap after that goes
  // unheard.
  EventSystem::Get().SetEnabled(false);
  Release(kMiddle);
  Tap(kMiddle);
  EXPECT_EQ(diary->Take(), "down up ");
}

TEST_F(CanvasInputTest, ButtonsThatAreOffSwallowTheirTaps) {
  Show(
      R"(<CanvasGroup name="Group" size="999" with="Button"><TextButton name="Buy"/></CanvasGroup>)");
  const Ref<Button> buy = The<Button>("Buy");
  std::string clicks;
  // The group is a button behind Buy, so a tap that fell through the disabled Buy would be noted
  // here.
  The<Button>("Group")->OnClick(canvas_, [&] { clicks += "behind "; });
  // The handler destroys the canvas it was called from, which the click in progress must survive.
  buy->OnClick(canvas_, [&] { clicks += "buy ", canvas_->Destroy(); });

  buy->SetInteractable(false);
  EXPECT_EQ(The<Image>("Buy")->GetSprite().Name(), "ButtonGrey");
  Tap("Buy");
  buy->SetInteractable(true);
  EXPECT_EQ(The<Image>("Buy")->GetSprite().Name(), "ButtonGreen");
  // A group that is off also stops the Buy button inside it, though that button's own switch is
  // on.
  The<CanvasGroup>("Group")->SetInteractable(false);
  Tap("Buy");
  The<CanvasGroup>("Group")->SetInteractable(true);
  Tap("Buy");
  EXPECT_EQ(clicks, "buy ");
}

TEST_F(CanvasInputTest, TogglesInAGroupTellOnlyOfChangesAndTheOldOneFirst) {
  Show(R"(<Tabs name="Tabs" width="600"><Tab name="A" on="true"/><Tab name="B"/></Tabs>)");
  std::string heard;
  for (const char* name : {"A", "B"}) {
    The<Toggle>(name)->OnChange(canvas_,
                                [&, name](bool on) { heard += name + std::to_string(on); });
  }
  Tap("B");
  // B is already on and the group does not allow switching off, so this tap tells nobody anything.
  Tap("B");
  EXPECT_EQ(heard, "A0B1");
  EXPECT_FALSE(canvas_->Search("A/On")->Active());
  // A change made by code is told as well, adding "B0A1". Once switching off is allowed, tapping A
  // adds "A0".
  The<Toggle>("A")->SetOn(true);
  The<ToggleGroup>("Tabs")->SetAllowsSwitchOff(true);
  Tap("A");
  EXPECT_EQ(heard, "A0B1B0A1A0");
}

TEST_F(CanvasInputTest, ASliderFollowsTheFingerPastItsEnds) {
  Show(R"(<SliderBar name="Slider" width="472" max="10" whole="true"/>)");
  const Ref<Slider> slider = The<Slider>("Slider");
  // The handle rests at 620, which is 80 from the middle for 2 steps past 5, so 10 steps span 400.
  // The tap at 85 means 5 + 85 / 40 = 7.125, which becomes 7.
  Tap(kMiddle + Vec2{85, 0});
  EXPECT_EQ(slider->GetValue(), 7);
  EXPECT_NEAR(Center("Handle").x, 620, 0.1);
  // The corner is far off the bar, yet the drag still holds the slider and takes it to its low
  // end.
  Drag(kMiddle, {0, 0});
  EXPECT_EQ(The<Image>("Fill")->FillAmount(), 0);
}

TEST_F(CanvasInputTest, AFieldEditsByCharactersAndKeepsWhatItAccepts) {
  Show(R"(<TextBox name="Name" width="400" limit="4"/>
          <TextBox name="Count" width="400" pos="0 -200" accepts="digits"/>)");
  const Ref<InputField> name = The<InputField>("Name");
  std::string ended;
  name->OnEndEdit(canvas_, [&](const std::string& content) { ended += content + ";"; });
  const auto type = [&](const char* text) { Input::FeedText(text), Step(); };
  const auto key = [&](Key key) { Input::FeedKey(key), Step(); };

  // No field has the focus yet, so this text goes nowhere.
  type("unheard");
  Tap("Name");
  EXPECT_TRUE(EventSystem::Get().TextInputArea());
  type("林雨");
  // The caret now stands between the two characters, and the composition appears there in the
  // label but not in the content.
  key(Key::kLeft);
  Input::FeedComposition("xiao");
  Step();
  EXPECT_EQ(The<Text>("Name/Label")->Content(), "林xiao雨");
  EXPECT_EQ(name->Content(), "林雨");
  Input::FeedComposition("");
  // The limit of 4 leaves room for two of the three characters, and backspace then removes one of
  // those.
  type("小小小");
  key(Key::kBackspace);

  // Moving to another field ends the edit of the first, so its callback runs before Enter is
  // pressed.
  Tap("Count");
  // A field that accepts digits drops the other characters one by one and does not refuse the
  // whole input.
  type("-1a2.3");
  key(Key::kEnter);
  EXPECT_EQ(ended, "林小雨;");
  EXPECT_EQ(The<InputField>("Count")->Content(), "123");
  EXPECT_FALSE(EventSystem::Get().TextInputArea());
}

TEST_F(CanvasInputTest, AListCoastsSpringsBackAndTurnsADraggedPressIntoNoClick) {
  Show(R"(<ScrollList name="List" width="600" maxHeight="600" gap="0">
            <Image name="Cell" height="2600" with="PointerDiary"/>
          </ScrollList>)");
  const Ref<ScrollView> list = The<ScrollView>("List");
  const auto offset = [&] { return list->Content().AnchoredPosition().y; };
  // The 2600 of content is capped at 600, and centring gives (1080 - 600) / 2 = 240 and (1920 -
  // 600) / 2 = 660.
  EXPECT_EQ(Box("List"), "240 660 600 600");

  Press(kMiddle);
  // The list is already at its top, so pulling down 250 moves the content by less than 150.
  Slide(kMiddle, kMiddle - Vec2{0, 250});
  EXPECT_GT(list->NormalizedPosition().y, 1);
  EXPECT_GT(offset(), -150);
  Step(30);
  Release(kMiddle - Vec2{0, 250});
  RunFor(1);
  EXPECT_NEAR(offset(), 0, 0.01);
  // The finger is still over the cell when it lifts, so it is the drag that costs the click.
  EXPECT_EQ(The<PointerDiary>("Cell")->Take(), "down up ");

  Drag(kMiddle, kMiddle + Vec2{0, 200});
  const float released_at = offset();
  RunFor(5);
  // The list coasts on for more than another 200 after the release, and comes to rest within five
  // seconds.
  EXPECT_GT(offset(), released_at + 200);
  EXPECT_EQ(list->Velocity(), Vec2(0));

  int moves = 0;
  list->OnScroll(canvas_, [&] { ++moves; });
  // The wheel asks for far more than there is, so the offset stops at 2600 - 600 = 2000 and one
  // scroll is told.
  Input::FeedWheel(-99);
  Step(10);
  EXPECT_NEAR(offset(), 2000, 0.01);
  EXPECT_EQ(moves, 1);

  // Content that shrinks comes back into view, and the list shrinks with it.
  The("Cell")->SetHeight(300);
  RunFor(1);
  // The list is now 300 high and centred, so its top lies at (1920 - 300) / 2 = 810.
  EXPECT_EQ(Box("Cell"), "240 810 600 300");
}

TEST_F(CanvasInputTest, ADragGoesToTheListThatScrollsItsWay) {
  Show(R"(<ScrollList name="Outer" size="600">
            <ScrollRow name="Inner" height="2000"><Image size="2000"/></ScrollRow>
          </ScrollList>)");
  // The press lands in the inner row, but a mostly vertical drag must pass to the outer list.
  Drag(kMiddle, kMiddle + Vec2{10, 200});
  EXPECT_LT(The<ScrollView>("Outer")->NormalizedPosition().y, 1);
  EXPECT_EQ(The<ScrollView>("Inner")->NormalizedPosition().x, 0);
  Drag(kMiddle, kMiddle + Vec2{-200, 10});
  EXPECT_GT(The<ScrollView>("Inner")->NormalizedPosition().x, 0);
}

}  // namespace
}  // namespace doorstep
