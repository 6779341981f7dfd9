/*
 * Converts reward lists from and to text, where '&' parts the entries and '-' the fields of one.
 */
#include "config/reward_info.h"

#include "platform/base/strings.h"

namespace doorstep {
namespace {

RewardInfo ParseEntry(std::string_view entry) {
  const std::vector<std::string> fields = Split(entry, '-');
  if (fields.size() < 2) throw FormatError(Concat("'", entry, "' is not a reward"));
  const int kind = ParseInt(fields[0]);
  const bool known = kind <= static_cast<int>(RewardType::CollectionPack5);

  // A number past the last kind keeps its value but is read as coins: "20-5" gives Coin, 5 and an
  // extra_param of 0.
  RewardInfo reward{known ? static_cast<RewardType>(kind) : RewardType::Coin, ParseInt(fields[1])};
  if (reward.reward_type == RewardType::Furniture && fields.size() > 2) {
    reward.extra_param = ParseInt(fields[2]);
  }
  return reward;
}

}  // namespace

std::vector<RewardInfo> RewardInfo::ConvertNetData(std::string_view text) {
  std::vector<RewardInfo> rewards;
  for (const std::string& entry : Split(text, '&')) rewards.push_back(ParseEntry(entry));
  return rewards;
}

std::string RewardInfo::ToNetData(std::span<const RewardInfo> rewards) {
  std::vector<std::string> entries;
  // Binds by position, so these names must keep the order in which RewardInfo declares its fields.
  // Only furniture writes the third one: kind 8, value 1, extra_param 1203 gives "8-1-1203".
  for (const auto& [type, value, extra_param] : rewards) {
    entries.push_back(type == RewardType::Furniture ? Concat(type, '-', value, '-', extra_param)
                                                    : Concat(type, '-', value));
  }
  return Join(entries, '&');
}

}  // namespace doorstep
