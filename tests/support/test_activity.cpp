// Owners of activities that only the tests have, so that the calendar's buttons can be shown and
// tapped before the game's own owners exist. The music day's taps are noted in the saved game; the
// second stands beside it where two buttons are wanted. The music day also hangs both hooks on the
// calendar as it is listed: a key for each tree-hole answer, counted in TestActivityKeys, and an
// upgrade track that pays 5 diamonds at 3 upgrades and 10 at 6.

#include "events/activities/cloud_activity_manager.h"
#include "events/activities/cloud_activity_owners.h"
#include "platform/storage/saved.h"

namespace doorstep {
namespace {

constexpr SavedString kTapped{"TestActivityTapped"};
constexpr SavedString kOver{"TestActivityOver"};
constexpr SavedInt kKeys{"TestActivityKeys"};

void HangHooks(const CloudActivityInfo&) {
  const Ref<CloudActivityManager> calendar = CloudActivityManager::Instance();
  calendar->SetGainKeyInfo(CloudActivityType::MusicDay, {{GainKeyWay::TreeHole, 1}},
                           [](int count, const std::string&) { kKeys.Set(kKeys() + count); });
  calendar->SetUpgradeInfo(CloudActivityType::MusicDay, {UpgradeWay::Count},
                           {{3, {{RewardType::Diamond, 5}}}, {6, {{RewardType::Diamond, 10}}}});
}

}  // namespace

DOORSTEP_CLOUD_ACTIVITY(TestMusicDay,
                        {.type = CloudActivityType::MusicDay,
                         .init = &HangHooks,
                         .button = {"UI/Icons/Music", Color::Rgb(0x6B4A2E)},
                         .on_unlock = [](const CloudActivityInfo& info) { kTapped.Set(info.Key); },
                         .on_lock = [](const CloudActivityInfo&) { kTapped.Set("locked"); },
                         .overdue = [](const CloudActivityInfo& info) { kOver.Set(info.Key); }});

DOORSTEP_CLOUD_ACTIVITY(TestNone, {.type = CloudActivityType::None,
                                   .button = {"UI/Icons/Star", Color::Rgb(0x6B4A2E)}});

}  // namespace doorstep
