#pragma once

#include <random>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace doorstep {

// What a particle system emits. Each field is the attribute of the same name in camelCase. A Vec2
// that holds one quantity is a range to draw from; lengths are in the object's own units, which
// under a canvas are canvas units.
struct ParticleSettings {
  std::vector<Sprite> sprites;  // Paths with commas between; each particle takes one.
  std::vector<Color> colors;    // Likewise.
  float delay = 0;
  float duration = 1;
  bool loop = false;
  bool play_on_enable = true;
  bool prewarm = false;  // Starts as if it had been running for a particle's life, as snow should.
  int burst = 0;         // At the start of each lap.
  float rate = 0;        // A second.
  int limit = 300;

  Vec2 area{0};  // The box in which particles are born.
  Vec2 lifetime{1};
  Vec2 speed{0};
  Vec2 angle{0, 360};  // Of the flight: 90 is up.
  Vec2 width{0.3f};
  Vec2 spin{0};       // Degrees a second; a spinning particle starts at any rotation.
  float gravity = 0;  // Downwards.
  float drag = 0;     // The share of its speed that a particle loses in a second.
  float end_scale = 1;
  float fade_in = 0;  // Shares of the lifetime.
  float fade_out = 0.3f;

  bool world_space = false;  // Particles stay behind when the object moves.
  bool additive = false;
  bool unscaled_time = false;
};

// Sparks, smoke, snow and confetti. Playing and stopping also reach the systems under the object.
// Particles draw on a generator of their own, so they never change what the game rolls.
//
//   <ParticleSystem sprites="Fx/Star" burst="12" speed="2 4" gravity="6" width="0.2 0.4"/>
class ParticleSystem : public Renderer {
 public:
  // Starts emitting from the beginning.
  void Play();
  // Stops emitting; the particles already out live on.
  void Stop();
  void Clear();
  // Whether it is emitting or has particles left.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  // The same for this system and all those under it.
  bool IsAlive() const;
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  ParticleSettings& Settings() { return settings_; }

  std::optional<Rect> WorldBounds() const override;
  void Draw(Painter& painter) override;
  bool Drifts() const override { return true; }

 protected:
  void Load(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  struct Particle {
    Vec2 birthplace;  // The object's place in the world at the time.
    Vec2 position;
    Vec2 velocity;
    float age;
    float lifetime;
    float width;
    float rotation;
    float spin;
    size_t look;
  };

  void Restart();
  void Advance(float seconds);
  void Emit(int count);
  float Roll(Vec2 range);

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  std::minstd_rand dice_;
  bool emitting_ = false;
  bool burst_due_ = false;
  float time_ = 0;
  float owed_ = 0;
};

}  // namespace doorstep
