#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/reward_info.h"
#include "events/activities/cloud_activity_info.h"
#include "events/activities/up/up_core.h"
#include "platform/base/signal.h"
#include "ui/base/singleton.h"

namespace doorstep {

// The upgrade race: while it runs, every furniture piece upgraded in a shop, an amenity or a room
// counts one, and each threshold of "upActivity.json" pays as soon as the count reaches it. The
// counts are kept by instance key in UpActivityAllNumsFlag, so a new race starts at 0 and the same
// one resumes. The thresholds are fetched again at every build of the calendar's list.
class UpActivityModel final : public SingletonScript<UpActivityModel> {
 public:
  // Each listed race, at every build.
  void Init(const CloudActivityInfo& info);
  // Counts on the race given, the one that the calendar found running.
  void Add(const CloudActivityInfo& race, int val);
  // The race that Init was last given.
  void Add(int val);

  bool HasThresholds() const { return core_.has_value(); }
  int CurrLevel() const { return core_ ? core_->CurrLevel() : 0; }
  int CurrTarget() const { return core_ ? core_->CurrTarget() : 0; }
  int CurrIndex() const { return core_ ? core_->CurrIndex() : 0; }
  bool IsMax() const { return core_ && core_->IsMax(); }
  const std::vector<ValueRewardPair>& LevelRewardPairs() const { return level_reward_pairs_; }
  const CloudActivityInfo& Info() const { return info_; }
  // The race runs, its level is reached and its thresholds have come.
  bool Counts() const;

  // An upgrade panel opens or closes: the HUD shows the race's progress meanwhile.
  static void ShowUpActivitySchedule(bool show);
  // Told the count and the next threshold after each count; the HUD hides at the last.
  Signal<int, int>& ProgressChanged() { return progress_changed_; }
  Signal<bool>& ScheduleShown() { return schedule_shown_; }
  bool ScheduleWanted() const { return schedule_wanted_; }

  // Reads the file's "levels" and "rewards"; throws FormatError on a file that does not suit.
  static std::vector<ValueRewardPair> ReadThresholds(const Json& body);

 private:
  void OnThresholds(const std::string& key, std::vector<ValueRewardPair> pairs);
  int SavedCount(const std::string& key) const;
  std::vector<int> Levels() const;

  std::vector<ValueRewardPair> level_reward_pairs_;
  std::map<std::string, int> save_dic_;
  std::optional<UpCore> core_;
  CloudActivityInfo info_;
  Signal<int, int> progress_changed_;
  Signal<bool> schedule_shown_;
  bool schedule_wanted_ = false;
  int fetch_ = 0;
};

}  // namespace doorstep
