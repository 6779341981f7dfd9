#pragma once

#include <vector>

namespace doorstep {

// One piece of furniture as the developers' tag tool sees it.
struct OneFurnitureData {
  int furniture_id = 0;
  int furniture_type = 0;  // a BuildingSystemFurnitureType id; 0 is none
  std::vector<int> furniture_tags;
  bool is_from_tmp_excel = false;  // read from the sheet or edited, and so written back
};

}  // namespace doorstep
