// Owners of activities that only the tests have, so that the calendar's buttons can be shown and
// tapped before the game's own owners exist. The music day's taps are noted in the saved game; the
// second stands beside it where two buttons are wanted.

#include "events/activities/cloud_activity_owners.h"
#include "platform/storage/saved.h"

namespace doorstep {
namespace {

constexpr SavedString kTapped{"TestActivityTapped"};
constexpr SavedString kOver{"TestActivityOver"};

}  // namespace

DOORSTEP_CLOUD_ACTIVITY(TestMusicDay,
                        {.type = CloudActivityType::MusicDay,
                         .button = {"UI/Icons/Music", Color::Rgb(0x6B4A2E)},
                         .on_unlock = [](const CloudActivityInfo& info) { kTapped.Set(info.Key); },
                         .on_lock = [](const CloudActivityInfo&) { kTapped.Set("locked"); },
                         .overdue = [](const CloudActivityInfo& info) { kOver.Set(info.Key); }});

DOORSTEP_CLOUD_ACTIVITY(TestNone, {.type = CloudActivityType::None,
                                   .button = {"UI/Icons/Star", Color::Rgb(0x6B4A2E)}});

}  // namespace doorstep
