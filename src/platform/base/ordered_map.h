/*
 * Keeps the entries in a linked list, which sets the order of a walk, and a hash index from each
 * key to its list node, which makes lookups quick. The two must always hold the same keys, so
 * insertions go through try_emplace and removals update both. Giving an existing key a new value
 * keeps its place, while erasing and adding it again moves it to the end.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace doorstep {

// A map that is walked in the order its keys were first inserted. References and iterators stay
// valid until their own entry is erased, so a walk may add entries or erase other ones.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  // When a key is repeated in the list, its first value stays.
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) try_emplace(key, value);
  }
  // The index holds iterators into its own list, so a copy has to build a new one; copied
  // iterators would point into the other map.
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) try_emplace(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  // The argument is already a copy or a moved map, so swapping is enough and self-assignment
  // works. Swapped lists keep their iterators valid, so each index still matches its entries.
  OrderedMap& operator=(OrderedMap other) noexcept {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(const Key& key) const { return index_.contains(key); }

  iterator find(const Key& key) { return Locate(key, end()); }
  const_iterator find(const Key& key) const { return Locate(key, end()); }

  // The value, or null when the key is absent.
  Value* Find(const Key& key) { return ValueAt(find(key)); }
  const Value* Find(const Key& key) const { return ValueAt(find(key)); }
  Value ValueOr(const Key& key, Value fallback) const {
    const Value* value = Find(key);
    return value ? *value : std::move(fallback);
  }

  // Throws std::out_of_range for an absent key, where operator[] adds a default value.
  Value& at(const Key& key) { return index_.at(key)->second; }
  const Value& at(const Key& key) const { return index_.at(key)->second; }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  // Leaves an existing entry alone.
  template <typename... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    // Looked up before the value is built, so for a key already present the arguments are not
    // moved from.
    if (const iterator found = find(key); found != end()) return {found, false};
    const iterator added = entries_.emplace(end(), key, Value(std::forward<Args>(args)...));
    index_.emplace(key, added);
    return {added, true};
  }

  // Throws when the key is already there.
  Value& Add(const Key& key, Value value) {
    const auto [entry, added] = try_emplace(key, std::move(value));
    if (!added) throw std::invalid_argument("the key is already in the map");
    return entry->second;
  }

  iterator erase(const_iterator entry) {
    // The index goes first, because the key being read lives in the list node that the next line
    // frees.
    index_.erase(entry->first);
    return entries_.erase(entry);
  }
  bool erase(const Key& key) {
    const iterator found = find(key);
    if (found == end()) return false;
    erase(found);
    return true;
  }
  void clear() {
    index_.clear();
    entries_.clear();
  }

  // Copies, for a walk that may change the map in any way.
  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const value_type& entry : entries_) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const value_type& entry : entries_) values.push_back(entry.second);
    return values;
  }

  // Order counts: the same entries inserted in another order compare unequal.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  // The type of `absent` picks the result, so one body serves both forms of find; a stored
  // iterator converts to a const one.
  template <typename Iterator>
  Iterator Locate(const Key& key, Iterator absent) const {
    const auto found = index_.find(key);
    return found == index_.end() ? absent : Iterator(found->second);
  }
  auto* ValueAt(auto entry) const { return entry == end() ? nullptr : &entry->second; }

  std::list<value_type> entries_;
  std::unordered_map<Key, iterator, Hash> index_;
};

}  // namespace doorstep
