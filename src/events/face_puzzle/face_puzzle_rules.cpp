/*
 * Holds the face puzzle's rules apart from its state: the order of level modes, faces and organs,
 * what the points pay, and how the server's file is checked. FacePuzzleModel keeps and saves the
 * values and passes them in. ReadFacePuzzleFile throws FormatError on a bad file, while a spoilt
 * save yields an empty list. The progress functions count on the rising tiers that the file check
 * enforces.
 */
#include "events/face_puzzle/face_puzzle_rules.h"

#include <algorithm>
#include <utility>

#include "core/util/engine_helper.h"
#include "platform/base/format.h"
#include "platform/base/json.h"

namespace doorstep::face_puzzle {

// Gives one mode per letter, so the structure's length sets the cycle that the model repeats by
// level index. A structure of ABA gives the template's modes 0, 1 and 0; any other letter keeps
// its place as None. An unknown index falls back to template 0.
std::vector<LevelMode> GenerateLevels(int template_index, std::string_view structure) {
  const bool known = template_index >= 0 && template_index < std::ssize(kLevelModeTemplates);
  const auto& modes = kLevelModeTemplates[known ? template_index : 0];
  std::vector<LevelMode> levels;
  levels.reserve(structure.size());
  for (const char letter : structure) {
    const bool named = letter >= 'A' && letter <= 'C';
    levels.push_back(named ? modes[letter - 'A'] : LevelMode::None);
  }
  return levels;
}

std::vector<RoleOrganPair> CreateRoleOrganPairs(int faces) {
  std::vector<RoleOrganPair> pairs;
  for (const OrganType organ : {OrganType::Eyes, OrganType::Mouth}) {
    for (int skin = 1; skin <= faces; ++skin) pairs.push_back({skin, organ});
  }
  Engine_Helper::Shuffle(pairs, 2);
  return pairs;
}

std::string RoleOrganPairsToText(const std::vector<RoleOrganPair>& pairs) {
  Json list = Json::Array();
  for (const RoleOrganPair& pair : pairs) {
    // The organ is saved as its enum number, so renumbering OrganType would change what existing
    // saves mean.
    list.Add(Json::Object({{"skin", pair.skin}, {"organ", static_cast<int>(pair.organ)}}));
  }
  return list.Dump();
}

// All or nothing: one bad item empties the result, and ReadPairs then draws a new order. The exact
// size, the ranges and the ban on duplicates together prove that each face is there once with each
// organ.
std::vector<RoleOrganPair> RoleOrganPairsFromText(std::string_view text) {
  const std::optional<Json> saved = Json::TryParse(text);
  if (!saved || !saved->IsArray() || saved->Size() != 2 * kFaceCount) return {};
  std::vector<RoleOrganPair> pairs;
  for (const Json& item : saved->Items()) {
    const Json* skin = item.Find("skin");
    const Json* organ = item.Find("organ");
    if (!skin || !organ || !skin->IsInt() || !organ->IsInt()) return {};
    if (skin->AsInt() < 1 || skin->AsInt() > kFaceCount) return {};
    if (organ->AsInt() != 1 && organ->AsInt() != 2) return {};
    const RoleOrganPair pair{skin->AsInt(), static_cast<OrganType>(organ->AsInt())};
    if (std::ranges::find(pairs, pair) != pairs.end()) return {};
    pairs.push_back(pair);
  }
  return pairs;
}

int NextTemplateIndex(int saved, int drawn) {
  const int count = static_cast<int>(kLevelModeTemplates.size());
  // A draw equal to the saved template moves on by one, wrapping at the end: with 4 templates,
  // saved 3 and drawn 3 give 0. A negative saved index leaves the draw as it is.
  return saved >= 0 && saved == drawn ? (saved + 1) % count : drawn;
}

int CalculateBonus(int grade) {
  if (grade == 2) return 9;
  if (grade == 1) return 7;
  return 6;
}

std::vector<RewardInfo> CollectTierRewards(const std::vector<ValueRewardPair>& tiers, int bonus,
                                           int total) {
  std::vector<RewardInfo> summed;
  for (const ValueRewardPair& tier : tiers) {
    // Takes the tiers above bonus and up to total: with tiers at 10, 20 and 30, a claim from 10 to
    // 30 pays 20 and 30. The tier at exactly bonus belongs to the claim before.
    if (tier.val <= bonus || tier.val > total) continue;
    for (const RewardInfo& reward : tier.rewards) {
      const auto same = std::ranges::find_if(summed, [&reward](const RewardInfo& other) {
        return other.reward_type == reward.reward_type && other.extra_param == reward.extra_param;
      });
      if (same == summed.end()) {
        summed.push_back(reward);
      } else {
        same->value += reward.value;
      }
    }
  }
  return summed;
}

int GetBonusIndex(const std::vector<ValueRewardPair>& tiers, int bonus) {
  const auto above = std::ranges::find_if(tiers, [bonus](const auto& t) { return bonus < t.val; });
  return static_cast<int>(above - tiers.begin());
}

// The whole part is the tiers reached, the fraction the way to the next. With tiers at 10 and 30,
// 15 points give 1 + 5 / 20 = 1.25, and 30 or more give 2. Tiers that rise from above 0 keep the
// divisor above 0.
float GetProgressRate(const std::vector<ValueRewardPair>& tiers, int bonus) {
  const int index = GetBonusIndex(tiers, bonus);
  if (index == std::ssize(tiers)) return static_cast<float>(index);
  const int previous = index == 0 ? 0 : tiers[index - 1].val;
  return static_cast<float>(index) +
         static_cast<float>(bonus - previous) / static_cast<float>(tiers[index].val - previous);
}

int FacePuzzleFile::UpgradeKeys() const {
  int keys = 0;
  for (const ValueRewardPair& step : upgrade_levels) {
    for (const RewardInfo& reward : step.rewards) keys += reward.value;
  }
  return keys;
}

namespace {

const Json& Member(const Json& body, std::string_view name) {
  const Json* member = body.Find(name);
  if (!member || !member->IsArray()) throw FormatError(Concat("facePuzzle: no array ", name));
  return *member;
}

std::vector<int> Numbers(const Json& body, std::string_view name) {
  std::vector<int> numbers;
  for (const Json& item : Member(body, name).Items()) {
    if (!item.IsInt()) throw FormatError(Concat("facePuzzle: ", name, " holds ", item.Dump()));
    numbers.push_back(item.AsInt());
  }
  return numbers;
}

void CheckRising(const std::vector<int>& levels, std::string_view name) {
  // The rise is strict, so 10, 20, 20 is refused. An empty list passes, which is why the bonus
  // levels are tested for emptiness separately.
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] <= 0 || (i > 0 && levels[i] <= levels[i - 1])) {
      throw FormatError(Concat("facePuzzle: ", name, " must rise from above 0"));
    }
  }
}

}  // namespace

FacePuzzleFile ReadFacePuzzleFile(const Json& body) {
  if (!body.IsObject()) throw FormatError("facePuzzle: not an object");
  const std::vector<int> upgrade_levels = Numbers(body, "upgrade_levels");
  const std::vector<int> upgrade_keys = Numbers(body, "upgrade_keys");
  const std::vector<int> bonus_levels = Numbers(body, "bonus_levels2");
  const Json& bonus_rewards = Member(body, "bonus_rewards2");
  CheckRising(upgrade_levels, "upgrade_levels");
  CheckRising(bonus_levels, "bonus_levels2");
  // Levels and keys are matched by index: a missing key is refused, while surplus keys are
  // ignored.
  if (upgrade_keys.size() < upgrade_levels.size()) {
    throw FormatError("facePuzzle: fewer upgrade_keys than upgrade_levels");
  }
  if (bonus_levels.empty()) throw FormatError("facePuzzle: no bonus_levels2");
  if (bonus_rewards.Size() < std::ssize(bonus_levels)) {
    throw FormatError("facePuzzle: fewer bonus_rewards2 than bonus_levels2");
  }
  FacePuzzleFile file;
  for (std::size_t i = 0; i < upgrade_levels.size(); ++i) {
    if (upgrade_keys[i] < 0) throw FormatError("facePuzzle: negative upgrade_keys");
    file.upgrade_levels.push_back(
        {upgrade_levels[i], {{RewardType::ActivityKey, upgrade_keys[i], 0}}});
  }
  for (std::size_t i = 0; i < bonus_levels.size(); ++i) {
    const Json& text = bonus_rewards[static_cast<int>(i)];
    if (!text.IsString()) throw FormatError("facePuzzle: bonus_rewards2 holds a non-text");
    std::vector<RewardInfo> rewards = RewardInfo::ConvertNetData(text.AsString());
    if (rewards.empty())
      throw FormatError(Concat("facePuzzle: tier ", bonus_levels[i], " is empty"));
    file.bonus_tiers.push_back({bonus_levels[i], std::move(rewards)});
  }
  return file;
}

// With 7 days and 10 upgrade keys this gives 7 * 4 + 1 + 10 = 39. FacePuzzleModel reaches the same
// sum in two steps, in Init and SetNetData, so the formulas must change together.
int MaxLevels(int days, const FacePuzzleFile& file) { return days * 4 + 1 + file.UpgradeKeys(); }

}  // namespace doorstep::face_puzzle
