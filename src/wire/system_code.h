#pragma once

// The result codes that replies carry. They stay plain integers because a server may send codes
// that are not named here. The client itself produces FAILED and TIME_OUT.
namespace doorstep::SystemCode {

inline constexpr int SUCCESS = 0;
inline constexpr int FAILED = 1;
inline constexpr int TIME_OUT = 2;
inline constexpr int NO_LOGIN = 3;
inline constexpr int ACCOUNT_HAS_EXIST = 4;
inline constexpr int ACCOUNT_NOT_EXIST = 5;
inline constexpr int DEVICE_NO_MATCH = 7;
inline constexpr int ACCOUNT_BAN = 8;
inline constexpr int MUL_LOGIN = 9;
inline constexpr int VERSION_ERROR = 11;
inline constexpr int VALIDATE_ERROR = 12;
inline constexpr int USER_NOT_EXIST = 13;
inline constexpr int ACCOUNT_INCONSISTENT = 14;
inline constexpr int DATA_ERROR = 15;
inline constexpr int CONFIG_NOT_EXIST = 16;
inline constexpr int TRANSFER_CODE_WRONG = 17;
inline constexpr int TRANSFER_LOCKED = 18;
inline constexpr int ID_VERIFY_EROOR = 101;
inline constexpr int ID_NO_VERIFY = 102;
inline constexpr int REDEMPTION_CODE_NOT_EXIST = 1001;
inline constexpr int REDEMPTION_CODE_EXPIRED = 1002;
inline constexpr int REDEMPTION_CODE_RECEIVED_BY_OTHER = 1003;
inline constexpr int REDEMPTION_CODE_RECEIVED_BY_SELF = 1004;

}  // namespace doorstep::SystemCode
