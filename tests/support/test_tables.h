// Rows and texts of a test's own. They take the place of the game's for the rest of the run, so
// give them before anything reads the table.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "tables/table_id.h"

namespace doorstep {

// UseTable(TableId::Room, "{id: 7, OpenMoney: 50}, {id: 8}"). The compiler's checks do not apply.
void UseTable(TableId table, std::string_view rows);
// The file that UseTable would make.
std::string CompileTable(TableId table, std::string_view rows);
// Writes it into a content folder instead, where every run of a PlayTest finds it once the folder
// is in options_.content; UseTable lasts for one run only.
void WriteTable(const std::filesystem::path& content_folder, TableId table, std::string_view rows);

// The game's own rows of a table, for UseTable or WriteTable, with some of their fields changed:
// by id, a JSON object of the fields to set, as in
// AlteredRows(TableId::Room, {{10001, R"({"PetFunitureSlot": [1, 1, 2]})"}}).
std::string AlteredRows(TableId table,
                        std::initializer_list<std::pair<int, std::string_view>> changes);

struct TestText {
  std::string_view key;
  std::string_view chinese;
  std::string_view english;
};
void UseTexts(std::initializer_list<TestText> texts);

// content/schemas, in the source tree.
std::filesystem::path SchemaFolder();

}  // namespace doorstep
