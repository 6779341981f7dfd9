#include "platform/storage/prefs.h"

#include "platform/base/format.h"
#include "platform/base/per_run.h"
#include "platform/storage/preference_store.h"

namespace doorstep {
namespace {

PreferenceStore& Store() { return PerRun<PreferenceStore>(); }

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
  const PrefValue* value = Find(key);
  if (const int* number = std::get_if<int>(value)) return *number;
  if (const float* number = std::get_if<float>(value)) return TruncateToInt(*number);
  return fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const PrefValue* value = Find(key);
  if (const float* number = std::get_if<float>(value)) return *number;
  if (const int* number = std::get_if<int>(value)) return static_cast<float>(*number);
  return fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const std::string* text = std::get_if<std::string>(Find(key));
  return text ? *text : std::string(fallback);
}

const PrefValue* Prefs::Find(std::string_view key) { return Store().Find(key); }
uint64_t Prefs::Changes() { return Store().Changes(); }
void Prefs::Set(std::string_view key, PrefValue value) { Store().Set(key, std::move(value)); }
void Prefs::DeleteKey(std::string_view key) { Store().Erase(key); }
void Prefs::DeleteAll() { Store().Clear(); }
std::optional<StoreNotice> Prefs::TakeNotice() { return Store().TakeNotice(); }

CommitHold::CommitHold() { Store().BeginHold(); }

void CommitHold::End(bool keep) {
  PreferenceStore* store = PerRunIfMade<PreferenceStore>();
  if (std::exchange(held_, false) && store) store->EndHold(keep);
}

}  // namespace doorstep
