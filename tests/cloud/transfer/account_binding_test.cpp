// Accounts bound to the profile that made them, and the one-time code that moves a game.
#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/base/assets.h"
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

// Runs a real GameServer over HTTP, on a data folder inside the test's profile and a clock moved
// by hand. Requests are built field by field, so one test can act as several profiles: to the
// server a profile is the secret it sends, and ann, bob and eve differ only in that.
class AccountBindingTest : public EngineTest {
 protected:
  AccountBindingTest() { Start(); }

  // Also serves as a restart on the same data. The old server is destroyed before the new one
  // opens the folder, and the client is rebuilt because it is tied to the Url() of one server.
  // Tests that prepare a database or gift codes by hand call this afterwards.
  void Start() {
    server_.reset();
    server_.emplace(server::ServerOptions{.data_dir = data_,
                                          .content_dir = Profile::Dir() / "content",
                                          .clock = [this] { return now_; }});
    http_.emplace(server_->Url());
    // The paths in protocol go out exactly as written, without httplib's percent-encoding.
    http_->set_url_encode(false);
  }

  // A missing reply is treated as an empty body, and a body that does not decode becomes code -1.
  // A broken connection therefore fails the caller's comparison instead of dereferencing an empty
  // result.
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
    // The reply to a login carries the account's key as pKey, and the token is the account name
    // encrypted with it. The same account and key give the same token, so tests compare tokens to
    // learn whether a key has changed.
    return SecurityUtil::Encrypt(account, Json::Parse(reply.msg)["pKey"].AsString());
  }
  // The form is taken by value, so the caller's own form stays unsigned and can be signed again
  // for another account.
  Form Signed(const std::string& account, const std::string& token, Form form = {}) {
    form.AddField("account", account);
    form.AddField("token", token);
    return form;
  }
  // The reply's msg is the code itself. Asking again replaces the account's earlier code and ends
  // a claim made with it.
  std::string IssueCode(const std::string& account, const std::string& token) {
    const auto reply = Ask(protocol::kTransferCode, Signed(account, token));
    EXPECT_EQ(reply.code, SUCCESS);
    return reply.msg;
  }
  // Sends no token, because the claiming profile has none yet. The secret given here is the one a
  // later Login must repeat to receive the claim's key.
  int Prove(const std::string& account, const std::string& code, const std::string& secret) {
    return Ask(protocol::kTransferProve, {{"account", account}, {"code", code}, {"secret", secret}})
        .code;
  }
  // Proves the code as bob's profile and gives the token of the claim.
  std::string ClaimWith(const std::string& code) {
    if (Prove("annscene1", code, "bob-secret") != SUCCESS) return "";
    return Token("annscene1", "bob-secret");
  }
  // The mark is the data entry BindNewAccount, whose content names the account the game moved to.
  // A claim may write it once, since writing it ends the claim.
  int SaveMark(const std::string& account, const std::string& token, const std::string& to) {
    return Ask(protocol::kDataSave,
               Signed(account, token, {{"dataKey", "BindNewAccount"}, {"content", to}}))
        .code;
  }

  const fs::path data_ = Profile::Dir() / "data";
  // The server's clock reads this through the captured this, so adding to it ages codes and locks
  // without waiting. It is declared before server_, so it is set before the server starts and
  // outlives it.
  server::Time now_ = std::chrono::floor<std::chrono::seconds>(
      std::chrono::sys_days{std::chrono::year{2026} / 6 / 1});
  std::optional<server::GameServer> server_;
  std::optional<httplib::Client> http_;
};

TEST_F(AccountBindingTest, AnAccountOpensOnlyToTheSecretThatMadeIt) {
  EXPECT_EQ(Login("annscene1", "ann-secret").code, SUCCESS);
  EXPECT_EQ(Login("annscene1", "ann-secret").code, SUCCESS);
  EXPECT_EQ(Login("annscene1", "bob-secret").code, DEVICE_NO_MATCH);
  // Once an account is bound, an empty secret and an absent one are refused just like a wrong one.
  EXPECT_EQ(Login("annscene1", "").code, DEVICE_NO_MATCH);
  EXPECT_EQ(Ask(protocol::kLogin, {{"account", "annscene1"}}).code, DEVICE_NO_MATCH);

  // The secret is kept only as a digest.
  server_.reset();
  // Opened after the server is gone, so the row is what the server left on disk.
  server::Database db(data_ / "server.db");
  const auto row = db.Query("SELECT secret FROM accounts WHERE account = 'annscene1'", {});
  ASSERT_TRUE(row);
  EXPECT_THAT(row->front(), testing::Not(testing::HasSubstr("ann-secret")));
  // An empty column would pass the check above without any digest having been kept.
  EXPECT_FALSE(row->front().empty());
}

TEST_F(AccountBindingTest, AnAccountFromBeforeSecretsIsBoundByItsFirstSignInWithOne) {
  // The server has to let go of the folder before the old table is written, and the inner scope
  // closes db again before Start() opens the same file.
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
  // A sign-in without a secret is let in but binds nothing: the next one, with first-secret, still
  // succeeds, and only then is other-secret refused.
  EXPECT_EQ(Ask(protocol::kLogin, {{"account", "oldscene1"}}).code, SUCCESS);
  const auto first = Login("oldscene1", "first-secret");
  ASSERT_EQ(first.code, SUCCESS);
  // Binding keeps the key already in the store, so a token made from it before stays valid.
  EXPECT_EQ(Json::Parse(first.msg)["pKey"].AsString(), "abcdefghijklmnop");
  EXPECT_EQ(Login("oldscene1", "other-secret").code, DEVICE_NO_MATCH);
  EXPECT_EQ(Login("oldscene1", "first-secret").code, SUCCESS);
}

TEST_F(AccountBindingTest, AClaimReadsTheCopyAndWritesTheMarkWithAKeyOfItsOwnWhileItsCodeLives) {
  const std::string owner_token = Token("annscene1", "ann-secret");
  ASSERT_EQ(Ask(protocol::kArchiveSave, Signed("annscene1", owner_token, {{"data", "ann's"}})).code,
            SUCCESS);
  const std::string code = IssueCode("annscene1", owner_token);
  EXPECT_EQ(code.size(), 8u);
  // The alphabet has no I, O, 0 or 1, characters that are easily mistaken for one another.
  EXPECT_EQ(code.find_first_not_of("ABCDEFGHJKLMNPQRSTUVWXYZ23456789"), std::string::npos);
  // Issuing a code opens nothing by itself; bob's secret is refused until it has proved the code.
  EXPECT_EQ(Login("annscene1", "bob-secret").code, DEVICE_NO_MATCH);

  // Typed in small letters with a space, it is the same code.
  std::string typed = code;
  for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // An issued ABCDEFGH is sent as "abcd efgh".
  typed.insert(4, " ");
  ASSERT_EQ(Prove("annscene1", typed, "bob-secret"), SUCCESS);
  const std::string claim = Token("annscene1", "bob-secret");
  ASSERT_FALSE(claim.empty());
  EXPECT_NE(claim, owner_token) << "the claimer never sees the owner's key";
  // The claim admits the one secret that proved the code, so a third profile is still turned away.
  EXPECT_EQ(Login("annscene1", "eve-secret").code, DEVICE_NO_MATCH);

  // It reads the copy, and writes nothing but the mark.
  EXPECT_EQ(Json::Parse(Ask(protocol::kArchiveLoad, Signed("annscene1", claim)).msg)["data"],
            Json("ann's"));
  EXPECT_EQ(Ask(protocol::kDataLoad, Signed("annscene1", claim, {{"dataKey", "x"}})).code, SUCCESS);
  // Matched to paths by index: saving the copy, saving an entry other than the mark, asking for a
  // transfer code, and redeeming a gift code. VALIDATE_ERROR is also what a token made with
  // another account's key gets.
  const Form refused[] = {Form{{"data", "bob's"}}, Form{{"dataKey", "x"}, {"content", "bob's"}},
                          Form{}, Form{{"userId", "u"}, {"code", "WELCOME"}}};
  const std::string_view paths[] = {protocol::kArchiveSave, protocol::kDataSave,
                                    protocol::kTransferCode, protocol::kCodeReceive};
  for (size_t i = 0; i < std::size(paths); ++i) {
    EXPECT_EQ(Ask(paths[i], Signed("annscene1", claim, refused[i])).code, VALIDATE_ERROR)
        << paths[i];
  }
  EXPECT_EQ(Json::Parse(Ask(protocol::kArchiveLoad, Signed("annscene1", owner_token)).msg)["data"],
            Json("ann's"));

  // The claim ends with its code: when it expires, when the owner asks a new one, when the mark is
  // written. The owner's key is never touched.
  const std::pair<const char*, std::function<void(const std::string&)>> ends_the_claim[] = {
      {"the mark",
       [&](const std::string& held) { EXPECT_EQ(SaveMark("annscene1", held, "to"), SUCCESS); }},
      {"expiry", [&](const std::string&) { now_ += 30min; }},
      {"a new code", [&](const std::string&) { IssueCode("annscene1", owner_token); }},
  };
  for (const auto& [what, end] : ends_the_claim) {
    SCOPED_TRACE(what);
    // The first pass ends the claim already held; each later pass needs a new code and claim, as
    // the pass before ended the last one. The string_view makes this compare text, since what is a
    // plain char pointer.
    const std::string held = std::string_view(what) == "the mark"
                                 ? claim
                                 : ClaimWith(IssueCode("annscene1", owner_token));
    ASSERT_FALSE(held.empty());
    // For expiry this moves the clock exactly 30 minutes on from the issue, so a claim is already
    // over at the thirtieth minute, not just after it.
    end(held);
    EXPECT_EQ(Login("annscene1", "bob-secret").code, DEVICE_NO_MATCH);
    EXPECT_EQ(Ask(protocol::kDataLoad, Signed("annscene1", held, {{"dataKey", "x"}})).code,
              VALIDATE_ERROR);
    EXPECT_EQ(SaveMark("annscene1", held, "bobscene1"), VALIDATE_ERROR);
    EXPECT_EQ(Ask(protocol::kArchiveLoad, Signed("annscene1", owner_token)).code, SUCCESS);
  }
  // This first code was used up by the mark and has been replaced since.
  EXPECT_EQ(Prove("annscene1", code, "bob-secret"), TRANSFER_CODE_WRONG);
  EXPECT_EQ(Token("annscene1", "ann-secret"), owner_token);
}

TEST_F(AccountBindingTest, CodesAreRefusedWhenWrongOldReplacedOrGuessedTooOften) {
  const std::string token = Token("annscene1", "ann-secret");
  // No token at all gives NO_LOGIN, while a token that does not fit gives VALIDATE_ERROR.
  EXPECT_EQ(Ask(protocol::kTransferCode, {{"account", "annscene1"}}).code, NO_LOGIN);
  EXPECT_EQ(Prove("nobodyscene1", "ABCDEFGH", "bob-secret"), ACCOUNT_NOT_EXIST);
  EXPECT_EQ(Prove("annscene1", "ABCDEFGH", "bob-secret"), TRANSFER_CODE_WRONG);  // none issued

  const std::string replaced = IssueCode("annscene1", token);
  const std::string code = IssueCode("annscene1", token);
  // Two codes in a row could turn out equal. The replaced one would then be the live one and be
  // accepted, so the check is skipped.
  if (replaced != code) EXPECT_EQ(Prove("annscene1", replaced, "bob-secret"), TRANSFER_CODE_WRONG);

  // One minute past the 30 that a code lives.
  now_ += 31min;
  EXPECT_EQ(Prove("annscene1", code, "bob-secret"), TRANSFER_CODE_WRONG);  // expired
  EXPECT_EQ(Login("annscene1", "bob-secret").code, DEVICE_NO_MATCH);

  const std::string fresh = IssueCode("annscene1", token);
  // WRONG234 has a code's length but contains an O, which issued codes never use, so it cannot
  // match by chance.
  int misses = 0;
  while (Prove("annscene1", "WRONG234", "bob-secret") == TRANSFER_CODE_WRONG) ++misses;
  // A bound and not an exact count, because bob's secret has already missed on this account above,
  // and those misses may count too.
  EXPECT_LE(misses, 5);
  // While the lock holds, even the right code is refused.
  EXPECT_EQ(Prove("annscene1", fresh, "bob-secret"), TRANSFER_LOCKED);
  // This outlasts the lock, but also the fresh code, so a new one has to be issued before the
  // proof can succeed.
  now_ += 61min;
  const std::string after_an_hour = IssueCode("annscene1", token);
  EXPECT_EQ(Prove("annscene1", after_an_hour, "bob-secret"), SUCCESS);
}

TEST_F(AccountBindingTest, AClaimThatWasGivenTheOwnersKeyBeforeLosesIt) {
  server_.reset();
  {
    fs::create_directories(data_);
    server::Database db(data_ / "server.db");
    // Unlike the earlier store, this one records a claimer for oldscene1. That is the difference
    // that makes the server give up the stored key here instead of keeping it.
    db.Execute(
        "CREATE TABLE accounts(account TEXT PRIMARY KEY, key TEXT NOT NULL, secret TEXT);"
        "INSERT INTO accounts VALUES('oldscene1', 'abcdefghijklmnop', NULL);"
        "CREATE TABLE transfer_codes(account TEXT PRIMARY KEY, code TEXT NOT NULL,"
        "    expires INTEGER NOT NULL, claimer TEXT);"
        "INSERT INTO transfer_codes VALUES('oldscene1', 'x', 0, 'a claimer');");
  }
  Start();
  const std::string leaked = SecurityUtil::Encrypt("oldscene1", "abcdefghijklmnop");
  EXPECT_EQ(Ask(protocol::kArchiveLoad, Signed("oldscene1", leaked)).code, VALIDATE_ERROR);
  // The account itself lives on: the first secret to sign in binds it, and a token from its new
  // key is accepted.
  const std::string token = Token("oldscene1", "owner-secret");
  EXPECT_EQ(Ask(protocol::kArchiveLoad, Signed("oldscene1", token)).code, SUCCESS);
}

TEST_F(AccountBindingTest, AStrangersGuessesNeverLockTheOwnerOut) {
  const std::string token = Token("annscene1", "ann-secret");
  const std::string code = IssueCode("annscene1", token);
  // One profile guessing is stopped by its own misses...
  int misses = 0;
  while (Prove("annscene1", "WRONG234", "eve-secret") == TRANSFER_CODE_WRONG) ++misses;
  // Exact this time, as this secret has no earlier misses: five wrong answers, and the sixth try
  // ends the loop.
  EXPECT_EQ(misses, 5);
  EXPECT_EQ(Prove("annscene1", code, "eve-secret"), TRANSFER_LOCKED);
  // ...and one address that makes up profiles, by the misses from it.
  httplib::Client stranger(server_->Url());
  // Sends from a second loopback address, so these misses are counted apart from those made
  // through http_.
  stranger.set_interface("127.0.0.2");
  stranger.set_url_encode(false);
  const auto guess = [&](int i) {
    const Form form = {
        {"account", "annscene1"}, {"code", "WRONG234"}, {"secret", "eve-" + std::to_string(i)}};
    const auto result = stranger.Put(std::string(protocol::kTransferProve),
                                     {{protocol::kModeHeader, protocol::kMode}}, form.ToBody(),
                                     protocol::kFormType);
    return ResponseDataDomain::FromBody(result ? result->body : "")
        .value_or(ResponseDataDomain{-1})
        .code;
  };
  int from_the_address = 0;
  while (guess(from_the_address) == TRANSFER_CODE_WRONG) ++from_the_address;
  // Every guess brings a new secret, so none reaches five misses of its own. eve-0 to eve-19 are
  // told the code is wrong, and eve-20 ends the loop.
  EXPECT_EQ(from_the_address, 20);
  EXPECT_EQ(guess(999), TRANSFER_LOCKED);
  // The player the owner told proves the right code all the same.
  EXPECT_EQ(Prove("annscene1", code, "bob-secret"), SUCCESS);
}

TEST_F(AccountBindingTest, AGiftCodeGoesOnlyToTheAccountThatSignedIn) {
  // The fixture's server is already running without this file, so a second Start() is needed for
  // one that begins with it.
  WriteFile(Profile::Dir() / "content/gift_codes.json",
            R"({"TWO": {"reward": {"coin": 2}, "uses": 2}})");
  Start();
  const std::string ann = Token("annscene1", "ann-secret");
  const std::string eve = Token("evescene1", "eve-secret");
  const std::string bob = Token("bobscene1", "bob-secret");
  const auto redeem = [&](const char* account, const std::string& token, const char* user) {
    Form form = {{"userId", user}, {"code", "TWO"}};
    // An empty token leaves the form without account and token, which is the NO_LOGIN case below.
    if (!token.empty()) form = Signed(account, token, form);
    return Ask(protocol::kCodeReceive, form).code;
  };
  // The order matters, as each attempt meets the uses spent before it. eve takes the first of the
  // two and ann the second; eve's next try is refused as her own, and bob finds none left.
  const struct {
    const char* account;
    std::string token;
    const char* user;
    int result;
  } attempts[] = {
      {"annscene1", "", "ann-id", NO_LOGIN},
      {"annscene1", eve, "ann-id", VALIDATE_ERROR},
      {"nobodyscene1", eve, "ann-id", ACCOUNT_NOT_EXIST},
      // A stranger who sends the victim's id redeems for itself, and takes nothing of the victim's.
      {"evescene1", eve, "ann-id", SUCCESS},
      {"annscene1", ann, "ann-id", SUCCESS},
      // Made-up ids spend no more uses.
      {"evescene1", eve, "made-up", REDEMPTION_CODE_RECEIVED_BY_SELF},
      {"bobscene1", bob, "bob-id", REDEMPTION_CODE_RECEIVED_BY_OTHER},
  };
  for (const auto& [account, token, user, result] : attempts) {
    EXPECT_EQ(redeem(account, token, user), result) << account << ' ' << user;
    // Checking must agree with redeeming: a refusal is repeated as it was, and after a success the
    // code now counts as received by this account.
    EXPECT_EQ(
        Ask(protocol::kCodeCheck, Signed(account, token, {{"userId", user}, {"code", "TWO"}})).code,
        result == SUCCESS ? REDEMPTION_CODE_RECEIVED_BY_SELF : result)
        << account << ' ' << user;
  }
}

TEST_F(AccountBindingTest, GiftCodesRedeemedBeforeAccountsWereAskedForStillCount) {
  WriteFile(Profile::Dir() / "content/gift_codes.json",
            R"({"ONE": {"reward": {"coin": 1}, "uses": 1}})");
  server_.reset();
  {
    fs::create_directories(data_);
    server::Database db(data_ / "server.db");
    db.Execute(
        "CREATE TABLE redemptions(code TEXT, user_id TEXT, PRIMARY KEY(code, user_id));"
        "INSERT INTO redemptions VALUES('ONE', 'ann-id');");
  }
  Start();
  const std::string ann = Token("annscene1", "ann-secret");
  const std::string bob = Token("bobscene1", "bob-secret");
  // The old row holds a user id and no account, so ann is recognised by the ann-id she sends. Her
  // redemption also spent the only use, which is why bob is refused below.
  EXPECT_EQ(
      Ask(protocol::kCodeCheck, Signed("annscene1", ann, {{"userId", "ann-id"}, {"code", "ONE"}}))
          .code,
      REDEMPTION_CODE_RECEIVED_BY_SELF);
  EXPECT_EQ(
      Ask(protocol::kCodeCheck, Signed("bobscene1", bob, {{"userId", "bob-id"}, {"code", "ONE"}}))
          .code,
      REDEMPTION_CODE_RECEIVED_BY_OTHER);
}

}  // namespace
}  // namespace doorstep
