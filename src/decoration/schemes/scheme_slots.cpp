/*
 * Stateless arithmetic for laying out scheme cells and order cells, with slots counted from 0 and
 * pages from 1.
 */
#include "decoration/schemes/scheme_slots.h"

#include <algorithm>

#include "decoration/schemes/building_system_local_data.h"

namespace doorstep {

int SchemeCellCount(int unlocked) {
  return std::min(unlocked + 1, BuildingSystemLocalData::kMaxSchemeCount);
}

SchemeState SchemeStateOf(int index, int unlocked, int in_use) {
  // Tested first, so the slot in use shows as such whatever the unlocked count says.
  if (index == in_use) return SchemeState::Use;
  return index >= unlocked ? SchemeState::Lock : SchemeState::Unuse;
}

int SchemePageCount(int unlocked) {
  // Rounds up over the open slots and one locked: 2 unlocked make 1 page, 3 make 2. With all five
  // open the extra cell still leaves 2.
  return (unlocked + 1 + kSchemeCellsInPage - 1) / kSchemeCellsInPage;
}

int SchemePageOf(int slot) { return slot / kSchemeCellsInPage + 1; }

float SchemeStripX(int page, float spacing) {
  // With a spacing of 10, page 2 stands at -(30 + 896.1) = -926.1.
  return -((kSchemeCellsInPage * spacing + kSchemePageWidth) * float(page - 1));
}

bool OrderCellKeepsLine(int index, int count) {
  // The product is the index where the last row starts: 7 cells give 6, so 0 to 5 keep their line;
  // 6 cells give 3.
  return count <= 0 || index < kSchemeCellsInPage * ((count - 1) / kSchemeCellsInPage);
}

}  // namespace doorstep
