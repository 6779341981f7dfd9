#pragma once

namespace doorstep {

// Saves the running district as if all its zones were open and all its rooms built, furnished to
// the top and let, to tenants of every career. They appear when it is next entered.
void SaveFullDistrict();

}  // namespace doorstep
