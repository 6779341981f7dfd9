/*
 * Reads and writes workbooks as xlsx files, which are zip archives of XML parts. Save turns each
 * Worksheet into XML with SheetXml, adds the parts that tie the sheets together and packs them
 * with Zip. Open goes the other way: Unzip gives the parts by name, Parse loads the XML, and
 * ReadSheet fills the rows through CellValue and SetCell. Rows and columns count from 1 in the
 * Worksheet methods and in cell names, but from 0 in the vectors beneath them. A failed read gives
 * nullopt, not a partly filled workbook.
 */
#include "platform/storage/spreadsheet.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <pugixml.hpp>

#include "platform/base/assets.h"

namespace doorstep {
namespace {

// No part of a sheet that anyone edits by hand comes near this; a damaged size can claim more.
constexpr size_t kMaxPartSize = 64 << 20;

// Zip: the parts are written stored, as every reader accepts; reading also takes deflated parts,
// which is what office programs write.

void Put16(std::string& out, uint32_t value) {
  // Low byte first, the order zip uses: 0x1234 is written as 34 12.
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}
void Put32(std::string& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}
uint32_t Get16(std::string_view in, size_t at) {
  // Each byte passes through uint8_t, or a char above 0x7F would be sign-extended and spoil the
  // higher bits. The caller must make sure that both bytes exist.
  return static_cast<uint8_t>(in[at]) | static_cast<uint8_t>(in[at + 1]) << 8;
}
uint32_t Get32(std::string_view in, size_t at) { return Get16(in, at) | Get16(in, at + 2) << 16; }

struct Part {
  std::string name;
  std::string bytes;
};

// Writes each part behind a 30-byte header and its name, gathers a 46-byte entry for each in the
// directory, and ends with a 22-byte record that says where the directory starts. One part with a
// 5-byte name and 10 bytes of content has its content at 35 and the directory at 45; the end
// record follows at 96, for 118 bytes in all.
std::string Zip(const std::vector<Part>& parts) {
  std::string out, directory;
  for (const Part& part : parts) {
    const uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(part.bytes.data()),
                               static_cast<uInt>(part.bytes.size()));
    const auto size = static_cast<uint32_t>(part.bytes.size());
    // Taken before the header is added: the directory entry must point at the header, not at the
    // content.
    const auto offset = static_cast<uint32_t>(out.size());
    // The local header, then the central directory's entry.
    Put32(out, 0x04034b50);
    for (const uint32_t value : {20u, 0u, 0u, 0u, 0x21u}) Put16(out, value);  // 1980-01-01
    // The size stands twice, as packed and as unpacked, because a stored part is the same length
    // in both.
    for (const uint32_t value : {crc, size, size}) Put32(out, value);
    Put16(out, static_cast<uint32_t>(part.name.size()));
    Put16(out, 0);
    out += part.name;
    out += part.bytes;

    Put32(directory, 0x02014b50);
    for (const uint32_t value : {20u, 20u, 0u, 0u, 0u, 0x21u}) Put16(directory, value);
    for (const uint32_t value : {crc, size, size}) Put32(directory, value);
    Put16(directory, static_cast<uint32_t>(part.name.size()));
    for (const uint32_t value : {0u, 0u, 0u, 0u}) Put16(directory, value);
    Put32(directory, 0);
    Put32(directory, offset);
    directory += part.name;
  }
  const auto directory_at = static_cast<uint32_t>(out.size());
  out += directory;
  Put32(out, 0x06054b50);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, static_cast<uint32_t>(parts.size()));
  Put16(out, static_cast<uint32_t>(parts.size()));
  Put32(out, static_cast<uint32_t>(directory.size()));
  Put32(out, directory_at);
  Put16(out, 0);
  return out;
}

std::optional<std::string> Inflate(std::string_view in, size_t size) {
  // Tested before the buffer is made, so that a damaged size cannot ask for a huge allocation.
  if (size > kMaxPartSize) return std::nullopt;
  std::string out(size, '\0');
  z_stream stream{};
  // Negative window bits mean raw deflate: a zip part has no zlib header or trailer.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  stream.avail_in = static_cast<uInt>(in.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&stream, Z_FINISH);
  // The stream must end and must fill exactly the size the directory gave; a shorter or longer
  // result counts as damage.
  const bool whole = result == Z_STREAM_END && stream.total_out == size;
  inflateEnd(&stream);
  return whole ? std::optional(std::move(out)) : std::nullopt;
}

// Every part by name, or nothing when the file is no zip or a part is damaged.
std::optional<std::map<std::string, std::string>> Unzip(std::string_view in) {
  constexpr size_t kEndSize = 22;
  if (in.size() < kEndSize) return std::nullopt;
  size_t end = in.size() - kEndSize;
  // The end record may be followed by a comment of up to 65535 bytes, so the search runs backwards
  // over that much. In a file of 100000 bytes it starts at 99978 and gives up after 34443; in a
  // small file it goes down to 0.
  const size_t lowest = in.size() > kEndSize + 0xFFFF ? in.size() - kEndSize - 0xFFFF : 0;
  while (Get32(in, end) != 0x06054b50) {
    if (end == lowest) return std::nullopt;
    --end;
  }
  const uint32_t count = Get16(in, end + 10);
  size_t at = Get32(in, end + 16);
  std::map<std::string, std::string> parts;
  for (uint32_t i = 0; i < count; ++i) {
    if (at + 46 > in.size() || Get32(in, at) != 0x02014b50) return std::nullopt;
    // The sizes come from the directory, since a program that streams its output may leave them
    // zero in the local header.
    const uint32_t method = Get16(in, at + 10), packed = Get32(in, at + 20),
                   size = Get32(in, at + 24), name_size = Get16(in, at + 28),
                   skipped = Get16(in, at + 30) + Get16(in, at + 32), local = Get32(in, at + 42);
    if (at + 46 + name_size > in.size()) return std::nullopt;
    std::string name(in.substr(at + 46, name_size));
    at += 46 + name_size + skipped;
    if (local + 30 > in.size() || Get32(in, local) != 0x04034b50) return std::nullopt;
    // The local header has its own name and extra lengths, and its extra field may differ from the
    // directory's, so the content's start is worked out from these.
    const size_t data = local + 30 + Get16(in, local + 26) + Get16(in, local + 28);
    if (data > in.size() || packed > in.size() - data) return std::nullopt;
    const std::string_view stored = in.substr(data, packed);
    if (method == 0) {
      if (packed != size) return std::nullopt;
      // When two entries share a name, the later one replaces the earlier.
      parts[std::move(name)] = std::string(stored);
    } else if (method == 8) {
      std::optional<std::string> bytes = Inflate(stored, size);
      if (!bytes) return std::nullopt;
      parts[std::move(name)] = std::move(*bytes);
    } else {
      return std::nullopt;
    }
  }
  return parts;
}

// XML

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        // The quote matters because Save also puts sheet names inside a quoted attribute.
        out += "&quot;";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

// Columns have no zero digit, which is why 1 is taken off before each division. Column 55 gives 54
// % 26 = 2, a C, and goes on with 54 / 26 = 2; that gives 1 % 26 = 1, a B, and then 1 / 26 = 0
// ends the loop with "BC". Column 26 is "Z" and 27 is "AA".
std::string ColumnName(int column) {
  std::string name;
  for (; column > 0; column = (column - 1) / 26) {
    name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
  }
  return name;
}

constexpr std::string_view kXmlHead = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
constexpr std::string_view kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Serves both as the namespace behind the r: prefix and as the start of the relationship types.
constexpr std::string_view kRelations =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

std::string SheetXml(const Worksheet& sheet) {
  std::string xml = fmt::format(R"({}<worksheet xmlns="{}"><sheetData>)", kXmlHead, kMain);
  for (int row = 0; row < sheet.RowCount(); ++row) {
    xml += fmt::format(R"(<row r="{}">)", row + 1);
    const auto& cells = sheet.rows[row];
    for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
      // The indexes count from 0 and the name from 1, so index 2 in row index 1 becomes "C2". A
      // cell that holds neither a number nor a text is not written, and the names keep its
      // neighbours in place.
      const std::string at = ColumnName(column + 1) + std::to_string(row + 1);
      if (const auto* number = std::get_if<double>(&cells[column])) {
        xml += fmt::format(R"(<c r="{}"><v>{}</v></c>)", at, *number);
      } else if (const auto* text = std::get_if<std::string>(&cells[column])) {
        // The text is written inside the cell, so Save needs no table of shared strings. The space
        // attribute asks readers to keep blanks at the ends of the text.
        xml += fmt::format(R"(<c r="{}" t="inlineStr"><is><t xml:space="preserve">{}</t></is></c>)",
                           at, Escaped(*text));
      }
    }
    xml += "</row>";
  }
  return xml + "</sheetData></worksheet>";
}

std::optional<pugi::xml_document> Parse(const std::map<std::string, std::string>& parts,
                                        const std::string& name) {
  const auto found = parts.find(name);
  // A missing part and one that does not parse look the same to the caller. Open takes either as a
  // failure for the workbook and its sheets, but goes on without shared strings.
  if (found == parts.end()) return std::nullopt;
  std::optional<pugi::xml_document> document(std::in_place);
  if (!document->load_buffer(found->second.data(), found->second.size())) return std::nullopt;
  return document;
}

// A cell's text: its own, or that of its runs.
std::string AllText(const pugi::xml_node& node) {
  std::string text;
  // Matching by local name finds the text elements at any depth and with any namespace prefix.
  for (const pugi::xpath_node& t : node.select_nodes(".//*[local-name()='t']")) {
    text += t.node().text().get();
  }
  return text;
}

// "BC12" to column 55; 0 when it names none.
int ColumnOf(std::string_view reference) {
  int column = 0;
  for (const char c : reference) {
    if (c < 'A' || c > 'Z') break;
    column = column * 26 + (c - 'A' + 1);
    // The last column is "XFD": 24 * 676 + 6 * 26 + 4 = 16384. Testing after each letter also
    // keeps a long run of letters from overflowing the int.
    if (column > 16384) return 0;
  }
  return column;
}

SpreadsheetCell CellValue(const pugi::xml_node& cell, const std::vector<std::string>& shared) {
  const std::string_view type = cell.attribute("t").as_string();
  const std::string_view value = cell.child("v").text().get();
  if (type == "inlineStr") return AllText(cell.child("is"));
  if (type == "s") {
    // For a cell without a value as_uint gives ~0u, which is past the end of the table, so the
    // cell reads as empty.
    const unsigned index = cell.child("v").text().as_uint(~0u);
    return index < shared.size() ? SpreadsheetCell(shared[index]) : SpreadsheetCell();
  }
  // A formula's text result and an error such as "#N/A" are both kept as plain text.
  if (type == "str" || type == "e") return std::string(value);
  if (value.empty()) return {};
  double number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The number must take up the whole value: "12" is read as 12, but "12abc" leaves the cell
  // empty. Any type not handled above comes here too, so a boolean reads as 1 or 0.
  return error == std::errc() && end == value.data() + value.size() ? SpreadsheetCell(number)
                                                                    : SpreadsheetCell();
}

Worksheet ReadSheet(std::string name, const pugi::xml_document& xml,
                    const std::vector<std::string>& shared) {
  Worksheet sheet{std::move(name), {}};
  int next_row = 1;
  for (const pugi::xml_node row : xml.first_child().child("sheetData").children("row")) {
    const int row_number = row.attribute("r").as_int(next_row);
    // Row numbers must rise, so a repeated or backward row is skipped, as is one beyond the
    // sheet's limit. After rows 1 and 4, next_row is 5 and a row 3 is ignored.
    if (row_number < next_row || row_number > 1'048'576) continue;
    next_row = row_number + 1;
    // This only ever grows the sheet, because an accepted number is above the current size. Rows
    // passed over stay in place as empty ones.
    sheet.rows.resize(row_number);
    int next_column = 1;
    for (const pugi::xml_node cell : row.children("c")) {
      const int named = ColumnOf(cell.attribute("r").as_string());
      // A cell without a usable name takes the place after the cell before it: one that follows
      // "C2" goes to column 4.
      const int column = named > 0 ? named : next_column;
      next_column = column + 1;
      SpreadsheetCell value = CellValue(cell, shared);
      if (!std::holds_alternative<std::monostate>(value)) {
        sheet.SetCell(row_number, column, std::move(value));
      }
    }
  }
  return sheet;
}

}  // namespace

void Worksheet::SetCell(int row, int column, SpreadsheetCell value) {
  // A position below 1 is ignored. Otherwise the sheet grows just far enough, and only the row
  // written to gets longer, so rows may differ in length.
  if (row < 1 || column < 1) return;
  if (static_cast<int>(rows.size()) < row) rows.resize(row);
  auto& cells = rows[row - 1];
  if (static_cast<int>(cells.size()) < column) cells.resize(column);
  cells[column - 1] = std::move(value);
}

const SpreadsheetCell& Worksheet::Cell(int row, int column) const {
  // Static, so that the reference returned for a place outside the sheet stays valid after the
  // call.
  static const SpreadsheetCell kEmpty;
  if (row < 1 || row > RowCount()) return kEmpty;
  const auto& cells = rows[row - 1];
  return column >= 1 && column <= static_cast<int>(cells.size()) ? cells[column - 1] : kEmpty;
}

void Worksheet::DeleteRows(int row, int count) {
  if (row < 1 || row > RowCount() || count <= 0) return;
  const auto first = rows.begin() + (row - 1);
  // The count is cut to the rows that are left: with 10 rows, deleting 5 from row 8 removes min(5,
  // 3) = 3. Rows below the deleted ones move up.
  rows.erase(first, first + std::min(count, RowCount() - row + 1));
}

Worksheet* Workbook::Find(std::string_view name) {
  // With two sheets of the same name the first is found; Add does not look for duplicates.
  const auto found = std::ranges::find(sheets, name, &Worksheet::name);
  return found == sheets.end() ? nullptr : &*found;
}

Worksheet& Workbook::Add(std::string name) { return sheets.emplace_back(std::move(name)); }

bool Workbook::Save(const std::filesystem::path& file) const {
  std::vector<Part> parts;
  std::string types = fmt::format(
      R"({}<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
      R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
      R"(<Default Extension="xml" ContentType="application/xml"/>)"
      R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)",
      kXmlHead);
  std::string workbook =
      fmt::format(R"({}<workbook xmlns="{}" xmlns:r="{}"><sheets>)", kXmlHead, kMain, kRelations);
  std::string relations = fmt::format(
      R"({}<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)",
      kXmlHead);
  for (size_t i = 0; i < sheets.size(); ++i) {
    // This one number ties a sheet together: its part's name, its sheetId and the rId that leads
    // from the workbook to the part. All three must agree, or readers cannot find the sheet.
    const size_t number = i + 1;
    types += fmt::format(
        R"(<Override PartName="/xl/worksheets/sheet{}.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)",
        number);
    workbook += fmt::format(R"(<sheet name="{}" sheetId="{}" r:id="rId{}"/>)",
                            Escaped(sheets[i].name), number, number);
    relations += fmt::format(
        R"(<Relationship Id="rId{}" Type="{}/worksheet" Target="worksheets/sheet{}.xml"/>)", number,
        kRelations, number);
    parts.push_back({fmt::format("xl/worksheets/sheet{}.xml", number), SheetXml(sheets[i])});
  }
  // Added after the loop, because only then do the three texts list every sheet and can be closed.
  parts.insert(
      parts.begin(),
      {{"[Content_Types].xml", types + "</Types>"},
       {"_rels/.rels",
        fmt::format(
            R"({}<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
            R"(<Relationship Id="rId1" Type="{}/officeDocument" Target="xl/workbook.xml"/></Relationships>)",
            kXmlHead, kRelations)},
       {"xl/workbook.xml", workbook + "</sheets></workbook>"},
       {"xl/_rels/workbook.xml.rels", relations + "</Relationships>"}});
  return WriteFile(file, Zip(parts));
}

std::optional<Workbook> Workbook::Open(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) return std::nullopt;
  const auto parts = Unzip(*bytes);
  if (!parts) return std::nullopt;
  const auto workbook = Parse(*parts, "xl/workbook.xml");
  if (!workbook) return std::nullopt;

  std::map<std::string, std::string> targets;
  if (const auto relations = Parse(*parts, "xl/_rels/workbook.xml.rels")) {
    for (const pugi::xml_node relation : relations->first_child().children("Relationship")) {
      std::string target = relation.attribute("Target").as_string();
      // A target that starts with a slash counts from the root of the archive, any other from xl/.
      // Both "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" become
      // "xl/worksheets/sheet1.xml", the form in which Unzip names the parts.
      target = target.starts_with('/') ? target.substr(1) : "xl/" + target;
      targets[relation.attribute("Id").as_string()] = std::move(target);
    }
  }
  std::vector<std::string> shared;
  if (const auto strings = Parse(*parts, "xl/sharedStrings.xml")) {
    for (const pugi::xml_node item : strings->first_child().children("si")) {
      // Every item is added, even an empty one, because cells refer to these texts by position.
      // The list must be complete before the first sheet is read.
      shared.push_back(AllText(item));
    }
  }
  Workbook book;
  // By default pugixml drops the XML declaration and comments, so the first child is the root
  // element.
  for (const pugi::xml_node sheet : workbook->first_child().child("sheets").children("sheet")) {
    const auto target = targets.find(sheet.attribute("r:id").as_string());
    // A sheet whose part cannot be found or parsed fails the whole workbook; otherwise a later
    // Save of the result would lose that sheet without a word.
    if (target == targets.end()) return std::nullopt;
    const auto xml = Parse(*parts, target->second);
    if (!xml) return std::nullopt;
    book.sheets.push_back(ReadSheet(sheet.attribute("name").as_string(), *xml, shared));
  }
  return book;
}

}  // namespace doorstep
