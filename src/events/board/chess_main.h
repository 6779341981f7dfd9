#pragma once

#include "events/board/board_pieces.h"
#include "platform/scene/routine.h"

namespace doorstep {

// The board scene's root: it lays the squares from the map and the saved state, puts the piece
// and the camera on the current square, opens the board's panel and runs the play: Idle waits for
// a roll, Dicing flies the die, and ChessJumping hops the piece square by square and applies the
// last square's landing.
class ChessMain final : public Component {
 public:
  enum class State { Idle, Dicing, ChessJumping };
  static constexpr float STOP_DURATION = 0.05f;

  bool CanClickBtn() const { return state_ == State::Idle; }
  // The rolled number: the die flies, then the piece hops.
  void CustomDice(int num);
  State CurrentState() const { return state_; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  // Back from the background: the server's time again, so that a midnight passed away is seen.
  // The time away is the district's to settle, when he goes back.
  void OnResume() override;
  void ChangeState(State next);
  void StartJump();
  Routine Hop(int from, int steps);
  void Land(int index);
  void ResetFestivalCoins();
  void FollowCamera(Vec2 to, float seconds);

  Child<RoleController> role_{this, "Role"};
  Child<DiceController> dice_{this, "Dice"};
  Child<GridsController> grids_{this, "Grids"};
  Child<Object> pool_center_{this, "PoolCenter"};
  Child<Object> map_art_{this, "MapArt"};
  State state_ = State::Idle;
  int cur_dot_ = 0;
  bool show_dice_purchase_flag_ = false;
};

}  // namespace doorstep
