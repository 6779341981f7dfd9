#pragma once

#include <vector>

namespace doorstep {

// The rooms in which a trouble could arise and, at the same places, the tenant who would have it.
struct CanConsultInfo {
  int trouble_id = 0;
  std::vector<int> room_list;
  std::vector<int> trouble_renter_id_list;
};

}  // namespace doorstep
