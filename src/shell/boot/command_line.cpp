/*
 * Declares the program's options to CLI11 and turns their texts into typed launch settings.
 * Options of a plain type are written by the parser itself; size, language, clock and preferences
 * go through functions that throw CLI::ValidationError, and the one catch at the end turns that
 * into a printed message and an exit status. The play-script options exist only if the caller
 * passes a place for the script's name.
 */
#include "shell/boot/command_line.h"

#include <CLI/CLI.hpp>

#include "platform/base/date_time.h"
#include "platform/base/strings.h"

namespace doorstep {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

// Both sides must lie from 100 to 8192: 540x960 passes, 540x50 does not. The count is tested first
// because the minimum of an empty list is undefined, and because the return reads exactly two
// sides.
Vec2i ParseSize(const std::string& text) {
  const std::vector<int> sides = SplitValidInts(text, 'x');
  if (sides.size() != 2 || std::ranges::min(sides) < kSmallestSide ||
      std::ranges::max(sides) > kLargestSide) {
    throw CLI::ValidationError("--size", "expected a size such as 540x960, not " + text);
  }
  return {sides[0], sides[1]};
}

LanguageType ParseLanguage(const std::string& text) {
  // The short name is tested apart, as the enum's own name for it is longer. The error text below
  // starts its list with it for the same reason.
  if (text == "Chinese") return LanguageType::Chinese_CHS;
  if (const auto language = TryParseEnum<LanguageType>(text)) return *language;
  std::string known = "Chinese";
  for (const EnumEntry& entry : EnumEntries(LanguageType{})) known += Concat(", ", entry.name);
  throw CLI::ValidationError("--language", "expected one of " + known + "; not " + text);
}

int64_t ParseClock(const std::string& text) {
  // The Z may be left out. It is cut off before parsing and no time zone is converted, so the
  // digits are taken as they stand.
  const std::optional<DateTime> time = DateTime::TryParse(TrimEnd(text, "Z"));
  if (time) return time->Ticks();
  throw CLI::ValidationError("--clock",
                             "expected a time such as 2027-01-04T01:00:00Z, not " + text);
}

void AddRunnerOptions(CLI::App& app, LaunchOptions& options, std::string& script) {
  app.add_option("--seed", options.seed, "Seeds all chance");
  app.add_option_function<std::string>(
      "--clock", [&](const std::string& text) { options.clock = ParseClock(text); },
      "The time at the start, such as 2027-01-04T01:00:00Z");
  // A vector option would normally go on taking the arguments after it, the script's name
  // included. With extra arguments off, each --pref takes one value and is repeated for more;
  // take_all then keeps all the repeats, where the app's default would keep the last.
  app.add_option_function<std::vector<std::string>>(
         "--pref",
         [&](const std::vector<std::string>& texts) {
           for (const std::string& text : texts) options.prefs.push_back(ParsePref(text));
         },
         "KEY=VALUE stored before the boot; a number unless it is in double quotes")
      ->allow_extra_args(false)
      ->take_all();
  app.add_option("--scene", options.scene, "The first scene");
  // Repeated folders keep the order in which they were given. One that does not exist fails the
  // parse, so the run never starts with it.
  app.add_option_function<std::vector<std::string>>(
         "--content",
         [&](const std::vector<std::string>& folders) {
           options.content.insert(options.content.end(), folders.begin(), folders.end());
         },
         "Compiled content searched before the game's own")
      ->allow_extra_args(false)
      ->take_all()
      ->check(CLI::ExistingDirectory);
  app.add_option("script", script, "The play script, or - for standard input")->required();
}

}  // namespace

std::pair<std::string, PrefValue> ParsePref(const std::string& text) {
  // The first equals sign splits, so the value may hold others: A=B=C has the key A. A text such
  // as =5, with no key, falls through to the error.
  if (const size_t equals = text.find('='); equals != std::string::npos && equals > 0) {
    const std::string key = text.substr(0, equals);
    const std::string value = text.substr(equals + 1);
    // The length test keeps a lone quote, which both starts and ends with one, from passing as a
    // quoted text. Quotes also keep digits a text: A="5" stores text where A=5 stores a number.
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
      return {key, value.substr(1, value.size() - 2)};
    }
    // Whole numbers are tried before real ones, so that 5 is kept as an integer and only the likes
    // of 0.5 as a real.
    if (const auto whole = TryParseInt(value)) return {key, *whole};
    if (const auto real = TryParseFloat(value)) return {key, *real};
  }
  throw CLI::ValidationError("--pref", "expected KEY=NUMBER or KEY=\"TEXT\", not " + text);
}

std::optional<int> ParseCommandLine(std::vector<std::string> arguments, LaunchOptions& options,
                                    std::string* script) {
  CLI::App app(script ? "Plays Doorstep from a script, with no window." : "Doorstep",
               script ? "doorstep-playtest" : "doorstep");
  // This has to come before the options are added, because CLI11 copies the defaults into each
  // option as it is created. An option given twice then takes its last value instead of failing.
  app.option_defaults()->take_last();
  app.add_option("--profile", options.profile, "The folder of the saved game");
  app.add_option("--server", options.server, "A server's URL, or none; by default the game's own");
  app.add_option_function<std::string>(
      "--language", [&](const std::string& text) { options.language = ParseLanguage(text); },
      "Such as Chinese or English");
  app.add_flag("--debug", options.debug, "Shows the developer tools");
  app.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.size = ParseSize(text); },
      "The screen's size, such as 540x960");
  if (script) AddRunnerOptions(app, options, *script);

  try {
    std::ranges::reverse(arguments);  // The parser takes them from the back.
    app.parse(arguments);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // A request for help arrives here as well, since CLI11 throws it as a ParseError. For that,
    // exit prints the help and returns 0; for a real error it prints the message and returns
    // another status.
    return app.exit(error);
  }
}

}  // namespace doorstep
