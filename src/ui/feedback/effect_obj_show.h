#pragma once

#include <string>

#include "platform/render/particle_system.h"
#include "platform/scene/parts.h"
#include "ui/base/pool.h"

namespace doorstep {

// A burst of particles at a place in the world. Whoever shows it releases it.
class EffectObjShow final : public CommonPoolObj {
 public:
  void Show(std::string effect_name);
  void Release() override;
  // Releases it after this much game time, unless it has been released by then.
  void ReleaseAfter(float seconds);
  std::string GetPoolObjName() const override { return cur_effect_name_; }

 private:
  Routine WaitAndRelease(float seconds);

  Child<ParticleSystem> particle_{this, "Particle"};
  std::string cur_effect_name_;
  bool has_released_ = false;
};

// An effect's template is "Prefabs/UI/" and its name; a name with none is a fault and gives none.
class EffectObjShowPool final : public DicMonoPool<EffectObjShowPool, EffectObjShow> {
 public:
  Ref<EffectObjShow> ShowAtPos(Vec2 world, const std::string& effect_name);

 private:
  std::string PrefabPath() const override { return "Prefabs/UI/"; }
};

// An effect that releases itself: ShowEffect(Position(), "EffectBuildLock");
Ref<EffectObjShow> ShowEffect(Vec2 world, const std::string& effect_name, float seconds = 2);

}  // namespace doorstep
