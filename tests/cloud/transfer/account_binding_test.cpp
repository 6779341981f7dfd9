// Accounts bound to the profile that made them, and the one-time code that moves a game.
#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/base/json.h"
#include "platform/storage/profile.h"
#include "server/database.h"
#include "server/game_server.h"
#include "support/engine_test.h"
#include "wire/form.h"
#include "wire/protocol.h"
#include "wire/response_data_domain.h"
#include "wire/security_util.h"
#include "wire/system_code.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;
using namespace SystemCode;
using namespace std::chrono_literals;

class AccountBindingTest : public EngineTest {
 protected:
  AccountBindingTest() { Start(); }

  void Start() {
    server_.reset();
    server_.emplace(server::ServerOptions{.data_dir = data_,
                                          .content_dir = Profile::Dir() / "content",
                                          .clock = [this] { return now_; }});
    http_.emplace(server_->Url());
    http_->set_url_encode(false);
  }

  ResponseDataDomain Ask(std::string_view path, const Form& form) {
    const auto result = http_->Put(std::string(path), {{protocol::kModeHeader, protocol::kMode}},
                                   form.ToBody(), protocol::kFormType);
    return ResponseDataDomain::FromBody(result ? result->body : "")
        .value_or(ResponseDataDomain{-1});
  }
  ResponseDataDomain Login(const std::string& account, const std::string& secret) {
    return Ask(protocol::kLogin, {{"account", account}, {"secret", secret}});
  }
  // Signs in and gives the token, or "" when refused.
  std::string Token(const std::string& account, const std::string& secret) {
    const auto reply = Login(account, secret);
    if (reply.code != SUCCESS) return "";
    return SecurityUtil::Encrypt(account, Json::Parse(reply.msg)["pKey"].AsString());
  }
  Form Signed(const std::string& account, const std::string& token, Form form = {}) {
    form.AddField("account", account);
    form.AddField("token", token);
    return form;
  }
  std::string IssueCode(const std::string& account, const std::string& token) {
    const auto reply = Ask(protocol::kTransferCode, Signed(account, token));
    EXPECT_EQ(reply.code, SUCCESS);
    return reply.msg;
  }
  int Prove(const std::string& account, const std::string& code, const std::string& secret) {
    return Ask(protocol::kTransferProve, {{"account", account}, {"code", code}, {"secret", secret}})
        .code;
  }
  int SaveMark(const std::string& account, const std::string& token, const std::string& to) {
    return Ask(protocol::kDataSave,
               Signed(account, token, {{"dataKey", "BindNewAccount"}, {"content", to}}))
        .code;
  }

  const fs::path data_ = Profile::Dir() / "data";
  server::Time now_ = std::chrono::floor<std::chrono::seconds>(
      std::chrono::sys_days{std::chrono::year{2026} / 6 / 1});
  std::optional<server::GameServer> server_;
  std::optional<httplib::Client> http_;
};

TEST_F(AccountBindingTest, AnAccountOpensOnlyToTheSecretThatMadeIt) {
  EXPECT_EQ(Login("annscene1", "ann-secret").code, SUCCESS);
  EXPECT_EQ(Login("annscene1", "ann-secret").code, SUCCESS);
  EXPECT_EQ(Login("annscene1", "bob-secret").code, DEVICE_NO_MATCH);
  EXPECT_EQ(Login("annscene1", "").code, DEVICE_NO_MATCH);
  EXPECT_EQ(Ask(protocol::kLogin, {{"account", "annscene1"}}).code, DEVICE_NO_MATCH);

  // The secret is kept only as a digest.
  server_.reset();
  server::Database db(data_ / "server.db");
  const auto row = db.Query("SELECT secret FROM accounts WHERE account = 'annscene1'", {});
  ASSERT_TRUE(row);
  EXPECT_THAT(row->front(), testing::Not(testing::HasSubstr("ann-secret")));
  EXPECT_FALSE(row->front().empty());
}

TEST_F(AccountBindingTest, AnAccountFromBeforeSecretsIsBoundByItsFirstSignInWithOne) {
  server_.reset();
  {
    // The store as it was: accounts with a key and nothing else.
    fs::create_directories(data_);
    server::Database db(data_ / "server.db");
    db.Execute(
        "CREATE TABLE accounts(account TEXT PRIMARY KEY, key TEXT NOT NULL);"
        "INSERT INTO accounts VALUES('oldscene1', 'abcdefghijklmnop');");
  }
  Start();
  EXPECT_EQ(Ask(protocol::kLogin, {{"account", "oldscene1"}}).code, SUCCESS);
  const auto first = Login("oldscene1", "first-secret");
  ASSERT_EQ(first.code, SUCCESS);
  EXPECT_EQ(Json::Parse(first.msg)["pKey"].AsString(), "abcdefghijklmnop");
  EXPECT_EQ(Login("oldscene1", "other-secret").code, DEVICE_NO_MATCH);
  EXPECT_EQ(Login("oldscene1", "first-secret").code, SUCCESS);
}

TEST_F(AccountBindingTest, ARightCodeLetsTheClaimerInUntilTheMarkIsWritten) {
  const std::string owner_token = Token("annscene1", "ann-secret");
  const std::string code = IssueCode("annscene1", owner_token);
  EXPECT_EQ(code.size(), 8u);
  EXPECT_EQ(code.find_first_not_of("ABCDEFGHJKLMNPQRSTUVWXYZ23456789"), std::string::npos);
  EXPECT_EQ(Login("annscene1", "bob-secret").code, DEVICE_NO_MATCH);

  // Typed in small letters with a space, it is the same code.
  std::string typed = code;
  for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  typed.insert(4, " ");
  EXPECT_EQ(Prove("annscene1", typed, "bob-secret"), SUCCESS);
  const std::string claimer_token = Token("annscene1", "bob-secret");
  ASSERT_FALSE(claimer_token.empty());
  EXPECT_EQ(Login("annscene1", "eve-secret").code, DEVICE_NO_MATCH);

  ASSERT_EQ(SaveMark("annscene1", claimer_token, "bobscene1"), SUCCESS);
  // Spent: the claimer is out, the key it saw opens nothing, the owner signs in as before.
  EXPECT_EQ(Login("annscene1", "bob-secret").code, DEVICE_NO_MATCH);
  EXPECT_EQ(Prove("annscene1", code, "bob-secret"), TRANSFER_CODE_WRONG);
  EXPECT_EQ(Ask(protocol::kDataLoad, Signed("annscene1", claimer_token, {{"dataKey", "x"}})).code,
            VALIDATE_ERROR);
  EXPECT_FALSE(Token("annscene1", "ann-secret").empty());
}

TEST_F(AccountBindingTest, CodesAreRefusedWhenWrongOldReplacedOrGuessedTooOften) {
  const std::string token = Token("annscene1", "ann-secret");
  EXPECT_EQ(Ask(protocol::kTransferCode, {{"account", "annscene1"}}).code, NO_LOGIN);
  EXPECT_EQ(Prove("nobodyscene1", "ABCDEFGH", "bob-secret"), ACCOUNT_NOT_EXIST);
  EXPECT_EQ(Prove("annscene1", "ABCDEFGH", "bob-secret"), TRANSFER_CODE_WRONG);  // none issued

  const std::string replaced = IssueCode("annscene1", token);
  const std::string code = IssueCode("annscene1", token);
  if (replaced != code) EXPECT_EQ(Prove("annscene1", replaced, "bob-secret"), TRANSFER_CODE_WRONG);

  now_ += 31min;
  EXPECT_EQ(Prove("annscene1", code, "bob-secret"), TRANSFER_CODE_WRONG);  // expired
  EXPECT_EQ(Login("annscene1", "bob-secret").code, DEVICE_NO_MATCH);

  const std::string fresh = IssueCode("annscene1", token);
  int misses = 0;
  while (Prove("annscene1", "WRONG234", "bob-secret") == TRANSFER_CODE_WRONG) ++misses;
  EXPECT_LE(misses, 5);
  EXPECT_EQ(Prove("annscene1", fresh, "bob-secret"), TRANSFER_LOCKED);
  now_ += 61min;
  const std::string after_an_hour = IssueCode("annscene1", token);
  EXPECT_EQ(Prove("annscene1", after_an_hour, "bob-secret"), SUCCESS);
}

}  // namespace
}  // namespace doorstep
