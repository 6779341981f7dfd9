#pragma once

#include "platform/canvas/canvas.h"

namespace doorstep {

// While banned, a press still lands on the panel, hiding what is beneath, but reaches no control.
class MyGraphicRaycaster final : public Component, public HitFilter {
 public:
  void SetBan(bool ban) { ban_ = ban; }
  void FilterHits(Vec2 screen, std::vector<Hit>& hits) override;

 private:
  bool ban_ = false;
};

}  // namespace doorstep
