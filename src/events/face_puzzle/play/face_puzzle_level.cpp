/*
 * Carries what the ways of playing share: the stop flag, the organ's motions, the looping sounds
 * and the grades, from which a derived level builds its round in OnBegin, OnUpdate and OnStop.
 * Init must come before Begin, because spawning and grading read the lines, thresholds, role and
 * sprites that these two leave in the fields. Frames reach the derived update only between Begin
 * and Stop. Raising IsFinish is left to the derived level.
 */
#include "events/face_puzzle/play/face_puzzle_level.h"

#include <cmath>

#include "core/sound/sound_manager.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/scene/template.h"

namespace doorstep {

namespace {

Tween FadeOrgan(Organ organ, float from, float to, float seconds) {
  return Tweens::Value(organ.Trans(), from, to, seconds,
                       [organ](float alpha) mutable { organ.SetAlpha(alpha); })
      .SetEase(Ease::kLinear);
}

int PrintValue(std::string_view title, float value, int grade) {
  LogInfo("{}||{}||{}", title, value, grade);
  return grade;
}

}  // namespace

// The tween is emptied before on_kill runs, so a second Kill returns at once and the clean-up is
// not repeated.
void OrganMotion::Kill() {
  if (!tween) return;
  tween.Kill();
  tween = {};
  if (on_kill) on_kill();
}

void FacePuzzleLevel::Init(std::vector<float> position_checks, std::vector<float> scale_checks,
                           std::string prefab, Ref<Object> top_line, Ref<Object> bottom_line) {
  _positionChecks = std::move(position_checks);
  _scaleChecks = std::move(scale_checks);
  _prefab = std::move(prefab);
  _topLine = top_line;
  _bottomLine = bottom_line;
}

void FacePuzzleLevel::Begin(std::shared_ptr<RoleAnimation> role,
                            std::shared_ptr<OrganSpriteSet> sprites, OrganType organ) {
  _roleAnimation = std::move(role);
  _organSpriteSet = std::move(sprites);
  _organType = organ;
  // Both flags are reset before OnBegin, so a level object used for an earlier round starts
  // afresh, and a Stop called from within OnBegin would not be undone.
  IsFinish = false;
  _isStop = false;
  OnBegin();
}

void FacePuzzleLevel::OnUpdate() {
  if (!_isStop) OnUpdate(Clock::Delta());
}

void FacePuzzleLevel::Stop() {
  // The confirm button may be pressed again before the result shows: only the first press counts.
  if (_isStop) return;
  _isStop = true;
  StopAllLoopSounds();
  SoundManager::PlaySound(SOUND_CONFIRM);
  OnStop();
}

void FacePuzzleLevel::OnDestroy() { StopAllLoopSounds(); }

// The x is that of the organ's correct place and StartMoving changes only y, so an organ spawned
// here falls in line with its target.
Vec2 FacePuzzleLevel::TopSpawnPoint() const {
  return {_roleAnimation->CorrectPosition().x, _topLine->Position().y};
}

Organ FacePuzzleLevel::CreateOrgan(const Sprite& sprite, Ref<Object> parent) const {
  Organ organ(Instantiate(_prefab, parent));
  organ.SetSprite(sprite);
  return organ;
}

// Each fade takes a tenth of the fall: with a duration of 4 the organ fades in from 0 to 0.4 and
// out from 3.6 to 4. The linear ease keeps the falling speed even.
OrganMotion FacePuzzleLevel::StartMoving(Organ organ, float end, float duration) {
  Sequence fall(organ.Trans());
  fall.Append(Tweens::MoveY(organ.Trans(), end, duration).SetEase(Ease::kLinear))
      .Join(FadeOrgan(organ, 0, 1, duration / 10))
      .Insert(duration * 0.9f, FadeOrgan(organ, 1, 0, duration / 10));
  fall.SetLoops(Tween::kForever);
  // A kill in the middle of a fade would leave the organ half transparent, so it is made fully
  // visible again.
  return {fall, [organ]() mutable { organ.SetAlpha(1); }};
}

Tween FacePuzzleLevel::StartFading(Organ organ, float start, float end, float duration) {
  return FadeOrgan(organ, start, end, duration);
}

Tween FacePuzzleLevel::StartScaling(Organ organ, float start, float end, float duration,
                                    bool is_loop) {
  Tween scaling = Tweens::Value(organ.Trans(), start, end, duration,
                                [organ](float times) mutable { organ.SetScale(times); })
                      .SetEase(Ease::kLinear)
                      .SetUnscaled();
  // One yoyo loop is a single leg: from 0.5 to 1.5 is one loop and the way back is the next.
  // PlayScaleSound counts on this when it changes its sound at each loop.
  if (is_loop) scaling.SetLoops(Tween::kForever, LoopType::kYoyo);
  return scaling;
}

// Here `speed` is the number of seconds a picture stays fully visible, so a larger value switches
// more slowly: 0.6 with the two fades of 0.2 makes one second for each picture. `on_switch` gets
// the index into `sprites` as the picture changes, before it fades in.
OrganMotion FacePuzzleLevel::StartSwitchingSprite(Organ organ, float speed,
                                                  std::vector<Sprite> sprites,
                                                  std::function<void(int)> on_switch) {
  Sequence cycle(organ.Trans());
  for (int i = 0; i < static_cast<int>(sprites.size()); ++i) {
    cycle.AppendCallback([organ, sprite = sprites[i], on_switch, i]() mutable {
      organ.SetSprite(sprite).SetAlpha(0);
      SoundManager::PlaySound(SOUND_SWITCH);
      if (on_switch) on_switch(i);
    });
    cycle.Append(FadeOrgan(organ, 0, 1, 0.2f))
        .AppendInterval(speed)
        .Append(FadeOrgan(organ, 1, 0, 0.2f));
  }
  cycle.SetLoops(Tween::kForever);
  return {cycle, [organ]() mutable { organ.SetAlpha(1); }};
}

void FacePuzzleLevel::PlayLoopSound(const std::string& name, bool stop_last) {
  const Ref<SoundManager> sounds = SoundManager::Instance();
  if (!sounds) return;
  // With `stop_last` false the former sound plays on, but its name is overwritten below, so from
  // then on only StopAllLoopSounds can end it.
  if (stop_last && !_loopSound.empty()) sounds->StopLoopSound(_loopSound);
  _loopSound = name;
  sounds->PlayLoopSounds(name);
}

void FacePuzzleLevel::StopAllLoopSounds() {
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
    // The list is fixed and does not look at what is playing, so a new looping sound has to be
    // added here to end with the level.
    for (const char* name : {SOUND_FALL_0, SOUND_FALL_1, SOUND_FALL_2, SOUND_FALL_3, SOUND_SCALE_UP,
                             SOUND_SCALE_DOWN}) {
      sounds->StopLoopSound(name);
    }
  }
  _loopSound.clear();
}

void FacePuzzleLevel::PlayFallSound(Tween tween, std::string audio) {
  const auto play = [this, audio] { PlayLoopSound(audio, true); };
  tween.OwnedBy(this).OnStart(play).OnLoop(play);
}

void FacePuzzleLevel::PlayScaleSound(Tween tween) {
  // The flag is shared by pointer so that it outlives this call. It starts true for the first,
  // growing leg, and each loop flips it before choosing the sound.
  auto growing = std::make_shared<bool>(true);
  tween.OwnedBy(this)
      .OnStart([this] { PlayLoopSound(SOUND_SCALE_UP, true); })
      .OnLoop([this, growing] {
        *growing = !*growing;
        PlayLoopSound(*growing ? SOUND_SCALE_UP : SOUND_SCALE_DOWN, true);
      });
}

int FacePuzzleLevel::CalculatePositionGrade(const Organ& organ) const {
  // The outline test compares world heights, while the distance below compares local ones, which
  // only agree when the organ hangs under the same parent as the correct place.
  if (organ.Position().y < _roleAnimation->OutlineTrans->Position().y) {
    return PrintValue("Below the face", organ.Position().y, 0);
  }
  const float distance =
      std::abs(organ.LocalPosition().y - _roleAnimation->CorrectLocalPosition().y);
  return PrintValue("Position", distance,
                    face_puzzle::PositionGrade(false, distance, _positionChecks));
}

int FacePuzzleLevel::CalculateScaleGrade(float scale) const {
  return PrintValue("Scale", scale, face_puzzle::ScaleGrade(scale, _scaleChecks));
}

int FacePuzzleLevel::CalculateStyleGrade(const Sprite& sprite) const {
  const bool correct = sprite == _organSpriteSet->Correct();
  return PrintValue("Style", correct ? 1.f : 0.f, face_puzzle::StyleGrade(correct));
}

int FacePuzzleLevel::CalculateTotalGrade(int first, int second) const {
  // The logged value packs both parts into one number: 2 and 1 show as 21.
  return PrintValue("Total", static_cast<float>(first * 10 + second),
                    face_puzzle::TotalGrade(first, second));
}

}  // namespace doorstep
