#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace doorstep {

class TableRecord;

namespace detail {

// These read a file that has been verified.
const uint8_t* FollowOffset(const uint8_t* offset);
int VectorLength(const uint8_t* vector);
std::string_view TextAt(const uint8_t* text);
[[noreturn]] void ThrowPastEnd(int index, int length);

template <class T>
T CopyFrom(const uint8_t* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof(T));
  return value;
}

}  // namespace detail

// A list in a table file, read in place. A list that the row leaves out is empty, and any entry of
// it reads as 0, "" or none; an index outside any other list throws std::out_of_range.
template <class T>
class FieldList {
 public:
  class Iterator;

  FieldList() = default;
  explicit FieldList(const uint8_t* vector) : vector_(vector) {}

  int size() const { return detail::VectorLength(vector_); }
  bool empty() const { return size() == 0; }
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, size()}; }

  T operator[](int index) const {
    if (!vector_) return T();
    if (index < 0 || index >= size()) detail::ThrowPastEnd(index, size());
    const uint8_t* entries = vector_ + sizeof(uint32_t);
    if constexpr (std::same_as<T, std::string>) {
      return T(detail::TextAt(detail::FollowOffset(entries + index * sizeof(uint32_t))));
    } else if constexpr (std::derived_from<T, TableRecord>) {
      return T(detail::FollowOffset(entries + index * sizeof(uint32_t)));
    } else {
      return detail::CopyFrom<T>(entries + index * sizeof(T));
    }
  }
  T front() const { return (*this)[0]; }
  T back() const { return (*this)[size() - 1]; }

  template <class Value>
  bool Contains(const Value& value) const {
    for (const T& entry : *this) {
      if (entry == value) return true;
    }
    return false;
  }

  std::vector<T> ToVector() const { return {begin(), end()}; }
  operator std::vector<T>() const { return ToVector(); }

 private:
  const uint8_t* vector_ = nullptr;
};

template <class T>
class FieldList<T>::Iterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = T;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = T;

  Iterator() = default;
  Iterator(FieldList list, int index) : list_(list), index_(index) {}

  T operator*() const { return list_[index_]; }
  Iterator& operator++() {
    ++index_;
    return *this;
  }
  Iterator operator++(int) { return {list_, index_++}; }
  bool operator==(const Iterator& other) const { return index_ == other.index_; }

 private:
  FieldList list_;
  int index_ = 0;
};

// A row, or a record within one: a view the size of a pointer, valid for the whole run. Pass and
// keep it by value. One that stands for "no such row" tests false, and reading a field of it
// throws. The classes that name the fields are generated from content/schemas.
class TableRecord {
 public:
  TableRecord() = default;
  explicit TableRecord(const uint8_t* record) : record_(record) {}

  explicit operator bool() const { return record_ != nullptr; }
  bool operator==(const TableRecord&) const = default;

 protected:
  template <class T>
  T ReadScalar(int slot, T fallback) const {
    const uint8_t* field = FieldAt(slot);
    if (!field) return fallback;
    if constexpr (std::same_as<T, bool>) {
      return *field != 0;
    } else {
      return detail::CopyFrom<T>(field);
    }
  }
  template <class T>
  std::optional<T> ReadStruct(int slot) const {
    const uint8_t* field = FieldAt(slot);
    return field ? std::optional(detail::CopyFrom<T>(field)) : std::nullopt;
  }
  template <class T>
  T ReadRecord(int slot) const {
    return T(TargetOf(slot));
  }
  template <class T>
  FieldList<T> ReadList(int slot) const {
    return FieldList<T>(TargetOf(slot));
  }
  std::string ReadText(int slot) const { return std::string(detail::TextAt(TargetOf(slot))); }

 private:
  friend class TableFile;

  // Null for a field that the row leaves out.
  const uint8_t* FieldAt(int slot) const;
  const uint8_t* TargetOf(int slot) const { return detail::FollowOffset(FieldAt(slot)); }

  const uint8_t* record_ = nullptr;
};

}  // namespace doorstep
