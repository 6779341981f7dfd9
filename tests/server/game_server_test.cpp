/*
 * Runs the game server and talks to it over HTTP as a client would. Most tests start it inside the
 * test process through the fixture, with options_ set before Start; those that kill it or check
 * its exit run the real program as a child. A Peer logs in to get an account's key, makes a token
 * from it and sends that token with later saves, loads and gift codes. The tests then check the
 * replies and, in some cases, the files on disk.
 */
#include "server/game_server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <atomic>
#include <random>
#include <thread>

#include "platform/base/assets.h"
#include "platform/base/json.h"
#include "platform/storage/profile.h"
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
using testing::HasSubstr;
using testing::Not;

const httplib::Headers kModeHeader = {{protocol::kModeHeader, protocol::kMode}};

// Speaks the protocol by hand, so that it can also speak it wrongly.
class Peer {
 public:
  // Encoding is off so that paths reach the server as written; otherwise the "%2e%2e" tried below
  // could be changed on the way.
  explicit Peer(const std::string& url) : http(url) { http.set_url_encode(false); }

  httplib::Result Put(std::string_view path, const std::string& body) {
    return http.Put(std::string(path), kModeHeader, body, protocol::kFormType);
  }
  // No reply, or one that cannot be parsed, becomes code -1, so callers can compare codes without
  // first checking that an answer came.
  ResponseDataDomain Ask(std::string_view path, const Form& form) {
    const auto result = Put(path, form.ToBody());
    return ResponseDataDomain::FromBody(result ? result->body : "")
        .value_or(ResponseDataDomain{-1});
  }
  // The login reply's msg is JSON whose "pKey" encrypts the account name into its token. An
  // account gets the same token again only while the server keeps that key.
  std::string Token(const std::string& account) {
    const Json login = Json::Parse(Ask(protocol::kLogin, {{"account", account}}).msg);
    return SecurityUtil::Encrypt(account, login["pKey"].AsString());
  }
  // A gift code, asked for as the signed-in account.
  int Redeem(std::string_view path, const std::string& account, const std::string& token,
             const std::string& code) {
    return Ask(path, {{"userId", account + "-id"},
                      {"code", code},
                      {"account", account},
                      {"token", token}})
        .code;
  }
  int Save(const std::string& account, const std::string& token, const std::string& data) {
    return Ask(protocol::kArchiveSave, {{"data", data}, {"account", account}, {"token", token}})
        .code;
  }
  std::string Load(const std::string& account, const std::string& token) {
    const auto reply = Ask(protocol::kArchiveLoad, {{"account", account}, {"token", token}});
    return Json::Parse(reply.msg)["data"].AsString();
  }

  httplib::Client http;
};

// The real doorstep-server, as a child process.
class ServerProcess {
 public:
  explicit ServerProcess(const fs::path& data) {
    std::string program = Assets::ProgramDir() / "doorstep-server";
    std::string data_option = "--data=" + data.string();
    char* arguments[] = {program.data(), data_option.data(), nullptr};
    int output[2];
    // Close-on-exec keeps both pipe ends out of the child, except for the copy that dup2 makes as
    // its standard output.
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const int error = posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must go before reading: with it open, a child that died without a
    // full line would leave read waiting for ever.
    close(output[1]);
    std::string line;
    // Waits for the child's first line, which ends with its URL, so the address is known once the
    // constructor returns. A failed spawn leaves no writer, so read ends at once, and the error is
    // thrown only after both ends are closed.
    for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
    close(output[0]);
    if (error != 0) throw std::runtime_error("cannot start " + program);
    // Takes the last word. With no space in the line, npos + 1 wraps to 0 and the whole line is
    // taken.
    url = line.substr(line.rfind(' ') + 1);
  }
  ~ServerProcess() { End(SIGKILL); }

  // Gives the wait status, which is 0 for a clean exit.
  int End(int signal) {
    int status = -1;
    // The exchange sets pid_ to 0 as the child is reaped, so the destructor cannot signal an id
    // that the system may have given to another process. The status stays -1 when no signal could
    // be sent.
    if (pid_ > 0 && kill(pid_, signal) == 0) waitpid(std::exchange(pid_, 0), &status, 0);
    return status;
  }

  std::string url;

 private:
  pid_t pid_ = 0;
};

class GameServerTest : public EngineTest {
 protected:
  // Builds a new server from options_ as they stand, ending the one before, so a test changes
  // options_ first.
  Peer Start() { return Peer(server_.emplace(options_).Url()); }

  // Declared before options_ because members are initialised in order and options_ uses it.
  const fs::path content_ = Profile::Dir() / "content";
  server::ServerOptions options_{.data_dir = Profile::Dir() / "data", .content_dir = content_};
  std::optional<server::GameServer> server_;
};

TEST_F(GameServerTest, WhatWasAcknowledgedSurvivesAKill) {
  std::string token;
  std::atomic<int> acknowledged = 0;
  {
    ServerProcess process(options_.data_dir);
    Peer peer(process.url);
    token = peer.Token("ann");
    ASSERT_EQ(peer.Redeem(protocol::kCodeReceive, "ann", token, "WELCOME"), SUCCESS);
    // Ends the wait below if a save fails early; without it the loop could spin for ever.
    std::atomic<bool> refused = false;
    // Keeps saving the next number, counting only the saves answered with success. The kill makes
    // a save fail, which ends the loop, and the jthread joins at the end of the block, before the
    // peer it uses is gone.
    std::jthread writer([&] {
      while (peer.Save("ann", token, std::to_string(acknowledged + 1)) == SUCCESS) ++acknowledged;
      refused = true;
    });
    while (acknowledged < 10 && !refused) std::this_thread::yield();
    process.End(SIGKILL);
  }
  ASSERT_GE(acknowledged, 10);

  ServerProcess process(options_.data_dir);
  Peer peer(process.url);
  EXPECT_EQ(peer.Token("ann"), token);
  // The stored number may be one ahead, since the last save can reach the disk and lose its answer
  // to the kill. It may never be behind.
  EXPECT_GE(std::stoi(peer.Load("ann", token)), acknowledged);
  EXPECT_EQ(peer.Redeem(protocol::kCodeCheck, "ann", token, "WELCOME"),
            REDEMPTION_CODE_RECEIVED_BY_SELF);
  EXPECT_EQ(process.End(SIGTERM), 0);
}

TEST_F(GameServerTest, OnlyTheAccountsOwnTokenOpensItsSaves) {
  Peer peer = Start();
  const std::string ann = peer.Token("ann");
  const std::string bob = peer.Token("bob' OR '1'='1");
  ASSERT_EQ(peer.Save("ann", ann, "mine"), SUCCESS);

  const std::pair<Form, int> attempts[] = {
      {{{"account", "ann"}, {"token", bob}}, VALIDATE_ERROR},
      {{{"account", "ann"}, {"token", ann.substr(1)}}, VALIDATE_ERROR},
      {{{"account", "ann"}, {"token", ""}}, NO_LOGIN},
      {{{"account", "ann"}}, NO_LOGIN},
      {{{"account", "nobody"}, {"token", ann}}, ACCOUNT_NOT_EXIST},
      {{{"token", ann}}, DATA_ERROR},
  };
  for (auto [form, code] : attempts) {
    // Fills in the fields that the four paths take, so that a refusal comes from the account or
    // token and not from other missing data.
    for (const char* field : {"data", "content", "dataKey"}) form.AddField(field, "stolen");
    for (const auto path : {protocol::kArchiveSave, protocol::kArchiveLoad, protocol::kDataSave,
                            protocol::kDataLoad}) {
      EXPECT_EQ(peer.Ask(path, form), ResponseDataDomain{code}) << path << ' ' << form.ToText();
    }
  }
  // A save that has lost its data field must not blank the archive.
  EXPECT_EQ(peer.Ask(protocol::kArchiveSave, {{"account", "ann"}, {"token", ann}}).code,
            DATA_ERROR);
  EXPECT_EQ(peer.Load("ann", ann), "mine");
  // Success with nothing in it: the refused saves stored nothing under "stolen".
  EXPECT_EQ(
      peer.Ask(protocol::kDataLoad, {{"dataKey", "stolen"}, {"account", "ann"}, {"token", ann}}),
      ResponseDataDomain{SUCCESS});
}

TEST_F(GameServerTest, GarbageGetsAnErrorAndChangesNothing) {
  Peer peer = Start();
  const std::string token = peer.Token("ann");
  ASSERT_EQ(peer.Save("ann", token, "mine"), SUCCESS);

  std::mt19937 random(1);
  for (int i = 0; i < 50; ++i) {
    std::string noise(random() % 3000, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    const auto reply = ResponseDataDomain::FromBody(peer.Put(protocol::kArchiveSave, noise)->body);
    EXPECT_NE(reply.value().code, SUCCESS);
  }
  const std::string save(protocol::kArchiveSave);
  EXPECT_EQ(peer.http.Put(save, "", protocol::kFormType)->status, 400);
  EXPECT_EQ(peer.http.Put(save, kModeHeader, "", "multipart/form-data; boundary=x")->status, 400);
  EXPECT_EQ(peer.http.Post(save)->status, 405);
  EXPECT_EQ(peer.Put("/game/archive/../archive/save", "")->status, 404);
  EXPECT_EQ(peer.Load("ann", token), "mine");
}

TEST_F(GameServerTest, BodiesAreTakenUpTo16MiB) {
  Peer peer = Start();
  peer.http.set_read_timeout(120);  // Unoptimised and under the sanitizers, this takes a while.
  const std::string token = peer.Token("ann");
  // The form's size with empty data, so that largest fills the body to exactly kMaxBodySize and
  // the extra 'y' below takes it one byte over.
  const size_t frame = Form{{"data", ""}, {"account", "ann"}, {"token", token}}.ToText().size();
  const std::string largest(server::kMaxBodySize - frame, 'x');
  EXPECT_EQ(peer.Save("ann", token, largest), SUCCESS);

  const std::string body =
      Form{{"data", largest + 'y'}, {"account", "ann"}, {"token", token}}.ToBody();
  EXPECT_EQ(peer.Put(protocol::kArchiveSave, body)->status, 413);
  peer.http.set_compress(true);  // Now its declared length is small.
  const auto zipped = peer.Put(protocol::kArchiveSave, body);
  EXPECT_TRUE(!zipped || zipped->status == 413);  // It may hang up before the client has finished.
  peer.http.set_compress(false);

  // Compared with == because EXPECT_EQ would print both texts, each near 16 MiB, on a failure.
  EXPECT_TRUE(peer.Load("ann", token) == largest);
}

TEST_F(GameServerTest, ContentNeverComesFromOutsideItsFolder) {
  // "/content/" is served from "files", so secret.txt, one level up, is outside it, and the link
  // leads there from within.
  WriteFile(content_ / "files/News/list.json", "[1]");
  WriteFile(content_ / "secret.txt", "secret");
  fs::create_symlink(content_ / "secret.txt", content_ / "files/link.txt");
  Peer peer = Start();

  const std::string paths[] = {"/content/../secret.txt",
                               "/content/%2e%2e/secret.txt",
                               "/content/News/..%2f..%2fsecret.txt",
                               "/content/link.txt",
                               "/content/News",
                               "/content/News/list.json%00.png",
                               "/secret.txt",
                               "/content/" + (content_ / "secret.txt").string(),
                               "/content/" + std::string(5000, 'a')};
  for (const std::string& path : paths) EXPECT_EQ(peer.http.Get(path)->status, 404) << path;
  // The answers to these odd ranges are left unchecked; the server must only still serve the file
  // afterwards.
  for (const char* range : {"bytes=-900", "bytes=900-", "bytes=0-900,-900,5-"}) {
    peer.http.Get("/content/News/list.json", {{"Range", range}});
  }

  const auto file = peer.http.Get("/content/News/list.json");
  EXPECT_EQ(file->status, 200);
  EXPECT_EQ(file->body, "[1]");
  EXPECT_EQ(file->get_header_value("Content-Type"), "application/json");
}

TEST_F(GameServerTest, ACodeOfOneUseGoesToOneOfManyWhoRaceForIt) {
  WriteFile(content_ / "gift_codes.json", R"({"ONE": {"reward": {"coin": 1}, "uses": 1}})");
  options_.threads = 8;
  Start();
  std::atomic<int> winners = 0;
  std::vector<std::jthread> players;
  for (int i = 0; i < 16; ++i) {
    // Each player has a Peer and an account of its own, and keeps its own copy of the name because
    // i changes while the threads run.
    players.emplace_back([&, user = std::to_string(i)] {
      Peer peer(server_->Url());
      winners += peer.Redeem(protocol::kCodeReceive, user, peer.Token(user), "ONE") == SUCCESS;
    });
  }
  // Clearing joins every thread, so winners is final when it is read.
  players.clear();
  EXPECT_EQ(winners, 1);
}

TEST_F(GameServerTest, AStoreThatCannotBeWrittenNeverAnswersSuccess) {
  // A plain file at the folder's path keeps the store from being made. Asking the time needs no
  // store and still succeeds, and once the file is gone the same server logs in without a restart.
  WriteFile(options_.data_dir, "a file where the folder should be");
  Peer peer = Start();
  EXPECT_EQ(peer.Ask(protocol::kLogin, {{"account", "ann"}}).code, FAILED);
  EXPECT_EQ(peer.Ask(protocol::kGetTime, {}).code, SUCCESS);
  fs::remove(options_.data_dir);
  EXPECT_EQ(peer.Ask(protocol::kLogin, {{"account", "ann"}}).code, SUCCESS);
}

TEST_F(GameServerTest, TheDataFolderAndItsFilesAreTheUsersAlone) {
  // One folder the server makes, and one it is given that an older server left open.
  const fs::path given = Profile::Dir() / "given";
  fs::create_directories(given);
  fs::permissions(given, fs::perms::all);
  WriteFile(given / "server.db", "");
  fs::permissions(given / "server.db", fs::perms::all);
  for (const fs::path& folder : {options_.data_dir, given}) {
    SCOPED_TRACE(folder);
    options_.data_dir = folder;
    server_.reset();
    Peer peer = Start();
    const std::string token = peer.Token("ann");
    ASSERT_EQ(peer.Save("ann", token, "mine"), SUCCESS);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    // Counted so that an empty folder cannot pass the loop unnoticed.
    int files = 0;
    for (const auto& file : fs::directory_iterator(folder)) {
      EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write)
          << file.path();
      ++files;
    }
    EXPECT_GE(files, 2) << "the database and its log";
  }
}

TEST_F(GameServerTest, IdleAndSlowConnectionsDoNotKeepOthersWaiting) {
  Peer peer = Start();
  const std::string token = peer.Token("ann");
  const auto [host, port] = [&] {
    const std::string& url = server_->Url();
    const size_t colon = url.rfind(':');
    return std::pair{url.substr(7, colon - 7), std::stoi(url.substr(colon + 1))};
  }();
  // Sockets that connect and say nothing, and sockets that begin a request and stop.
  for (const char* said : {"", "PUT /game/login/login HTTP/1.1\r\nHost: x\r\nx-p-"}) {
    SCOPED_TRACE(said);
    std::vector<int> sockets;
    for (int i = 0; i < 200; ++i) {
      const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
      inet_pton(AF_INET, host.c_str(), &address.sin_addr);
      ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
      // MSG_NOSIGNAL turns a write to a closed connection into an error rather than a signal that
      // would end the test. For the empty text both sides are 0.
      ASSERT_EQ(send(socket, said, strlen(said), MSG_NOSIGNAL), static_cast<ssize_t>(strlen(said)));
      sockets.push_back(socket);
    }
    Peer other(server_->Url());
    other.http.set_read_timeout(3);  // Past the second it must take, so that the test ends.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(other.Ask(protocol::kLogin, {{"account", "ann"}}).code, SUCCESS);
    EXPECT_EQ(other.Save("ann", token, "saved"), SUCCESS);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    // Closed only after the timing, so that all 200 connections are held open during the two
    // requests.
    for (const int socket : sockets) close(socket);
  }
}

TEST_F(GameServerTest, IdentitiesAreNotKept) {
  Peer peer = Start();
  peer.Token("ann");
  const Form person = {{"name", "Zhang San"}, {"idNum", "110101199003070011"}, {"account", "ann"}};
  for (const auto path : {protocol::kIdCheck, protocol::kIdNewCheck, protocol::kIdData}) {
    EXPECT_EQ(peer.Ask(path, person).code, SUCCESS);
  }
  for (const auto& file : fs::directory_iterator(options_.data_dir)) {
    EXPECT_THAT(ReadFile(file).value(), Not(AnyOf(HasSubstr("Zhang"), HasSubstr("19900307"))));
  }
}

TEST_F(GameServerTest, RefusesToStartOnBadContentOrATakenPort) {
  Start();
  // Same options but for the port, which the first server still holds.
  server::ServerOptions second = options_;
  second.port = std::stoi(server_->Url().substr(server_->Url().rfind(':') + 1));
  EXPECT_THROW(server::GameServer{second}, std::runtime_error);

  // There is no 30 February; the message must name the file, the code and the field.
  WriteFile(content_ / "gift_codes.json",
            R"({"A": {"reward": {}, "expires": "2027-02-30 00:00:00"}})");
  EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<std::runtime_error>(
                                    HasSubstr("gift_codes.json: A: \"expires\"")));
}

}  // namespace
}  // namespace doorstep
