/*
 * Simulates and draws particles that are born in bursts and at a steady rate. Restart arms an
 * emission cycle, and OnUpdate steps it through Advance, which ages and moves the particles, drops
 * the dead ones and has Emit make new ones. Each particle is rolled once, at birth, and Draw
 * derives its colour, size and fading from its age. Play, Stop, Clear and IsAlive work on whatever
 * systems GetAllInChildren finds.
 */
#include "platform/render/particle_system.h"

#include "platform/base/clock.h"
#include "platform/render/painter.h"
#include "platform/scene/attributes.h"

namespace doorstep {
namespace {

constexpr float kPrewarmStep = 0.05f;
// A spinning drawing at most so many pixels across is drawn upright, turned ahead to the nearest
// step: a step then moves its edge by a pixel at most, and a turn takes little time to draw the
// first time it is met. Software OpenGL fills the many small flakes of snow far quicker so.
constexpr float kMostPixelsTurnedAhead = 32;

}  // namespace

// Lifetime, speed, angle, width and spin are ranges that Roll picks from for each particle. Angles
// are in degrees, and the fades are shares of a particle's life, not seconds.
void ParticleSystem::Load(const Attributes& attributes) {
  Renderer::Load(attributes);
  ParticleSettings& s = settings_;
  attributes.Read("sprites", s.sprites);
  attributes.Read("colors", s.colors);
  attributes.Read("delay", s.delay);
  attributes.Read("duration", s.duration);
  attributes.Read("loop", s.loop);
  attributes.Read("playOnEnable", s.play_on_enable);
  attributes.Read("prewarm", s.prewarm);
  attributes.Read("burst", s.burst);
  attributes.Read("rate", s.rate);
  attributes.Read("limit", s.limit);
  attributes.Read("area", s.area);
  attributes.Read("lifetime", s.lifetime);
  attributes.Read("speed", s.speed);
  attributes.Read("angle", s.angle);
  attributes.Read("width", s.width);
  attributes.Read("spin", s.spin);
  attributes.Read("gravity", s.gravity);
  attributes.Read("drag", s.drag);
  attributes.Read("endScale", s.end_scale);
  attributes.Read("fadeIn", s.fade_in);
  attributes.Read("fadeOut", s.fade_out);
  attributes.Read("worldSpace", s.world_space);
  attributes.Read("additive", s.additive);
  attributes.Read("unscaledTime", s.unscaled_time);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // The serial goes into the seed so that systems with different serials do not roll in step.
  dice_.seed(dice_() + Key().serial * 7919);
  if (settings_.play_on_enable) Restart();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Play() {
  for (auto system : GetObject().GetAllInChildren<ParticleSystem>()) system->Restart();
}

// Only emission ends: particles already out live on until their lifetime is up.
void ParticleSystem::Stop() {
  for (auto system : GetObject().GetAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

// Leaves emission running, so a system that is still emitting fills up again.
void ParticleSystem::Clear() {
  for (auto system : GetObject().GetAllInChildren<ParticleSystem>()) {
    if (system->particles_.empty()) continue;
    system->particles_.clear();
    system->MarkChanged();
  }
}

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(GetObject().GetAllInChildren<ParticleSystem>(),
                             [](const auto& system) { return system->IsPlaying(); });
}

void ParticleSystem::Restart() {
  emitting_ = burst_due_ = true;
  // The delay is time below zero, in which Advance moves old particles but emits none. A loop
  // starts again from 0, so it waits only once.
  time_ = -settings_.delay;
  owed_ = 0;
  MarkChanged();
  if (!settings_.prewarm) return;
  // Runs through the longest lifetime at once: up to 2 seconds takes about 40 steps. A delay uses
  // up part of that time.
  for (float t = 0; t < settings_.lifetime.y; t += kPrewarmStep) Advance(kPrewarmStep);
}

void ParticleSystem::OnUpdate() {
  if (!IsPlaying()) return;
  // Alive particles change every frame; an emitter with none out, or finished, changes nothing.
  const bool had_particles = !particles_.empty();
  Advance(settings_.unscaled_time ? Clock::UnscaledDelta() : Clock::Delta());
  if (had_particles || !particles_.empty()) MarkChanged();
}

void ParticleSystem::Advance(float seconds) {
  // Exponential, so that the drag over a second does not depend on how many steps it is cut into.
  const float kept_speed = std::exp(-settings_.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity.y -= settings_.gravity * seconds;
    particle.velocity *= kept_speed;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Leaves only ages below the lifetime, which Draw relies on when it fades. New particles come
  // after this, so they first move in the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  time_ += seconds;
  if (!emitting_ || time_ < 0) return;
  if (std::exchange(burst_due_, false)) Emit(settings_.burst);
  // The fraction is carried over: at a rate of 10, a step of 0.25 owes 2.5, emits 2 and keeps 0.5,
  // and the next one emits 3.
  owed_ += settings_.rate * seconds;
  Emit(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
  if (time_ >= settings_.duration) {
    time_ = 0;
    // When looping, the burst is due again in the next step; otherwise emission ends here.
    emitting_ = burst_due_ = settings_.loop;
  }
}

float ParticleSystem::Roll(Vec2 range) {
  return Lerp(range.x, range.y, std::generate_canonical<float, 24>(dice_));
}

void ParticleSystem::Emit(int count) {
  const ParticleSettings& s = settings_;
  // With a limit of 100 and 98 out, a call for 5 makes 2. The rest are dropped, not owed.
  for (count = std::min(count, s.limit - ParticleCount()); count > 0; --count) {
    const float heading = Radians(Roll(s.angle));
    // The position is an offset around the emitter's middle, up to half of `area` each way.
    // Without spin the rotation stays 0, and Draw leaves the sprite unturned.
    particles_.push_back({
        .birthplace = Position(),
        .position = s.area * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})},
        .velocity = Vec2(std::cos(heading), std::sin(heading)) * Roll(s.speed),
        .age = 0,
        .lifetime = Roll(s.lifetime),
        .width = Roll(s.width),
        .rotation = s.spin == Vec2(0) ? 0 : Roll({0, 360}),
        .spin = Roll(s.spin),
        .look = dice_(),
    });
  }
}

std::optional<Rect> ParticleSystem::WorldBounds() const {
  // The painter culls the particles one by one.
  return particles_.empty() || settings_.sprites.empty() ? std::optional(Rect()) : std::nullopt;
}

void ParticleSystem::Draw(Painter& painter) {
  const ParticleSettings& s = settings_;
  Affine to_world = GetObject().ToWorld();
  for (const Particle& particle : particles_) {
    // The remainder needs at least one sprite.
    const Sprite& sprite = s.sprites[particle.look % s.sprites.size()];
    if (!sprite) continue;
    const float life = particle.age / particle.lifetime;
    // Dividing by 64 keeps colour apart from sprite: with two of each, the same remainder would
    // tie each sprite to one colour.
    Color color = s.colors.empty() ? kWhite : s.colors[particle.look / 64 % s.colors.size()];
    // With a fade of 0.2, a life of 0.05 gives a quarter of the opacity. A fade of 0 never passes
    // the test, so nothing is divided by zero.
    if (life < s.fade_in) color.a *= life / s.fade_in;
    if (1 - life < s.fade_out) color.a *= (1 - life) / s.fade_out;
    const float scale = particle.width * Lerp(1.f, s.end_scale, life) / sprite.Bounds().Width();
    // Only the origin is replaced: the particle stays where it was born as the emitter moves, but
    // still follows its turn and scale.
    if (s.world_space) to_world.origin = particle.birthplace;
    const Paint paint{.color = color, .additive = s.additive};
    const Affine upright = to_world * Affine::From(particle.position, 0, Vec2(scale));
    if (particle.rotation != 0 &&
        painter.PixelScale(upright) * sprite.Bounds().Width() <= kMostPixelsTurnedAhead) {
      // An empty result falls through to turning the sprite as it is drawn.
      if (const Sprite turned = sprite.Turned(particle.rotation)) {
        painter.DrawSprite(turned, upright, paint);
        continue;
      }
    }
    painter.DrawSprite(
        sprite, to_world * Affine::From(particle.position, particle.rotation, Vec2(scale)), paint);
  }
}

REGISTER_COMPONENT(ParticleSystem);

}  // namespace doorstep
