#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/reward_info.h"
#include "events/activities/cloud_activity_info.h"
#include "events/face_puzzle/face_puzzle_rules.h"
#include "platform/base/json.h"
#include "platform/base/ref.h"
#include "ui/base/singleton.h"

namespace doorstep {

// The face puzzle's state for the calendar's instance it belongs to: the keys held, the points
// claimed and those earned since, the reward tiers and the upgrade track from our server's
// "facePuzzle.json", the levels played and the most the instance allows, and the order of the
// level modes and of the faces and organs. Every value is saved the moment it changes. The
// calendar hands each instance over at every build of its list; a running one is listed, with its
// key hook and upgrade track, once its file has come. Made on first use, and kept across scenes.
class FacePuzzleModel final : public DontDestroyOnLoadSingletonScript<FacePuzzleModel> {
 public:
  using RoleOrganPair = face_puzzle::RoleOrganPair;

  static constexpr char FILE_NAME_FACEPUZZLE[] = "facePuzzle.json";
  static constexpr int COUNT_ROLES = face_puzzle::kFaceCount;
  static constexpr char strActivityName[] = "FacePuzzle";  // the reason of the tiers' rewards

  // A new instance: no keys, points or levels, another template, the next structure and a new
  // order of faces; the file is fetched again.
  void RefreshData();
  // At every build of the calendar's list.
  void Init(const CloudActivityInfo& activityInfo);

  // What the next level is.
  doorstep::LevelMode LevelMode() const;
  OrganType Organ() const;
  int Role() const;

  static int CalculateBonus(int grade) { return face_puzzle::CalculateBonus(grade); }
  // Points earned by a level; the play panel adds them before it completes the level.
  void AddBonus(int bonus);
  // One level played: its key is spent and the next level comes.
  void CompleteLevel();
  // The developers' override of the modes: a structure of A, B and C on template i.
  void SetModes(int i, const std::string& modes);
  // Keys granted by the key hook, a reward list or a gift code; negative spends them.
  void AddKey(int val, const std::string& reason);

  // Pays the tiers crossed since the last claim in one reward panel as it closes, merges the points
  // and calls back (at once when nothing was crossed). A claim made while that panel is up pays
  // nothing and calls back when it closes.
  void GetReward(Action callBack);
  // The reward panel has been opened in this instance.
  void FirstOpen();
  // Hands the keys and points to the open reward track, which animates what was just earned.
  void Refresh();

  int Key() const { return key_; }
  int Bonus() const { return bonus_; }
  int BonusEarned() const { return bonus_earned_; }
  int TotalBonus() const { return bonus_ + bonus_earned_; }
  int MaxBonus() const { return max_bonus_; }
  const std::vector<ValueRewardPair>& BonusRewardPairs() const { return bonus_reward_pairs_; }
  bool IsFirst() const { return is_first_; }
  int LevelIndex() const { return level_index_; }
  int MaxKey() const { return max_key_; }
  const CloudActivityInfo& Info() const { return activity_info_; }
  bool HasFile() const { return json_data_.has_value(); }

  bool IsMaxBonus() const { return TotalBonus() >= max_bonus_; }
  bool IsMaxKey() const { return level_index_ >= max_key_; }
  bool IsTimeOut() const;
  bool IsEnd() const { return IsMaxKey() || IsMaxBonus() || IsTimeOut(); }
  std::string RemainTime() const { return activity_info_.DuringRemainTime(); }

  // Keys came since the reward track was last opened: its HUD button shows a red dot.
  bool KeyArrived() const { return get_key_; }
  void ClearKeyArrived() { get_key_ = false; }

 private:
  void OnUpdate() override;
  void FetchFile();
  void SetNetData();
  void Finish();
  void EndGame();
  // The points earned join those claimed, up to the last tier.
  void AddBonusEarnedToTotal();
  void OpenAppGetReward();
  void ReadPairs();

  int key_ = 0;
  int bonus_ = 0;
  int bonus_earned_ = 0;
  int max_bonus_ = 0;
  std::vector<ValueRewardPair> bonus_reward_pairs_;
  bool is_first_ = true;
  int level_index_ = 0;
  int max_key_ = 0;
  bool is_end_ = false;
  // The file as it came, kept until a new instance starts; read again at every Init.
  std::optional<Json> json_data_;
  CloudActivityInfo activity_info_;
  std::vector<doorstep::LevelMode> level_modes_;
  std::vector<RoleOrganPair> role_organ_pairs_;
  std::vector<ValueRewardPair> upgrade_levels_;
  bool get_key_ = false;
  // Earned points were left unclaimed by the last run: claimed once the cards are ready.
  bool claim_at_start_ = false;
  bool claiming_ = false;
  std::vector<Action> after_claim_;
  int fetch_ = 0;
};

}  // namespace doorstep
