// The landmarks' arithmetic: pools, ownership rates and the zones' star thresholds.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/renter_exp_reward_step.h"

namespace doorstep {

// A tenant's visit adds the landmark's coins, up to its capacity.
int LandMarkPoolAfterVisit(int pool, int addition, int capacity);
inline bool LandMarkPoolIsFull(int pool, int capacity) { return pool >= capacity; }

// The server's switch: landmark id + "_Android" -> tenths of a per cent. An answer that is not a
// JSON object reads as no rates, and a value that is not a whole number as 0.
std::map<std::string, int> ParseLandMarkRates(std::string_view data);
// The share of landlords that own it, in per cent; none for a landmark that the server does not
// name, whose line is then left out rather than show a figure that nobody measured.
std::optional<float> LandMarkRate(const std::map<std::string, int>& rates, int land_mark_id);

// The landmarks whose thresholds a star total has reached, in their order.
std::vector<int> ReachedLandMarks(int total, const std::vector<RenterExpRewardStep>& thresholds);
// The stars the landmark asks of its zone: its last threshold there, 0 when it has none.
int LandMarkNeedExp(int land_mark_id, const std::vector<RenterExpRewardStep>& thresholds);
// The bar's share, 0 to 1; a zone without thresholds shows it full.
float CollectionBarFill(int total, int max_exp);

// Cells of a collection row come in lines; the last line is filled up with empty cells.
int CollectionLineCount(int cells, int columns);
int CollectionFillerCells(int cells, int columns);

}  // namespace doorstep
