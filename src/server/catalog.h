#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "server/schedule.h"
#include "server/time_text.h"

namespace doorstep::server {

struct GiftCode {
  std::string name;
  std::string reward;  // A JSON object, handed to the game as it stands.
  std::optional<Time> expires;
  int max_uses = 0;  // How many players may redeem it; 0 is any number.
};

// What the server's keeper decides: the switches, the gift codes, the banned accounts and the
// calendar of activities. It is read once, from the JSON files of one folder, and any of them may
// be absent.
class Catalog {
 public:
  // Throws std::runtime_error, naming the file, when one is malformed. The calendar's rule is
  // `schedule_rule` when given, else the folder's schedule.json; it may name only the festivals
  // in `festival_skins`.
  explicit Catalog(const std::filesystem::path& folder,
                   const std::filesystem::path& schedule_rule = {},
                   const std::set<std::string, std::less<>>& festival_skins = {});

  const std::string* FindSwitch(const std::string& key) const;
  // Players type these, so letter case and spaces do not count.
  const GiftCode* FindGiftCode(const std::string& typed) const;
  bool IsBanned(const std::string& account) const { return banned_.contains(account); }
  const ScheduleRule& Schedule() const { return schedule_; }

 private:
  std::map<std::string, std::string> switches_;
  std::map<std::string, GiftCode> gift_codes_;
  std::set<std::string> banned_;
  ScheduleRule schedule_;
};

}  // namespace doorstep::server
