/*
 * Does the raw reads beneath rows and lists, without bounds checks, so the bytes must have passed
 * VerifyTable(). Null passes through: for a field left out, FieldAt() gives null, FollowOffset()
 * keeps it, and the list has length 0 or the text is "".
 */
#include "config/table_record.h"

#include <flatbuffers/flatbuffers.h>
#include <fmt/format.h>

#include <stdexcept>

namespace doorstep {

static_assert(FLATBUFFERS_LITTLEENDIAN, "numbers are copied straight out of the files");

namespace detail {

const uint8_t* FollowOffset(const uint8_t* offset) {
  // An offset counts from its own position, not from the start of the file.
  return offset ? offset + flatbuffers::ReadScalar<flatbuffers::uoffset_t>(offset) : nullptr;
}

int VectorLength(const uint8_t* vector) {
  return vector ? static_cast<int>(flatbuffers::ReadScalar<flatbuffers::uoffset_t>(vector)) : 0;
}

std::string_view TextAt(const uint8_t* text) {
  return text ? reinterpret_cast<const flatbuffers::String*>(text)->string_view() : "";
}

void ThrowPastEnd(int index, int length) {
  throw std::out_of_range(fmt::format("entry {} of a table's list of {}", index, length));
}

}  // namespace detail

const uint8_t* TableRecord::FieldAt(int slot) const {
  if (!record_) throw std::logic_error("read a field of a table row that does not exist");
  return reinterpret_cast<const flatbuffers::Table*>(record_)->GetAddressOf(
      flatbuffers::FieldIndexToOffset(slot));
}

}  // namespace doorstep
