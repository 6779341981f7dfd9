#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "server/time_text.h"

namespace doorstep::server {

inline constexpr size_t kMaxBodySize = 16 << 20;

struct ServerOptions {
  std::filesystem::path data_dir = {};     // Holds server.db; made when first needed.
  std::filesystem::path content_dir = {};  // Switches, gift codes, the calendar and files/.
  // The calendar's rule in place of content_dir's schedule.json, and the festivals that have a
  // skin in the game's content, which alone it may name.
  std::filesystem::path schedule_rule = {};
  std::set<std::string, std::less<>> festival_skins = {};
  // The codec hides nothing, so think twice before listening anywhere else.
  std::string address = "127.0.0.1";
  int port = 0;     // 0 takes any free one.
  int threads = 2;  // Kept waiting; more are added while every one is busy.
  // A file that MakeNewsKey wrote: only then are news uploads taken, by whoever sends its key.
  std::filesystem::path news_key_file = {};
  // Called on the server's threads. The system's clock when empty.
  std::function<Time()> clock = {};
};

// The game server, identity service and content store behind one HTTP port. It listens, on threads
// of its own, from construction to destruction, and finishes the requests it has begun.
class GameServer {
 public:
  // Throws std::runtime_error when the content is malformed or the address cannot be had.
  explicit GameServer(ServerOptions options);
  ~GameServer();

  // Opens the database now instead of on first need, and throws if that fails.
  void OpenStore();

  // "http://127.0.0.1:PORT", with no slash at the end.
  const std::string& Url() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace doorstep::server
