/*
 * Tests the bridges to outside SDKs against a fake server and fake Java methods. The fixture
 * points the engine at the server and gathers the log; a test sets the next answer, calls a bridge
 * and steps the engine so that the reply is handled. Checks then read the bridge's state, the
 * recorded Java calls, the URLs the server was asked for, or the log. The bridges are reached
 * through shared instances, so the order of calls within a test matters.
 */
#include "bridges/kex_sdk_adapter.h"
#include "bridges/mi_sdk_manager.h"
#include "bridges/parent_pack_manager.h"
#include "bridges/wx_sdk.h"
#include "core/vals.h"
#include "platform/android/account_sdk.h"
#include "platform/android/java.h"
#include "platform/base/log.h"
#include "support/fake_server.h"
#include "support/server_test.h"

namespace doorstep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BridgesTest : public ServerTest {
 protected:
  BridgesTest() {
    ConnectToServer(server_.Url(), {});
    // The listener holds its own share of the string, so a line logged while the fixture is being
    // torn down still has somewhere to go.
    SetLogListener([log = log_](LogLevel, std::string_view line) { log->append(line); });
  }

  // The prefab takes its OAuth address from the fake server, so the login requests land there.
  // "hush" is the app secret, a word that the tests can look for in URLs and in the log.
  Ref<WXSDK> MakeBridge() {
    Make(fmt::format(R"(<Include path="Prefabs/Common/AndroidBridge" oauth-url="{}"/>)",
                     server_.Url()));
    WXSDK::Instance()->Init("app", "hush", "");
    return WXSDK::Instance();
  }

  std::vector<std::string> Asked() const {
    std::vector<std::string> urls;
    for (const HttpRequest& request : server_.Requests()) urls.push_back(request.url);
    return urls;
  }

  FakeServer server_;
  std::shared_ptr<std::string> log_ = std::make_shared<std::string>();
};

TEST_F(BridgesTest, ThePublisherIsCalledOnItsOwnChannelOnlyAndItsFailuresAreSwallowed) {
  std::vector<std::string> calls;
  for (const char* name : {"initSDK", "realNameSucc", "showFeedAd", "showRewardVideoAd"}) {
    Java::Define(Java::kPublisherSdk, name, [&calls, name](const JavaArguments&) -> JavaValue {
      calls.push_back(name);
      // The call is recorded before the throw, so a count of four also proves that one failure
      // does not keep the next call from being made.
      throw std::runtime_error("out of order");
    });
  }
  for (const EnumEntry& channel : EnumEntries(AndroidChannelType{})) {
    Vals::Instance().cur_android_channel_type = static_cast<AndroidChannelType>(channel.value);
    calls.clear();
    ParentPackManager::InitSDK();
    ParentPackManager::RealNameSuccess();
    ParentPackManager::ShowFeedAD();
    ParentPackManager::ShowRewardAd();
    // Each of the four entry points must reach Java once on the "toutiao" channel and not at all
    // on any other.
    EXPECT_EQ(calls.size(), channel.name == "toutiao" ? 4u : 0u) << channel.name;
  }
  EXPECT_THAT(*log_, HasSubstr("out of order"));
}

TEST_F(BridgesTest, FeedbackOpensOnlyOnASwitchOfOne) {
  // "1" comes last, so the refused values are tried before anything in this loop has opened the
  // switch.
  for (const std::string text : {"", "yes", "2", "1"}) {
    server_.Reply(0, text);
    KexSDKAdapter::Instance()->Init();
    Step();
    EXPECT_EQ(KexSDKAdapter::Instance()->IsFeedBackOpen(), text == "1") << text;
  }
}

TEST_F(BridgesTest, APlatformLoginGivesAUserOrAFailure) {
  const Ref<MiSDKManager> sdk = MiSDKManager::Instance();
  sdk->MiLogin();
  Step();
  EXPECT_TRUE(sdk->LoginFailed()) << "not initialised";

  sdk->Init();
  sdk->MiLoginFirst();
  sdk->MiLogin();
  // The reset comes before the frame is stepped, so a login result that arrives afterwards must
  // not bring the user back.
  sdk->ResetUserInfo();
  Step();
  EXPECT_FALSE(sdk->GetUserInfo()) << "neither a silent login nor a forgotten one is kept";

  sdk->MiLogin();
  Step();
  EXPECT_THAT(sdk->GetUserInfo().value().openid, testing::MatchesRegex("[0-9]+"));
  EXPECT_FALSE(sdk->LoginFailed());
  // The login above has just given a user; finishing with this code must take it away again.
  sdk->FinishLoginProcess(-102, {});
  EXPECT_FALSE(sdk->GetUserInfo());
}

TEST_F(BridgesTest, ACodeIsExchangedForTheUserInThreeSteps) {
  const Ref<WXSDK> wechat = MakeBridge();
  // One body answers all three requests, since it holds the fields of each: the tokens and openid
  // for the later URLs, and the nickname for the user.
  server_.Answer(200, R"({"access_token": "A", "refresh_token": "R", "openid": "O",
                          "nickname": "Ann", "privilege": []})");
  // The code contains "&" and "=", which would add a second appid to the query if they were not
  // escaped. The first URL below must therefore carry c%26appid%3Dx.
  Java::Send(Java::kMessageObject, "ReceiveAuthorizeMsg", "c&appid=x");
  Step(4);
  EXPECT_THAT(Asked(),
              ElementsAre("/sns/oauth2/access_token?appid=app&secret=hush&code=c%26appid%3Dx&"
                          "grant_type=authorization_code",
                          "/sns/oauth2/refresh_token?appid=app&grant_type=refresh_token&"
                          "refresh_token=R",
                          "/sns/userinfo?access_token=A&openid=O"));
  EXPECT_TRUE(wechat->IsUserLogin());
  EXPECT_EQ(wechat->GetUserInfo().value().nickname, "Ann");
}

// Plays every bad reply at each of the three login steps and expects exactly one callback, the one
// of that step. The general login callback pushes -1, so it would show up as an extra entry if it
// fired too.
TEST_F(BridgesTest, ARefusedOrUnreadableReplyEndsTheLoginAtItsStep) {
  const Ref<WXSDK> wechat = MakeBridge();
  std::vector<int> failures;
  wechat->wx_request_login_error_callback = [&] { failures.push_back(0); };
  wechat->wx_refresh_access_token_error_callback = [&] { failures.push_back(1); };
  wechat->wx_request_user_info_error_callback = [&] { failures.push_back(2); };
  wechat->wx_login_error_callback = [&] { failures.push_back(-1); };

  // An error code inside a good status, text that is not JSON, JSON that is not an object, and a
  // bad status. The last body, "{}", is accepted with status 200 at the earlier steps, so there
  // the status alone makes the failure.
  const std::pair<int, const char*> replies[] = {
      {200, R"({"errcode": 40029})"}, {200, "<html>hush"}, {200, "null"}, {500, "{}"}};
  for (const auto& [status, body] : replies) {
    for (int step = 0; step < 3; ++step) {
      failures.clear();
      // The bad reply must meet only the request under test. For step 2, "{}" lets the first two
      // requests through during two frames, then the bad reply takes over and the failures are
      // just {2}.
      server_.Answer(step == 0 ? status : 200, step == 0 ? body : "{}");
      wechat->GetLoginCode("code");
      Step(step);
      server_.Answer(status, body);
      Step(3);
      EXPECT_THAT(failures, ElementsAre(step)) << body;
    }
  }
  EXPECT_FALSE(wechat->GetUserInfo());
  // "hush" is both the app secret and part of a bad reply, so this covers the request's secret and
  // the reply's text alike.
  EXPECT_THAT(*log_, testing::Not(HasSubstr("hush")));

  wechat->ToLogin();
  Step();
  EXPECT_EQ(failures.back(), -1) << "the app is not installed here";
}

TEST_F(BridgesTest, OneBridgeReportsPauseAndResume) {
  const Ref<WXSDK> first = MakeBridge();
  // A second prefab must yield to the first bridge. If both listened, the list of URLs below would
  // hold each request twice.
  EXPECT_EQ(MakeBridge(), first);
  server_.Reply(0);
  engine_->Pause();
  Step();
  engine_->Resume();
  Step();
  EXPECT_THAT(Asked(), ElementsAre("/idverify/logout", "/idverify/login"));
}

TEST_F(BridgesTest, SharedPicturesNameTheirTarget) {
  std::vector<JavaArguments> shares;
  Java::Define(Java::kMainActivity, "SharePic", [&](const JavaArguments& arguments) {
    shares.push_back(arguments);
    return JavaValue();
  });
  const Ref<WXSDK> wechat = MakeBridge();
  wechat->ShareImageToFriend("png");
  wechat->ShareImageToTimeLine("png");
  // The first argument tells the target, "0" for a friend and "1" for the timeline; the last
  // equals the length of "png".
  EXPECT_THAT(shares, ElementsAre(JavaArguments{"0", "png", 3}, JavaArguments{"1", "png", 3}));

  const Ref<Object> canvas =
      Make(R"(<Canvas><RectTransform name="Card" size="401 201"/></Canvas>)");
  wechat->ShareScreenShootToFriend(canvas->Find("Card"));
  Step();
  const Pixels card = Pixels::Decode(std::get<std::string>(shares.at(2).at(1))).value();
  // The shared picture is half the card's size, rounded down: 401 by 201 becomes 200 by 100.
  EXPECT_EQ(Vec2i(card.width, card.height), Vec2i(200, 100));
}

TEST_F(BridgesTest, ResizingBlendsNeighboursAndStopsAtTheEdge) {
  Pixels source(2, 1);
  source.data = {0xFF000000, 0xFF0080FE};
  // The results fit samples at 0, 0.5, 1 and 1.5 along the two pixels. At 0.5 each channel is
  // halved between its neighbours, 0x80 to 0x40 and 0xFE to 0x7F; at 1.5 there is no right
  // neighbour, so the last pixel repeats.
  EXPECT_THAT(WXSDK::SizeTextureBilinear(source, {4, 0.5f}).data,
              ElementsAre(0xFF000000, 0xFF00407F, 0xFF0080FE, 0xFF0080FE));
}

}  // namespace
}  // namespace doorstep
