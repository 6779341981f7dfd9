// The jigsaw's arithmetic, apart from its panel.
#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace doorstep {

inline constexpr int kPuzzlePieces = 6;
inline constexpr int kPuzzleChests = 3;
// The pieces that seam i joins, in two rows of three: (0,1), (1,2), (3,4), (4,5).
inline constexpr std::array<std::pair<int, int>, 4> kPuzzleSeams{{{0, 1}, {1, 2}, {3, 4}, {4, 5}}};

// The diamonds of each chest, from the jigsaw row's CustomParams ("30|60|100"), one for each of
// `chests`: a part that is missing or not a whole number gives 0, never a read past the list.
std::vector<int> PuzzleChestAmounts(std::string_view custom_params, int chests);

// Bit `chest` of the opened chests.
inline bool PuzzleChestOpened(int flags, int chest) {
  return chest >= 0 && chest < 31 && (flags >> chest & 1) != 0;
}
// A chest opens once its picture is finished (the first `finished` chests) and only once.
inline bool PuzzleChestCanOpen(int flags, int chest, int finished) {
  return chest >= 0 && chest < finished && !PuzzleChestOpened(flags, chest);
}

}  // namespace doorstep
