/*
 * Names the account for this device, reports log-in and log-out under it, and tells whether minors
 * may play at a given time.
 */
#include "verification/veify.h"

#include "platform/android/device.h"
#include "platform/base/date_time.h"
#include "save/client/net_dao.h"

namespace doorstep::Veify {
namespace {

// The service's "visitor" field is true for a verified adult.
bool Visitor() { return IsVerified() == VerifyState::kAdult; }

}  // namespace

std::string Account() {
  const std::string device = Device::UniqueIdentifier();
  // Devices that give no identifier all share this one account.
  return device.empty() ? "test" : device;
}

void Login() {
  IdVerifyNetDao::Login(Account(), Visitor(), [](int) {});
}

void LogOut() {
  IdVerifyNetDao::Logout(Account(), Visitor(), [](int) {});
}

bool IsMinorsPlayTime(const DateTime& server_time) {
  constexpr int kSunday = 0, kFriday = 5;
  const int day = server_time.DayOfWeek();
  // Days count from Sunday as 0, so 5 and above covers Friday and Saturday.
  return (day == kSunday || day >= kFriday) && server_time.Hour() == 20;
}

}  // namespace doorstep::Veify
