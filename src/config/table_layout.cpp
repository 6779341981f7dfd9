/*
 * Checks a table file against its layout before anything reads it. The walk starts at the offset
 * that opens the file and descends from the root to the rows and their fields, with Value(),
 * List() and Record() calling one another. The first check that fails ends the walk with false.
 */
#include "config/table_layout.h"

#include <flatbuffers/flatbuffers.h>

#include "config/table_record.h"

namespace doorstep {
namespace {

// Walks a file with the library's verifier, guided by layouts in place of generated code.
class Walk {
 public:
  explicit Walk(std::string_view bytes)
      : start_(reinterpret_cast<const uint8_t*>(bytes.data())), verifier_(start_, bytes.size()) {}

  bool File(std::span<const FieldLayout> row) {
    // The root is itself a record, whose slot 0 holds the list of rows.
    const FieldLayout root[] = {{FieldLayout::kRecord, true, kOffsetSize, row}};
    return Value(start_, {FieldLayout::kRecord, false, kOffsetSize, root});
  }

 private:
  static constexpr int kOffsetSize = sizeof(flatbuffers::uoffset_t);

  // Null if the offset, or where it leads, is outside the file.
  const uint8_t* Follow(const uint8_t* offset) const {
    // VerifyOffset returns 0 for a bad offset, so 0 can't be a valid distance here.
    const flatbuffers::uoffset_t distance = verifier_.VerifyOffset(offset - start_);
    return distance ? offset + distance : nullptr;
  }

  bool Value(const uint8_t* at, const FieldLayout& layout) {
    if (layout.kind == FieldLayout::kInline) return verifier_.Verify(at - start_, layout.size);
    const uint8_t* target = Follow(at);
    if (!target) return false;
    if (layout.kind == FieldLayout::kRecord) return Record(target, layout.fields);
    return verifier_.VerifyString(reinterpret_cast<const flatbuffers::String*>(target));
  }

  bool List(const uint8_t* at, const FieldLayout& layout) {
    const uint8_t* vector = Follow(at);
    if (!vector || !verifier_.VerifyVectorOrString(vector, layout.size)) return false;
    // The check above has covered the bytes of all entries, and inline values lead nowhere else.
    if (layout.kind == FieldLayout::kInline) return true;
    for (int i = 0; i < detail::VectorLength(vector); ++i) {
      // Entries follow the four-byte length: entry 0 is at byte 4 of the vector, entry 2 at byte
      // 12.
      if (!Value(vector + kOffsetSize * (i + 1), layout)) return false;
    }
    return true;
  }

  bool Record(const uint8_t* at, std::span<const FieldLayout> fields) {
    if (!verifier_.VerifyTableStart(at)) return false;
    const auto* table = reinterpret_cast<const flatbuffers::Table*>(at);
    for (size_t slot = 0; slot < fields.size(); ++slot) {
      const uint8_t* field = table->GetAddressOf(flatbuffers::FieldIndexToOffset(slot));
      // A row may leave a field out; readers then get a fallback, so this is no damage.
      if (!field) continue;
      if (!(fields[slot].is_list ? List(field, fields[slot]) : Value(field, fields[slot]))) {
        return false;
      }
    }
    // Takes back the nesting level that VerifyTableStart counted, so that sibling rows don't add
    // up to the depth limit.
    return verifier_.EndTable();
  }

  const uint8_t* start_;
  flatbuffers::Verifier verifier_;
};

}  // namespace

bool VerifyTable(std::string_view bytes, const TableLayout& layout) {
  return bytes.size() < FLATBUFFERS_MAX_BUFFER_SIZE && Walk(bytes).File(layout.row);
}

}  // namespace doorstep
