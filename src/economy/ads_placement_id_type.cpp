/*
 * Pairs each placement's name with its number, which must match the enum; the names also form
 * saved keys, so renaming one makes its first press count anew.
 */
#include "economy/ads_placement_id_type.h"

namespace doorstep {

std::span<const EnumEntry> EnumEntries(AdsPlacementIdType) {
  static constexpr EnumEntry kEntries[] = {
      {"RichMan", 0},        {"DoubleSpeed", 1},  {"WatchVideo", 2},
      {"OfflineExp", 3},     {"FreeRecruit", 4},  {"ReduceBuildTime", 5},
      {"GetLeader", 6},      {"AddChessDice", 7}, {"RecruitDeliveryStaff", 8},
      {"CollectionCard", 9},
  };
  return kEntries;
}

}  // namespace doorstep
