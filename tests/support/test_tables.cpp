/*
 * Puts a test's own rows in place of the game's table files. CompileTable turns rows of text into
 * a binary table with the help of the schemas; UseTable and UseTexts hand the bytes to the loader,
 * and WriteTable puts them on disk. AlteredRows goes the other way: it reads a table of the
 * content folder back into text, changes some fields and returns rows that CompileTable accepts.
 */
#include "support/test_tables.h"

#include <flatbuffers/idl.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/loader/ex_data_factory.h"
#include "config/table_file.h"
#include "config/table_layout.h"
#include "platform/base/assets.h"
#include "platform/base/json.h"

namespace doorstep {
namespace {

void UseFile(TableId table, std::string bytes) {
  const TableFile& file = TableFile::Of(table);
  // Bytes pushed after the table was read would come too late, so the call throws rather than let
  // the test run on the wrong rows.
  if (file.IsLoaded()) throw std::logic_error(file.Path() + " has been read already");
  ExDataFactory::PushConfigData(file.Path(), std::move(bytes));
}

}  // namespace

std::filesystem::path SchemaFolder() {
  return std::filesystem::canonical(Assets::ProgramDir() / "generated/schemas");
}

// Each table is declared beside its rows, so a parser of any table reads every schema file.
static bool ParseSchemas(flatbuffers::Parser& parser) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(SchemaFolder())) {
    if (entry.path().extension() == ".fbs") files.push_back(entry.path().filename().string());
  }
  // A directory is listed in no set order; sorting keeps the root text the same from run to run.
  std::ranges::sort(files);
  std::string root;
  for (const std::string& file : files) root += Concat("include \"", file, "\";\n");
  const std::string folder = SchemaFolder().string();
  // Holds only a pointer to the characters of `folder`, which must therefore outlive the parse.
  // The null ends the list.
  const char* include_paths[] = {folder.c_str(), nullptr};
  return parser.Parse(root.c_str(), include_paths);
}

std::string AlteredRows(TableId table,
                        std::initializer_list<std::pair<int, std::string_view>> changes) {
  const std::string_view name = kTableList[static_cast<int>(table)].name;
  flatbuffers::IDLOptions options;
  // strict_json puts quotes round the field names, as the text is parsed as JSON below.
  options.no_warnings = options.strict_json = true;
  options.output_default_scalars_in_json = false;
  flatbuffers::Parser parser(options);
  const std::string bytes =
      ReadFile(Assets::ProgramDir() / "content" / TableFile::Of(table).Path()).value();
  std::string text;
  if (!ParseSchemas(parser) || !parser.SetRootType(Concat(name, "List").c_str()) ||
      !flatbuffers::GenerateText(parser, bytes.data(), &text)) {
    throw std::invalid_argument(Concat("cannot read the rows of ", name));
  }
  const Json list = Json::Parse(text);
  std::string rows;
  // For a table named Room, the root type is RoomList and its rows are in the field Rooms.
  for (Json row : list[Concat(name, "s")].Items()) {
    for (const auto& [id, fields] : changes) {
      // Default values are left out of the text, so a row with id 0 has no "id" and is matched
      // through the fallback.
      if (row.Get("id", 0) != id) continue;
      const Json changed = Json::Parse(fields);
      for (const auto& [field, value] : changed.Members()) row.Set(field, value);
    }
    // The comma after the last row is accepted by CompileTable, whose parser is not strict, and
    // lets a caller append more rows.
    rows += row.Dump() + ",";
  }
  return rows;
}

std::string CompileTable(TableId table, std::string_view rows) {
  const std::string_view name = kTableList[static_cast<int>(table)].name;
  flatbuffers::IDLOptions options;
  // With strict_json off, rows may leave field names unquoted, as in {id: 7}.
  options.no_warnings = true;
  flatbuffers::Parser parser(options);
  if (!ParseSchemas(parser) || !parser.SetRootType(Concat(name, "List").c_str()) ||
      !parser.ParseJson(Concat("{", name, "s: [", rows, "]}").c_str())) {
    throw std::invalid_argument(parser.error_);
  }
  // Copied by length, since binary data may hold zero bytes, and because the buffer goes with the
  // parser.
  return {reinterpret_cast<const char*>(parser.builder_.GetBufferPointer()),
          parser.builder_.GetSize()};
}

void UseTable(TableId table, std::string_view rows) { UseFile(table, CompileTable(table, rows)); }

void WriteTable(const std::filesystem::path& content_folder, TableId table, std::string_view rows) {
  const std::filesystem::path file = content_folder / TableFile::Of(table).Path();
  std::filesystem::create_directories(file.parent_path());
  if (!WriteFile(file, CompileTable(table, rows))) {
    throw std::runtime_error(Concat("cannot write ", file.string()));
  }
}

void UseTexts(std::initializer_list<TestText> texts) {
  const auto compile = [&](std::string_view TestText::*language) {
    std::string rows;
    for (const TestText& text : texts) {
      rows += Json::Object({{"id", text.key}, {"Content", text.*language}}).Dump() + ",";
    }
    // Both languages are compiled with the type of Language_CHS, so the other language tables must
    // share its layout to take the English bytes.
    return CompileTable(TableId::Language_CHS, rows);
  };
  UseFile(TableId::Language_CHS, compile(&TestText::chinese));
  const std::string english = compile(&TestText::english);
  for (int i = 0; i < kTableCount; ++i) {
    const auto table = static_cast<TableId>(i);
    if (kTableList[i].name.starts_with("Language_") && table != TableId::Language_CHS) {
      UseFile(table, english);
    }
  }
}

}  // namespace doorstep
