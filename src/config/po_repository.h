#pragma once

#include <string_view>
#include <utility>

#include "config/table_file.h"

namespace doorstep {

// The rows of one table, in key order. This is a light handle that each table's header hands out:
//
//   #include "tables/room.h"
//   int price = RoomReps().GetByPK(id).OpenMoney();
//   for (RoomRow room : RoomReps()) ...
//
// The first use reads the file, and throws TableError if that fails.
template <class Row>
class PoRepository {
 public:
  using Key = decltype(std::declval<Row>().Id());

  explicit PoRepository(TableId table) : file_(&TableFile::Of(table)) {}

  int Count() const { return Rows().size(); }
  // By position. Throws std::out_of_range outside the table.
  Row Item(int index) const { return Rows()[index]; }

  // The row with this id, or none. Beware: id 0 finds the first row, whatever its id.
  Row GetByPK(int id) const requires std::same_as<Key, int> {
    if (id == 0) return Count() > 0 ? Item(0) : Row();
    return Row(file_->Find(id));
  }
  Row GetByPK(std::string_view id) const requires std::same_as<Key, std::string> {
    return Row(file_->Find(id));
  }

  // The first row that passes a test, or none.
  template <class Test>
  Row FindFirst(Test test) const {
    for (Row row : *this) {
      if (test(row)) return row;
    }
    return Row();
  }

  auto begin() const { return Rows().begin(); }
  auto end() const { return Rows().end(); }

 private:
  FieldList<Row> Rows() const { return FieldList<Row>(file_->Rows()); }

  TableFile* file_;
};

}  // namespace doorstep
