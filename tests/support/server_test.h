#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/storage/profile.h"
#include "save/client/net_dao.h"
#include "save/client/server_link.h"
#include "support/engine_test.h"

namespace doorstep {

// A running engine that can be given a server. A call made in one frame is answered in the next,
// so Step() delivers it. For a server that misbehaves, see fake_server.h.
class ServerTest : public EngineTest {
 protected:
  using EngineTest::EngineTest;

  // The game's own. Give two runs the same `home` and they meet the same accounts and saves.
  static void StartServer(const std::filesystem::path& home = Profile::Dir()) {
    ConnectToServer("", home);
  }

  // Makes one call and gives what its callback heard, which must be once and on the next frame:
  //   Await<int>(LoginNetDao::CheckAccount, "ann")
  template <class... Heard, class Endpoint, class... Args>
  auto Await(Endpoint endpoint, Args... args) {
    std::vector<std::tuple<Heard...>> calls;
    const Tracked waiting;
    endpoint(args..., Bind(&waiting, [&](const Heard&... heard) { calls.emplace_back(heard...); }));
    EXPECT_TRUE(calls.empty()) << "answered inside the call";
    Step();
    EXPECT_EQ(calls.size(), 1u);
    if constexpr (sizeof...(Heard) == 1) {
      return std::get<0>(calls.at(0));
    } else {
      return calls.at(0);
    }
  }

  int SignIn(const std::string& account) {
    return Await<int>(LoginNetDao::AccountLogin, account, "1.0.0");
  }
};

}  // namespace doorstep
