#include "platform/audio/audio_emitter.h"

#include "platform/render/view.h"

namespace doorstep {
namespace {

constexpr float kFullVolumeShare = 0.2f;  // Of the range.
constexpr float kWidestPan = 0.7f;

// In steps too small to hear, so that a slow camera does not bother the mixer every frame.
float Stepped(float value) { return std::round(value * 32) / 32; }

}  // namespace

REGISTER_COMPONENT(AudioEmitter);

void AudioEmitter::Play() {
  Stop();
  if (event_->empty()) return;
  instance_ = AudioInstance(*event_);
  Place();
  instance_.Start();
}

void AudioEmitter::Stop() { instance_.Stop(fade_out_ ? StopMode::kFadeOut : StopMode::kImmediate); }

void AudioEmitter::SetVolume(float volume) {
  volume_ = volume;
  Place();
}

void AudioEmitter::OnEnable() {
  if (autoplay_) Play();
}

void AudioEmitter::OnLateUpdate() {
  if (IsPlaying()) Place();
}

void AudioEmitter::Place() {
  const float range = range_;
  if (range <= 0) return instance_.SetVolume(volume_);
  const Vec2 offset = Position() - View::Current().center;
  const float nearness = InverseLerp(range, range * kFullVolumeShare, glm::length(offset));
  instance_.SetVolume(volume_ * Stepped(nearness * nearness));
  instance_.SetPan(kWidestPan * Stepped(std::clamp(2 * offset.x / range, -1.f, 1.f)));
}

}  // namespace doorstep
