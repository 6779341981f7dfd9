#pragma once

#include <algorithm>

namespace doorstep {

// What a let room pays, in coins.
struct RoomRent {
  float hourly;
  float daily;
};

// The furniture's earning counts up to what the tenants can afford, and their bonus comes on top.
// Special pieces show in the daily figure, but are not paid for. Earnings are hundredths of a coin.
constexpr RoomRent RentOf(float total_earning, float special_earning, int cap, int bonus) {
  const float base = std::min(total_earning * 0.01f, static_cast<float>(cap));
  const float gross = base + static_cast<float>(bonus);
  return {.hourly = gross - special_earning * 0.01f, .daily = gross * 24};
}

// The pets' praise a district earns while the player is away, per two hours: the share of the
// pets' traits that their rooms' pieces serve, times the pets' lives of a day.
constexpr float PetCommentRate(int matched, int total, int lives) {
  return total == 0 ? 0 : static_cast<float>(matched) / static_cast<float>(total) * lives;
}

}  // namespace doorstep
