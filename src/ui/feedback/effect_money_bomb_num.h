#pragma once

#include "platform/animation/clip_player.h"
#include "platform/canvas/text.h"
#include "ui/feedback/effect_obj_show.h"
#include "ui/framework/ui_item_base.h"

namespace doorstep {

// The number that hops out of a burst of coins, on the pooled effect "EffectMoneyBomb". It goes
// back to the pool by itself.
class EffectMoneyBombNum final : public UIItemBase {
 public:
  // Takes the effect from its pool; Init comes next.
  static Ref<EffectMoneyBombNum> ShowAt(Vec2 world);

  // The last two ask for a larger show, and for that of the board game's first square.
  void Init(float num, bool is_buff = false, bool is_more_vfx = false,
            bool is_show_go_vfx_for_dfw = false);
  void Release() { effect_obj_->Release(); }

 private:
  Child<EffectObjShow> effect_obj_{this, "."};
  Child<ClipPlayer> animation_clip_{this, "Hop"};
  Child<Object> amount_{this, "Amount"};
  Child<Text> coin_num_{this, "Amount/Value"};
  Child<Object> buff_icon_{this, "Amount/Buff"};
  Child<Object> vfx_small_{this, "Small"};
  Child<Object> vfx_big_{this, "Big"};
  Child<Object> vfx_go_dfw_{this, "Go"};
  Value<Color> buff_color_{this, "buffColor"};
  Value<Color> no_buff_color_{this, "noBuffColor"};
  Value<Color> buff_outline_color_{this, "buffOutlineColor"};
  Value<Color> no_buff_outline_color_{this, "noBuffOutlineColor"};
};

}  // namespace doorstep
