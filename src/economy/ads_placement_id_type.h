#pragma once

#include <span>

#include "config/enum_names.h"

namespace doorstep {

// Where a rewarded video is offered. The names appear in analytics events.
enum class AdsPlacementIdType : int {
  RichMan = 0,
  DoubleSpeed = 1,
  WatchVideo = 2,
  OfflineExp = 3,
  FreeRecruit = 4,
  ReduceBuildTime = 5,
  GetLeader = 6,
  AddChessDice = 7,
  RecruitDeliveryStaff = 8,
  CollectionCard = 9,
  Max = CollectionCard,
};
std::span<const EnumEntry> EnumEntries(AdsPlacementIdType);

}  // namespace doorstep
