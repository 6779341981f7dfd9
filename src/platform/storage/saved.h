// Names for saved values. Each is declared once, with its key and default:
//
//   inline constexpr SavedInt Diamond{"scene1Diamond", 0};
//   Diamond.Set(Diamond() - price);
//
//   inline constexpr SavedFor<int, int, int> GetLandMarkCoin{"LandMarkCoin_{0}_{1}", 0};
//   inline constexpr Setter SetLandMarkCoin{GetLandMarkCoin};
//   SetLandMarkCoin(scene, slot, GetLandMarkCoin(scene, slot) + 5);
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/format.h"
#include "platform/storage/prefs.h"

namespace doorstep {

template <typename T>
using SavedArg = std::conditional_t<std::same_as<T, std::string>, std::string_view, T>;

// One value under a fixed key. Besides the store's own three kinds it may be an enum, a bool
// (stored as 0 or 1) or an int64_t (stored as its decimal text).
template <typename T>
class Saved {
 public:
  // Borrows both texts.
  constexpr explicit Saved(std::string_view key, SavedArg<T> fallback = {})
      : key_(key), fallback_(fallback) {}

  T operator()() const {
    if constexpr (std::same_as<T, std::string>) {
      return Prefs::GetString(key_, fallback_);
    } else if constexpr (std::same_as<T, float>) {
      return Prefs::GetFloat(key_, fallback_);
    } else if constexpr (std::same_as<T, int64_t>) {
      return Prefs::GetInt64(key_, fallback_);
    } else if constexpr (std::same_as<T, bool>) {
      return Prefs::GetInt(key_, fallback_) > 0;
    } else {
      return static_cast<T>(Prefs::GetInt(key_, static_cast<int>(fallback_)));
    }
  }

  void Set(SavedArg<T> value) const {
    if constexpr (std::same_as<T, std::string> || std::same_as<T, int64_t>) {
      Prefs::Set(key_, ToString(value));
    } else if constexpr (std::same_as<T, float>) {
      Prefs::SetFloat(key_, value);
    } else {
      Prefs::SetInt(key_, static_cast<int>(value));
    }
  }

  // An int stops at the ends of its range.
  void Add(T amount) const {
    if constexpr (std::same_as<T, int>) {
      Set(TruncateToInt(static_cast<double>((*this)()) + amount));
    } else {
      Set((*this)() + amount);
    }
  }

  constexpr std::string_view Key() const { return key_; }
  bool Exists() const { return Prefs::HasKey(key_); }
  void Delete() const { Prefs::DeleteKey(key_); }

 private:
  std::string_view key_;
  SavedArg<T> fallback_;
};

using SavedInt = Saved<int>;
using SavedFloat = Saved<float>;
using SavedString = Saved<std::string>;
using SavedBool = Saved<bool>;
using SavedInt64 = Saved<int64_t>;

// A value for each scene, room, slot and so on: its key is a pattern filled with the ids.
template <typename T, typename... Ids>
class SavedFor {
 public:
  constexpr explicit SavedFor(std::string_view key_pattern, SavedArg<T> fallback = {})
      : key_pattern_(key_pattern), fallback_(fallback) {}

  T operator()(Ids... ids) const { return Or(ids..., fallback_); }
  // Reads with a default that depends on the ids.
  T Or(Ids... ids, SavedArg<T> fallback) const { return Saved<T>(Key(ids...), fallback)(); }
  void Set(Ids... ids, SavedArg<T> value) const { Saved<T>(Key(ids...)).Set(value); }
  void Add(Ids... ids, T amount) const { Saved<T>(Key(ids...), fallback_).Add(amount); }

  std::string Key(Ids... ids) const { return Format(key_pattern_, ids...); }
  void Delete(Ids... ids) const { Prefs::DeleteKey(Key(ids...)); }

 private:
  std::string_view key_pattern_;
  SavedArg<T> fallback_;
};

// Gives the writing half of a SavedFor a name of its own.
template <typename T, typename... Ids>
class Setter {
 public:
  constexpr explicit Setter(SavedFor<T, Ids...> value) : value_(value) {}

  void operator()(Ids... ids, SavedArg<T> value) const { value_.Set(ids..., value); }

 private:
  SavedFor<T, Ids...> value_;
};

}  // namespace doorstep
