#pragma once

namespace doorstep {

// A room's scheme slots as their cells show them: the open slots, then while fewer than five are
// open the one locked slot that is next to buy. Three cells to a page.
enum class SchemeState { Use, Unuse, Lock };

inline constexpr int kSchemeCellsInPage = 3;
// The width of a page's three cells; a page turn also moves past their three gaps.
inline constexpr float kSchemePageWidth = 896.1f;

int SchemeCellCount(int unlocked);
SchemeState SchemeStateOf(int index, int unlocked, int in_use);
int SchemePageCount(int unlocked);
int SchemePageOf(int slot);
// Where the strip of cells stands to show a page, with its layout's gap between cells.
float SchemeStripX(int page, float spacing);

// An order's cells in a grid of three a row: those of the last row have no line under them.
bool OrderCellKeepsLine(int index, int count);

}  // namespace doorstep
