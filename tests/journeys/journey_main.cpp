// doorstep-journey: plays one journey, with the tests' content and components at hand. It takes the
// options of doorstep-playtest. A journey is a play script with three additions:
//
//   # options: --scene Sample --pref Coin=500     on the first line
//   restart [SECONDS] [OPTIONS]                   quits, and starts again on the same profile
//   profile NAME [SECONDS] [OPTIONS]              quits, and starts again on the profile NAME, new
//                                                 on first use; the journey begins on "A"
//   [English] expect text Title Rooms             a line for one language only
//   # news: shipped                               plays on the news that ship with the server
//   # calendar: NAME                              plays on the calendar's rule
//                                                 tests/content/server/calendars/NAME.json in
//                                                 place of the tests' own; "shipped" is the
//                                                 game's own
//
// A journey that names profiles plays them all against one server of its own, as two phones would
// share the game's server: the server that the game starts belongs to one profile. Either server
// keeps a quiet news list in front of the shipped one, as the tests' own does
// (tests/support/own_server.cpp), unless the journey asks for the shipped news.
//
// With --window it opens the journey's first scene instead, to be played by hand.

#include <map>
#include <memory>

#include "apps/own_server.h"
#include "platform/base/assets.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/runner.h"
#include "server/game_server.h"
#include "shell/boot/command_line.h"
#include "shell/boot/game.h"
#include "support/quiet_news.h"
#include "support/shot_language.h"
#include "wire/protocol.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOptionsMark = "# options:";
constexpr std::string_view kShippedNews = "# news: shipped";
constexpr std::string_view kCalendarMark = "# calendar: ";

// Where an uploaded news list would stand in a server's data folder.
std::filesystem::path NewsList(const std::filesystem::path& data) {
  return data / "files" / protocol::kNewsFolder / protocol::kNewsListFile;
}

// Options are split at blanks outside quotes, and keep their quotes for --pref to see.
std::vector<std::string> SplitOptions(std::string_view text) {
  std::vector<std::string> words(1);
  bool quoted = false;
  for (char c : text) {
    if (c == '#' && !quoted && words.back().empty()) break;
    if (c == '"') quoted = !quoted;
    if (c == ' ' && !quoted) {
      words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  std::erase(words, "");
  return words;
}

bool ApplyOptions(std::vector<std::string> words, LaunchOptions& options) {
  std::string script;
  words.push_back("-");
  return !ParseCommandLine(std::move(words), options, &script);
}

bool Restart(std::string_view arguments, LaunchOptions& options) {
  std::vector<std::string> words = SplitOptions(arguments);
  const std::optional<double> seconds = words.empty() ? std::nullopt : TryParseDouble(words[0]);
  if (seconds) words.erase(words.begin());
  PrepareRestart(options, *options.clock, seconds.value_or(0));
  return ApplyOptions(std::move(words), options);
}

// The tests' calendar keeps the first fortnight of every four weeks empty for the journeys that
// play there. A journey that needs an activity running, such as the board game, names a rule of its
// own, which an overlay in front of the tests' content gives the game's own server.
bool UseCalendar(const std::vector<std::string>& lines, const fs::path& overlay,
                 LaunchOptions& options) {
  const auto line = std::ranges::find_if(
      lines, [](const std::string& line) { return line.starts_with(kCalendarMark); });
  if (line == lines.end()) return true;
  const std::string name = Trim(line->substr(kCalendarMark.size()));
  // "shipped" is the game's own rule, as players get it.
  const std::optional<std::string> rule =
      name == "shipped"
          ? ReadFile(Assets::ProgramDir() / "content/server/schedule.json")
          : ReadFile(Assets::ProgramDir() / "test-content/server/calendars" / (name + ".json"));
  if (!rule || !WriteFile(overlay / "server/schedule.json", *rule)) {
    LogError("journey: no calendar called '{}'", name);
    return false;
  }
  options.content.push_back(overlay);
  return true;
}

bool IsCommand(const std::string& line, std::string_view command) {
  return line == command || line.starts_with(std::string(command) + ' ');
}

// The profiles of a journey, by name, and the server that they share.
class Profiles {
 public:
  Profiles(const std::vector<std::string>& lines, LaunchOptions& options, bool shipped_news) {
    folders_["A"] = options.profile;
    if (std::ranges::none_of(lines, [](const auto& line) { return IsCommand(line, "profile"); })) {
      // The game's own server keeps its data in the profile, and takes the shipped list from there.
      if (shipped_news) ServeTheShippedNews(options.profile);
      return;
    }
    if (!shipped_news) WriteFile(NewsList(server_data_.Path() / "data"), kQuietNewsList);
    server_ = std::make_unique<server::GameServer>(
        server::ServerOptions{.data_dir = server_data_.Path() / "data",
                              .content_dir = Assets::ProgramDir() / "content" / "server",
                              .festival_skins = FestivalSkinNames()});
    options.server = server_->Url();
  }

  // Takes the name from the front of the line's arguments.
  std::filesystem::path Take(std::string_view& arguments) {
    const std::string name(arguments.substr(0, arguments.find(' ')));
    arguments.remove_prefix(std::min(arguments.size(), name.size()));
    if (const auto known = folders_.find(name); known != folders_.end()) return known->second;
    return folders_.emplace(name, made_.emplace_back(std::make_unique<TemporaryFolder>())->Path())
        .first->second;
  }

 private:
  TemporaryFolder server_data_;
  std::unique_ptr<server::GameServer> server_;
  std::vector<std::unique_ptr<TemporaryFolder>> made_;
  std::map<std::string, std::filesystem::path, std::less<>> folders_;
};

std::string ForLanguage(const std::string& line, LanguageType language) {
  if (!line.starts_with('[')) return line;
  const std::string mark = "[" + ShotLanguage(language) + "]";
  return line.starts_with(mark) ? line.substr(mark.size()) : "";
}

bool PlayJourney(std::vector<std::string> arguments) {
  const bool by_hand = std::erase(arguments, "--window") > 0;
  LaunchOptions options = LaunchOptions::Repeatable();
  std::string path;
  if (LaunchOptions unused; ParseCommandLine(arguments, unused, &path)) return false;
  const std::optional<std::string> text = ReadScript(path);
  if (!text) return false;
  const std::vector<std::string> lines = Split(*text, '\n');

  const TemporaryFolder profile;
  options.profile = profile.Path();
  options.content.push_back(Assets::ProgramDir() / "test-content");
  if (lines[0].starts_with(kOptionsMark) &&
      !ApplyOptions(SplitOptions(lines[0].substr(kOptionsMark.size())), options)) {
    return false;
  }
  ParseCommandLine(arguments, options, &path);
  const TemporaryFolder calendar;
  if (!UseCalendar(lines, calendar.Path(), options)) return false;
  if (by_hand) {
    options.clock.reset();
    return RunInWindow(options) == 0;
  }

  Profiles profiles(lines, options, std::ranges::find(lines, kShippedNews) != lines.end());
  std::string script;
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool restart = IsCommand(lines[i], "restart");
    const bool other_profile = IsCommand(lines[i], "profile");
    if (!restart && !other_profile) {
      script += ForLanguage(lines[i], options.language) + "\n";
      continue;
    }
    if (!PlayWholeRun(options, script, path, &*options.clock)) return false;
    std::string_view arguments(lines[i]);
    arguments.remove_prefix(std::string_view(restart ? "restart" : "profile").size());
    if (other_profile) {
      arguments.remove_prefix(std::min<size_t>(arguments.size(), 1));
      options.profile = profiles.Take(arguments);
    }
    if (!Restart(arguments, options)) return false;
    script.assign(i + 1, '\n');  // Keeps the lines' numbers.
  }
  return PlayWholeRun(options, script, path);
}

}  // namespace
}  // namespace doorstep

int main(int argc, char** argv) { return doorstep::PlayJourney({argv + 1, argv + argc}) ? 0 : 1; }
