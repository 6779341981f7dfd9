// What the rest of the game asks of the festival.
#pragma once

namespace doorstep {

// Opens the festival's panel while a festival runs whose gift is still to be taken: what a tap on
// the landlord does before she speaks. Tells whether it did.
bool OfferFestivalGift();

}  // namespace doorstep
