// doorstep-server: the game's server on its own. See docs/server.md.

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/game_server.h"
#include "server/news_uploads.h"
#include "wire/protocol.h"

namespace {

constexpr int kThreads = 8;

// The build puts the compiled content beside the executables.
std::filesystem::path ShippedContent() {
  // Linux keeps a link to the running executable here, so the result does not depend on the folder
  // the server was started from.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

// The festivals that the game's content has a skin for, which alone the calendar may name.
std::set<std::string, std::less<>> FestivalSkins() {
  std::set<std::string, std::less<>> names;
  // With an error code passed in, a folder that cannot be opened gives an empty loop, and so an
  // empty set, instead of an exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(
           ShippedContent() / doorstep::protocol::kFestivalSkins, error)) {
    // Folders are passed over. The name loses its extension, so `lantern.png` gives `lantern`, and
    // two files that differ only in extension count once.
    if (entry.is_regular_file(error)) names.insert(entry.path().stem().string());
  }
  return names;
}

void Serve(doorstep::server::ServerOptions options) {
  // Blocked before any thread starts, so that they all leave these signals to the wait below.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGTERM);
  sigaddset(&stop_signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  // What the constructor or OpenStore throws goes up to main, which prints it and exits with 1.
  // The address is printed only once the store is open.
  doorstep::server::GameServer server(std::move(options));
  server.OpenStore();
  // `std::endl` flushes, so a program that reads this through a pipe gets the line now, and not
  // when the wait below is over.
  std::cout << "Listening on " << server.Url() << std::endl;
  int signal = 0;
  // Returning from here runs the destructor of `server`. Left unblocked, either signal would by
  // default end the process without it.
  sigwait(&stop_signals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
  doorstep::server::ServerOptions options{.content_dir = ShippedContent() / "server",
                                          .festival_skins = FestivalSkins(),
                                          .threads = kThreads};
  CLI::App app("Doorstep's game server: time, cloud saves, switches, gift codes and content.");
  app.add_option("--port", options.port, "Port to listen on; any free one by default")
      ->check(CLI::Range(0, 65535));
  std::filesystem::path new_key;
  auto* make_key =
      app.add_option("--make-news-key", new_key,
                     "Write a new news key to this file, readable by you alone, and stop");
  app.add_option("--data", options.data_dir, "Folder for the database")->excludes(make_key);
  app.add_option("--news-key-file", options.news_key_file,
                 "Take news uploads from whoever sends the key in this file")
      ->excludes(make_key);
  app.add_option("--listen", options.address, "Address to listen on")->capture_default_str();
  // The check applies to a folder given on the command line; the default set above does not pass
  // through it.
  app.add_option("--content", options.content_dir,
                 "Folder of switches, gift codes, the calendar and files")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);
  if (!make_key->empty()) {
    try {
      doorstep::server::MakeNewsKey(new_key);
    } catch (const std::exception& error) {
      std::cerr << "doorstep-server: " << error.what() << '\n';
      return 1;
    }
    std::cout << "Wrote a news key to " << new_key.string() << '\n';
    return 0;
  }
  // Tested here and not marked as required in the parser, because --make-news-key runs without
  // --data and excludes it.
  if (options.data_dir.empty()) {
    std::cerr << "doorstep-server: --data is required\n";
    return 1;
  }

  try {
    Serve(std::move(options));
  } catch (const std::exception& error) {
    std::cerr << "doorstep-server: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
