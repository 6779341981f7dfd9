// A kind of venue may be built in more than one district, each with a row of its own. Looking a
// kind up takes the current district's row, and the table's first only where it has none.
#pragma once

#include <iterator>
#include <type_traits>

#include "core/session/game_manager.h"

namespace doorstep {

// `matches(row)` picks the rows of the kind; `district_of(row)` says whose each is.
template <class Rows, class Matches, class DistrictOf>
auto RowOfKind(const Rows& rows, Matches matches, DistrictOf district_of) {
  using Row = std::decay_t<decltype(*std::begin(rows))>;
  const Ref<GameManager> game = GameManager::Instance();
  const int district = game ? game->CurSceneID() : 0;
  Row first{};
  for (const Row& row : rows) {
    if (!matches(row)) continue;
    if (district_of(row) == district) return row;
    if (!first) first = row;
  }
  return first;
}

}  // namespace doorstep
