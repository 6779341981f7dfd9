/*
 * Checks how texts are looked up and formatted, how a language is switched, saved and started
 * with, and what the two word filters change. Most cases run inside a ready engine and work on the
 * shared LanguageManager and Vals. The launch case starts its own engines instead, because the
 * options are what it tests.
 */
#include "core/language/language_manager.h"

#include "core/language/hardcore_manager.h"
#include "core/language/lang_sensitive.h"
#include "core/vals.h"
#include "platform/base/assets.h"
#include "platform/storage/prefs.h"
#include "shell/boot/launch.h"
#include "support/engine_test.h"
#include "support/test_tables.h"

namespace doorstep {
namespace {

using enum LanguageType;
using LanguageTest = EngineTest;

TEST_F(LanguageTest, TextsAreConvertedAndFormatted) {
  UseTexts({{"text", "甲\\n乙[n]丙", "a b\\nc"}, {"price", "{0:N0}金币", "{0:N0} coins"}});
  LanguageManager& languages = LanguageManager::Instance();
  // A written \n becomes a line break and [n] a no-break space.
  EXPECT_EQ(Tr("text"), "甲\n乙\u00A0丙");
  EXPECT_EQ(Tr("price", 1200), "1,200金币");
  EXPECT_EQ(Tr("price"), "{0:N0}金币");
  EXPECT_EQ(languages.GetContentByLanguageKey("text", French), "a b\nc");
  languages.SetLanguageType(Korean);
  // The English text again, but with Korean as the current language its plain space becomes a
  // no-break one.
  EXPECT_EQ(Tr("text"), "a\u00A0b\nc");
}

TEST_F(LanguageTest, OnlyAKeyThatShouldExistIsAFault) {
  EXPECT_EQ(Tr(""), "");
  EXPECT_EQ(TryTr("NoSuchKey"), std::nullopt);
  // Checked before the next lookup, which does leave a fault: an empty key and TryTr are both
  // quiet about finding nothing.
  EXPECT_FALSE(HasFaults());
  EXPECT_EQ(Tr("NoSuchKey", 5), "");
  ExpectFault("NoSuchKey");
}

TEST_F(LanguageTest, ASwitchIsSavedAndAnnouncedButTheBootIgnoresIt) {
  LanguageManager& languages = LanguageManager::Instance();
  int changes = 0;
  languages.on_language_change.Add(Owner::Run(), [&] { ++changes; });
  // Already the current language, so nothing is saved or announced.
  languages.SetLanguageType(Chinese_CHS);
  EXPECT_FALSE(Prefs::HasKey("CurLanguageType"));
  languages.SetLanguageType(English);
  EXPECT_EQ(Prefs::GetInt("CurLanguageType"), 2);
  EXPECT_EQ(changes, 1);
  // Goes back to Chinese although English is saved, and listeners hear of it as of any other
  // change.
  languages.InitLanguageType();
  EXPECT_EQ(languages.CurLanguageType(), Chinese_CHS);
  EXPECT_EQ(changes, 2);
}

TEST_F(LanguageTest, EveryLanguageHasTextsAndAFont) {
  LanguageManager& languages = LanguageManager::Instance();
  for (LanguageType type : EnumValues<LanguageType>()) {
    languages.SetLanguageType(type);
    EXPECT_EQ(Tr("Common_Cancel"), type == Chinese_CHS ? "取消" : "Cancel") << EnumName(type);
    EXPECT_NE(languages.GetFont(type), "");
  }
  // Numbers that name no language get the Chinese font.
  for (int unknown : {-1, 15}) {
    EXPECT_EQ(languages.GetFont(static_cast<LanguageType>(unknown)),
              languages.GetFont(Chinese_CHS));
  }
}

TEST_F(LanguageTest, OnlyCareersHaveSkeletons) {
  EXPECT_THAT(Vals::Instance().GetRenterSkeletonData(RenterType::Model),
              testing::EndsWith("Model"));
  EXPECT_EQ(Vals::Instance().GetRenterSkeletonData(static_cast<RenterType>(1002)), "");
  EXPECT_EQ(Vals::Instance().GetRenterSkeletonData(RenterType::Max), "");
}

TEST(LaunchSwitchTest, LanguageAndDebugTakeEffect) {
  {
    // Each engine lives in its own block, so the first is gone before the second starts.
    const auto engine = Launch({.server = "none", .scene = ""});
    EXPECT_EQ(Tr("Common_Cancel"), "取消");
    EXPECT_FALSE(Vals::Instance().debug_mod);
    EXPECT_EQ(Vals::Instance().cur_android_channel_type, AndroidChannelType::dez);
  }
  {
    const auto engine = Launch({.server = "none", .language = English, .debug = true, .scene = ""});
    // A language given at launch survives this call, where one chosen during play does not.
    LanguageManager::Instance().InitLanguageType();  // As every return to the boot scene does.
    EXPECT_EQ(Tr("Common_Cancel"), "Cancel");
    EXPECT_TRUE(Vals::Instance().ShowsDebugControls());
  }
}

TEST_F(LanguageTest, SensitiveWordsCannotBeDisguised) {
  const TempDir dir;
  Assets::AddOverlay(dir.Path());
  // An empty file means no words. The list written next is still picked up, so the empty one is
  // not kept for good.
  WriteFile(dir.Path() / "Lang_Sensitive.json", "");
  EXPECT_FALSE(Lang_Sensitive::HasSensitiveContent("坏话")) << "no words yet";

  WriteFile(dir.Path() / "Lang_Sensitive.json", R"({"wordGroup": [
      {"length": 2, "words": ["坏话"]}, {"length": 3, "words": ["bad", "坏话多"]}]})");
  // Spaces and punctuation inside a word do not hide it, but case counts: "Bad" passes below.
  for (const char* name : {"说坏 话", "b&a,d", "my bad"}) {
    EXPECT_TRUE(Lang_Sensitive::HasSensitiveContent(name)) << name;
  }
  for (const char* name : {"", "Bad", "好话"}) {
    EXPECT_FALSE(Lang_Sensitive::HasSensitiveContent(name)) << name;
  }
  // The space goes and each character of a found word becomes a star. The two-character word is
  // replaced first, so the longer one no longer matches and its last character stays.
  EXPECT_EQ(Lang_Sensitive::GetSafeStr("a 坏话多 bad"), "a**多***");
}

TEST_F(LanguageTest, OnlyTheStrictChannelIsReworded) {
  const std::string hint = "请点击左下角“微信登录”或点击“帮助”重试";
  EXPECT_EQ(HardcoreManager::RemoveHardCoreChannelBanWord(hint), hint);
  Vals::Instance().cur_android_channel_type = AndroidChannelType::xiaomi;
  // Both whole phrases, from the verb to the closing quote, become the same advice. A banned name
  // outside such a phrase is simply cut out, as the next line shows.
  EXPECT_EQ(HardcoreManager::RemoveHardCoreChannelBanWord(hint), "请联系客服或联系客服重试");
  EXPECT_EQ(HardcoreManager::RemoveHardCoreChannelBanWord("点击微信图标"), "点击图标");
}

}  // namespace
}  // namespace doorstep
