/*
 * Runs an identity check from typed text to a stored verdict, and decides at start-up which step
 * the player faces. Submit tests the input locally, asks the service to check it, then FetchAge
 * asks for the age group and stores it. All accepted submissions end in Finish, which reopens the
 * way for another. FindVerifyStep uses the stored verdict together with the service's switch and
 * the server's time.
 */
#include "verification/identity_check.h"

#include "core/session/time_manager.h"
#include "core/vals.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "save/client/net_dao.h"
#include "ui/base/tr.h"
#include "verification/id_card_validation.h"
#include "verification/veify.h"
#include "wire/system_code.h"

namespace doorstep {
namespace {

constexpr int kAdultId = 5;

// Reads the server's time for a minor, so FindVerifyStep calls it once that time has been
// requested.
VerifyStep StepByStoredState() {
  if (Veify::IsVerified() != VerifyState::kMinor) return VerifyStep::kAskForIdentity;
  return Veify::IsMinorsPlayTime(TimeManager::Instance().GetServerDateTime())
             ? VerifyStep::kMinorInPlayTime
             : VerifyStep::kMinorOutOfPlayTime;
}

}  // namespace

std::string DescribeIdentityResult(IdentityResult result) {
  // The keys stand in the order of IdentityResult, which indexes them; a new result needs its key
  // at the same place.
  constexpr std::array kKeys = {"IdVerify_NoName", "IdVerify_NoNumber", "IdVerify_BadNumber",
                                "IdVerify_Failed", "IdVerify_Adult",    "IdVerify_Minor"};
  return Tr(kKeys.at(static_cast<size_t>(result)));
}

void IdentityCheck::Submit(std::string_view typed_name, std::string_view typed_number,
                           Callback on_result) {
  if (!CanSubmit()) return;
  on_result_ = std::move(on_result);
  const std::string name = Trim(typed_name);
  const std::string number = Trim(typed_number);
  if (name.empty()) return Finish(IdentityResult::kNoName);
  if (number.empty()) return Finish(IdentityResult::kNoNumber);
  if (!IDCardValidation::CheckIDCard(number)) return Finish(IdentityResult::kBadNumber);

  // Set after the typing tests and before the request, so a second press is ignored until Finish
  // clears it.
  checking_ = true;
  // The number is captured by value because the reply may come after Submit has returned and its
  // locals are gone.
  const auto on_checked = Bind(this, [this, number](int code) {
    if (code == SystemCode::SUCCESS) return FetchAge(number);
    LogWarning("Net Error: {}", code);
    Finish(IdentityResult::kFailed);
  });
  if (Vals::Instance().cur_android_channel_type == AndroidChannelType::douyin) {
    IdVerifyNetDao::NewCheck(name, number, Veify::Account(), on_checked, /*strict=*/1);
  } else {
    IdVerifyNetDao::Check(name, number, Veify::Account(), on_checked);
  }
}

void IdentityCheck::FetchAge(const std::string& number) {
  const auto on_data = [this](int code, const std::optional<IdVerifyDataEntity>& data) {
    if (code != SystemCode::SUCCESS || !data) return Finish(IdentityResult::kFailed);
    // Any id other than kAdultId counts as a minor. That leaves success_ false, so a minor may
    // submit again.
    success_ = data->id == kAdultId;
    // Stored before Finish, so the callback already finds the new state.
    Veify::IsVerified.Set(success_ ? VerifyState::kAdult : VerifyState::kMinor);
    Finish(success_ ? IdentityResult::kAdult : IdentityResult::kMinor);
  };
  IdVerifyNetDao::GetData(number, /*visitor=*/false, Bind(this, on_data));
}

void IdentityCheck::Finish(IdentityResult result) {
  // Cleared before the callback runs, so that the callback may submit again.
  checking_ = false;
  Call(on_result_, result);
}

void FindVerifyStep(Owner owner, std::function<void(VerifyStep)> on_step) {
  if (Veify::IsVerified() == VerifyState::kAdult) return on_step(VerifyStep::kVerifiedAdult);
  IdVerifyNetDao::IsBan(Bind(owner, [owner, on_step](int code, bool switched_off) {
    // A failed reply counts as not switched off, so verification still applies when the service
    // gives no answer.
    if (code == SystemCode::SUCCESS && switched_off) return on_step(VerifyStep::kSwitchedOff);
    TimeManager::Instance().RequestServerTime(
        Bind(owner, [on_step] { on_step(StepByStoredState()); }));
  }));
}

}  // namespace doorstep
