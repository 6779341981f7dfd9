/*
 * Runs the client's network calls against the game's own server, against a fake that gives set
 * answers and records what it was sent, and against one that stays silent. A test connects, signs
 * in where the call needs an account, and checks the code and data the callback hears. The account
 * signed in is state that DataNetManager keeps between calls: saves and gift codes go out under
 * it, so SignIn has to come before them, and a refused sign-in must leave the earlier account in
 * place.
 */
#include "save/client/net_dao.h"

#include "platform/android/device.h"
#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_manager.h"
#include "save/client/data_net_config.h"
#include "save/client/data_net_test.h"
#include "save/client/net_request.h"
#include "server/game_server.h"
#include "support/fake_server.h"
#include "support/server_test.h"
#include "wire/security_util.h"

namespace doorstep {
namespace {

using namespace SystemCode;
using testing::Contains;
using testing::ElementsAre;
using testing::Eq;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;
using testing::Pair;

using Archive = std::optional<UserArchiveEntity>;
using Record = std::optional<UserDataEntity>;
using Identity = std::optional<IdVerifyDataEntity>;

class NetDaoTest : public ServerTest {
 protected:
  NetDaoTest() {
    // The listener copies the shared pointer, so a line logged after the fixture is destroyed
    // still has a live vector to go to.
    SetLogListener([log = log_](LogLevel, std::string_view line) { log->emplace_back(line); });
  }

  // Await gives back the callback's arguments as a tuple, result code first, so one FieldsAre
  // checks code and data together.
  auto Switch(const std::string& key) { return Await<int, std::string>(GameConfigDao::Load, key); }
  auto LoadArchive() { return Await<int, Archive>(ArchiveNetDao::Load); }
  auto LoadRecord(const std::string& key) { return Await<int, Record>(DataNetDao::Load, key); }
  auto ServerTime() { return Await<int, DateTime>(LoginNetDao::GetDateTime); }

  const std::shared_ptr<std::vector<std::string>> log_ =
      std::make_shared<std::vector<std::string>>();
};

TEST_F(NetDaoTest, SavesComeBackUnchangedInAnotherRun) {
  // The "%41" would come back as "A" if the text were unescaped once too often, and a bare "&" or
  // "+" would split the form or turn into a space if it were not escaped.
  const std::string text = "门前 小区 &=+%' \"quoted\" \\ \n%41";
  const TempDir home;
  StartServer(home.Path());
  EXPECT_EQ(Await<int>(LoginNetDao::CheckAccount, text), ACCOUNT_NOT_EXIST);
  ASSERT_EQ(SignIn(text), SUCCESS);
  EXPECT_THAT(LoadArchive(), FieldsAre(SUCCESS, Eq(std::nullopt)));
  // Saved twice under one account: the load after the restart must find the second text.
  EXPECT_EQ(Await<int>(ArchiveNetDao::Save, "older"), SUCCESS);
  EXPECT_EQ(Await<int>(ArchiveNetDao::Save, text), SUCCESS);
  EXPECT_EQ(Await<int>(DataNetDao::Save, "包 &", text + "!"), SUCCESS);
  EXPECT_EQ(Await<int>(DataNetDao::Save, "empty", ""), SUCCESS);

  Restart();
  StartServer(home.Path());
  EXPECT_EQ(Await<int>(LoginNetDao::CheckAccount, text), SUCCESS);
  SignIn(text);
  // The test's clock stands at 01:00 UTC on 4 January; saves are stamped eight hours ahead of it.
  const std::string when = "2027-01-04 09:00:00";
  EXPECT_THAT(LoadArchive(), FieldsAre(SUCCESS, Optional(FieldsAre(when, text))));
  EXPECT_THAT(LoadRecord("包 &"),
              FieldsAre(SUCCESS, Optional(FieldsAre(when, "包 &", text + "!"))));
  EXPECT_THAT(LoadRecord("empty"), FieldsAre(SUCCESS, Optional(FieldsAre(when, "empty", ""))));

  // Records belong to an account, so a stranger's load of the same key succeeds with no data
  // rather than failing.
  SignIn("someone else");
  EXPECT_THAT(LoadArchive(), FieldsAre(SUCCESS, Eq(std::nullopt)));
  EXPECT_THAT(LoadRecord("包 &"), FieldsAre(SUCCESS, Eq(std::nullopt)));
  Restart();
}

TEST_F(NetDaoTest, TheShippedServerKeepsTheGameWhole) {
  StartServer();
  EXPECT_THAT(Switch("AutoSaveData"), FieldsAre(SUCCESS, "0"));
  EXPECT_THAT(Switch("nonsense"), FieldsAre(CONFIG_NOT_EXIST, ""));
  for (const char* key : {"RewardVersionControl", "DataTransferControl"}) {
    // 1.0.0 is the version this client sends when it signs in, so neither switch may name it.
    EXPECT_THAT(Switch(key), FieldsAre(SUCCESS, Not(HasSubstr("1.0.0"))));
  }
  const Json group = Json::Parse(std::get<1>(Switch("QQgroup")));
  for (const char* field : {"AndroidKey", "IOSKey", "IOSNumber"}) {
    EXPECT_NE(group[field].AsString(), "");
  }
  Clock::SkipWallClock(86400);
  EXPECT_THAT(ServerTime(), FieldsAre(SUCCESS, DateTime(2027, 1, 5, 1)));
}

TEST_F(NetDaoTest, GiftCodesAndBansAreRefusedEachWithItsCode) {
  const TempDir folder;
  WriteFile(folder.Path() / "banned_accounts.json", R"(["cheat"])");
  WriteFile(folder.Path() / "gift_codes.json", R"({
    "ALL": {"reward": {"coin": 5}},
    "ONE": {"reward": {"coin": 9}, "uses": 1},
    "OLD": {"reward": {}, "expires": "2020-01-01 00:00:00"}})");
  const server::GameServer server({.data_dir = folder.Path(), .content_dir = folder.Path()});
  ConnectToServer(server.Url() + "/", {});

  // The server knows the player by the account that signed in, the user id beside it.
  const struct {
    const char *user, *code;
    int result;
    const char* reward = "";
  } attempts[] = {
      {"ann", "NONE", REDEMPTION_CODE_NOT_EXIST},
      {"ann", "OLD", REDEMPTION_CODE_EXPIRED},
      {"ann", "ONE", SUCCESS, R"({"coin":9})"},
      {"ann", "ONE", REDEMPTION_CODE_RECEIVED_BY_SELF},
      {"bob", "ONE", REDEMPTION_CODE_RECEIVED_BY_OTHER},
      {"ann", "ALL", SUCCESS, R"({"coin":5})"},
      {"ann", " all", REDEMPTION_CODE_RECEIVED_BY_SELF},
      {"bob", "all ", SUCCESS, R"({"coin":5})"},
  };
  // The rows build on each other, so their order matters. Check must not use a code up: "ONE" has
  // a single use, yet ann's Receive still succeeds after her Check. That use then refuses ann as
  // her own and bob as another's. " all" and "all " both count as "ALL", so case and outer spaces
  // are ignored.
  for (const auto& [user, code, result, reward] : attempts) {
    SCOPED_TRACE(Concat(user, " ", code));
    ASSERT_EQ(SignIn(user), SUCCESS);
    EXPECT_EQ(Await<int>(RedemptionCodeDao::Check, user, code), result);
    EXPECT_THAT((Await<int, std::string>(RedemptionCodeDao::Receive, user, code)),
                FieldsAre(result, reward));
  }

  EXPECT_EQ(Await<int>(LoginNetDao::CheckAccount, "cheat"), ACCOUNT_BAN);
  SignIn("ann");
  // The refused sign-in must not replace ann, whose account later calls would go out under.
  EXPECT_EQ(SignIn("cheat"), ACCOUNT_BAN);
  EXPECT_EQ(DataNetManager::Instance().Account(), "ann");
}

TEST_F(NetDaoTest, TheIdentityServiceTellsAdultsFromMinors) {
  StartServer();
  // Gives the class the service assigns, or the result code when no data came, as for the empty
  // number.
  const auto class_of = [&](const char* number) {
    const auto [code, data] = Await<int, Identity>(IdVerifyNetDao::GetData, number, false);
    return data ? data->id : code;
  };
  EXPECT_EQ(class_of("110101200901040010"), 5);  // Eighteen today.
  // Digits 7 to 14 are the birthday: born on 5 January 2009, this person is one day short of
  // eighteen on 4 January 2027.
  EXPECT_EQ(class_of("110101200901050010"), 4);
  // The older form has 15 digits and a two-digit year: 900307 is 7 March 1990.
  EXPECT_EQ(class_of("110101900307001"), 5);
  EXPECT_EQ(class_of(""), ID_NO_VERIFY);
  // The birthday reads 30 February, so the number is refused whatever the name.
  EXPECT_EQ(Await<int>(IdVerifyNetDao::Check, "张三", "110101200902300010", "a"), ID_VERIFY_EROOR);
  EXPECT_THAT((Await<int, bool>(IdVerifyNetDao::IsBan)), FieldsAre(SUCCESS, true));
}

TEST_F(NetDaoTest, RequestsHaveTheAgreedWireForm) {
  FakeServer game;
  ConnectToServer(game.Url(), {});
  // A path of their own tells the identity requests from the game's, since one fake receives both.
  DataNetConfig::Instance().id_verify_url += "/id";
  game.Reply(SUCCESS, R"({"pKey":"abcdefghij"})");
  SignIn("房东scene1");
  // These five calls pass no callback and must still be sent. ElementsAre below also holds them to
  // the order they were made in.
  LoginNetDao::GetDateTime(nullptr);
  DataNetDao::Save("k", "c", nullptr);
  RedemptionCodeDao::Check("u", "C", nullptr);
  IdVerifyNetDao::Logout("a", true, nullptr);
  IdVerifyNetDao::NewCheck("n", "1", "a", nullptr, 1);
  Step();

  std::vector<std::string> seen;
  for (const HttpRequest& request : game.Requests()) {
    EXPECT_EQ(request.method, "PUT");
    EXPECT_THAT(request.headers, Contains(Pair("x-p-mode", "bs1")));
    EXPECT_THAT(request.headers,
                Contains(Pair("Content-type", "application/x-www-form-urlencoded;charset=utf-8")));
    seen.push_back(request.url + ' ' + SecurityUtil::DecodeBytes_bs1(request.body));
  }
  // The account is escaped as UTF-8 bytes, three for each Chinese character, while "scene1" stays
  // as it is. The save and the code check carry a token; the time and identity calls do not.
  const std::string account = "account=%E6%88%BF%E4%B8%9Cscene1";
  const std::string device = "&deviceId=" + Device::UniqueIdentifier();
  EXPECT_THAT(
      seen,
      ElementsAre(
          "/game/login/login " + account + device + "&secret=" + Device::AccountSecret() +
              "&version=1.0.0&rtPlatform=Linux",
          "/game/login/getTime ",
          "/game/data/save content=c&dataKey=k&" + account + "&token=3pQcNAAIa3ljGrQ9KNiSkg%3D%3D",
          "/code/check userId=u&code=C&" + account + "&token=3pQcNAAIa3ljGrQ9KNiSkg%3D%3D",
          "/id/idverify/logout account=a" + device + "&visitor=True",
          "/id/idverify/newCheck name=n&idNum=1&account=a&strict=1"));
}

TEST_F(NetDaoTest, ASuccessThatCannotBeReadIsAFailure) {
  FakeServer fake;
  ConnectToServer(fake.Url(), {});
  fake.Reply(SUCCESS, R"({"pKey":"abcdefgh"})");
  SignIn("ann");
  // Each message comes with the code SUCCESS, so only its content can make the call fail. In the
  // last one the key has five letters, where the eight above were accepted, and the data is a
  // number instead of a text.
  for (const char* message :
       {"junk", "{}", "null", "[1]", "9999-12-31 23:00:00", R"({"pKey":"short","data":7})"}) {
    SCOPED_TRACE(message);
    fake.Reply(SUCCESS, message);
    EXPECT_EQ(SignIn("bob"), FAILED);
    EXPECT_THAT(LoadArchive(), FieldsAre(FAILED, Eq(std::nullopt)));
    EXPECT_THAT(LoadRecord("k"), FieldsAre(FAILED, Eq(std::nullopt)));
    EXPECT_THAT((Await<int, bool>(IdVerifyNetDao::IsBan)), FieldsAre(FAILED, false));
    // Awaited in a statement of its own, so that UtcNow, the fallback for a time that cannot be
    // read, is taken after the answer and not in whatever order the macro evaluates its arguments.
    const auto time = ServerTime();
    EXPECT_THAT(time, FieldsAre(FAILED, DateTime::UtcNow()));
  }
  EXPECT_EQ(DataNetManager::Instance().Account(), "ann");

  fake.Answer(200, "<html>");
  EXPECT_THAT(Switch("k"), FieldsAre(FAILED, "数据解析出错:<html>"));
  fake.Answer(500, "");
  EXPECT_THAT(Switch("k"), FieldsAre(FAILED, "HTTP status 500"));
}

TEST_F(NetDaoTest, WithNoServerOrNoLoginACallFailsOnTheNextFrame) {
  ConnectToServer("none", {});
  EXPECT_THAT(Switch("AutoSaveData"), FieldsAre(FAILED, "未连接到网络"));

  Restart();
  const FakeServer fake;
  ConnectToServer(fake.Url(), {});
  // Nobody has signed in since the restart. These calls must fail on the client's side, which the
  // empty request list at the end proves.
  EXPECT_EQ(Await<int>(ArchiveNetDao::Save, "x"), FAILED);
  EXPECT_THAT(LoadRecord("k"), FieldsAre(FAILED, Eq(std::nullopt)));
  EXPECT_EQ(Await<int>(RedemptionCodeDao::Check, "u", "WELCOME"), FAILED);
  EXPECT_THAT(fake.Requests(), IsEmpty());
}

TEST_F(NetDaoTest, ASilentServerTimesOutOnRealTimeAcrossASceneLoad) {
  const SilentServer silent;
  ConnectToServer(silent.Url(), {});
  Http::SetPatience(0.01);
  Clock::SetTimeScale(0);
  std::vector<std::pair<int, std::string>> heard;
  // Called without Await, because the test has to load a scene and count frames while the request
  // is still open.
  GameConfigDao::Load("k", [&](int code, auto& message) { heard.emplace_back(code, message); });

  WriteFile(Profile::Dir() / "Scenes/Empty.xml", "<Object name='Empty'/>");
  Assets::AddOverlay(Profile::Dir());
  SceneManager::Load("Empty");
  // The timeout must fall between frame 595 and frame 605 after the load. With the time scale at 0
  // no game time passes, so a timeout counted in game time would never come.
  Step(595);
  EXPECT_THAT(heard, IsEmpty());
  Step(10);
  EXPECT_THAT(heard, ElementsAre(Pair(TIME_OUT, "Connect time out.")));
}

TEST_F(NetDaoTest, ContentIsPassedOnOnlyWhenItIsWhatWasAskedFor) {
  FakeServer fake;
  ConnectToServer(fake.Url(), {});
  // The word "secret" stands in the query here and in bodies below, so one search of the log
  // covers both.
  const std::string url = DataNetConfig::Instance().CosBrowserUrl() + "a?token=secret";
  const auto fetch = [&](int status, std::string body) {
    // Gives the same answer to a record request and a picture request and returns what their
    // callbacks heard. They write to a local string, so both must finish within the one Step.
    // GetTexture has no error callback here: a refused picture shows only as a missing ",
    // picture".
    fake.Answer(status, std::move(body));
    std::string heard;
    NetRequest::GetRequest<UserArchiveEntity>(
        Owner::Run(), url, [&](const UserArchiveEntity& record) { heard += record.data; },
        [&](const std::string&) { heard += "error"; });
    NetRequest::GetTexture(Owner::Run(), url, [&](const Sprite&) { heard += ", picture"; });
    Step();
    return heard;
  };
  EXPECT_EQ(fetch(200, R"({"data":"secret"})"), "secret");
  EXPECT_EQ(fetch(200, "<html>secret"), "error");
  EXPECT_EQ(fetch(200, "null"), "error");
  EXPECT_EQ(fetch(200, Pixels(2, 2).EncodePng()), "error, picture");
  // The same picture as before, but the status alone is enough to refuse it.
  EXPECT_EQ(fetch(404, Pixels(2, 2).EncodePng()), "error");
  // The log may name the path, but neither the query nor the body.
  EXPECT_THAT(Join(*log_, "\n"), AllOf(HasSubstr("/content/a"), Not(HasSubstr("secret"))));
}

TEST_F(NetDaoTest, TheTestPanelRunsItsWiredOperationsOnce) {
  StartServer();
  const auto panel = Make(R"(<DataNetTest data="hi" userName="n" idNum="110101900307001"
                                          debugEvent="Login, Check"/>)")
                         ->Get<DataNetTest>();
  // The operations are named but not yet asked for: they wait until debug is set.
  Step(2);
  panel->debug = true;
  Step(2);
  // The list is read anew at each request. The saves and loads rely on the Login of the first
  // round.
  panel->debug_event =
      "SaveData, LoadData, SaveArchive, LoadArchive, CheckCode, ReceiveCode, LoadConfig, IdCheck";
  panel->debug = true;
  Step(5);
  // This is the whole log in order, so an operation repeated on a later frame would add a line and
  // fail. Each load writes its code and then the record, which must hold the "hi" just saved.
  EXPECT_THAT(
      *log_,
      ElementsAre("登录:0", "验证:0", "data保存:0", "data加载:0", HasSubstr(R"("content":"hi")"),
                  "archive保存:0", "archive加载:0", HasSubstr(R"("data":"hi")"), "检测兑换码:0",
                  HasSubstr(R"(领取兑换码:0,{"coin")"), "拉取配置:16,", "实名验证:0"));
}

}  // namespace
}  // namespace doorstep
