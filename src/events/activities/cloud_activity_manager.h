#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "events/activities/cloud_activity_hooks.h"
#include "events/activities/cloud_activity_info.h"
#include "events/activities/cloud_activity_owners.h"
#include "platform/base/signal.h"
#include "ui/base/singleton.h"

namespace doorstep {

class ChessFestivalArtConfig;

// The activities that the server's calendar announces and runs. Each scene start fetches the
// schedule again; its rows become the listed instances, each handed to the feature that owns its
// type (cloud_activity_owners.h), and each with a button on the HUD while it is announced or runs.
// An instance leaves the list at the end of its window, and the whole list is built again at the
// first frame of each new server day. There is one for the whole run.
class CloudActivityManager final : public DontDestroyOnLoadSingletonScript<CloudActivityManager> {
 public:
  // At every scene start: forgets the listeners and the list, and fetches the schedule.
  void Init();

  // Builds the list from the last schedule received, on the server's clock.
  void RefreshActivies();
  void InitActivity(const CloudActivityInfo& info);
  // Lists it and asks for its button.
  void AddToList(const CloudActivityInfo& info);
  // Drops the first listed instance of the type, as its owner ends it.
  void RemoveActivityInfo(CloudActivityType type);

  // The first listed instance of the type, of that edition and, unless None, in that state.
  const CloudActivityInfo* FindActivity(CloudActivityType type, CloudActivityDateStatus status,
                                        bool is_festival) const;
  const CloudActivityInfo* GetCurSignActivity() const;
  // The festival's edition first.
  const CloudActivityInfo* GetCurChessActivity() const;
  const CloudActivityInfo* GetComingFestivalChessActivity() const;

  // A festival's edition is shown only when its skin is in the content.
  bool CheckFestivalHasArt(const std::string& festival) const;
  // The festival's skin, or null when the content has none of that name.
  const ChessFestivalArtConfig* GetFestivalArtConfig(std::string_view festival) const;
  // The button's art, or none for a type that has no button.
  CloudActivityButtonConfig GetButtonConfig(CloudActivityType type, bool is_festival) const;

  // Told of each type whose instance leaves the list. Init forgets them all, so an owner
  // registers again at every scene start, after it.
  void RegisterOnOverdue(Owner owner, std::function<void(CloudActivityType)> listener);

  // The hooks of a running activity: the way other features grant its keys, and its second count
  // of upgrades. Each is the empty one until its owner installs it, and again after every build.
  void SetGainKeyInfo(CloudActivityType type, std::map<GainKeyWay, int> configs,
                      GainKeyCallback gain_key);
  void ClearGainKeyInfo() { gain_key_info_ = {}; }
  bool HasGainKeyInfo() const;
  void SetUpgradeInfo(CloudActivityType type, std::vector<UpgradeWay> ways,
                      std::vector<ValueRewardPair> datas);
  void ClearUpgradeInfo();
  bool HasUpgradeInfo() const;
  const GainKeyInfo& GetGainKeyInfo() const { return gain_key_info_; }
  UpgradeInfo& GetUpgradeInfo() { return upgrade_info_; }
  // Told each time a track is installed or cleared, so that the HUD's bar follows the new one.
  Signal<>& UpgradeTrackChanged() { return upgrade_track_changed_; }
  // The activity of that type runs, without a festival, and the player's level has reached it.
  bool CheckActivityLevel(CloudActivityType type) const;
  // One piece of furniture upgraded in a shop, an amenity or a room: it counts on the running
  // upgrade race and on the installed track.
  void AddUpNum();

  const std::vector<CloudActivityInfo>& ActivitiesList() const { return activities_list_; }
  bool HasFetchScheduleData() const { return has_fetch_schedule_data_; }
  bool WaitingForSchedule() const { return waitting_schedule_data_; }

  // The folder of the content files on the server, for the debug flag or not.
  static std::string ContentUrl(std::string_view file_name);

 private:
  void OnUpdate() override;
  void OnScheduleArrived(const Json& body);
  void Drop(std::size_t index);

  std::optional<std::vector<CloudActivityInfo>> schedule_data_;
  std::vector<CloudActivityInfo> activities_list_;
  DateTime last_auto_refresh_time_;
  Signal<CloudActivityType> on_overdue_;
  GainKeyInfo gain_key_info_;
  UpgradeInfo upgrade_info_;
  Signal<> upgrade_track_changed_;
  bool waitting_schedule_data_ = false;
  bool has_fetch_schedule_data_ = false;
  // Counts the scene starts, so that a schedule asked for by an earlier one is not taken.
  int fetch_ = 0;
};

}  // namespace doorstep
