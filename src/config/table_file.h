#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "config/table_record.h"
#include "tables/table_id.h"

namespace doorstep {

// Thrown for a table file that is missing or damaged. The message names the file.
class TableError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// One table's file, whatever its type of row. It is read and verified when a row is first asked
// for, and kept for the run; after a failure the next request tries again. Game code sees it
// through PoRepository.
class TableFile {
 public:
  static TableFile& Of(TableId table);

  // Such as "Configs/FbsPoData/Room.Room.bytes".
  const std::string& Path() const { return data_file_; }
  bool IsLoaded() const { return loaded_; }

  // The vector of rows in key order, or null if the file has none.
  const uint8_t* Rows();
  // The row with this key, or null.
  const uint8_t* Find(int id);
  const uint8_t* Find(std::string_view id);

 private:
  struct All;

  explicit TableFile(TableId table);
  void Load();
  template <class Key, class KeyOf>
  const uint8_t* Search(Key key, KeyOf key_of);

  TableId table_;
  std::string data_file_;
  const uint8_t* data_list_ = nullptr;
  bool loaded_ = false;
};

}  // namespace doorstep
