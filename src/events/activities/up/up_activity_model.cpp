/*
 * Counts upgrades for the race and pays the thresholds that they cross. Init reads the saved
 * counts and fetches the thresholds; OnThresholds then creates core_, and until it exists Add does
 * nothing. Add moves the count through an UpCore, stores it in save_dic_ under the race's key,
 * saves the whole map, grants the rewards and then tells the listeners. One list of thresholds
 * serves whichever race is counted, while each key has its own count.
 */
#include "events/activities/up/up_activity_model.h"

#include "economy/rewards/grant_rewards.h"
#include "events/activities/cloud_activity_manager.h"
#include "platform/android/analytics.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "save/client/net_request.h"
#include "save/values/activities.h"
#include "ui/base/tr.h"
#include "wire/protocol.h"

namespace doorstep {
namespace {

// Text that does not parse, or is not an object, gives an empty map, and a value that is not a
// whole number is skipped; SavedCount then reads such a race as 0.
std::map<std::string, int> ReadSavedCounts() {
  std::map<std::string, int> counts;
  const std::optional<Json> saved = Json::TryParse(GameDataManager::UpActivityAllNumsFlag());
  if (!saved || !saved->IsObject()) return counts;
  for (const auto& [key, value] : saved->Members()) {
    if (value.IsInt()) counts[key] = value.AsInt();
  }
  return counts;
}

}  // namespace

REGISTER_COMPONENT(UpActivityModel);

std::vector<ValueRewardPair> UpActivityModel::ReadThresholds(const Json& body) {
  const Json& levels = body["levels"];
  const Json& rewards = body["rewards"];
  if (!levels.IsArray() || !rewards.IsArray() || levels.Size() != rewards.Size()) {
    throw FormatError("upActivity: levels and rewards must be arrays of one length");
  }
  std::vector<ValueRewardPair> pairs;
  for (int index = 0; index < levels.Size(); ++index) {
    const int level = levels[index].AsInt();
    // UpCore relies on the strict rise when it takes the last level as the maximum and the first
    // greater one as the target. Levels 10, 20, 20 throw at the third.
    if (!pairs.empty() && level <= pairs.back().val) {
      throw FormatError("upActivity: the levels must rise");
    }
    pairs.push_back({level, RewardInfo::ConvertNetData(rewards[index].AsString())});
  }
  return pairs;
}

void UpActivityModel::Init(const CloudActivityInfo& info) {
  info_ = info;
  save_dic_ = ReadSavedCounts();
  // The thresholds come again with every build; until then the race counts nothing.
  core_.reset();
  // Numbers this request, so that a reply to an earlier Init is dropped: after two calls fetch_ is
  // 2, and the reply that carries 1 changes nothing.
  const int fetch = ++fetch_;
  const std::string url = CloudActivityManager::ContentUrl(protocol::kUpActivityFile);
  if (url.empty() || !Http::IsReachable()) return;
  const auto read = [this, fetch, key = info.Key](const std::string& body) -> Action {
    // Parsing ends before the returned action touches the model, so a body that throws leaves its
    // members alone.
    std::vector<ValueRewardPair> pairs = ReadThresholds(Json::Parse(body));
    return [this, fetch, key, pairs = std::move(pairs)]() mutable {
      if (fetch == fetch_) OnThresholds(key, std::move(pairs));
    };
  };
  NetRequest::Fetch(this, url, read, nullptr);
}

void UpActivityModel::OnThresholds(const std::string& key, std::vector<ValueRewardPair> pairs) {
  // Must come first, since Levels() reads this list to build the core.
  level_reward_pairs_ = std::move(pairs);
  core_.emplace(Levels(), SavedCount(key));
  progress_changed_.Emit(core_->CurrLevel(), core_->CurrTarget());
}

std::vector<int> UpActivityModel::Levels() const {
  std::vector<int> levels;
  for (const ValueRewardPair& pair : level_reward_pairs_) levels.push_back(pair.val);
  return levels;
}

int UpActivityModel::SavedCount(const std::string& key) const {
  const auto found = save_dic_.find(key);
  return found == save_dic_.end() ? 0 : found->second;
}

bool UpActivityModel::Counts() const {
  return core_ && CloudActivityManager::Instance()->CheckActivityLevel(CloudActivityType::Up);
}

void UpActivityModel::Add(int val) { Add(info_, val); }

void UpActivityModel::Add(const CloudActivityInfo& race, int val) {
  if (!core_) return;
  // The race that the calendar found counts, from its own saved number, whichever was listed last.
  const bool shown = race.Key == info_.Key;
  std::optional<UpCore> other;
  // A race other than the one last given to Init gets a core for this call only; its count lives
  // on through save_dic_.
  if (!shown) other.emplace(Levels(), SavedCount(race.Key));
  UpCore& core = shown ? *core_ : *other;
  if (core.IsMax()) return;
  // With thresholds 10, 20, 30 and a count of 8, adding 15 gives 23 and crosses positions 0 and 1;
  // the rewards of both go into one grant, whose text names 20.
  const UpCore::Step step = core.Add(val);
  save_dic_[race.Key] = step.after;
  std::vector<RewardInfo> rewards;
  for (const int index : step.crossed) {
    const int level = level_reward_pairs_[index].val;
    Analytics::NewDesignEvent(Concat("progress_event:reward:", level));
    Analytics::NewDesignEvent(Concat("progress_event:mission_completed:", level));
    const std::vector<RewardInfo>& pay = level_reward_pairs_[index].rewards;
    rewards.insert(rewards.end(), pay.begin(), pay.end());
  }
  // The count and the rewards land in the same frame's commit: a kill loses or doubles neither.
  Json saved = Json::Object();
  // The flag holds one object for all keys, so the whole map is written back, not just this race's
  // count.
  for (const auto& [key, count] : save_dic_) saved.Set(key, count);
  GameDataManager::UpActivityAllNumsFlag.Set(saved.Dump());
  // The panel says which target paid: it comes in the middle of furnishing, unasked.
  if (!rewards.empty()) {
    const int reached = level_reward_pairs_[step.crossed.back()].val;
    GrantRewardsAtOnce(std::move(rewards), "UpActivity", Tr("UpActivityUI_Title"),
                       Tr("UpActivityUI_Reached", reached));
  }
  if (shown) progress_changed_.Emit(core.CurrLevel(), core.CurrTarget());
}

void UpActivityModel::ShowUpActivitySchedule(bool show) {
  // A panel that goes with its scene leaves nothing to hide.
  if (!show && IsNullInstance()) return;
  const Ref<UpActivityModel> model = Instance();
  if (!model) return;
  // Set before the signal, so that a listener which asks ScheduleWanted gets the new value.
  model->schedule_wanted_ = show;
  model->schedule_shown_.Emit(show);
}

}  // namespace doorstep
