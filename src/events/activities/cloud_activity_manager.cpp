/*
 * Turns the schedule fetched at each scene start into the list of announced and running instances,
 * and keeps that list in step with the server's clock. Init starts the fetch, OnScheduleArrived
 * stores the rows, and RefreshActivies filters them and passes them to InitActivity, which
 * compares saved keys and calls the type's owner. From then on OnUpdate drops the instances whose
 * window is over and builds again when the server day changes. The instance look-ups read that
 * list, and the pointers they return hold only until it next changes.
 */
#include "events/activities/cloud_activity_manager.h"

#include <utility>

#include "core/session/time_manager.h"
#include "core/vals.h"
#include "decoration/missions/building_mission_manager.h"
#include "events/activities/cloud_activity_events.h"
#include "events/activities/up/up_activity_model.h"
#include "events/board/festival/chess_festival_art_config.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "save/client/data_net_config.h"
#include "save/client/net_request.h"
#include "save/values/activities.h"
#include "save/values/decoration.h"
#include "save/values/minigames.h"
#include "wire/protocol.h"

namespace doorstep {
namespace {

// The owners whose state belongs to one instance keep its key in the saved game, so that the same
// window keeps their state across runs and a new one starts it afresh.
const SavedString* SavedKeyOf(CloudActivityType type) {
  // For a type that gets null here no key is compared or stored, so InitActivity never calls its
  // owner's fresh step, even if one is set.
  switch (type) {
    case CloudActivityType::Chess:
      return &GameDataManager::CurChessKey;
    case CloudActivityType::SevenSign:
      return &GameDataManager::CurSignKey;
    case CloudActivityType::FacePuzzle:
      return &GameDataManager::CurFacePuzzleKey;
    case CloudActivityType::BuildingMission:
      return &GameDataManager::CurBuildingMissionKey;
    default:
      return nullptr;
  }
}

DateTime Now() { return TimeManager::Instance().GetServerDateTime(); }

// A running festival board, else a running board, else the first announced.
const CloudActivityInfo* ChessPick(const std::vector<const CloudActivityInfo*>& listed,
                                   DateTime now) {
  const CloudActivityInfo* pick = nullptr;
  // Only a strictly higher rank replaces the pick, so equals keep the schedule's order. With an
  // announced board, a running plain one and a running festival one, in that order, the ranks are
  // 0, 1 and 2 and the pick ends on the third.
  const auto rank = [now](const CloudActivityInfo& info) {
    if (!info.IsInDuring(now)) return 0;
    return info.IsFestival() ? 2 : 1;
  };
  for (const CloudActivityInfo* info : listed) {
    if (info->Type != CloudActivityType::Chess) continue;
    if (!pick || rank(*info) > rank(*pick)) pick = info;
  }
  return pick;
}

}  // namespace

REGISTER_COMPONENT(CloudActivityManager);

std::string CloudActivityManager::ContentUrl(std::string_view file_name) {
  const std::string& base = DataNetConfig::Instance().CosBrowserUrl();
  // Empty stands for no server address, and Init then skips the fetch.
  if (base.empty()) return "";
  return Concat(
      base, Vals::Instance().debug_mod ? protocol::kActivityTestFolder : protocol::kActivityFolder,
      file_name);
}

void CloudActivityManager::Init() {
  on_overdue_.Clear();
  ClearGainKeyInfo();
  ClearUpgradeInfo();
  // The last scene's list is forgotten, and with it any button that a HUD made of it.
  for (const CloudActivityInfo& info : std::exchange(activities_list_, {})) {
    // The exchange has already emptied the member, so a listener that looks at the list from here
    // finds nothing in it.
    CloudActivityEvents::Dropped().Emit(info);
  }
  // OnUpdate does nothing while this is true, so the rows kept from the last scene are not built
  // into a list before the new ones come. Without a server it stays true for the whole scene.
  waitting_schedule_data_ = true;
  has_fetch_schedule_data_ = false;
  const int fetch = ++fetch_;
  const std::string url = ContentUrl(protocol::kScheduleFile);
  // With no server there is nothing to follow, and nothing to tell the player.
  if (url.empty() || !Http::IsReachable()) return LogInfo("activities: no server, no calendar");
  const auto read = [this, fetch](const std::string& body) -> Action {
    const Json json = Json::Parse(body);
    return [this, fetch, json] {
      // If scene start 1 asks and scene start 2 follows before the answer, fetch is 1 and fetch_
      // is 2, so the late body is ignored and only the second answer is used.
      if (fetch == fetch_) OnScheduleArrived(json);
    };
  };
  // A failure leaves the manager waiting until the next scene start; the request logs it.
  NetRequest::Fetch(this, url, read, nullptr);
}

void CloudActivityManager::OnScheduleArrived(const Json& body) {
  waitting_schedule_data_ = false;
  schedule_data_ = ReadActivitySchedule(body);
  RefreshActivies();
  // Set after the build, so that whoever waits on HasFetchScheduleData finds the list ready.
  has_fetch_schedule_data_ = true;
}

void CloudActivityManager::RefreshActivies() {
  const DateTime now = Now();
  // Every build records its moment, whatever caused it, so OnUpdate builds again only when the
  // date differs from this one.
  last_auto_refresh_time_ = now;
  activities_list_.clear();
  // Both hooks are cleared before the owners are called below: an owner installs its hook again on
  // a build, and clearing later would wipe it.
  ClearGainKeyInfo();
  ClearUpgradeInfo();
  if (!schedule_data_) return;
  std::vector<const CloudActivityInfo*> listed;
  for (const CloudActivityInfo& info : *schedule_data_) {
    // IsOverdue is also true before ComingTime, so instances not yet announced are left out too
    // and come in with a later build.
    if (info.IsOverdue(now)) continue;
    if (info.IsFestival() && !CheckFestivalHasArt(info.Festival)) continue;
    // These pointers lead into schedule_data_, which must not be replaced until the loops below
    // are done.
    listed.push_back(&info);
  }
  // Two boards handed over in one build would each start the other's afresh: only the one that
  // GetCurChessActivity picks is, and any other is only listed.
  const CloudActivityInfo* board = ChessPick(listed, now);
  for (const CloudActivityInfo* info : listed) {
    if (info->Type == CloudActivityType::Chess && info != board) {
      AddToList(*info);
    } else {
      InitActivity(*info);
    }
  }
  const Ref<BuildingMissionManager> missions = BuildingMissionManager::Instance();
  missions->CheckInProgressMissionState();
  missions->TryRefreshANewBuildingMission();
}

void CloudActivityManager::InitActivity(const CloudActivityInfo& info) {
  const CloudActivityOwner* owner = CloudActivityOwnerOf(info.Type);
  // The step runs once per instance: with key A saved, instance B stores its key and calls fresh,
  // and the next day's build finds B saved and goes straight to init. This happens from the first
  // build that sees the instance, which may be while it is only announced.
  if (const SavedString* saved = SavedKeyOf(info.Type); saved && (*saved)() != info.Key) {
    saved->Set(info.Key);
    if (owner && owner->fresh) owner->fresh(info);
  }
  if (owner && owner->init) owner->init(info);
  // An owner with lists_running false has to call AddToList itself for a running instance. One
  // that is only announced is still listed here.
  const bool listed_by_owner = owner && !owner->lists_running;
  if (!listed_by_owner || info.GetStatus(Now()) != CloudActivityDateStatus::During) {
    AddToList(info);
  }
}

void CloudActivityManager::AddToList(const CloudActivityInfo& info) {
  activities_list_.push_back(info);
  CloudActivityEvents::Listed().Emit(activities_list_.back());
}

void CloudActivityManager::RemoveActivityInfo(CloudActivityType type) {
  for (std::size_t index = 0; index < activities_list_.size(); ++index) {
    // Returning at once matters, because Drop erases the element and shifts the ones after it.
    if (activities_list_[index].Type == type) return Drop(index);
  }
}

// The listeners and the button hear of the instance that ended, not of a later one of its type.
void CloudActivityManager::Drop(std::size_t index) {
  // Taken out before the erase, so the steps below get an instance that outlives its slot, and
  // find the list already without it. The owner hears first, then the registered listeners, then
  // those who follow Dropped.
  const CloudActivityInfo info = std::move(activities_list_[index]);
  activities_list_.erase(activities_list_.begin() + static_cast<std::ptrdiff_t>(index));
  if (const CloudActivityOwner* owner = CloudActivityOwnerOf(info.Type); owner && owner->overdue) {
    owner->overdue(info);
  }
  on_overdue_.Emit(info.Type);
  CloudActivityEvents::Dropped().Emit(info);
}

void CloudActivityManager::OnUpdate() {
  if (waitting_schedule_data_) return;
  const DateTime now = Now();
  // Walks backwards, since an erase at one index moves only the later elements, which have been
  // checked already. This loop only removes: new instances enter through a build or AddToList.
  for (std::size_t index = activities_list_.size(); index-- > 0;) {
    if (activities_list_[index].IsOverdue(now)) Drop(index);
  }
  // The daily build, at the first frame of a new server day.
  if (schedule_data_ && now.Date() != last_auto_refresh_time_.Date()) RefreshActivies();
}

const CloudActivityInfo* CloudActivityManager::FindActivity(CloudActivityType type,
                                                            CloudActivityDateStatus status,
                                                            bool is_festival) const {
  const DateTime now = Now();
  for (const CloudActivityInfo& info : activities_list_) {
    // The edition has to match exactly: asking with is_festival false passes over festival
    // instances instead of accepting either kind.
    if (info.Type != type || info.IsFestival() != is_festival) continue;
    if (status == CloudActivityDateStatus::None || info.GetStatus(now) == status) return &info;
  }
  return nullptr;
}

const CloudActivityInfo* CloudActivityManager::GetCurSignActivity() const {
  return FindActivity(CloudActivityType::SevenSign, CloudActivityDateStatus::During, false);
}

const CloudActivityInfo* CloudActivityManager::GetCurChessActivity() const {
  const auto during = CloudActivityDateStatus::During;
  // Returns null when boards are only announced, unlike ChessPick, which falls back to the first
  // of those.
  if (const CloudActivityInfo* festival = FindActivity(CloudActivityType::Chess, during, true)) {
    return festival;
  }
  return FindActivity(CloudActivityType::Chess, during, false);
}

const CloudActivityInfo* CloudActivityManager::GetComingFestivalChessActivity() const {
  return FindActivity(CloudActivityType::Chess, CloudActivityDateStatus::Coming, true);
}

bool CloudActivityManager::CheckFestivalHasArt(const std::string& festival) const {
  return GetFestivalArtConfig(festival) != nullptr;
}

const ChessFestivalArtConfig* CloudActivityManager::GetFestivalArtConfig(
    std::string_view festival) const {
  const auto& skins = FestivalArtConfigs();
  const auto found = skins.find(festival);
  return found == skins.end() ? nullptr : &found->second;
}

CloudActivityButtonConfig CloudActivityManager::GetButtonConfig(CloudActivityType type,
                                                                bool is_festival) const {
  if (is_festival) {
    // A festival's edition wears its skin: the board's art for Chess, the sign-in's for SevenSign.
    const CloudActivityInfo* info = FindActivity(type, CloudActivityDateStatus::None, true);
    // Needs a listed instance, in any state, to learn which festival it is. Without one, or
    // without its skin, the empty config means no button.
    const ChessFestivalArtConfig* skin = info ? GetFestivalArtConfig(info->Festival) : nullptr;
    if (!skin) return {};
    if (type == CloudActivityType::Chess) return skin->ChessButtonConfig();
    if (type == CloudActivityType::SevenSign) return skin->SignButtonConfig();
    return {};
  }
  const CloudActivityOwner* owner = CloudActivityOwnerOf(type);
  return owner ? owner->button : CloudActivityButtonConfig{};
}

void CloudActivityManager::SetGainKeyInfo(CloudActivityType type, std::map<GainKeyWay, int> configs,
                                          GainKeyCallback gain_key) {
  gain_key_info_ = GainKeyInfo(type, std::move(configs), std::move(gain_key));
}

bool CloudActivityManager::HasGainKeyInfo() const {
  // The level and the window are asked anew at each call, so an installed hook counts only while
  // its activity runs and the player's level is high enough.
  return !gain_key_info_.IsEmpty() && CheckActivityLevel(gain_key_info_.ActivityType);
}

void CloudActivityManager::SetUpgradeInfo(CloudActivityType type, std::vector<UpgradeWay> ways,
                                          std::vector<ValueRewardPair> datas) {
  // Stored before the signal, so that a listener reading GetUpgradeInfo sees the new track.
  upgrade_info_ = UpgradeInfo(type, std::move(ways), std::move(datas));
  upgrade_track_changed_.Emit();
}

void CloudActivityManager::ClearUpgradeInfo() {
  // The signal goes out even when no track was installed, so Init and every build cause one.
  upgrade_info_ = {};
  upgrade_track_changed_.Emit();
}

bool CloudActivityManager::HasUpgradeInfo() const {
  return !upgrade_info_.IsEmpty() && CheckActivityLevel(upgrade_info_.ActivityType);
}

bool CloudActivityManager::CheckActivityLevel(CloudActivityType type) const {
  // A running festival edition does not satisfy this, as the look-up asks for the plain one.
  const CloudActivityInfo* info = FindActivity(type, CloudActivityDateStatus::During, false);
  return info && info->IsLevelReached();
}

void CloudActivityManager::AddUpNum() {
  // The count goes to the instance found here, whichever was listed last.
  const CloudActivityInfo* race =
      FindActivity(CloudActivityType::Up, CloudActivityDateStatus::During, false);
  // The race and the installed track count separately: one upgrade can add to both, to either or
  // to neither.
  if (race && race->IsLevelReached()) UpActivityModel::Instance()->Add(*race, 1);
  if (HasUpgradeInfo()) upgrade_info_.Add(UpgradeWay::Count, 1);
}

void CloudActivityManager::RegisterOnOverdue(Owner owner,
                                             std::function<void(CloudActivityType)> listener) {
  on_overdue_.Add(owner, std::move(listener));
}

}  // namespace doorstep
