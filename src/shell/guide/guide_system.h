#pragma once

#include <array>
#include <functional>

#include "platform/scene/parts.h"
#include "shell/guide/guide_flow.h"
#include "ui/base/singleton.h"

namespace doorstep {

// Starts flows by number. Numbers 1 and 2 are samples.
class GuideSystem final : public SingletonScript<GuideSystem> {
 public:
  void Init();
  // Throws for a number outside 0 to 49.
  void Add(int index, std::function<guide::Flow()> builder);
  // Does nothing for a number with no flow.
  void Begin(int id);

 private:
  std::array<std::function<guide::Flow()>, 50> guides_;
  bool is_inited_ = false;
};

// The switch for the shadow that a scene lays over itself during a guide.
class SpecialManager final : public SingletonNoNewScript<SpecialManager> {
 public:
  void SetGuideShadow(bool state) { guide_shadow_->SetActive(state); }

 private:
  Link<Object> guide_shadow_{this, "guideShadow"};
};

}  // namespace doorstep
