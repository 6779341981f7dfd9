// The decoration bank as the house's panels open it, from the decoration coins' plus.
#pragma once

namespace doorstep {

// Over the tutorial's panel while the tutorial points into it.
void OpenDecorationBank(bool over_the_tutorial);

}  // namespace doorstep
