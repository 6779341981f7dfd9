/*
 * Shows the scenery of opened zones, plays fireworks at night and releases flights of sky
 * lanterns. The zones are polled from the frame update, while fireworks and lanterns are driven by
 * TimeManager's handlers and read the game's hour. Those two ask FestivalManager first, so their
 * handlers start nothing outside a festival.
 */
#include "events/festivals/festival_scenery.h"

#include <algorithm>
#include <cmath>

#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "events/festivals/festival_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/animation/tween.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/render/particle_system.h"

namespace doorstep {
namespace {

constexpr double kZoneCheckSeconds = 5;
// Fireworks from dusk to dawn: after 18:59 and before 06:00.
constexpr int kFireworksAfterHour = 18;
constexpr int kFireworksBeforeHour = 6;
constexpr int kLanternHours[] = {20, 22, 0};
constexpr float kStartScale = 5;
constexpr float kScaleFall = 4;
constexpr int kSmallerChance = 70;    // in 100, for every second lantern
constexpr int kFirstClipChance = 80;  // in 99

// A fraction of 0 gives a's place and 1 gives b's. The places are local and are reused under the
// lanterns' root, so the line markers need to share its space.
Vec2 Between(const Object& a, const Object& b, float fraction) {
  return a.LocalPosition() + (b.LocalPosition() - a.LocalPosition()) * fraction;
}

Vec2 Jitter() {
  return {static_cast<float>(Random::Range(-10, 10)), static_cast<float>(Random::Range(-10, 10))};
}

int GameHour() { return static_cast<int>(TimeManager::Instance().Time().hour); }

}  // namespace

REGISTER_COMPONENT(FestivalZone);
REGISTER_COMPONENT(FestivalSpecial);
REGISTER_COMPONENT(FireWork);
REGISTER_COMPONENT(KongMingLantern);

void FestivalSpecial::Refresh() {
  const Ref<GameManager> session = GameManager::Instance();
  // Without a session only zones numbered 0 or lower are shown.
  const int opened = session ? session->CurSceneOpenedZoneID() : 0;
  for (const Ref<FestivalZone>& zone : GetObject().GetAllInChildren<FestivalZone>(true)) {
    zone->SetActive(zone->Zone() <= opened);
  }
}

void FestivalSpecial::OnUpdate() {
  if (Clock::Now() - last_check_time_ < kZoneCheckSeconds) return;
  last_check_time_ = Clock::Now();
  Refresh();
}

void FireWork::OnCreate() {
  TimeManager::Instance().OnSecondChangeHandler.Add(this, &FireWork::OnMinute);
}

void FireWork::OnMinute() {
  if (!FestivalManager::bFestivalTime()) return;
  const int hour = GameHour();
  // The span crosses midnight, so either test is enough: hours 19 and 5 pass, 18 and 6 do not.
  if (hour > kFireworksAfterHour || hour < kFireworksBeforeHour) {
    // The effect is made on the first night and kept, so later nights only start it again.
    if (!firework_entity_) {
      firework_entity_ = firework_effect_go_->Instantiate(ObjectRef());
      if (!firework_entity_) return;
      firework_entity_->SetLocalPosition(Vec2(0));
      firework_entity_->SetLocalScale(1);
    }
    const Ref<ParticleSystem> effect = firework_entity_->Get<ParticleSystem>();
    // This runs again and again through the night; the test keeps a playing effect from being
    // started over.
    if (effect && !effect->IsPlaying()) effect->Play();
  } else if (firework_entity_) {
    for (const Ref<ParticleSystem>& effect :
         firework_entity_->GetAllInChildren<ParticleSystem>(true)) {
      effect->Stop();
    }
  }
}

bool FireWork::Playing() const {
  const Ref<ParticleSystem> effect =
      firework_entity_ ? firework_entity_->Get<ParticleSystem>() : nullptr;
  return effect && effect->IsAlive();
}

void KongMingLantern::OnCreate() {
  TimeManager::Instance().OnHourChangeHandler.Add(this, &KongMingLantern::OnHour);
}

void KongMingLantern::OnHour() {
  if (!FestivalManager::bFestivalTime()) return;
  if (std::ranges::find(kLanternHours, GameHour()) == std::end(kLanternHours)) return;
  Release();
}

void KongMingLantern::Release() {
  const int count = *max_num_;
  for (int i = 0; i < count; ++i) {
    // Eases out, so the lanterns crowd towards the second end. With 16 of them, number 0 gets 0,
    // number 4 about 0.68 and number 8 about 0.94. A count of 0 never enters the loop, so nothing
    // is divided by it.
    const float a = std::clamp(
        1 - std::pow(1 - static_cast<float>(i) / static_cast<float>(count), 4.f), 0.f, 1.f);
    const Vec2 start = Between(*start_trans1_, *start_trans2_, a) + Jitter();
    const Vec2 target = Between(*end_trans1_, *end_trans2_, a) + Jitter();
    // Falls from 5 towards 1 along the line: at 0.9375 it is 1.25.
    float scale = kStartScale - kScaleFall * a;
    // Odd-numbered lanterns have 70 chances in 100 of shrinking to between half and two thirds of
    // that size, which breaks up the even fall.
    if (i % 2 == 1 && Random::Range(0, 100) < kSmallerChance) scale /= Random::Range(1.5f, 2.f);
    const Ref<Object> lantern = kong_ming_go_->Instantiate(root_trans_);
    if (!lantern) return;
    lantern->SetLocalPosition(start);
    lantern->SetLocalScale(scale);
    // Each lantern draws its own duration, so the flight spreads out as it rises, and each is
    // destroyed when its own move ends.
    Tweens::LocalMove(*lantern, target, Random::Range(30.f, 50.f))
        .SetEase(Ease::kLinear)
        .OnComplete([lantern] {
          if (lantern) lantern->Destroy();
        });
    if (const Ref<SkeletonAnimation> rig = lantern->Get<SkeletonAnimation>()) {
      rig->SetAnimation(0, Random::Range(1, 100) < kFirstClipChance ? "1" : "2", true);
    }
  }
}

}  // namespace doorstep
