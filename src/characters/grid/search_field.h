#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace doorstep {

struct GridNode;

// A walk grid as the path search reads it, some hundred thousand times a path: a note for every
// cell, with a border of missing cells all round, in rows of a power of two, so that the eight
// neighbours of a cell lie at fixed offsets and a cell's column and row are a mask and a shift.
// The grid lays it out afresh whenever its neighbours are refreshed.
struct SearchField {
  // The eight steps to a cell's neighbours. Their order settles ties between paths of one length.
  static constexpr std::array<int, 8> kStepX = {-1, -1, -1, 1, 1, 1, 0, 0};
  static constexpr std::array<int, 8> kStepY = {0, -1, 1, 0, -1, 1, -1, 1};

  // The search's notes on a cell, which hold only while the stamp is that of the search. The
  // stamp and the cost share one number, so that one comparison tells whether a step improves on
  // what the cell had: an older stamp, or a higher cost, makes it smaller. A missing cell's never
  // is.
  struct Note {
    static constexpr int kCostBits = 24;
    static constexpr uint32_t kMaxCost = (1u << kCostBits) - 1;
    static constexpr uint32_t kMissing = UINT32_MAX;
    static constexpr uint32_t kLastStamp = UINT32_MAX >> kCostBits;

    static uint32_t Mark(uint32_t stamp, int cost) {
      return stamp << kCostBits | (kMaxCost - static_cast<uint32_t>(cost));
    }
    uint32_t Stamp() const { return mark >> kCostBits; }
    int Cost() const { return static_cast<int>(kMaxCost - (mark & kMaxCost)); }

    uint32_t mark = 0;
    uint32_t open_order : 28 = 0;
    uint32_t came_by_step : 3 = 0;  // Of the grid's eight.
    uint32_t closed : 1 = 0;
  };

  uint32_t Index(int x, int y) const { return static_cast<uint32_t>(y + 1) << row_shift | (x + 1); }
  int Column(uint32_t index) const { return static_cast<int>(index & row_mask) - 1; }
  int Row(uint32_t index) const { return static_cast<int>(index >> row_shift) - 1; }
  // Clears every note, when the stamps run out.
  void Reset();

  int row_shift = 0;
  uint32_t row_mask = 0;
  std::array<int32_t, 8> step_offsets{};  // In the order of the grid's steps.
  uint32_t stamp = 0;
  std::vector<Note> notes;
  std::vector<const GridNode*> nodes;  // As they were at the refresh, or null.
};

}  // namespace doorstep
