/*
 * Loads table files on demand and finds rows in them by key. Of() picks a table's entry from a
 * per-run list, and both Find() overloads go through Search(), which calls Rows() and so triggers
 * Load() on first use. Rows are handed out as pointers into the loaded bytes, not as copies.
 */
#include "config/table_file.h"

#include <fmt/format.h>

#include "config/loader/ex_data_factory.h"
#include "config/table_layout.h"
#include "platform/base/per_run.h"

namespace doorstep {
namespace {

constexpr int kKeySlot = 0;
constexpr int kRowsSlot = 0;

const TableLayout& LayoutOf(TableId table) { return kTableList[static_cast<int>(table)]; }

}  // namespace

struct TableFile::All {
  All() {
    ExDataFactory::InitExDataLoader();  // Made first, so that the bytes outlast their tables.
    for (int i = 0; i < kTableCount; ++i) files.push_back(TableFile(static_cast<TableId>(i)));
  }

  std::vector<TableFile> files;
};

TableFile& TableFile::Of(TableId table) { return PerRun<All>().files[static_cast<int>(table)]; }

TableFile::TableFile(TableId table)
    : table_(table),
      data_file_(fmt::format("Configs/FbsPoData/{0}.{0}.bytes", LayoutOf(table).name)) {}

const uint8_t* TableFile::Rows() {
  if (!loaded_) Load();
  return data_list_;
}

const uint8_t* TableFile::Find(int id) {
  // A row that leaves its key out counts as key 0.
  return Search(id, [](TableRecord row) { return row.ReadScalar<int>(kKeySlot, 0); });
}

const uint8_t* TableFile::Find(std::string_view id) {
  return Search(id, [](TableRecord row) { return detail::TextAt(row.TargetOf(kKeySlot)); });
}

void TableFile::Load() {
  const std::string_view bytes = ExDataFactory::GetConfigData(data_file_);
  if (bytes.empty()) throw TableError(fmt::format("{} is missing or empty", data_file_));
  // Must come before any offset is followed, because the reads below do no bounds checks of their
  // own.
  if (!VerifyTable(bytes, LayoutOf(table_))) {
    throw TableError(fmt::format("{} is damaged", data_file_));
  }
  const TableRecord root(detail::FollowOffset(reinterpret_cast<const uint8_t*>(bytes.data())));
  data_list_ = root.TargetOf(kRowsSlot);
  // Set last, so that a throw above leaves the table unloaded.
  loaded_ = true;
}

template <class Key, class KeyOf>
const uint8_t* TableFile::Search(Key key, KeyOf key_of) {
  const FieldList<TableRecord> rows(Rows());
  // Halves the range [low, high), which relies on rows sorted by ascending key. With keys 2, 5, 9
  // and a search for 9, middle 1 holds 5, low becomes 2, and middle 2 matches. A null vector has
  // size 0 and finds nothing.
  for (int low = 0, high = rows.size(); low < high;) {
    const int middle = low + (high - low) / 2;
    const TableRecord row = rows[middle];
    const Key found = key_of(row);
    if (found == key) return row.record_;
    if (found < key) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return nullptr;
}

}  // namespace doorstep
