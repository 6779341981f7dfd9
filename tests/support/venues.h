#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>

namespace doorstep {

struct DesignEvent;

// Saves every shop and amenity of the running district as standing, at its first level. They
// appear when it is next entered.
void SaveEveryVenue();

// Hires every member of staff and builds every point that the standing shops can have, with no
// charge.
void StaffEveryVenue();

// One of the changes that the shop panels make, on a random shop and charged as they charge:
// hiring, dismissing, building or removing a point, buying a piece's next level, or an upgrade to
// the next shop. Returns what it did, or "" if it found nothing to do.
std::string ChangeARandomShop(std::mt19937& random);

// Repairs every machine of the power plant that runs low, and replaces every broken one, charged as
// the machine's panel charges. Returns how many it mended.
int MendThePlant();

// Adds up the coins of every change that the game logs, by reason, to be set against the balance:
// a change that is not logged, or logged wrong, leaves the two apart.
class CoinLedger {
 public:
  CoinLedger();

  // Reads what was logged since the last call; call it at least every few frames.
  void Read();
  // The balance that the logged changes give, added up as the game adds them.
  float Balance() const { return balance_; }
  const std::map<std::string, double>& ByReason() const { return by_reason_; }

 private:
  const DesignEvent* last_ = nullptr;
  float balance_ = 0;
  double pending_ = 0;  // An amount whose reason follows in the next event.
  std::map<std::string, double> by_reason_;
};

// Watches every tenant's shop and amenity visits, and keeps the longest, in game minutes.
class VisitWatch {
 public:
  void Look();
  int64_t Longest() const { return longest_; }
  // Who made the longest visit, where, and at which step it was when last seen.
  const std::string& LongestWhere() const { return where_; }

 private:
  std::map<int, int64_t> since_;
  int64_t longest_ = 0;
  std::string where_;
};

}  // namespace doorstep
