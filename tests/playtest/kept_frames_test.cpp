#include "core/session/time_data.h"
#include "support/district_test.h"
#include "support/full_district.h"
#include "support/venues.h"

namespace doorstep {
namespace {

class KeptFramesTest : public DistrictTest {};

// Through a whole day of the full district, its tenants about, its shops busy and its light
// changing from morning to night, a frame every second, and the one after it, are each just as the
// same frame drawn whole: the first redraws what a second changed, the second what one frame did.
TEST_F(KeptFramesTest, EverySecondOfADayInTheFullDistrictLooksAsDrawnWhole) {
  options_.prefs = {{"bFirstEnterGame", 1}};
  Start();
  SaveFullDistrict();
  SaveEveryVenue();
  Restart();
  StaffEveryVenue();
  for (int second = 0; second < kSecondsForOneDay && !HasFailure(); ++second) {
    Play("wait 0.966");
    ExpectFramesAsDrawnWhole(2);
  }
}

}  // namespace
}  // namespace doorstep
