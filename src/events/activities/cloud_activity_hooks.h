// What a running activity hangs on the calendar besides its own progress: the key-gain hook, by
// which other features grant its keys, and the upgrade-count track, a second count of furniture
// upgrades with thresholds of its own. The calendar holds one of each, empty until an owner
// installs it, and empties both at every build of its list.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/reward_info.h"
#include "events/activities/cloud_activity_info.h"
#include "platform/base/signal.h"

namespace doorstep {

// What counts on an upgrade track. Only Count is reported.
enum class UpgradeWay { Count, Room };

// Ways to earn an activity's keys.
enum class GainKeyWay { TreeHole };

using GainKeyCallback = std::function<void(int count, const std::string& reason)>;

class GainKeyInfo {
 public:
  GainKeyInfo() = default;
  GainKeyInfo(CloudActivityType type, std::map<GainKeyWay, int> configs, GainKeyCallback gain_key)
      : ActivityType(type), configs_(std::move(configs)), gain_key_(std::move(gain_key)) {}

  // The keys of that way, granted with no reason; nothing when the hook has none for it.
  void Fire(GainKeyWay way) const;
  void Fire(int count, const std::string& reason) const;
  // What a tree-hole answer would give now: 0 unless the activity runs and its level is reached.
  int GetKeyCount(GainKeyWay way) const;
  bool IsEmpty() const { return !gain_key_ && configs_.empty(); }

  CloudActivityType ActivityType = CloudActivityType::None;

 private:
  std::map<GainKeyWay, int> configs_;
  GainKeyCallback gain_key_;
};

class UpgradeInfo {
 public:
  UpgradeInfo() = default;
  // Starts from the value saved in CommonUpgradeVal, which the owner resets for a new instance.
  UpgradeInfo(CloudActivityType type, std::vector<UpgradeWay> ways,
              std::vector<ValueRewardPair> datas);

  // Counts val when the way is counted and the track is not complete; every threshold crossed
  // pays at once.
  void Add(UpgradeWay way, int val);

  int CurrVal() const { return curr_val_; }
  bool IsMax() const { return curr_val_ >= max_val_; }
  // The next threshold, or the last one once it is passed; 0 without thresholds.
  int CurrTotal() const;
  // The first threshold greater than val, or the number of thresholds.
  int GetIndex(int val) const;
  bool IsEmpty() const { return ways_.empty() && datas_.empty(); }
  // Told the value and the next threshold after each count that stops short of the next.
  void OnProgressChanged(Owner owner, std::function<void(int, int)> listener);

  CloudActivityType ActivityType = CloudActivityType::None;

 private:
  std::vector<UpgradeWay> ways_;
  std::vector<ValueRewardPair> datas_;
  Signal<int, int> on_progress_changed_;
  int curr_val_ = 0;
  int max_val_ = 0;
};

// The thresholds from start to end that a count from `before` to `after` passes, as positions:
// those greater than `before` and not greater than `after`.
std::vector<int> CrossedThresholds(const std::vector<int>& levels, int before, int after);

}  // namespace doorstep
