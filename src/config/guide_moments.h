#pragma once

#include <string_view>

namespace doorstep {

// The moments of the tutorial that the game asks for by name, each named once with its steps in
// content/tables/guide.toml. A name that the table lacks is a fault, and no step is that moment.

// Whether this step is one of the moment's.
bool IsGuideMoment(std::string_view moment, int step);

// The moment's first step: the one that starts its chain.
int GuideMomentStart(std::string_view moment);

}  // namespace doorstep
