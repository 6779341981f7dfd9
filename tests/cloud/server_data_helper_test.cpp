/*
 * Takes the ServerDataHelper singleton through sign-in, with scripted waits that give callbacks
 * and replies time to arrive. One test goes from a platform login to the game server and then
 * resets, one lets the platform login fail, and one starts with a remembered account and counts
 * the requests that reach a FakeServer to see when uploads are asked for.
 */
#include "cloud/server_data_helper.h"

#include "bridges/mi_sdk_manager.h"
#include "platform/android/account_sdk.h"
#include "save/client/data_net_manager.h"
#include "support/district_test.h"
#include "support/fake_server.h"

namespace doorstep {
namespace {

using enum eServerAccountState;
using ServerDataHelperTest = DistrictTest;

TEST_F(ServerDataHelperTest, APlatformLoginLeadsToTheGameServerAndResetForgetsBoth) {
  Start();
  const Ref<ServerDataHelper> cloud = ServerDataHelper::Instance();
  int successes = 0;
  cloud->WXLoginSuccessCallback = [&] { ++successes; };
  cloud->LoginWX();
  Play("wait 0.2");
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(cloud->CurAccountState(), AccountLoginSuccess);
  EXPECT_EQ(DataNetManager::Instance().Account(), Prefs::GetString("MiUID") + "scene1");

  cloud->LoginAccount();
  // No time is played between the two calls, so the reset falls while the login is still
  // unanswered; the wait after it lets the reply come in.
  cloud->Reset();
  Play("wait 0.2");
  EXPECT_EQ(cloud->CurAccountState(), None) << "a late reply signs nobody in";
  EXPECT_EQ(cloud->CurAccount(), "");
}

TEST_F(ServerDataHelperTest, AFailedPlatformLoginEnds) {
  Start();
  const Ref<ServerDataHelper> cloud = ServerDataHelper::Instance();
  int failures = 0;
  cloud->OnWXLoginErrorHandle.Add(cloud, [&] { ++failures; });
  cloud->SetCurWXState(eServerWXState::WXLogin);
  MiSDKManager::Instance()->FinishLoginProcess(-1, {});
  Play("wait-for \"text:登录失败，请重试\" 1");
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(cloud->CurWXState(), eServerWXState::None);
}

TEST_F(ServerDataHelperTest, TheLastAccountSignsInAndAsksToUploadAtOnceAndThenOnATimer) {
  FakeServer server;
  server.Reply(0, R"({"pKey": "0123456789"})");
  options_.server = server.Url();
  options_.debug = true;  // Every 300 seconds.
  options_.prefs = {{"LastSaveAccountKey", "someone"}, {"AutoSaveOpend", 0}};
  Play("wait 1");
  ASSERT_EQ(ServerDataHelper::Instance()->CurAccountState(), AccountLoginSuccess);

  const size_t before = server.Requests().size();
  ServerDataHelper::Instance()->SaveDataByAuto();
  Prefs::SetInt("AutoSaveOpend", 1);
  // 299 seconds stop just short of the 300-second period, so one request has come; two more make
  // 301 and bring the second.
  Play("wait 299");
  EXPECT_EQ(server.Requests().size(), before + 1);
  Play("wait 2");
  EXPECT_EQ(server.Requests().size(), before + 2);
}

}  // namespace
}  // namespace doorstep
