// What the district's root answers the features below it (core/session/district_answers.h).

#include "core/session/district_answers.h"
#include "shell/app/game_app.h"

namespace doorstep {
namespace {

// Needs a standing district, since the instance is dereferenced unchecked; only `stands` can be
// asked without one.
GameApp& App() { return *GameApp::Instance(); }

// The initialiser registers the answers along with the program's statics, so each lambda looks the
// root up when called.
[[maybe_unused]] const bool answered = AnswerDistrict({
    .stands = [] { return bool(GameApp::Instance()); },
    .ready = [] { return App().InitFinished(); },
    .is_day = [] { return App().IsDay(); },
    .native_ads_shown = [] { return App().IsShowNativeUnifiedAD(); },
    .first_login_on_day = [] { return App().IsFirstLoginOnDay(); },
    .open_next_pop_up = [] { App().OpenNextUI(); },
    .save_session = [] { App().SaveSomeData(); },
    .close = [] { App().DestroyObject(); },
});

}  // namespace
}  // namespace doorstep
