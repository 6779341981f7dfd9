// The dice track's arithmetic, apart from its panel.
#pragma once

#include <string>
#include <string_view>

#include "tables/enums.h"

namespace doorstep {

// The squares a move of `count` takes from `current` on a track of `all`: never past the last
// square, and 0 (the turn ends) for a count of 0 or less.
inline int DiceMoveLength(int current, int count, int all) {
  const int room = all - current;
  return count <= 0 || room <= 0 ? 0 : (count < room ? count : room);
}

// What landing on a square gives.
struct DiceSquarePay {
  int diamonds = 0;
  int tickets = 0;
  int furniture = 0;   // a piece's id
  int move = 0;        // squares to move on
  bool again = false;  // a shown roll that uses up none
};
DiceSquarePay PayOfSquare(BonusType kind, int param, int multiple);

// The dice track's state belongs to one window of its activity's row: a new window starts the
// pawn again on the first square. Returns true when it did.
bool AdoptDiceWindow(std::string_view activity_time);

}  // namespace doorstep
