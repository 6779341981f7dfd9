// The developers' tag tool's sheet: the spreadsheet files themselves, and the records that the
// tool reads from the table and the sheet and writes back.

#include <zlib.h>

#include "decoration/tag_tool/furniture_property_data_mgr.h"
#include "decoration/tag_tool/furniture_tool_ui.h"
#include "platform/base/assets.h"
#include "platform/storage/spreadsheet.h"
#include "platform/storage/temporary_folder.h"
#include "support/server_test.h"
#include "support/test_tables.h"

namespace doorstep {
namespace {

using Cells = std::vector<SpreadsheetCell>;

TEST(SpreadsheetTest, NumbersTextsAndGapsComeBackAsWritten) {
  TemporaryFolder folder;
  // Neither "deep" nor "er" exists in the new folder, so Save has to make the parent folders
  // itself.
  const auto file = folder.Path() / "deep/er/book.xlsx";
  Workbook book;
  // A sheet's name is stored as XML, so the ampersand and angle brackets come back whole only if
  // they are escaped on writing and unescaped on reading.
  Worksheet& first = book.Add("First & <best>");
  first.SetCell(1, 1, 3.0);
  first.SetCell(1, 3, std::string("[3,12]"));
  first.SetCell(3, 2, -0.5);
  // Column 28 lies past Z: 28 = 26 + 2, so its reference is AB4, and both writer and reader must
  // handle two-letter columns. The text adds non-ASCII characters, quotes and markup to the same
  // cell.
  first.SetCell(4, 28, std::string("沙发 \"quoted\" & <tagged>"));
  book.Add("Empty");
  ASSERT_TRUE(book.Save(file));

  const std::optional<Workbook> read = Workbook::Open(file);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->sheets.size(), 2u);
  const Worksheet& back = read->sheets[0];
  EXPECT_EQ(back.name, "First & <best>");
  // The count is the highest row in use, 4, although row 2 holds nothing; gaps read as default
  // cells instead of shifting later rows up.
  EXPECT_EQ(back.RowCount(), 4);
  EXPECT_EQ(back.Cell(1, 1), SpreadsheetCell(3.0));
  EXPECT_EQ(back.Cell(1, 2), SpreadsheetCell());
  EXPECT_EQ(back.Cell(1, 3), SpreadsheetCell(std::string("[3,12]")));
  EXPECT_EQ(back.Cell(2, 1), SpreadsheetCell());
  EXPECT_EQ(back.Cell(3, 2), SpreadsheetCell(-0.5));
  EXPECT_EQ(back.Cell(4, 28), SpreadsheetCell(std::string("沙发 \"quoted\" & <tagged>")));
  EXPECT_TRUE(read->sheets[1].rows.empty());
}

// A zip of deflated parts, as office programs write them.
std::string DeflatedZip(const std::vector<std::pair<std::string, std::string>>& parts) {
  // Writes the lowest byte first, as zip demands: 0x04034b50 with 4 bytes comes out as 50 4b 03
  // 04. The value is cut to the number of bytes asked for.
  auto put = [](std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
  };
  // The entries go straight into `out`, while their directory records gather apart, because the
  // directory has to follow the last entry.
  std::string out, directory;
  for (const auto& [name, bytes] : parts) {
    // Sized for the worst case, so that a single deflate call with Z_FINISH can take the whole
    // part; the surplus is cut off afterwards.
    std::string packed(compressBound(bytes.size()), '\0');
    z_stream stream{};
    // Negative window bits give a raw deflate stream without zlib's header and trailer, which is
    // the form a zip entry holds.
    deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    // The checksum covers the unpacked bytes, not the deflated ones.
    const uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    // Taken before the entry's header is written, since the directory record must point at that
    // header.
    const auto offset = static_cast<uint32_t>(out.size());
    put(out, 0x04034b50, 4);
    // Five 16-bit fields, of which the 8 is the deflate method; the time and date stay zero.
    for (const uint32_t value : {20u, 0u, 8u, 0u, 0u}) put(out, value, 2);
    for (const uint32_t value : {crc, uint32_t(packed.size()), uint32_t(bytes.size())})
      put(out, value, 4);
    put(out, name.size(), 2);
    put(out, 0, 2);
    out += name + packed;
    put(directory, 0x02014b50, 4);
    // The same fields as in the entry's own header with one more version in front, hence 20 twice.
    for (const uint32_t value : {20u, 20u, 0u, 8u, 0u, 0u}) put(directory, value, 2);
    for (const uint32_t value : {crc, uint32_t(packed.size()), uint32_t(bytes.size())})
      put(directory, value, 4);
    put(directory, name.size(), 2);
    for (int i = 0; i < 4; ++i) put(directory, 0, 2);
    put(directory, 0, 4);
    put(directory, offset, 4);
    directory += name;
  }
  // The directory's start, noted before the directory is appended; the closing record needs it to
  // lead a reader there.
  const auto at = static_cast<uint32_t>(out.size());
  out += directory;
  put(out, 0x06054b50, 4);
  put(out, 0, 4);
  // The entry count is written twice: once for this disk and once for the whole archive, which are
  // the same here.
  put(out, parts.size(), 2);
  put(out, parts.size(), 2);
  put(out, directory.size(), 4);
  put(out, at, 4);
  put(out, 0, 2);
  return out;
}

// Covers forms that the round trip above need not produce: a sheet found through its relationship
// id and a target with a leading slash, shared strings, numbers with and without a type, and a row
// left out altogether.
TEST(SpreadsheetTest, AnOfficeProgramsSheetIsRead) {
  TemporaryFolder folder;
  const std::string xlsx = DeflatedZip(
      {{"xl/workbook.xml",
        R"(<workbook xmlns:r="r"><sheets><sheet name="FurnitureInfo" sheetId="1" r:id="rId7"/>)"
        R"(</sheets></workbook>)"},
       {"xl/_rels/workbook.xml.rels",
        R"(<Relationships><Relationship Id="rId7" Target="/xl/worksheets/info.xml"/>)"
        R"(</Relationships>)"},
       {"xl/sharedStrings.xml",
        R"(<sst><si><t>[3,12]</t></si><si><r><t>[</t></r><r><t>5]</t></r></si></sst>)"},
       {"xl/worksheets/info.xml",
        R"(<worksheet><sheetData><row r="1"><c r="A1"><v>7</v></c><c r="B1" t="n"><v>2</v></c>)"
        R"(<c r="C1" t="s"><v>0</v></c></row><row r="3"><c r="A3"><v>8.0</v></c>)"
        R"(<c r="C3" t="s"><v>1</v></c></row></sheetData></worksheet>)"}});
  ASSERT_TRUE(WriteFile(folder.Path() / "office.xlsx", xlsx));
  const std::optional<Workbook> book = Workbook::Open(folder.Path() / "office.xlsx");
  ASSERT_TRUE(book);
  ASSERT_EQ(book->sheets.size(), 1u);
  const Worksheet& sheet = book->sheets[0];
  EXPECT_EQ(sheet.name, "FurnitureInfo");
  EXPECT_EQ(sheet.Cell(1, 1), SpreadsheetCell(7.0));
  EXPECT_EQ(sheet.Cell(1, 2), SpreadsheetCell(2.0));
  EXPECT_EQ(sheet.Cell(1, 3), SpreadsheetCell(std::string("[3,12]")));
  EXPECT_EQ(sheet.Cell(2, 1), SpreadsheetCell());
  EXPECT_EQ(sheet.Cell(3, 1), SpreadsheetCell(8.0));
  // The second shared string is split into two runs, "[" and "5]", which must be joined into one
  // text.
  EXPECT_EQ(sheet.Cell(3, 3), SpreadsheetCell(std::string("[5]")));
}

TEST(SpreadsheetTest, RowsDeletedMoveTheRestUp) {
  Worksheet sheet{"S", {}};
  for (int row = 1; row <= 5; ++row) sheet.SetCell(row, 1, static_cast<double>(row));
  // Starts at row 2 and takes two rows, so 2 and 3 go and the old row 4, holding 4.0, becomes row
  // 2.
  sheet.DeleteRows(2, 2);
  ASSERT_EQ(sheet.RowCount(), 3);
  EXPECT_EQ(sheet.Cell(2, 1), SpreadsheetCell(4.0));
  // Only row 3 is left to delete from there on; a count past the end stops at the last row.
  sheet.DeleteRows(3, 100);
  EXPECT_EQ(sheet.RowCount(), 2);
}

TEST(SpreadsheetTest, WhatIsNoSpreadsheetIsRefused) {
  TemporaryFolder folder;
  Workbook book;
  book.Add("S").SetCell(1, 1, 1.0);
  ASSERT_TRUE(book.Save(folder.Path() / "whole.xlsx"));
  const std::string bytes = *ReadFile(folder.Path() / "whole.xlsx");
  // Nothing at all, plain text, a file cut in half, and one whose tail is overwritten. A zip's
  // closing record takes 22 bytes when it has no comment, so 30 bytes of x cover it.
  for (const std::string& damaged :
       {std::string(), std::string("just some text"), bytes.substr(0, bytes.size() / 2),
        bytes.substr(0, bytes.size() - 30) + std::string(30, 'x')}) {
    ASSERT_TRUE(WriteFile(folder.Path() / "damaged.xlsx", damaged));
    EXPECT_FALSE(Workbook::Open(folder.Path() / "damaged.xlsx")) << damaged.size();
  }
  EXPECT_FALSE(Workbook::Open(folder.Path() / "absent.xlsx"));
}

// Each test gets a fresh fixture, and so its own folder, which stands for the root that the
// manager is given.
class FurnitureTagSheetTest : public ServerTest {
 protected:
  FurnitureTagSheetTest() {
    UseTable(TableId::BuildingSystemFurniture,
             R"({id: 1, FurnitureType: 2, FurnitureTag: [3]},
                {id: 2},
                {id: 3, FurnitureType: 1, FurnitureTag: [1, 2]},
                {id: 4, FurnitureType: 5})");
  }

  std::filesystem::path Sheet() const {
    return folder_.Path() / "GameRes/FurnitureTool/FurnitureInfo.xlsx";
  }

  // A failed ASSERT here leaves only this helper; the calling test goes on.
  void WriteSheet(const std::vector<Cells>& rows) const {
    Workbook book;
    book.Add("FurnitureInfo").rows = rows;
    ASSERT_TRUE(book.Save(Sheet()));
  }

  // An absent file, an unreadable one and a book without sheets all give an empty list, so an
  // empty result alone does not tell them apart.
  std::vector<Cells> SheetRows() const {
    const std::optional<Workbook> book = Workbook::Open(Sheet());
    if (!book || book->sheets.empty()) return {};
    return book->sheets[0].rows;
  }

  TemporaryFolder folder_;
};

TEST_F(FurnitureTagSheetTest, WithNoSheetAnEmptyOneIsMadeAndTheTableAloneCounts) {
  FurniturePropertyDataMgr data(folder_.Path());
  EXPECT_TRUE(data.InitData());
  const std::optional<Workbook> made = Workbook::Open(Sheet());
  ASSERT_TRUE(made);
  ASSERT_EQ(made->sheets.size(), 1u);
  EXPECT_EQ(made->sheets[0].name, "FurnitureInfo");
  EXPECT_TRUE(made->sheets[0].rows.empty());

  ASSERT_EQ(data.FurnitureDataDic().size(), 3u);  // furniture 2 has no type
  const OneFurnitureData& sofa = data.FurnitureDataDic().at(3);
  EXPECT_EQ(sofa.furniture_type, 1);
  EXPECT_EQ(sofa.furniture_tags, (std::vector<int>{1, 2}));
  EXPECT_FALSE(sofa.is_from_tmp_excel);
}

TEST_F(FurnitureTagSheetTest, TheSheetOverridesTheTableAndAnEditIsWrittenBackInOrder) {
  using S = std::string;
  // Furniture 3 is in the table too and takes the sheet's type and tags; 9 is new. The two rows
  // with an empty or blank id are passed over without making InitData fail.
  WriteSheet({{9.0, 2.0, S("[]")},
              {3.0, 4.0, S("[3,12]")},
              {SpreadsheetCell(), 1.0, S("[5]")},
              {S(""), 1.0, S("[6]")}});
  FurniturePropertyDataMgr data(folder_.Path());
  ASSERT_TRUE(data.InitData());
  EXPECT_EQ(data.FurnitureDataDic().size(), 4u);  // 1, 3 and 4 of the table, 9 of the sheet
  const OneFurnitureData& sofa = data.FurnitureDataDic().at(3);
  EXPECT_EQ(sofa.furniture_type, 4);
  EXPECT_EQ(sofa.furniture_tags, (std::vector<int>{3, 12}));
  EXPECT_TRUE(sofa.is_from_tmp_excel);
  EXPECT_TRUE(data.FurnitureDataDic().at(9).furniture_tags.empty());

  // Nothing changed: nothing is written, even where the file has gone.
  std::filesystem::remove(Sheet());
  // No edit has been marked, so saving succeeds without touching the disk.
  EXPECT_TRUE(data.SaveToTmpExcel());
  EXPECT_FALSE(std::filesystem::exists(Sheet()));

  // A shown furniture without a type is not written; one given a type is, among the sheet's.
  data.GetFurnitureData(2);
  OneFurnitureData& chair = data.GetFurnitureData(1);
  chair.furniture_tags.push_back(7);
  // This mark is what brings a record into the sheet: furniture 4 has a type as well, but comes
  // from the table alone and is not written.
  chair.is_from_tmp_excel = true;
  // The edit went through a reference, so the manager has to be told of it before saving.
  data.SetDirty();
  // Five older rows, more than the three to be saved: any left over, or a type of 1 kept for
  // furniture 1 or 3, would show that the save merged instead of replacing.
  WriteSheet({{1.0, 1.0, S("[]")},
              {2.0, 1.0, S("[]")},
              {3.0, 1.0, S("[]")},
              {4.0, 1.0, S("[]")},
              {5.0, 1.0, S("[]")}});
  ASSERT_TRUE(data.SaveToTmpExcel());
  EXPECT_FALSE(data.IsDirty());
  EXPECT_EQ(
      SheetRows(),
      (std::vector<Cells>{{1.0, 2.0, S("[3,7]")}, {3.0, 4.0, S("[3,12]")}, {9.0, 2.0, S("[]")}}));

  FurniturePropertyDataMgr again(folder_.Path());
  ASSERT_TRUE(again.InitData());
  EXPECT_EQ(again.FurnitureDataDic().at(1).furniture_tags, (std::vector<int>{3, 7}));
  // Tags lead to the furniture that bears them: 3 is in both [3,7] and [3,12], so it lists 1 and
  // 3. Untagged furniture, 4 and 9, does not appear.
  EXPECT_EQ(again.GetTagUseDetailInfo(),
            (std::map<int, std::vector<int>>{{3, {1, 3}}, {7, {1}}, {12, {3}}}));
}

// A false result reports the damage but does not undo the load: the good row after the bad ones
// still counts.
TEST_F(FurnitureTagSheetTest, DamagedRowsAreSkippedAndSaid) {
  using S = std::string;
  WriteSheet({{S("a sofa"), 1.0, S("[1]")}, {3.0, 1.0, S("[1,two]")}, {4.0, 6.0, S("[8]")}});
  FurniturePropertyDataMgr data(folder_.Path());
  EXPECT_FALSE(data.InitData());
  // "[1,two]" is dropped whole, so the table's tags stay; keeping the part that could be read
  // would have given {1}.
  EXPECT_EQ(data.FurnitureDataDic().at(3).furniture_tags, (std::vector<int>{1, 2}));
  EXPECT_EQ(data.FurnitureDataDic().at(4).furniture_type, 6);

  ASSERT_TRUE(WriteFile(Sheet(), "no spreadsheet"));
  FurniturePropertyDataMgr unreadable(folder_.Path());
  EXPECT_FALSE(unreadable.InitData());
  // With the whole file unreadable, the table's three typed pieces are still there.
  EXPECT_EQ(unreadable.FurnitureDataDic().size(), 3u);
}

// The tool's arrows walk the table's ids, gaps and all, and go round at either end.
TEST(FurnitureToolTest, StepsThroughTheIdsThatAreThere) {
  const std::vector<int> ids = {1, 2, 5, 9, 443};
  // A start that is not in the list goes to the nearest id in the direction of the step: from 3,
  // forward gives 5 and back gives 2. Beyond the ends it goes round, so 600 forward gives 1 and 0
  // back gives 443.
  const struct {
    int from, by, to;
  } cases[] = {{1, 1, 2},   {2, 1, 5}, {5, -1, 2}, {443, 1, 1}, {1, -1, 443},
               {9, 1, 443}, {3, 1, 5}, {3, -1, 2}, {600, 1, 1}, {0, -1, 443}};
  for (const auto& step : cases) {
    EXPECT_EQ(StepThroughIds(ids, step.from, step.by), step.to) << step.from << " by " << step.by;
  }
}

}  // namespace
}  // namespace doorstep
