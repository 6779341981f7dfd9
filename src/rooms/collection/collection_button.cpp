// The HUD's button of the book shows once the player has renter experience or a tenant upgraded,
// and follows every change of the experience.

#include "core/framework/feature.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "core/wallet/wallet.h"

namespace doorstep {
namespace {

constexpr std::string_view kHudButton = "Collection";

void RefreshRenterCollectionButtonState() {
  const Ref<Object> hud = HudObject();
  const Ref<GameManager> session = GameManager::Instance();
  if (!hud || !session) return;
  if (const Ref<Object> button = hud->Search(kHudButton)) {
    button->SetActive(session->CanShowRenterCollection());
  }
}

// Heard for as long as the district's HUD stands.
void FollowRenterExp() {
  const Ref<Object> hud = HudObject();
  if (!hud) return;
  Wallet::Instance().renter_exp_changed.Add(hud,
                                            [](int, int) { RefreshRenterCollectionButtonState(); });
}

}  // namespace

DOORSTEP_FEATURE(CollectionButton, {.restore = {950, &FollowRenterExp},
                                    .clock_set = {50, &RefreshRenterCollectionButtonState}});

}  // namespace doorstep
