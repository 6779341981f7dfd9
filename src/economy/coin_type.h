#pragma once

namespace doorstep {

// What a coin tip under the top bar reports.
enum class CoinType { RoomRent, SalaryPay, SatisfyRoomRent };

}  // namespace doorstep
