/*
 * Opens the shared panel for an offer and closes it again; `finish` is attached only after Show
 * has returned, and closing an empty reference does nothing.
 */
#include "economy/speedup/fast_build.h"

#include "economy/speedup/panels/fast_building_ui.h"

namespace doorstep {

Ref<FastBuildingUI> OpenFastBuild(FastBuildOffer offer) {
  const Ref<FastBuildingUI> panel =
      FastBuildingUI::Show(offer.building_id, offer.type, std::move(offer.seconds_left),
                           std::move(offer.time_left_text));
  panel->FastCompleteAction = std::move(offer.finish);
  return panel;
}

void CloseFastBuild(const Ref<FastBuildingUI>& panel) {
  if (panel) panel->Close();
}

}  // namespace doorstep
