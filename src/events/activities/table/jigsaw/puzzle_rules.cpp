/*
 * Splits the text at each bar and sizes the result by the chest count, so the panel can index it
 * by chest.
 */
#include "events/activities/table/jigsaw/puzzle_rules.h"

#include <charconv>

#include "platform/base/strings.h"

namespace doorstep {

std::vector<int> PuzzleChestAmounts(std::string_view custom_params, int chests) {
  const std::vector<std::string> parts = Split(custom_params, '|');
  std::vector<int> amounts(std::max(chests, 0), 0);
  for (int chest = 0; chest < chests && chest < static_cast<int>(parts.size()); ++chest) {
    const std::string& part = parts[chest];
    int amount = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), amount);
    // The end check refuses trailing text: "30x" parses as 30 but stops at the x, so the chest
    // keeps 0.
    if (error == std::errc() && end == part.data() + part.size() && amount > 0) {
      amounts[chest] = amount;
    }
  }
  return amounts;
}

}  // namespace doorstep
