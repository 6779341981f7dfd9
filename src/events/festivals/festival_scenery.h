// What runs in a festival's scenery: each zone's dressing, the fireworks of the night and the sky
// lanterns. The scenery's template places them; FestivalManager puts it up and takes it down.
#pragma once

#include "platform/scene/parts.h"
#include "platform/scene/template.h"

namespace doorstep {

// A zone's share of the scenery, shown once that zone is open.
class FestivalZone final : public Component {
 public:
  int Zone() const { return *zone_; }

 private:
  Value<int> zone_{this, "zone", 0};
};

// Shows each zone's share as its zone opens: at once, and then every five seconds.
class FestivalSpecial final : public Component {
 public:
  void Refresh();

 private:
  void OnCreate() override { Refresh(); }
  void OnUpdate() override;

  double last_check_time_ = 0;
};

// Fireworks over the district from 19:00 to 05:59 of the game's clock while the festival runs.
class FireWork final : public Component {
 public:
  // The game minute has passed: starts or stops the effect.
  void OnMinute();
  // Bursting, or sparks still in the air.
  bool Playing() const;

 private:
  void OnCreate() override;

  Value<Template> firework_effect_go_{this, "effect"};
  Ref<Object> firework_entity_;
};

// Flights of sky lanterns at 20:00, 22:00 and 0:00 of the game's clock while the festival runs:
// MaxNum of them rise from the start line to the end line, the first from its first end, the
// largest, and the later ones towards its second, smaller and smaller.
class KongMingLantern final : public Component {
 public:
  void OnHour();
  // Releases one flight.
  void Release();
  int MaxNum() const { return *max_num_; }

 private:
  void OnCreate() override;

  Value<Template> kong_ming_go_{this, "lantern"};
  Link<Object> start_trans1_{this, "start1"};
  Link<Object> start_trans2_{this, "start2"};
  Link<Object> end_trans1_{this, "end1"};
  Link<Object> end_trans2_{this, "end2"};
  Link<Object> root_trans_{this, "root"};
  Value<int> max_num_{this, "count", 16};
};

}  // namespace doorstep
