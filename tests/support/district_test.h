#pragma once

#include "support/play_test.h"

namespace doorstep {

// A PlayTest whose Start and Restart end in the first district, with its clock running.
class DistrictTest : public PlayTest {
 protected:
  DistrictTest() { options_.scene = "Scene1_new"; }
};

}  // namespace doorstep
