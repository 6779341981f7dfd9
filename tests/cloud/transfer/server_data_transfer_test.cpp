// Taking another phone's game: what the old account's state decides, with the old account made on
// the server by hand, as another phone would have made it.

#include <httplib.h>

#include "apps/own_server.h"
#include "cloud/archive/game_data.h"
#include "cloud/server_data_helper.h"
#include "cloud/transfer/server_data_transfer_helper.h"
#include "platform/base/assets.h"
#include "platform/base/json.h"
#include "platform/storage/temporary_folder.h"
#include "save/client/data_net_manager.h"
#include "save/values/balances.h"
#include "server/game_server.h"
#include "support/district_test.h"
#include "support/panel_shots.h"
#include "wire/form.h"
#include "wire/protocol.h"
#include "wire/response_data_domain.h"
#include "wire/security_util.h"
#include "wire/system_code.h"

namespace doorstep {
namespace {

using namespace SystemCode;

const std::vector<std::pair<std::string, PrefValue>> kPastTheGuide = {{"GuideInfo", -1}};

DOORSTEP_PANEL_SHOT(DataTransferAttentionUI,
                    {"DataTransferAttentionUI",
                     "DataTransferAttentionUI",
                     "wait 1 \n tap MainUI/Settings \n tap Entries/DataTransfer \n"
                     "wait-for DataTransferAttentionUI \n wait 0.5",
                     {},
                     kPastTheGuide});
DOORSTEP_PANEL_SHOT(
    DataTransferUI,
    {"DataTransferUI",
     "DataTransferUI",
     "wait 1 \n tap MainUI/Settings \n tap Entries/DataTransfer \n"
     "wait 5.5 \n tap DataTransferAttentionUI/Continue \n wait-for DataTransferUI \n"
     "wait 0.5",
     {},
     kPastTheGuide});

// The other phone, speaking to the server by hand.
class OldPhone {
 public:
  explicit OldPhone(const std::string& url) : http_(url) { http_.set_url_encode(false); }

  // Signs with the token from the last SignIn(). The login itself passes false for signed_in,
  // because there is no token to send yet. A missing or undecodable reply becomes code -1.
  ResponseDataDomain Ask(std::string_view path, Form form, bool signed_in = true) {
    if (signed_in) {
      form.AddField("account", kAccount);
      form.AddField("token", token_);
    }
    const auto result = http_.Put(std::string(path), {{protocol::kModeHeader, protocol::kMode}},
                                  form.ToBody(), protocol::kFormType);
    return ResponseDataDomain::FromBody(result ? result->body : "")
        .value_or(ResponseDataDomain{-1});
  }
  // Has to run before Upload(), Mark() and Code(), which all sign with token_. On a new account it
  // also binds the account to the secret "old-phone", which the game under test does not send.
  void SignIn() {
    const auto login =
        Ask(protocol::kLogin, {{"account", kAccount}, {"secret", "old-phone"}}, false);
    ASSERT_EQ(login.code, SUCCESS);
    token_ = SecurityUtil::Encrypt(kAccount, Json::Parse(login.msg)["pKey"].AsString());
  }
  void Upload(const std::string& archive) {
    ASSERT_EQ(Ask(protocol::kArchiveSave, {{"data", archive}}).code, SUCCESS);
  }
  // Written with the owner's own token, so a test can make the old account look already moved
  // without playing that move.
  void Mark(const std::string& moved_to) {
    ASSERT_EQ(Ask(protocol::kDataSave, {{"dataKey", "BindNewAccount"}, {"content", moved_to}}).code,
              SUCCESS);
  }
  std::string Code() { return Ask(protocol::kTransferCode, {}).msg; }

  // A transfer is asked for by open id, while the server knows the account with the scene added:
  // oldphone becomes oldphonescene1.
  static constexpr char kOpenId[] = "oldphone";
  static constexpr char kAccount[] = "oldphonescene1";

 private:
  httplib::Client http_;
  std::string token_;
};

class ServerDataTransferTest : public DistrictTest {
 protected:
  ServerDataTransferTest()
      : server_({.data_dir = data_.Path(),
                 .content_dir = Content(),
                 .festival_skins = FestivalSkinNames()}) {
    options_.server = server_.Url();
    // This phone starts with 5 diamonds and the old phone's copy has 999, so the count alone tells
    // which game is held after a transfer.
    options_.prefs = {{"GuideInfo", -1}, {"scene1Diamond", 5}, {"PrivacyStatementAndUserAgree", 1}};
  }

  static std::filesystem::path Content() { return Assets::ProgramDir() / "content" / "server"; }

  Ref<ServerDataHelper> Cloud() { return ServerDataHelper::Instance(); }

  // This phone's game, as the old phone would have uploaded it, with other diamonds.
  static std::string OldGame(int serial_id) {
    GameData game = FillGameData();
    // Decides whether the copy can be taken: 1 is accepted here, while 2 counts as a newer series
    // and is refused.
    game.SerialId = serial_id;
    game.Diamond = 999;
    game.LastUploadTime = 638'000'000'000'000'000;
    return WriteGameData(game);
  }

  void SignIn() {
    Cloud()->LoginWX();
    Play("wait 1");
    ASSERT_EQ(Cloud()->CurAccountState(), eServerAccountState::AccountLoginSuccess);
  }

  // As the panel does with the old phone's id and this code; then the dialog must tell `told`.
  void Transfer(const std::string& code, const std::string& told) {
    ServerDataTransferHelper::Instance()->TransferData(OldPhone::kOpenId, code);
    Play(fmt::format("wait-for \"SecondConfirmUI/text:{}\" 3", told));
  }

  // Declared before server_, so the folder exists when the server opens it and is removed only
  // after the server has stopped.
  TemporaryFolder data_;
  server::GameServer server_;
};

TEST_F(ServerDataTransferTest, AMoveAgainToTheSameAccountGoesAheadAndToAnotherIsRefused) {
  Start();
  SignIn();
  OldPhone old_phone(server_.Url());
  old_phone.SignIn();
  old_phone.Upload(OldGame(1));
  const std::string mine = ServerDataHelper::CurAccount();

  // The mark names a third account, so the old game counts as moved elsewhere and this phone may
  // not take it.
  old_phone.Mark("somebodyelsescene1");
  Transfer(old_phone.Code(), "该帐号已迁移到其他帐号，不可再次被迁移");
  // A refusal at this stage sends the game back to the title, with its own 5 diamonds still in
  // place.
  Play("tap SecondConfirmUI/Confirm \n wait-for LoginUI 5");
  EXPECT_EQ(GameDataManager::Diamond(), 5);
  EXPECT_EQ(ServerDataHelper::LastSaveAccount(), "") << "nobody is signed in after a refusal";

  // The refusal left nobody signed in, so the second half restarts and signs in again.
  Restart();
  SignIn();
  // Now the mark names this phone's own account, which makes the move a repeat of one already
  // made, and it is let through.
  old_phone.Mark(mine);
  old_phone.SignIn();
  // Called directly because Transfer() waits for a dialog, whereas a move that goes ahead leads to
  // the title and then into the game.
  ServerDataTransferHelper::Instance()->TransferData(OldPhone::kOpenId, old_phone.Code());
  Play("wait-for LoginUI 10 \n wait-for MainUI 10");
  EXPECT_EQ(GameDataManager::Diamond(), 999);
  EXPECT_EQ(ServerDataHelper::LastSaveAccount(), mine);
}

TEST_F(ServerDataTransferTest, ACopyFromANewerSeriesIsRefusedAndTheGameStartsAgainAsItWas) {
  Start();
  SignIn();
  OldPhone old_phone(server_.Url());
  old_phone.SignIn();
  old_phone.Upload(OldGame(2));
  Transfer(old_phone.Code(), "当前帐号不可被迁移");
  Play("tap SecondConfirmUI/Confirm \n wait-for LoginUI 5");
  EXPECT_EQ(GameDataManager::Diamond(), 5);
}

TEST_F(ServerDataTransferTest, AnUnknownOldAccountIsToldAndThisPhoneStaysSignedIn) {
  Start();
  SignIn();
  const std::string mine = ServerDataHelper::CurAccount();
  // No old phone has signed in here, so the server has no such account. That is answered before
  // the code is looked at, and any code will do.
  Transfer("ABCDEFGH", "该帐号不存在，请输入正确的OpenId");
  Play("tap SecondConfirmUI/Confirm \n wait 1");
  // Unlike the refusals above, this one leaves the running game and its sign-in alone.
  EXPECT_TRUE(Object::FindInScene("MainUI")) << "no restart";
  EXPECT_EQ(Cloud()->CurAccountState(), eServerAccountState::AccountLoginSuccess);
  EXPECT_EQ(DataNetManager::Instance().Account(), mine) << "still signed in as this phone";
  EXPECT_FALSE(ServerDataTransferHelper::Instance()->Transferring());
}

// Without a proved code the old account stays the old phone's: a sign-in to it is refused in words.
TEST_F(ServerDataTransferTest, ASignInToAnotherPhonesAccountIsRefusedInWords) {
  // The old phone must come first: the first secret to sign in binds the account, so in the other
  // order this phone would become its owner.
  OldPhone old_phone(server_.Url());
  old_phone.SignIn();
  Start();
  Cloud()->LoginAccount(OldPhone::kAccount, false);
  Play("wait-for \"text:这个帐号属于另一台设备上的游戏，无法在这里登录\" 2");
  EXPECT_EQ(Cloud()->CurAccountState(), eServerAccountState::AccountLoginFail);
}

}  // namespace
}  // namespace doorstep
