/*
 * Dresses a pooled coin effect with an amount and plays it. ShowAt takes the effect; Init sets the
 * bursts, scale, colours and icon anew, so that none carries over from the last showing, then
 * starts the clip and the release timer.
 */
#include "ui/feedback/effect_money_bomb_num.h"

#include "platform/base/format.h"

namespace doorstep {

REGISTER_COMPONENT(EffectMoneyBombNum, EffectObjShow);

constexpr float kLargeNumberScale = 2.5f;
constexpr float kOutlineWidth = 4;
constexpr float kSecondsShown = 2;

Ref<EffectMoneyBombNum> EffectMoneyBombNum::ShowAt(Vec2 world) {
  return EffectObjShowPool::Instance()
      ->ShowAtPos(world, "EffectMoneyBomb")
      ->Get<EffectMoneyBombNum>();
}

void EffectMoneyBombNum::Init(float num, bool is_buff, bool is_more_vfx,
                              bool is_show_go_vfx_for_dfw) {
  // Exactly one burst is on: the square's wins over the larger one, yet is_more_vfx still scales
  // the number by 2.5.
  vfx_small_->SetActive(!is_more_vfx && !is_show_go_vfx_for_dfw);
  vfx_big_->SetActive(is_more_vfx && !is_show_go_vfx_for_dfw);
  vfx_go_dfw_->SetActive(is_show_go_vfx_for_dfw);
  amount_->SetLocalScale(is_more_vfx ? kLargeNumberScale : 1);
  coin_num_->SetContent(Format("{0}", num));
  coin_num_->SetColor(is_buff ? *buff_color_ : *no_buff_color_);
  coin_num_->SetOutline(kOutlineWidth, is_buff ? *buff_outline_color_ : *no_buff_outline_color_);
  buff_icon_->SetActive(is_buff);
  animation_clip_->Play();
  effect_obj_->ReleaseAfter(kSecondsShown);
}

}  // namespace doorstep
