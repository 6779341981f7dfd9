#include "ui/feedback/open_link.h"
#include "core/language/language_manager.h"
#include "platform/android/device.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

using OpenLinkTest = DistrictTest;

// A link that opens says nothing; one that cannot leaves its address on the clipboard and says so,
// in place of a tap that does nothing.
TEST_F(OpenLinkTest, ALinkThatWillNotOpenIsCopiedAndSaysSo) {
  Start();
  LanguageManager::Instance().SetLanguageType(LanguageType::English);
  Device::CopyToClipboard("");
  OpenLink("https://example.org/page");
  Play("wait 0.2");
  EXPECT_EQ(Device::LastCopied(), "");
  EXPECT_ANY_THROW(Find("text:Link copied: it would not open here"));

  OpenLink("weixin://dl/officialaccounts");
  Play("wait 0.2");
  EXPECT_EQ(Device::LastCopied(), "weixin://dl/officialaccounts");
  EXPECT_NO_THROW(Find("text:Link copied: it would not open here"));
}

}  // namespace
}  // namespace doorstep
