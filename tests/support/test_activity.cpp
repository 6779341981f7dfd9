// An owner of an activity that only the tests have, so that the calendar's buttons can be shown and
// tapped before the game's own owners exist. Its taps are noted in the saved game.

#include "events/activities/cloud_activity_owners.h"
#include "platform/storage/saved.h"

namespace doorstep {
namespace {

constexpr SavedString kTapped{"TestActivityTapped"};

}  // namespace

DOORSTEP_CLOUD_ACTIVITY(TestMusicDay,
                        {.type = CloudActivityType::MusicDay,
                         .button = {"UI/Icons/Music", Color::Rgb(0x6B4A2E)},
                         .on_unlock = [](const CloudActivityInfo& info) { kTapped.Set(info.Key); },
                         .on_lock = [](const CloudActivityInfo&) { kTapped.Set("locked"); }});

}  // namespace doorstep
