#pragma once

// Spreadsheet files (.xlsx): a zip of XML parts. The writer keeps numbers and texts, one cell at a
// time by row and column counted from 1; the reader gives back the worksheets' cells, numbers as
// doubles. Styles, formulas and the rest of what office programs write are not kept.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace doorstep {

using SpreadsheetCell = std::variant<std::monostate, double, std::string>;

struct Worksheet {
  std::string name;
  std::vector<std::vector<SpreadsheetCell>> rows;  // rows[0][0] is A1

  // Row and column from 1; the sheet grows to hold the cell.
  void SetCell(int row, int column, SpreadsheetCell value);
  const SpreadsheetCell& Cell(int row, int column) const;
  // Removes `count` rows from `row` on; those below move up.
  void DeleteRows(int row, int count);
  int RowCount() const { return static_cast<int>(rows.size()); }
};

struct Workbook {
  std::vector<Worksheet> sheets;

  Worksheet* Find(std::string_view name);
  Worksheet& Add(std::string name);

  // Nothing when the file cannot be read or is no spreadsheet.
  static std::optional<Workbook> Open(const std::filesystem::path& file);
  // Makes the folder if need be. False if the file could not be written.
  [[nodiscard]] bool Save(const std::filesystem::path& file) const;
};

}  // namespace doorstep
