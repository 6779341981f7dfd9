#pragma once

namespace doorstep {

// Saves the running district as if all its zones were open and all its rooms built, furnished to
// the top and let, to tenants of every career, its supply rooms furnished too and its power plant's
// slots given their last models. They appear when
// it is next entered. With a zone, only the zones up to it are opened and filled.
void SaveFullDistrict(int last_zone = -1);

}  // namespace doorstep
