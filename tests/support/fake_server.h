#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/http.h"

namespace doorstep {

// A loopback server that gives one answer to everything and remembers what it was asked. To make
// it the game's server: ConnectToServer(fake.Url(), {}).
class FakeServer {
 public:
  FakeServer();
  ~FakeServer();

  const std::string& Url() const;
  void Answer(int status, std::string body, HttpFields headers = {});
  // A well-formed reply of the game's protocol.
  void Reply(int code, std::string message = "");
  // Each `url` is the path with its query.
  std::vector<HttpRequest> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A port that takes connections and never says a word.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();

  const std::string& Url() const { return url_; }

 private:
  int socket_;
  std::string url_;
};

// An address that refuses connections.
inline constexpr char kDeadServer[] = "http://127.0.0.1:1";

}  // namespace doorstep
