// What all speakers need to make a line out of a table.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "ui/base/tr.h"

namespace doorstep {

// A draw from 0 to 99 that comes out at `highest` or below.
inline bool RollAtMost(int highest) { return Random::Range(0, 100) <= highest; }

// A placeholder, such as "{room}", and what goes in its place.
struct Blank {
  std::string_view name;
  std::string value;
};
using Blanks = std::initializer_list<Blank>;

// The line of a comment table with its blanks filled; empty if there is no such row.
template <class Table>
std::string RemarkText(const Table& table, int id, Blanks blanks = {}) {
  if (id < 0) return "";
  const auto row = table.GetByPK(id);
  if (!row) return "";
  std::string text = Tr(row.Comment());
  for (const Blank& blank : blanks) text = Replace(text, blank.name, blank.value);
  return text;
}

}  // namespace doorstep
