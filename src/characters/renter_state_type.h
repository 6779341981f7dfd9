#pragma once

namespace doorstep {

// What a tenant is doing. NextAction is only ever asked for: it means the schedule's next entry.
enum class RenterStateType : int {
  InValid,
  Idle,
  CheckIn,
  Sleep,
  OutHouse,
  Work,
  OffWork,
  InHouse,
  CheckOut,
  InTrouble,
  OutPublicService,
  NextAction,
};

}  // namespace doorstep
