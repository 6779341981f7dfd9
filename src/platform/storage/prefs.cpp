/*
 * Answers typed reads of saved values and passes writes, deletes and notices on to the one
 * PreferenceStore that PerRun supplies. A typed read goes through Find and then settles the kind
 * of value: a missing key quietly gives the fallback, while a value of the wrong kind goes through
 * ReadAsFallback to NoteUnreadable, which logs it. CommitHold marks a stretch of writes on the
 * same store with BeginHold and EndHold.
 */
#include "platform/storage/prefs.h"

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/storage/preference_store.h"

namespace doorstep {
namespace {

PreferenceStore& Store() { return PerRun<PreferenceStore>(); }

// The keys whose values have been found unreadable, each told once a run.
struct Unreadable {
  PrefKeys told;
};

template <class Fallback>
Fallback ReadAsFallback(std::string_view key, std::string_view wanted, Fallback fallback) {
  Prefs::NoteUnreadable(key, wanted);
  return fallback;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
  const PrefValue* value = Find(key);
  if (!value) return fallback;
  if (const int* number = std::get_if<int>(value)) return *number;
  if (const float* number = std::get_if<float>(value)) return TruncateToInt(*number);
  return ReadAsFallback(key, "a number", fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const PrefValue* value = Find(key);
  if (!value) return fallback;
  if (const float* number = std::get_if<float>(value)) return *number;
  if (const int* number = std::get_if<int>(value)) return static_cast<float>(*number);
  return ReadAsFallback(key, "a number", fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const PrefValue* value = Find(key);
  if (!value) return std::string(fallback);
  if (const std::string* text = std::get_if<std::string>(value)) return *text;
  return ReadAsFallback(key, "a text", std::string(fallback));
}

int64_t Prefs::GetInt64(std::string_view key, int64_t fallback) {
  const PrefValue* value = Find(key);
  const std::string* text = std::get_if<std::string>(value);
  // An empty text counts as never set, so it gives the fallback without a log line. A value kept
  // as an int or a float has no text and ends in ReadAsFallback.
  if (!value || (text && text->empty())) return fallback;
  if (const auto number = text ? TryParseInt64(*text) : std::nullopt) return *number;
  return ReadAsFallback(key, "a whole number", fallback);
}

std::string Prefs::GetNumberText(std::string_view key, std::string_view fallback) {
  const PrefValue* value = Find(key);
  const std::string* text = std::get_if<std::string>(value);
  if (!value) return std::string(fallback);
  // Parsing is only a check: the text goes back as it was saved, not rebuilt from the number.
  if (text && TryParseInt64(*text)) return *text;
  return ReadAsFallback(key, "a whole number's text", std::string(fallback));
}

void Prefs::NoteUnreadable(std::string_view key, std::string_view wanted) {
  // The key alone decides, so one read first as a number and later as a text is logged once, with
  // the first kind wanted.
  if (PrefKeys& told = PerRun<Unreadable>().told; !told.contains(key)) {
    told.emplace(key);
    LogWarning("The saved value {} is not {}; it reads as its default.", key, wanted);
  }
}

const PrefValue* Prefs::Find(std::string_view key) { return Store().Find(key); }
uint64_t Prefs::Changes() { return Store().Changes(); }
void Prefs::Set(std::string_view key, PrefValue value) { Store().Set(key, std::move(value)); }
void Prefs::DeleteKey(std::string_view key) { Store().Erase(key); }
void Prefs::DeleteAll() { Store().Clear(); }
void Prefs::RecordReadsInto(PrefKeys* keys) { Store().RecordReadsInto(keys); }
std::optional<StoreNotice> Prefs::TakeNotice() { return Store().TakeNotice(); }

CommitHold::CommitHold() { Store().BeginHold(); }

void CommitHold::End(bool keep) {
  PreferenceStore* store = PerRunIfMade<PreferenceStore>();
  // held_ is cleared on the first call, so the destructor's End(false) after a Release does
  // nothing and one BeginHold never meets two EndHolds. With no store made there is nothing to
  // end.
  if (std::exchange(held_, false) && store) store->EndHold(keep);
}

}  // namespace doorstep
