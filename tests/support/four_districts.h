#pragma once

#include "support/district_test.h"

namespace doorstep {

// A game with every district opened, built, furnished and let.
class FourDistrictTest : public DistrictTest {
 protected:
  // Ends in district 1, with some of everything that the districts do not show set as well.
  void StartFourDistricts();
};

}  // namespace doorstep
