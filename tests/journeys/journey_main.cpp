// doorstep-journey: plays one journey, with the tests' content and components at hand. It takes the
// options of doorstep-playtest. A journey is a play script with three additions:
//
//   # options: --scene Sample --pref Coin=500     on the first line
//   restart [SECONDS] [OPTIONS]                   quits, and starts again on the same profile
//   [English] expect text Title Rooms             a line for one language only
//
// With --window it opens the journey's first scene instead, to be played by hand.

#include "platform/base/assets.h"
#include "platform/base/strings.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/runner.h"
#include "shell/boot/command_line.h"
#include "shell/boot/game.h"

namespace doorstep {
namespace {

constexpr std::string_view kOptionsMark = "# options:";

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

std::string ForLanguage(const std::string& line, LanguageType language) {
  if (!line.starts_with('[')) return line;
  const std::string mark = "[" + Replace(EnumName(language), "_CHS", "") + "]";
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
  if (by_hand) {
    options.clock.reset();
    return RunInWindow(options) == 0;
  }

  std::string script;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "restart" && !lines[i].starts_with("restart ")) {
      script += ForLanguage(lines[i], options.language) + "\n";
      continue;
    }
    if (!PlayWholeRun(options, script, path, &*options.clock)) return false;
    if (!Restart(lines[i].substr(std::string_view("restart").size()), options)) return false;
    script.assign(i + 1, '\n');  // Keeps the lines' numbers.
  }
  return PlayWholeRun(options, script, path);
}

}  // namespace
}  // namespace doorstep

int main(int argc, char** argv) { return doorstep::PlayJourney({argv + 1, argv + argc}) ? 0 : 1; }
