#pragma once

#include <string>

#include "platform/animation/skeleton_graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

// A mini-game square's card: it turns over to show the game that comes, then the screen goes
// black, and while it is dark the card hides and `on_end` opens the game; the card goes as the
// black fades.
class ChessMiniGameUI final : public ABaseSingletonFloatCanvas<ChessMiniGameUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ChessMiniGameUI"};

  // How long after the card has turned the game opens, with the screen black.
  static constexpr float kOpenDelay = 0.66f;

  void Open(int type, Action on_end);
  void CloseUI() { Close(); }
  void State_Event(const std::string& name);

 private:
  void OnTurned();

  Child<Object> card_trans_{this, "Card"};
  Child<SkeletonGraphic> card_anim_{this, "Card/CardAnim"};
  Child<Object> game_{this, "Card/Game"};
  Child<SkeletonGraphic> load_vfx_{this, "Card/LoadVFX"};
  Child<SkeletonGraphic> black_{this, "Black"};
  Child<Text> title_text_{this, "Card/Game/Title"};
  Child<Text> pre_title_text_{this, "Card/Game/PreTitle"};
  Child<Image> icon_{this, "Card/Game/Icon"};
  Action on_end_;
};

}  // namespace doorstep
