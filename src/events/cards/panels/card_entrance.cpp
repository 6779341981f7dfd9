/*
 * Puts the season on the HUD and takes it off again. TickCollectionCardEntrance only ever switches
 * the entrance on and sets its dot; switching it off is left to the countdown's Func, which runs
 * on the entrance itself and also settles the season's end.
 */
#include "events/cards/panels/card_entrance.h"

#include "core/framework/hud_buttons.h"
#include "events/cards/card_system.h"
#include "events/cards/panels/album_ui.h"
#include "events/cards/panels/card_ui.h"
#include "events/cards/panels/exchange_ui.h"
#include "events/cards/panels/help_ui.h"
#include "events/cards/panels/shop_ui.h"
#include "platform/base/per_run.h"
#include "ui/base/tr.h"
#include "ui/dialogs/normal_notice_ui.h"

namespace doorstep {
namespace {

constexpr char kEntrance[] = "CollectionCardEntrance";

struct EntranceSlot {
  const Object* hud = nullptr;
  Ref<Object> entrance;
  Ref<Object> dot;
};

template <class Panel>
void CloseIfOpen() {
  if (Panel::InstanceIsActive()) Panel::Instance()->OnCloseButtonClick();
}

// The panels opened from the album go first and the album last. Each closes through its own close
// handler, so the album's also stops its music.
void CloseCardPanels() {
  CloseIfOpen<CollectionCardShopUI_GN>();
  CloseIfOpen<CollectionCardFragmentExchangeUI>();
  CloseIfOpen<CollectionCardHelpUI>();
  CloseIfOpen<CollectionCardUI>();
  CloseIfOpen<CollectionCardAlbumUI>();
}

}  // namespace

REGISTER_COMPONENT(CollectionCardSystemEntrance);

DOORSTEP_HUD_BUTTON(CollectionCardEntrance, kEntrance,
                    [] { CollectionCardAlbumUI::Instance()->InitUI(0); });

void CollectionCardSystemEntrance::OnEnable() {
  SetFunc([this] { return Func(); });
  CountDownText_Day::OnEnable();
}

TimeSpan CollectionCardSystemEntrance::Func() {
  CollectionCardSystemManager& cards = CollectionCardSystemManager::Instance();
  const TimeSpan remaining = cards.ActivityRemainTime();
  if (remaining > TimeSpan()) return remaining;
  if (CollectionCardAlbumUI::InstanceIsActive()) {
    NormalNoticeUI::Instance()->InitUI(Tr("CollectionCardAlbumUI_Title"),
                                       Tr("Chess_EndingConflict"), &CloseCardPanels);
  }
  // Paid whether or not the album was open; the notice above only concerns the panels.
  cards.GetRemainRewardWhenActivityOver();
  GetObject().SetActive(false);
  return remaining;
}

void TickCollectionCardEntrance(Object& hud) {
  CollectionCardSystemManager& cards = CollectionCardSystemManager::Instance();
  if (!cards.bInit) return;
  EntranceSlot& slot = PerRun<EntranceSlot>();
  // The search through the HUD is done again only for another HUD or when the entrance has gone.
  // If none is found the slot stays empty, and the next frame looks again.
  if (slot.hud != &hud || !slot.entrance) {
    slot.hud = &hud;
    slot.entrance = hud.Search(kEntrance);
    slot.dot = slot.entrance ? slot.entrance->Search("RedDot") : Ref<Object>();
    if (!slot.entrance) return;
  }
  Object& entrance = *slot.entrance;
  if (!entrance.Active()) {
    // With bNonActive set the configuration is asked for a running season, otherwise the season
    // the manager holds.
    const bool runs =
        cards.bNonActive ? cards.GetInActivityFromConfig() != nullptr : cards.bInActivity();
    if (!runs) return;
    entrance.SetActive(true);
  }
  if (slot.dot) slot.dot->SetActive(cards.bNeedCheckCard() || cards.GetAdsWatchedCount() <= 0);
}

}  // namespace doorstep
