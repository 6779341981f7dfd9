/*
 * Checks the components that follow the player's language: keyed labels, labels that wrap, resize
 * or scroll, and pictures chosen by language and district. The fixture loads three texts, each a
 * key with its Chinese and English, and starts in Chinese; cases then switch through the shared
 * LanguageManager. Some changes show at once, others after the next enable, step or Refresh, so
 * the order of calls in a case matters.
 */
#include "core/language/language_distinction.h"
#include "core/language/language_ui_txt.h"
#include "platform/canvas/image.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/text.h"
#include "support/engine_test.h"
#include "support/test_tables.h"

namespace doorstep {
namespace {

class LanguageComponentsTest : public EngineTest {
 protected:
  LanguageComponentsTest() {
    // The Chinese of "long" fits its box and the English does not, so one panel serves for both
    // outcomes.
    UseTexts(
        {{"hi", "你好", "Hello"},
         {"lines", "甲{0}乙{1}丙{3}", "a{1}b"},
         {"long", "短", "A sentence that is far too long for the little box that it was given"}});
    languages_.InitLanguageType();
  }

  void SpeakEnglish() { languages_.SetLanguageType(LanguageType::English); }

  LanguageManager& languages_ = LanguageManager::Instance();
};

TEST_F(LanguageComponentsTest, AKeyedLabelFollowsTheLanguageAtOnce) {
  const Ref<Text> text = Make(R"(<Text key="hi"/>)")->Get<Text>();
  EXPECT_EQ(text->Content(), "你好");
  SpeakEnglish();
  EXPECT_EQ(text->Content(), "Hello");
}

TEST_F(LanguageComponentsTest, PlaceholdersBreakLinesUnlessCodeFillsThem) {
  // {0} and {1} turn into line breaks while {3} stays as it is. With on_refresh set, the function
  // gets the text with its placeholders untouched.
  const auto label = Make(R"(<LanguageUITxt key="lines" autoWrap="true"/>)")->Get<LanguageUITxt>();
  EXPECT_EQ(label->GetText(), "甲\n乙\n丙{3}");
  label->on_refresh = [](const std::string& text) { return text + "!"; };
  EXPECT_EQ(label->GetText(), "甲{0}乙{1}丙{3}!");
  label->on_refresh = nullptr;
  SpeakEnglish();
  EXPECT_EQ(label->GetText(), "a{1}b");
}

TEST_F(LanguageComponentsTest, SizesAndSpacingsAreTakenAtTheNextEnable) {
  const Ref<Object> label = Make(R"(<LanguageUITxt key="hi" fit="FontSize" fontSize="48"
      fontSizes="Thai 20, English 52" lineSpacings="English 1.5"/>)");
  const Ref<Text> text = label->Get<Text>();
  text->SetBestFitRange(20, 48);
  SpeakEnglish();
  EXPECT_EQ(text->FontSize(), 48);
  // The switch changed the text but not its size; going off and on again takes the English 52,
  // which also raises the best-fit limit from 48.
  label->SetActive(false);
  label->SetActive(true);
  EXPECT_EQ(text->Content(), "Hello");
  EXPECT_EQ(text->FontSize(), 52);
  EXPECT_EQ(text->BestFitMax(), 52);
  EXPECT_EQ(text->LineSpacing(), 1.5f);
}

TEST_F(LanguageComponentsTest, OnlyATextThatOverflowsIsGivenRoom) {
  constexpr char kPanel[] = R"(<RectTransform name="Box" size="200 80">
      <LanguageUITxt name="Scrolled" key="long" size="200 80" parent="Box" maskPadding="10"
                     scrollDirection="Vertical"/>
      <LanguageUITxt name="Grown" key="long" size="200 80" fit="Border"
                     borderSizes="Chinese_CHS 1 1, English 600 200"/>
    </RectTransform>)";
  const Ref<Object> fitting = Make(kPanel);
  EXPECT_FALSE(fitting->Get<ScrollView>());
  // The Chinese entry of 1 by 1 is not applied, because a text that fits keeps its size.
  EXPECT_EQ(fitting->Find("Grown")->Get<RectTransform>()->Size(), Vec2(200, 80));
  fitting->Destroy();
  Step();

  SpeakEnglish();
  const Ref<Object> box = Make(kPanel);
  Step();
  EXPECT_EQ(box->Find("Grown")->Get<RectTransform>()->Size(), Vec2(600, 200));
  const Ref<ScrollView> view = box->Get<ScrollView>();
  ASSERT_TRUE(view);
  // The box of 200 by 80 less the mask padding of 10 on each side.
  EXPECT_EQ(view->Viewport().Size(), Vec2(180, 60));
  EXPECT_GT(view->Content().Height(), 200);
  EXPECT_EQ(view->NormalizedPosition().y, 1);
  EXPECT_FALSE(box->Search("Scrolled")->Get<Text>()->Overflows());
}

TEST_F(LanguageComponentsTest, PicturesFollowTheLanguageAndTheDistrict) {
  const Ref<Object> object = Make(R"(
      <LanguageDistinction target="Picture" autoActive="false" Chinese_CHS="UI/Icons/Sun"
                           English="UI/Icons/Moon">
        <landLady language="English" scene="2" sprite="UI/Icons/Star"/>
        <Image name="Picture" sprite="UI/Icons/Coin"/>
      </LanguageDistinction>)");
  const auto shown = [&] { return object->GetInChildren<Image>()->GetSprite().Name(); };
  Step();
  // With autoActive off, the picture from the markup stays until Refresh is called.
  EXPECT_EQ(shown(), "Coin");
  object->Get<LanguageDistinction>()->Refresh(2);
  // The entry for scene 2 goes before the Chinese picture. Scene 3 has no such entry, so the
  // language decides there.
  EXPECT_EQ(shown(), "Star");
  object->Get<LanguageDistinction>()->Refresh(3);
  EXPECT_EQ(shown(), "Sun");
  languages_.SetLanguageType(LanguageType::Korean);
  EXPECT_EQ(shown(), "Sun") << "it has no Korean picture";
  // Thai has no picture either, but unlike Korean it takes the English one.
  languages_.SetLanguageType(LanguageType::Thai);
  EXPECT_EQ(shown(), "Moon");
}

}  // namespace
}  // namespace doorstep
