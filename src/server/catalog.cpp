/*
 * The constructor parses up to four JSON files into two maps, a set and the calendar's rule; the
 * lookups afterwards only read them. Gift code names are folded the same way when stored and when
 * looked up, so both sides meet on one key. The lookups give pointers into the maps, which stay
 * valid as long as the catalog does.
 */
#include "server/catalog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace doorstep::server {
namespace {

using Json = nlohmann::json;

// `read` runs inside the try, so a missing field or a wrong type is reported with the file's name,
// just as a syntax error is.
template <typename Reader>
void ReadFile(const std::filesystem::path& file, Reader read) {
  if (!std::filesystem::exists(file)) return;
  try {
    read(Json::parse(std::ifstream(file)));
  } catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

// Only ASCII letters are raised and only spaces dropped: "ab c-1" becomes "ABC-1".
std::string NormalName(const std::string& typed) {
  std::string name;
  for (const char c : typed) {
    if (c != ' ') name += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return name;
}

GiftCode ReadGiftCode(const std::string& name, const Json& json) {
  GiftCode code{NormalName(name), json.at("reward").dump(), std::nullopt, json.value("uses", 0)};
  if (!json.at("reward").is_object()) throw std::runtime_error(name + ": the reward is no object");
  if (json.contains("expires")) {
    code.expires = ParseTimeText(json.at("expires").get<std::string>());
    if (!code.expires) throw std::runtime_error(name + ": \"expires\" is not yyyy-MM-dd HH:mm:ss");
  }
  return code;
}

template <typename Value>
const Value* Find(const std::map<std::string, Value>& map, const std::string& key) {
  const auto entry = map.find(key);
  return entry == map.end() ? nullptr : &entry->second;
}

}  // namespace

Catalog::Catalog(const std::filesystem::path& folder, const std::filesystem::path& schedule_rule,
                 const std::set<std::string, std::less<>>& festival_skins) {
  ReadFile(folder / "switches.json", [&](const Json& json) {
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
      // A string is kept without its JSON quotes; other values keep their JSON text, so true
      // becomes "true" and 3 becomes "3".
      switches_[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
  });
  ReadFile(folder / "gift_codes.json", [&](const Json& json) {
    for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
      // Names that fold alike, such as "ab 1" and "AB1", share one entry, and the one read later
      // replaces the other.
      gift_codes_[NormalName(name)] = ReadGiftCode(name, value);
    }
  });
  ReadFile(folder / "banned_accounts.json", [&](const Json& json) { json.get_to(banned_); });
  ReadFile(schedule_rule.empty() ? folder / "schedule.json" : schedule_rule,
           [&](const Json& json) { schedule_ = ReadScheduleRule(json, festival_skins); });
}

const std::string* Catalog::FindSwitch(const std::string& key) const {
  return Find(switches_, key);
}

const GiftCode* Catalog::FindGiftCode(const std::string& typed) const {
  return Find(gift_codes_, NormalName(typed));
}

}  // namespace doorstep::server
