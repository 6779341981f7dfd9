#pragma once

#include <array>
#include <span>
#include <string_view>

#include "tables/table_id.h"

namespace doorstep {

// As much of a schema as it takes to verify a file.
struct FieldLayout {
  enum Kind { kInline, kText, kRecord };

  Kind kind;
  bool is_list;
  int size;                             // Of one value, in bytes.
  std::span<const FieldLayout> fields;  // Of a kRecord.
};

struct TableLayout {
  std::string_view name;
  std::span<const FieldLayout> row;
};

// Indexed by TableId.
extern const std::array<TableLayout, kTableCount> kTableList;

// Whether every field of every row can be read without leaving the bytes.
bool VerifyTable(std::string_view bytes, const TableLayout& layout);

}  // namespace doorstep
