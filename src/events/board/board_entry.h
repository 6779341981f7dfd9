// The ways onto the board and back: the HUD's button and the running notice's Go lead there from
// a district, and the board's Return and its closing tip lead back to the district he came from.
#pragma once

namespace doorstep {

// The prosperity level from which the board opens.
inline constexpr int kChessOpenLevel = 2;
bool ChessLevelReached();

// From the HUD: only past the first prosperity level; below it a notice says why.
void EnterChessFromHud();
// From the HUD past that level, and from the running notice's Go: with no map that plays, a
// notice says so and he stays in the district.
void EnterChessWhenReady();
// The steps themselves: saves, the income that coins count in, the district to return to, and
// the highest district's coins while on the board.
void EnterChessScene();
void LeaveChessScene();

}  // namespace doorstep
