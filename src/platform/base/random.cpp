/*
 * Serves all dice from one generator that lasts for the run, and takes the digits of ids from the
 * system until Seed gives them a generator of their own. Both live in PerRun state, so a seed
 * holds until EndRun, and dice thrown before Seed start from system bits.
 */
#include "platform/base/random.h"

#include <sys/random.h>

#include <optional>
#include <random>

#include "platform/base/per_run.h"

namespace doorstep {
namespace {

uint64_t SystemBits() {
  uint64_t bits = 0;
  if (getrandom(&bits, sizeof(bits), 0) != sizeof(bits)) {
    throw std::runtime_error("the system gave no random numbers");
  }
  return bits;
}

// The standard fixes this generator's output but not its distributions', so those are our own.
struct State {
  std::mt19937_64 chance{SystemBits()};
  std::optional<std::mt19937_64> seeded_ids;  // Apart, so that making an id shifts no dice.
};

}  // namespace

void Random::Seed(uint64_t seed) {
  PerRun<State>().chance.seed(seed);
  // Inverting the seed keeps the id stream from repeating the dice stream.
  PerRun<State>().seeded_ids.emplace(~seed);
}

int Random::Range(int min, int max) {
  if (min == max) return min;
  const int64_t span = int64_t{max} - min;
  // The span is 64 bits wide because max - min can overflow an int. A reversed range counts down:
  // Range(5, 2) has span -3 and offsets 0 to 2, giving 5, 4 or 3.
  const auto offset = static_cast<int64_t>(PerRun<State>().chance() % std::abs(span));
  return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::Range(float min, float max) {
  // The top 24 bits over their largest value give a share from 0 to 1, both included.
  const double share = static_cast<double>(PerRun<State>().chance() >> 40) / 0xFFFFFF;
  return static_cast<float>(min + (double{max} - min) * share);
}

std::string Random::SecureHex(int digits) {
  auto& seeded = PerRun<State>().seeded_ids;
  std::string text;
  uint64_t bits = 0;
  for (int i = 0; i < digits; ++i, bits >>= 4) {
    // One draw of 64 bits lasts for 16 digits.
    if (i % 16 == 0) bits = seeded ? (*seeded)() : SystemBits();
    text += "0123456789abcdef"[bits & 15];
  }
  return text;
}

std::string Random::Guid() {
  std::string text = SecureHex(32);
  text[12] = '4';
  text[16] = "89ab"[text[16] & 3];
  // Going left to right, each position already counts the dashes put in before it.
  for (int at : {8, 13, 18, 23}) text.insert(at, 1, '-');
  return text;
}

}  // namespace doorstep
