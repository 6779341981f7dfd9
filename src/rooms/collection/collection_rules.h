// The tenant collection: which careers a zone shows, its star total, and the landmarks its
// thresholds grant.
#pragma once

#include <vector>

#include "tables/renter_exp_reward_step.h"

namespace doorstep {

// The zones the book lists: 1 up to the highest open zone of the highest district.
std::vector<int> CollectionZoneIds();
// The careers of the zone's areas that may live there, in the areas' order.
std::vector<int> CollectionCareersOfZone(int zone_id);
// A career that the prosperity level has not reached counts 0.
int CollectionStarsOf(int career);
int ZoneStarTotal(int zone_id);
std::vector<RenterExpRewardStep> ZoneThresholds(int zone_id);

// Grants each landmark whose threshold its zone has reached and that the player does not own, in
// every zone the book lists. A landmark is owned for good, so each is granted once.
void GrantReachedLandMarks();

// Opens the book on its tenants' page, at the career's card.
void OpenBookAtCareer(int career);

// The landmark page's glide to a zone's row. `top` is the list's vertical position (1 its top, 0
// its bottom) with that row at the top of the view: a row already near the top is not moved to, one
// too near the end is glided to the end.
struct BookScroll {
  bool moves = false;
  bool to_end = false;
  float seconds = 0;
};
BookScroll BookScrollTo(float top);

}  // namespace doorstep
