// The face puzzle's arithmetic, as plain functions: the order of the level modes, the faces and
// organs of the levels, the points of a grade, the reward tiers a claim crosses, and the server's
// file "facePuzzle.json" read as outside input.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "config/reward_info.h"

namespace doorstep {

class Json;

// What moves in a level: one motion, or two of them at once. 0 names no mode.
enum class LevelMode {
  None = 0,
  Position = 1,  // a falling organ, stopped at the right height
  Scale = 2,     // a growing and shrinking organ, stopped at the right size
  Style = 3,     // a changing organ, stopped on the right picture
  Position_Style = 4,
  Scale_Style = 5,
  Position_Scale = 6,
};

// The organ that the player places on the face.
enum class OrganType { Eyes = 1, Mouth = 2 };

namespace face_puzzle {

inline constexpr int kFaceCount = 14;
// The three kinds of level a template mixes: its A, B and C.
inline constexpr std::array<std::array<LevelMode, 3>, 3> kLevelModeTemplates = {{
    {LevelMode::Position, LevelMode::Scale, LevelMode::Position_Scale},
    {LevelMode::Position, LevelMode::Style, LevelMode::Position_Style},
    {LevelMode::Scale, LevelMode::Style, LevelMode::Scale_Style},
}};
// Twenty levels of A, B and C, played in turn from one instance to the next.
inline constexpr std::array<std::string_view, 2> kLevelStructures = {"AABBABCCBBCCAABBCCAA",
                                                                     "BBBAAACCBBAACCAABBCC"};

// One level's face skin (1 to 14) and the organ missing from it.
struct RoleOrganPair {
  int skin = 1;
  OrganType organ = OrganType::Eyes;

  bool operator==(const RoleOrganPair&) const = default;
};

// A mode for each letter of the structure: A, B and C are the template's three, anything else
// is None. A template outside 0 to 2 plays template 0.
std::vector<LevelMode> GenerateLevels(int template_index, std::string_view structure);

// Every face with its eyes missing, then every face with its mouth missing, shuffled twice.
std::vector<RoleOrganPair> CreateRoleOrganPairs(int faces);
// As saved: [{"skin": 3, "organ": 2}, ...].
std::string RoleOrganPairsToText(const std::vector<RoleOrganPair>& pairs);
// The pairs saved, or none unless the text holds every face with each organ exactly once.
std::vector<RoleOrganPair> RoleOrganPairsFromText(std::string_view text);

// A new instance's template: drawn from 0 to 2, never the previous one again.
int NextTemplateIndex(int saved, int drawn);

// The points of a grade: 9 for 2, 7 for 1, 6 for anything else.
int CalculateBonus(int grade);

// The rewards of the tiers above `bonus` and up to `total`, in tier order, summed per kind of
// reward and piece, in the order each was first met: two pieces of furniture stay two.
std::vector<RewardInfo> CollectTierRewards(const std::vector<ValueRewardPair>& tiers, int bonus,
                                           int total);

// The reward track: how many tiers from the first `bonus` reaches, and where it stands along the
// bar, in node widths: a whole number at each tier, and the tier count once it reaches the last.
int GetBonusIndex(const std::vector<ValueRewardPair>& tiers, int bonus);
float GetProgressRate(const std::vector<ValueRewardPair>& tiers, int bonus);

// "facePuzzle.json": the upgrade track's steps, each paying keys, and the reward tiers.
struct FacePuzzleFile {
  std::vector<ValueRewardPair> upgrade_levels;
  std::vector<ValueRewardPair> bonus_tiers;

  int UpgradeKeys() const;
  int MaxBonus() const { return bonus_tiers.empty() ? 0 : bonus_tiers.back().val; }
};

// Throws FormatError, naming the fault, for a file that the puzzle cannot run on: a member
// missing or not an array of whole numbers (or of texts for the rewards), thresholds that do not
// rise or are not above 0, negative keys, fewer keys or rewards than thresholds, no tier, or a
// tier whose rewards cannot be read or are empty.
FacePuzzleFile ReadFacePuzzleFile(const Json& body);

// The levels an instance of that many days allows: four a day and one more, and the keys of the
// upgrade track.
int MaxLevels(int days, const FacePuzzleFile& file);

}  // namespace face_puzzle
}  // namespace doorstep
