#include "server/endpoints.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "server/catalog.h"
#include "server/store.h"
#include "wire/protocol.h"
#include "wire/security_util.h"
#include "wire/system_code.h"

namespace doorstep::server {
namespace {

using Json = nlohmann::ordered_json;
using Reply = ResponseDataDomain;
using namespace SystemCode;

// Thrown by a check to end the call with a code.
struct Refusal {
  int code;
};

constexpr size_t kMaxNameLength = 256;

const std::string& Field(const Call& call, std::string_view field) {
  const std::string* value = call.form.Find(field);
  if (!value) throw Refusal{DATA_ERROR};
  return *value;
}

// A field that names something: an account, a record, a user.
const std::string& Name(const Call& call, std::string_view field) {
  const std::string& name = Field(call, field);
  if (name.empty() || name.size() > kMaxNameLength) throw Refusal{DATA_ERROR};
  return name;
}

Reply Accept(const Call&) { return {SUCCESS}; }

// Accounts

const std::string& Account(const Call& call) {
  const std::string& account = Name(call, "account");
  if (call.catalog.IsBanned(account)) throw Refusal{ACCOUNT_BAN};
  return account;
}

// Who a token shows the caller to be: the account's owner, or the claimer of a proved transfer
// code, who may only read the copy and write the move's mark.
enum class Holder { kOwner, kClaimer };

bool IsTokenOf(const std::string& token, const std::string& account, const std::string& key) {
  const std::string expected = SecurityUtil::Encrypt(account, key);
  return token.size() == expected.size() &&
         CRYPTO_memcmp(token.data(), expected.data(), expected.size()) == 0;
}

Holder TokenHolder(const Call& call, const std::string& token, const std::string& account) {
  const auto keys = call.store.FindKeys(account, call.now);
  if (!keys) throw Refusal{ACCOUNT_NOT_EXIST};
  if (IsTokenOf(token, account, keys->owner)) return Holder::kOwner;
  if (keys->claimer && IsTokenOf(token, account, *keys->claimer)) return Holder::kClaimer;
  throw Refusal{VALIDATE_ERROR};
}

// The account of the call, whose token must be the owner's, or a claimer's when `claimer_may`.
const std::string& SignedInAccount(const Call& call, bool claimer_may = false) {
  const std::string* token = call.form.Find("token");
  if (!token || token->empty()) throw Refusal{NO_LOGIN};
  const std::string& account = Account(call);
  if (TokenHolder(call, *token, account) == Holder::kClaimer && !claimer_may) {
    throw Refusal{VALIDATE_ERROR};
  }
  return account;
}

// The profile's secret, which binds the accounts that it signs in to. Never logged.
std::string_view Secret(const Call& call) {
  const std::string* secret = call.form.Find("secret");
  if (secret && secret->size() > kMaxNameLength) throw Refusal{DATA_ERROR};
  return secret ? std::string_view(*secret) : std::string_view();
}

Reply Login(const Call& call) {
  const auto key = call.store.SignIn(Account(call), Secret(call), call.now);
  if (!key) return {DEVICE_NO_MATCH};
  return {SUCCESS, Json{{"pKey", *key}}.dump()};
}

Reply CheckAccount(const Call& call) {
  return {call.store.FindKey(Account(call)) ? SUCCESS : ACCOUNT_NOT_EXIST};
}

Reply GetTime(const Call& call) { return {SUCCESS, ToTimeText(call.now)}; }

// Archives and keyed records

// The game shows the save time as it stands, so it is written in the game's time zone.
StoredText Stamped(const Call& call, std::string_view field) {
  return {ToTimeText(call.now + protocol::kGameTimeZone), Field(call, field)};
}

Reply SaveArchive(const Call& call) {
  const std::string& account = SignedInAccount(call);
  call.store.SaveArchive(account, Stamped(call, "data"));
  return {SUCCESS};
}

Reply LoadArchive(const Call& call) {
  const auto archive = call.store.LoadArchive(SignedInAccount(call, true));
  if (!archive) return {SUCCESS};
  return {SUCCESS, Json{{"saveTime", archive->save_time}, {"data", archive->text}}.dump()};
}

// The record by which a transfer marks the account it moved from.
constexpr std::string_view kTransferMark = "BindNewAccount";

Reply SaveRecord(const Call& call) {
  const std::string& key = Name(call, "dataKey");
  const std::string& account = SignedInAccount(call, key == kTransferMark);
  if (key == kTransferMark) {
    call.store.SaveRecordSpendingTransfer(account, key, Stamped(call, "content"));
  } else {
    call.store.SaveRecord(account, key, Stamped(call, "content"));
  }
  return {SUCCESS};
}

Reply LoadRecord(const Call& call) {
  const std::string& account = SignedInAccount(call, true);
  const std::string& key = Name(call, "dataKey");
  const auto record = call.store.LoadRecord(account, key);
  if (!record) return {SUCCESS};
  return {
      SUCCESS,
      Json{{"saveTime", record->save_time}, {"dataKey", key}, {"content", record->text}}.dump()};
}

// Transfers. A signed-in owner asks for a code and tells it to the player who moves the game; the
// code lets that player's profile sign in to the account, with a key of its own that reads the
// copy and writes the move's mark, until the mark is written, the code expires or a new one is
// asked for.

Reply IssueTransferCode(const Call& call) {
  const std::string& account = SignedInAccount(call);
  return {SUCCESS, call.store.IssueTransferCode(account, call.now + kTransferCodeLife)};
}

// Codes are shown in capitals; a player may type them in either case, with spaces or dashes.
std::string TypedCode(const Call& call) {
  std::string code;
  for (const char c : Field(call, "code")) {
    if (c != ' ' && c != '-')
      code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return code;
}

Reply ProveTransfer(const Call& call) {
  const std::string& account = Account(call);
  if (!call.store.FindKey(account)) throw Refusal{ACCOUNT_NOT_EXIST};
  switch (
      call.store.ProveTransfer(account, TypedCode(call), Secret(call), call.address, call.now)) {
    case TransferProof::kProved:
      return {SUCCESS};
    case TransferProof::kWrong:
      return {TRANSFER_CODE_WRONG};
    case TransferProof::kLocked:
      return {TRANSFER_LOCKED};
  }
  return {FAILED};
}

// Switches and gift codes

Reply LoadSwitch(const Call& call) {
  const std::string* value = call.catalog.FindSwitch(Field(call, "key"));
  return value ? Reply{SUCCESS, *value} : Reply{CONFIG_NOT_EXIST};
}

const GiftCode& LiveGiftCode(const Call& call) {
  const GiftCode* code = call.catalog.FindGiftCode(Field(call, "code"));
  if (!code) throw Refusal{REDEMPTION_CODE_NOT_EXIST};
  if (code->expires && call.now >= *code->expires) throw Refusal{REDEMPTION_CODE_EXPIRED};
  return *code;
}

void RequireOpen(Claim claim) {
  if (claim == Claim::kTakenBySelf) throw Refusal{REDEMPTION_CODE_RECEIVED_BY_SELF};
  if (claim == Claim::kTakenByOthers) throw Refusal{REDEMPTION_CODE_RECEIVED_BY_OTHER};
}

// A gift code goes only to a signed-in owner, so that nobody redeems for another player or spends
// a code of few uses with ids that nobody plays.
Reply CheckCode(const Call& call) {
  const std::string& account = SignedInAccount(call);
  const GiftCode& code = LiveGiftCode(call);
  RequireOpen(call.store.CheckCode(code.name, Name(call, "userId"), account, code.max_uses));
  return {SUCCESS};
}

Reply ReceiveCode(const Call& call) {
  const std::string& account = SignedInAccount(call);
  const GiftCode& code = LiveGiftCode(call);
  RequireOpen(call.store.RedeemCode(code.name, Name(call, "userId"), account, code.max_uses));
  return {SUCCESS, code.reward};
}

// Identity. There is no registry to ask: a number is only read for its date of birth, and neither
// it nor the name is kept or logged.

constexpr int kAdultClass = 5;
constexpr int kMinorClass = 4;
constexpr std::chrono::years kAgeOfMajority{18};

std::chrono::year_month_day Today(const Call& call) {
  return std::chrono::floor<std::chrono::days>(call.now + protocol::kGameTimeZone);
}

std::optional<std::chrono::year_month_day> Birthday(const Call& call) {
  const std::string& number = Field(call, "idNum");
  if (number.size() != 18 && number.size() != 15) return std::nullopt;
  // The older, shorter numbers leave out the century.
  const std::string date = number.size() == 18 ? number.substr(6, 8) : "19" + number.substr(6, 6);
  const auto birth = ParseTimeText(date.substr(0, 4) + '-' + date.substr(4, 2) + '-' +
                                   date.substr(6, 2) + " 00:00:00");
  if (!birth) return std::nullopt;
  const std::chrono::year_month_day birthday = std::chrono::floor<std::chrono::days>(*birth);
  if (birthday > Today(call)) return std::nullopt;
  return birthday;
}

// "true" lets players in without verifying.
Reply IdentityConfig(const Call&) { return {SUCCESS, "true"}; }

Reply CheckIdentity(const Call& call) {
  return {!Field(call, "name").empty() && Birthday(call) ? SUCCESS : ID_VERIFY_EROOR};
}

Reply IdentityData(const Call& call) {
  const auto birthday = Birthday(call);
  if (!birthday) return {ID_NO_VERIFY};
  const bool adult = *birthday + kAgeOfMajority <= Today(call);
  return {SUCCESS, Json{{"id", adult ? kAdultClass : kMinorClass},
                        {"maxPayOnce", 0},
                        {"maxPayMon", 0},
                        {"totalPlayTime", 0.0},
                        {"dayPlayTime", 0.0},
                        {"banTimes", ""}}
                       .dump()};
}

struct Endpoint {
  std::string_view path;
  Reply (*answer)(const Call&);
};

constexpr Endpoint kEndpoints[] = {
    {protocol::kLogin, Login},
    {protocol::kVersionCheck, Accept},
    {protocol::kAccountCheck, CheckAccount},
    {protocol::kGetTime, GetTime},
    {protocol::kArchiveSave, SaveArchive},
    {protocol::kArchiveLoad, LoadArchive},
    {protocol::kDataSave, SaveRecord},
    {protocol::kDataLoad, LoadRecord},
    {protocol::kTransferCode, IssueTransferCode},
    {protocol::kTransferProve, ProveTransfer},
    {protocol::kConfigLoad, LoadSwitch},
    {protocol::kCodeCheck, CheckCode},
    {protocol::kCodeReceive, ReceiveCode},
    {protocol::kIdConfig, IdentityConfig},
    {protocol::kIdLogin, Accept},
    {protocol::kIdLogout, Accept},
    {protocol::kIdCheck, CheckIdentity},
    {protocol::kIdNewCheck, CheckIdentity},
    {protocol::kIdData, IdentityData},
};

const Endpoint* FindEndpoint(std::string_view path) {
  const auto* endpoint = std::ranges::find(kEndpoints, path, &Endpoint::path);
  return endpoint == std::end(kEndpoints) ? nullptr : endpoint;
}

}  // namespace

bool IsEndpoint(std::string_view path) { return FindEndpoint(path) != nullptr; }

ResponseDataDomain Answer(std::string_view path, const Call& call) {
  const Endpoint* endpoint = FindEndpoint(path);
  if (!endpoint) return {FAILED};
  try {
    return endpoint->answer(call);
  } catch (const Refusal& refusal) {
    return {refusal.code};
  }
}

}  // namespace doorstep::server
