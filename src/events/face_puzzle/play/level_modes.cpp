/*
 * Runs the face puzzle's levels: OnBegin creates the loose organ or organs and sets them moving,
 * OnStop freezes what the player caught, and GetGrade compares it with the right place, size or
 * picture. IsFinish marks the end of a level; where the organ first settles to its own size, it is
 * raised when that tween completes. Organs are small handles that are copied into tweens, and the
 * copies move the same scene object. Grades read the organ itself, so they must be asked for after
 * OnStop and before Clear, which destroys it.
 */
#include "events/face_puzzle/play/level_modes.h"

#include <cmath>
#include <limits>

#include "platform/scene/routine.h"

namespace doorstep {

REGISTER_COMPONENT(FacePuzzleLevel_Base);
REGISTER_COMPONENT(FacePuzzleLevel_PositionScale);
REGISTER_COMPONENT(FacePuzzleLevel_PositionStyle);
REGISTER_COMPONENT(FacePuzzleLevel_ScaleStyle);

namespace {

// Settles a stopped organ at its own size before the result is read.
void Settle(FacePuzzleLevel& level, Organ organ) {
  // The size goes from where it was stopped to 1 in half a second. Neither level that settles
  // grades size, so this changes only the look. The completion callback holds the level's address,
  // which is why the tween is owned by the level.
  Tweens::Value(organ.Trans(), organ.ScaleTimes(), 1, 0.5f,
                [organ](float times) mutable { organ.SetScale(times); })
      .SetEase(Ease::kLinear)
      .OwnedBy(&level)
      .OnComplete([&level] { level.IsFinish = true; });
}

}  // namespace

void FacePuzzleLevel_Base::OnBegin() {
  const Sprite& correct = _organSpriteSet->Correct();
  switch (Mode) {
    case LevelMode::Position:
      // A falling organ hangs from the bones, so its fall does not follow the organ object's
      // breathing. The kinds that stay in place hang from the organ object and ride along with it.
      _organ = CreateOrgan(correct, _roleAnimation->BonesTrans);
      _organ->SetPosition(TopSpawnPoint()).SetScale(1.2f).SetAlpha(0);
      _tween = StartMoving(*_organ, _bottomLine->Position().y, _duration);
      PlayFallSound(_tween.tween, SOUND_FALL_0);
      _GradeFunc = [this] { return CalculatePositionGrade(*_organ); };
      break;
    case LevelMode::Scale:
      _organ = CreateOrgan(correct, _roleAnimation->OrganTrans);
      // By default the size runs from x = 0.4 to y = 1.6: the first component is where it starts,
      // whatever the order in the field's name suggests.
      _organ->SetPosition(_roleAnimation->CorrectPosition()).SetScale(_scaleMaxMin->x);
      _tween = {StartScaling(*_organ, _scaleMaxMin->x, _scaleMaxMin->y, _duration, true), {}};
      PlayScaleSound(_tween.tween);
      _GradeFunc = [this] { return CalculateScaleGrade(_organ->ScaleTimes()); };
      break;
    // The mode is a configured number, so any value other than Position and Scale is played as
    // Style.
    default: {
      const std::vector<Sprite> subset = _organSpriteSet->GetSubset(_setCount);
      _organ = CreateOrgan(subset.front(), _roleAnimation->OrganTrans);
      _organ->SetPosition(_roleAnimation->CorrectPosition()).SetAlpha(0);
      _tween = StartSwitchingSprite(*_organ, _speed, subset);
      _GradeFunc = [this] { return CalculateStyleGrade(_organ->Style()); };
      break;
    }
  }
}

void FacePuzzleLevel_Base::OnStop() {
  _tween.Kill();
  // A falling organ is drawn at 1.2 times its size and has to shrink back. In Scale mode the size
  // is the player's answer, and settling it would make every stop a perfect one.
  if (Mode == LevelMode::Position && _organ) {
    Settle(*this, *_organ);
  } else {
    IsFinish = true;
  }
}

void FacePuzzleLevel_Base::Clear() {
  _tween.Kill();
  if (_organ) _organ->Destroy();
  _organ.reset();
}

// The way from `correct` to `bottom` is the share 1 - ratio of the whole fall. With bottom -400,
// correct 100 and ratio 0.2, the fall is 500 / 0.8 = 625 long and starts at 225; a fifth of it,
// 125, leads to 100. The ratio must stay below 1, and `correct` should lie above `bottom`.
float FacePuzzleLevel_PositionScale::StartHeight(float bottom, float correct, float ratio) {
  return bottom + std::abs(correct - bottom) / (1 - ratio);
}

void FacePuzzleLevel_PositionScale::OnBegin() {
  // Index 0 of the configured lists is for eyes and 1 for the mouth. Both lists need both entries,
  // since at() throws on a missing one.
  const size_t i = _organType == OrganType::Eyes ? 0 : 1;
  const float ratio = _ratios->at(i);
  const float duration = _durations->at(i);
  const Curve curve = i == 0 ? *_eyesCurve : *_mouthCurve;
  const float bottom = _bottomLine->Position().y;
  const Vec2 correct = _roleAnimation->CorrectPosition();
  _organ = CreateOrgan(_organSpriteSet->Correct(), _roleAnimation->BonesTrans);
  _organ->SetPosition({correct.x, StartHeight(bottom, correct.y, ratio)}).SetAlpha(0);
  _sound = i == 0 ? SOUND_FALL_2 : SOUND_FALL_3;
  tweens[0] = StartMoving(*_organ, bottom, duration);
  PlayFallSound(tweens[0].tween, _sound);
  Organ organ = *_organ;
  // Lasts as long as the fall, so the curve's time can be read as the share of the way down. The
  // curve has to give the right size at the same ratio at which StartHeight brings the organ to
  // its place.
  tweens[1] = {Tweens::Value(organ.Trans(), 0, 1, duration,
                             [organ, curve](float t) mutable { organ.SetScale(curve.Evaluate(t)); })
                   .SetEase(Ease::kLinear)
                   .SetLoops(Tween::kForever),
               {}};
}

void FacePuzzleLevel_PositionScale::OnStop() {
  // Height and size are both graded, so both motions stop together and nothing is settled
  // afterwards.
  for (OrganMotion& motion : tweens) motion.Kill();
  IsFinish = true;
}

int FacePuzzleLevel_PositionScale::GetGrade() {
  return CalculateTotalGrade(CalculatePositionGrade(*_organ),
                             CalculateScaleGrade(_organ->ScaleTimes()));
}

void FacePuzzleLevel_PositionScale::Clear() {
  for (OrganMotion& motion : tweens) motion.Kill();
  if (_organ) _organ->Destroy();
  _organ.reset();
}

void FacePuzzleLevel_PositionStyle::OnBegin() {
  _organs.clear();
  _tweens.clear();
  _count = 0;
  _chooseIndex = -1;
  const std::vector<Sprite> pictures = _organSpriteSet->GetSubset(_setCount);
  // Counted from the pictures in hand, since _setCount leaves out the correct one: the default of
  // 2 asks for three pictures.
  _total = static_cast<int>(pictures.size());
  _CoProcess = StartRoutine(CoSpawnOrgans(pictures));
}

Tween FacePuzzleLevel_PositionStyle::Fall(Organ organ) {
  // Each fall waits at the bottom, unseen, until the whole row has landed and falls again.
  Sequence fall(organ.Trans());
  // The organ fades in over the first tenth of the fall and out over the last: with a duration of
  // 3, from 0 to 0.3 and from 2.7 to 3 seconds.
  fall.Append(
          Tweens::MoveY(organ.Trans(), _bottomLine->Position().y, _duration).SetEase(Ease::kLinear))
      .Join(StartFading(organ, 0, 1, _duration / 10))
      .Insert(_duration * 0.9f, StartFading(organ, 1, 0, _duration / 10));
  // Without SetAutoKill(false) a finished fall would be gone, and CoResetOrgans could not restart
  // it.
  fall.SetAutoKill(false).OnComplete([organ]() mutable { organ.SetAlpha(0); });
  return fall;
}

Routine FacePuzzleLevel_PositionStyle::CoSpawnOrgans(std::vector<Sprite> pictures) {
  for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
    Organ organ = CreateOrgan(pictures[i], _roleAnimation->BonesTrans);
    organ.SetPosition(TopSpawnPoint()).SetScale(1.2f).SetAlpha(0);
    _tweens.push_back(Fall(organ));
    _organs.push_back(organ);
    // Raised only once the organ and its fall are stored, because Organs() and OnStop take the
    // first _count entries as present.
    ++_count;
    if (i == _soundIndex) PlayLoopSound(SOUND_FALL_1, true);
    co_await Seconds(_gapY);
  }
}

Routine FacePuzzleLevel_PositionStyle::CoResetOrgans() {
  // Starting again from zero keeps organs that still wait at the bottom from being caught before
  // their new fall begins.
  _count = 0;
  for (int i = 0; i < static_cast<int>(_tweens.size()); ++i) {
    _tweens[i].Restart();
    ++_count;
    if (i == _soundIndex) PlayLoopSound(SOUND_FALL_1, true);
    co_await Seconds(_gapY);
  }
}

void FacePuzzleLevel_PositionStyle::OnUpdate(float /*time_delta*/) {
  // A new round needs the starting routine to be over and the whole row under way. All falls last
  // equally long, so the last one started lands last: with a gap of 0.5 and a duration of 3, three
  // organs start at 0, 0.5 and 1 second, and the row is done at 4.
  if (_CoProcess || _tweens.empty() || _count < _total) return;
  if (!_tweens.back().IsPlaying()) _CoProcess = StartRoutine(CoResetOrgans());
}

void FacePuzzleLevel_PositionStyle::OnStop() {
  // Stopped first, so that no organ is added or restarted while the nearest is sought.
  _CoProcess.Stop();
  const float correct = _roleAnimation->CorrectPosition().y;
  float nearest = std::numeric_limits<float>::infinity();
  // Only what is falling in this round can be caught; the earliest wins a tie.
  for (int i = 0; i < _count; ++i) {
    _tweens[i].Kill();
    const float distance = std::abs(_organs[i].Position().y - correct);
    if (distance < nearest) {
      nearest = distance;
      _chooseIndex = i;
    }
  }
  for (size_t i = _count; i < _tweens.size(); ++i) _tweens[i].Kill();
  if (_chooseIndex < 0) _chooseIndex = 0;
  for (int i = 0; i < static_cast<int>(_organs.size()); ++i) {
    if (i != _chooseIndex) _organs[i].SetAlpha(0);
  }
  Organ chosen = _organs[_chooseIndex];
  // The chosen organ may have been caught while fading in or out.
  chosen.SetAlpha(1);
  Settle(*this, chosen);
}

// Null until OnStop has chosen, which is why GetGrade may only follow it. The pointer leads into
// _organs and is void once Clear empties the list.
Organ* FacePuzzleLevel_PositionStyle::GetOrgan() {
  return _chooseIndex >= 0 && _chooseIndex < static_cast<int>(_organs.size())
             ? &_organs[_chooseIndex]
             : nullptr;
}

int FacePuzzleLevel_PositionStyle::GetGrade() {
  const Organ& organ = *GetOrgan();
  return CalculateTotalGrade(CalculatePositionGrade(organ), CalculateStyleGrade(organ.Style()));
}

void FacePuzzleLevel_PositionStyle::Clear() {
  // The routine goes first, as it would otherwise go on filling the lists, and the falls go before
  // the organs they move.
  _CoProcess.Stop();
  for (const Tween& tween : _tweens) tween.Kill();
  for (Organ& organ : _organs) organ.Destroy();
  _tweens.clear();
  _organs.clear();
  _count = 0;
  _chooseIndex = -1;
}

std::vector<FacePuzzleLevel_ScaleStyle::SpriteScalePair> FacePuzzleLevel_ScaleStyle::BuildPairSet(
    const std::vector<int>& pictures, int correct) const {
  const face_puzzle::CycleCounts counts{_countPreCategory, _countNormalScale,
                                        _countPreOtherCategory, _precentOtherNormalScale};
  std::vector<SpriteScalePair> pairs;
  for (const face_puzzle::PictureScale& entry :
       face_puzzle::BuildCycle(pictures, correct, counts, *_scaleList)) {
    pairs.push_back({_organSpriteSet->Pictures({entry.picture}).front(), entry.scale});
  }
  return pairs;
}

void FacePuzzleLevel_ScaleStyle::OnBegin() {
  // Indices are used here instead of sprites, because BuildPairSet has to know which picture is
  // the correct one.
  const std::vector<int> subset = _organSpriteSet->SubsetIndices(_countOtherCategory);
  const std::vector<SpriteScalePair> pairs = BuildPairSet(subset, _organSpriteSet->CorrectIndex());
  _organ = CreateOrgan(pairs.front().sprite, _roleAnimation->OrganTrans);
  _organ->SetPosition(_roleAnimation->CorrectPosition()).SetAlpha(0);
  std::vector<Sprite> sprites;
  std::vector<float> scales;
  // Both lists keep the order of the pairs, so the index handed to the callback finds the size
  // that belongs to the picture shown.
  for (const SpriteScalePair& pair : pairs) {
    sprites.push_back(pair.sprite);
    scales.push_back(pair.scale);
  }
  Organ organ = *_organ;
  _tween = StartSwitchingSprite(organ, _speed, sprites,
                                [organ, scales](int i) mutable { organ.SetScale(scales[i]); });
}

void FacePuzzleLevel_ScaleStyle::OnStop() {
  _tween.Kill();
  IsFinish = true;
}

int FacePuzzleLevel_ScaleStyle::GetGrade() {
  return CalculateTotalGrade(CalculateScaleGrade(_organ->ScaleTimes()),
                             CalculateStyleGrade(_organ->Style()));
}

void FacePuzzleLevel_ScaleStyle::Clear() {
  _tween.Kill();
  if (_organ) _organ->Destroy();
  _organ.reset();
}

}  // namespace doorstep
