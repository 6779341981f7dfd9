#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/ref.h"

namespace doorstep {

enum class IdentityResult { kNoName, kNoNumber, kBadNumber, kFailed, kAdult, kMinor };

// The line that tells the player of a result.
std::string DescribeIdentityResult(IdentityResult result);

// The work behind the verification panel's button: it tests what was typed, has the identity
// service check it and say whether the player is of age, and stores the answer. The name and the
// number are neither stored nor logged.
class IdentityCheck : public Tracked {
 public:
  using Callback = std::function<void(IdentityResult)>;

  // False while a check is under way, and for good once an adult has been verified.
  bool CanSubmit() const { return !checking_ && !success_; }
  // Does nothing unless it can submit. A mistake in typing is answered inside the call.
  void Submit(std::string_view typed_name, std::string_view typed_number, Callback on_result);

 private:
  void FetchAge(const std::string& number);
  void Finish(IdentityResult result);

  Callback on_result_;
  bool checking_ = false;
  bool success_ = false;
};

// What stands between the start-up and the game.
enum class VerifyStep {
  kVerifiedAdult,
  kSwitchedOff,
  kAskForIdentity,
  kMinorInPlayTime,
  kMinorOutOfPlayTime,
};

// Answers at once for a verified adult. For anyone else it asks the identity service whether
// verification is switched off, and if not fetches the server's time.
void FindVerifyStep(Owner owner, std::function<void(VerifyStep)> on_step);

}  // namespace doorstep
