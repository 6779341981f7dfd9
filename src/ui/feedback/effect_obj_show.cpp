/*
 * Plays named particle effects from a pool. ShowAtPos draws one by name, places it, then starts
 * it; ShowEffect adds a timed release, while direct callers of ShowAtPos must arrange the release
 * themselves.
 */
#include "ui/feedback/effect_obj_show.h"

#include "ui/framework/ui_roots.h"

namespace doorstep {

REGISTER_COMPONENT(EffectObjShow);

void EffectObjShow::Show(std::string effect_name) {
  // GetPoolObjName reports this, so it must stay the name the effect was drawn under.
  cur_effect_name_ = std::move(effect_name);
  has_released_ = false;
  SetActive(true);
  particle_->Play();
}

void EffectObjShow::Release() {
  // Either the timer or the owner may come first; the later call does nothing.
  if (!std::exchange(has_released_, true)) CommonPoolObj::Release();
}

// A routine ends as its object goes idle, so it can never cut a later showing short.
void EffectObjShow::ReleaseAfter(float seconds) { StartRoutine(WaitAndRelease(seconds)); }

Routine EffectObjShow::WaitAndRelease(float seconds) {
  co_await Seconds(seconds);
  Release();
}

Ref<EffectObjShow> EffectObjShowPool::ShowAtPos(Vec2 world, const std::string& effect_name) {
  const Ref<EffectObjShow> effect = GetFromPool(effect_name);
  if (!effect) return nullptr;
  UILvRoot::Place(effect->GetObject(), world);
  effect->Show(effect_name);
  return effect;
}

Ref<EffectObjShow> ShowEffect(Vec2 world, const std::string& effect_name, float seconds) {
  const Ref<EffectObjShow> effect = EffectObjShowPool::Instance()->ShowAtPos(world, effect_name);
  if (effect) effect->ReleaseAfter(seconds);
  return effect;
}

}  // namespace doorstep
