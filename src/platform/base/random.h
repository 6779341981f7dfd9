#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace doorstep {

// The one source of chance.
class Random {
 public:
  // Makes the run repeatable, ids and keys included.
  static void Seed(uint64_t seed);

  // Excludes `max`; an empty range gives `min`.
  static int Range(int min, int max);
  // Includes `max`.
  static float Range(float min, float max);
  static float Value() { return Range(0.f, 1.f); }

  template <class List>
  static decltype(auto) Pick(const List& list) {
    if (std::size(list) == 0) throw std::out_of_range("picked from an empty list");
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

  template <class List>
  static void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
      std::swap(list[i], list[Range(0, i + 1)]);
    }
  }

  // For ids and keys: from the system's secure source, unless the run was seeded.
  static std::string SecureHex(int digits);
  static std::string Guid();
};

}  // namespace doorstep
