// The cards' panels for `./check --shots`, each as a player meets it in the season of the shots'
// date, on an album that a few packs, a whole card and some points have filled.

#include "events/cards/card_system.h"
#include "save/values/collection_cards.h"
#include "support/panel_shots.h"

namespace doorstep {
namespace {

// The help pages seen already, or not yet: the shots share one saved district.
void HelpSeen(bool seen) { GameDataManager::CollectionCardNewActivity.Set(seen ? 0 : 1); }
void HelpSeen() { HelpSeen(true); }

// The first card whole, two fragments of the next, and points for an exchange.
void FillTheAlbum() {
  // With the help unseen the entrance opens the help panel, and a script waiting for the album
  // would not reach it.
  HelpSeen(true);
  CollectionCardSystemManager& cards = CollectionCardSystemManager::Instance();
  const std::vector<CollectionCard> album = cards.GetCardList();
  // Both album[0] and album[1] are used below, so a shorter list leaves the album unfilled.
  if (album.size() < 2) return;
  for (const CollectionCardFragment& fragment : album[0].Fragments) {
    cards.GetNewFragmentAndSaveData(fragment, "debug");
  }
  cards.GetNewFragmentAndSaveData(album[1].Fragments[0], "debug");
  cards.GetNewFragmentAndSaveData(album[1].Fragments[4], "debug");
  // Has to cover a two-star fragment, which the fragment animation's shot buys.
  cards.ExchangePointChange(120, "debug");
}

// A macro, since neighbouring string literals join at compile time and a variable would not. It
// ends in a line break so that the next command starts its own line, and it needs a setup that
// marks the help as seen.
#define DOORSTEP_TO_THE_ALBUM \
  "wait 1 \n tap CollectionCardEntrance \n wait-for CollectionCardAlbumUI \n wait 0.5 \n"

DOORSTEP_PANEL_SHOT(CollectionCardAlbumUI, {"CollectionCardAlbumUI", "CollectionCardAlbumUI",
                                            DOORSTEP_TO_THE_ALBUM "wait 0.5", &FillTheAlbum});
// Spells out its own path, because the unseen help comes up in place of the album; one tap on Next
// turns to the page that is shot.
DOORSTEP_PANEL_SHOT(CollectionCardHelpUI,
                    {"CollectionCardHelpUI-odds", "CollectionCardHelpUI",
                     "wait 1 \n tap CollectionCardEntrance \n wait-for CollectionCardHelpUI \n"
                     "tap CollectionCardHelpUI/Next \n wait 0.5",
                     [] { HelpSeen(false); }});
// Entry 1 is the second card, which holds only fragments 0 and 4, so the picture shows a card
// partly filled.
DOORSTEP_PANEL_SHOT(CollectionCardUI, {"CollectionCardUI", "CollectionCardUI",
                                       DOORSTEP_TO_THE_ALBUM
                                       "tap CollectionCardAlbumUI/Cards/Content/*[1] \n wait 0.5",
                                       &FillTheAlbum});
// The same panel on entry 0, the completed card; the suffix keeps the two shots' names apart.
DOORSTEP_PANEL_SHOT(CollectionCardUI_Whole,
                    {"CollectionCardUI-whole", "CollectionCardUI",
                     DOORSTEP_TO_THE_ALBUM
                     "tap CollectionCardAlbumUI/Cards/Content/*[0] \n wait 0.5",
                     &FillTheAlbum});
DOORSTEP_PANEL_SHOT(CollectionCardShopUI_GN,
                    {"CollectionCardShopUI_GN", "CollectionCardShopUI_GN",
                     DOORSTEP_TO_THE_ALBUM "tap CollectionCardAlbumUI/Shop \n wait 0.5",
                     [] { HelpSeen(); }});
DOORSTEP_PANEL_SHOT(CollectionCardFragmentExchangeUI,
                    {"CollectionCardFragmentExchangeUI", "CollectionCardFragmentExchangeUI",
                     DOORSTEP_TO_THE_ALBUM "tap CollectionCardAlbumUI/Exchange \n wait 0.5",
                     &FillTheAlbum});
DOORSTEP_PANEL_SHOT(CollectionCardFragmentGetAnimationUI,
                    {"CollectionCardFragmentGetAnimationUI", "CollectionCardFragmentGetAnimationUI",
                     DOORSTEP_TO_THE_ALBUM "tap CollectionCardAlbumUI/Exchange \n"
                                           "tap CollectionCardFragmentExchangeUI/Stars/*[1] \n"
                                           "wait-for CollectionCardFragmentGetAnimationUI/Continue",
                     &FillTheAlbum});
DOORSTEP_PANEL_SHOT(CollectionCardOpenPackageAnimationUI,
                    {"CollectionCardOpenPackageAnimationUI", "CollectionCardOpenPackageAnimationUI",
                     "wait 1.2", [] {
                       // The setup opens two four-star packs itself, so the script has nothing to
                       // tap and only waits.
                       CollectionCardSystemManager::Instance().OpenMultiPackage(4, 2, "debug",
                                                                                true);
                     }});
#undef DOORSTEP_TO_THE_ALBUM

}  // namespace
}  // namespace doorstep
