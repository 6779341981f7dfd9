#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/boot/launch.h"

namespace doorstep {

// Reads a program's arguments into `options`, leaving alone what they do not mention. Passing
// `script` adds the play-script runner's options and its one required argument. Returns an exit
// status if the program should end now, after printing the help or naming a bad option.
std::optional<int> ParseCommandLine(std::vector<std::string> arguments, LaunchOptions& options,
                                    std::string* script = nullptr);

// A --pref option's KEY=VALUE: a whole number, a real one, or a text in double quotes.
std::pair<std::string, PrefValue> ParsePref(const std::string& text);

}  // namespace doorstep
