/*
 * Gathers furniture records in one map by id, first from the game's table and then from the sheet,
 * whose rows replace the table's. InitData runs both steps in that order; the other way round the
 * table would undo the tool's saved work. Callers edit a record in place through GetFurnitureData
 * and then call SetDirty. SaveToTmpExcel writes nothing without that call, and writes only records
 * marked is_from_tmp_excel that have a type.
 */
#include "decoration/tag_tool/furniture_property_data_mgr.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/spreadsheet.h"
#include "tables/building_system_furniture.h"

namespace doorstep {
namespace {

constexpr std::string_view kSheetName = "FurnitureInfo";

// The inverse of ParseTags: 3 and 12 give "[3,12]", and no tags give "[]", which reads back as an
// empty list.
std::string TagsText(const std::vector<int>& tags) {
  std::string text = "[";
  for (size_t i = 0; i < tags.size(); ++i) {
    if (i > 0) text += ",";
    text += std::to_string(tags[i]);
  }
  return text + "]";
}

// A number, or a text that holds one, cut to a whole number.
std::optional<int> WholeNumber(const SpreadsheetCell& cell) {
  if (const auto* number = std::get_if<double>(&cell)) {
    // Checked before the cast, since converting a double outside int's range is undefined; 2e9
    // lies just inside the limit of 2147483647. The cast drops the fraction, so 7.9 becomes 7.
    if (*number < -2e9 || *number > 2e9) return std::nullopt;
    return static_cast<int>(*number);
  }
  if (const auto* text = std::get_if<std::string>(&cell)) {
    const std::optional<double> number = TryParseDouble(Trim(*text));
    if (number && *number >= -2e9 && *number <= 2e9) return static_cast<int>(*number);
  }
  return std::nullopt;
}

bool IsEmpty(const SpreadsheetCell& cell) {
  const auto* text = std::get_if<std::string>(&cell);
  return std::holds_alternative<std::monostate>(cell) || (text && text->empty());
}

// "[3,12]" to 3 and 12; nothing when a part is no whole number.
std::optional<std::vector<int>> ParseTags(const SpreadsheetCell& cell) {
  const auto* text = std::get_if<std::string>(&cell);
  // An untouched cell means no tags, but a bare number such as 3 is refused, because tags are kept
  // as text.
  if (!text) return IsEmpty(cell) ? std::optional(std::vector<int>{}) : std::nullopt;
  std::string bare = *text;
  // Brackets go wherever they stand, so "3,12" reads the same as "[3,12]".
  std::erase_if(bare, [](char c) { return c == '[' || c == ']'; });
  std::vector<int> tags;
  if (Trim(bare).empty()) return tags;
  for (const std::string_view part : Split(bare, ",")) {
    const std::optional<int> tag = TryParseInt(Trim(part));
    // One bad part refuses the whole cell: "[3,x]" does not become a lone 3.
    if (!tag) return std::nullopt;
    // Repeats are dropped and the first place is kept: "[3,12,3]" gives 3 and 12, so a tag counts
    // once per furniture.
    if (std::ranges::find(tags, *tag) == tags.end()) tags.push_back(*tag);
  }
  return tags;
}

}  // namespace

FurniturePropertyDataMgr::FurniturePropertyDataMgr(const std::filesystem::path& data_folder)
    : file_path_(data_folder / "GameRes/FurnitureTool/FurnitureInfo.xlsx") {}

bool FurniturePropertyDataMgr::InitData() {
  std::error_code unreadable;
  if (!std::filesystem::exists(file_path_, unreadable)) {
    Workbook book;
    book.Add(std::string(kSheetName));
    if (!book.Save(file_path_)) {
      LogError("The tag tool cannot make {}", file_path_.string());
      // Without a sheet the table's records are still loaded, so the tool has something to show.
      InitFromBuildingSystemFurniture();
      return false;
    }
  }
  InitFromBuildingSystemFurniture();
  return ReadFromTmpExcel();
}

void FurniturePropertyDataMgr::InitFromBuildingSystemFurniture() {
  for (const BuildingSystemFurnitureRow row : BuildingSystemFurnitureReps()) {
    if (row.FurnitureType() == 0) continue;
    const FieldList<int> tags = row.FurnitureTag();
    // Unmarked, so a record that merely repeats the table stays out of the sheet until it is
    // edited.
    furniture_data_dic_[row.Id()] = {row.Id(), row.FurnitureType(),
                                     std::vector<int>(tags.begin(), tags.end()), false};
  }
}

bool FurniturePropertyDataMgr::ReadFromTmpExcel() {
  const std::optional<Workbook> book = Workbook::Open(file_path_);
  if (!book) {
    LogError("The tag tool cannot read {}: it is no spreadsheet", file_path_.string());
    return false;
  }
  if (book->sheets.empty()) return true;
  const Worksheet& sheet = book->sheets.front();
  bool whole = true;
  for (int row = 1; row <= sheet.RowCount(); ++row) {
    if (IsEmpty(sheet.Cell(row, 1))) continue;
    const std::optional<int> id = WholeNumber(sheet.Cell(row, 1));
    const std::optional<int> type = WholeNumber(sheet.Cell(row, 2));
    const std::optional<std::vector<int>> tags = ParseTags(sheet.Cell(row, 3));
    if (!id || !type || !tags) {
      LogError("The tag tool skips row {} of {}: it needs an id, a type and tags like [3,12]", row,
               file_path_.string());
      // The remaining rows are still read, and the skipped row changes no record.
      whole = false;
      continue;
    }
    // Replaces type and tags together, with no merging; when an id appears twice, the later row
    // wins.
    furniture_data_dic_[*id] = {*id, *type, *tags, true};
  }
  return whole;
}

OneFurnitureData& FurniturePropertyDataMgr::GetFurnitureData(int furniture_id) {
  auto [record, added] = furniture_data_dic_.try_emplace(furniture_id);
  // Marked from the start, yet SaveToTmpExcel passes it over while its type is 0, so merely
  // looking at a furniture adds no row.
  if (added) record->second = {furniture_id, 0, {}, true};
  return record->second;
}

bool FurniturePropertyDataMgr::SaveToTmpExcel() {
  if (!dirty_) return true;
  // Cleared early and set again if the write fails, so the next call tries once more.
  dirty_ = false;
  std::optional<Workbook> book = Workbook::Open(file_path_);
  if (!book) book.emplace();
  Worksheet* sheet = book->Find(kSheetName);
  if (!sheet) sheet = &book->Add(std::string(kSheetName));
  int row = 0;
  for (const auto& [id, record] : furniture_data_dic_) {
    if (!record.is_from_tmp_excel || record.furniture_type == 0) continue;
    ++row;
    sheet->rows.resize(std::max(sheet->RowCount(), row));
    // Rows count from 1 in SetCell but from 0 in this vector. Clearing first drops cells left over
    // beyond the third column.
    sheet->rows[row - 1].clear();
    sheet->SetCell(row, 1, static_cast<double>(id));
    sheet->SetCell(row, 2, static_cast<double>(record.furniture_type));
    sheet->SetCell(row, 3, TagsText(record.furniture_tags));
  }
  // Removes what a longer earlier sheet left below: with 5 old rows and 3 written, 2 go from row 4
  // on. Otherwise they would be read back as records.
  sheet->DeleteRows(row + 1, sheet->RowCount() - row);
  if (book->Save(file_path_)) return true;
  LogError("The tag tool cannot write {}", file_path_.string());
  dirty_ = true;
  return false;
}

std::map<int, std::vector<int>> FurniturePropertyDataMgr::GetTagUseDetailInfo() const {
  std::map<int, std::vector<int>> uses;
  for (const auto& [id, record] : furniture_data_dic_) {
    // Furniture 7 with tag 3 and furniture 9 with tags 3 and 12 give 3 to {7, 9} and 12 to {9}. A
    // tag nobody carries gets no key.
    for (const int tag : record.furniture_tags) uses[tag].push_back(id);
  }
  return uses;
}

}  // namespace doorstep
