// The four kinds of level: one motion, set up per object for height, size or picture; and the
// three pairs of motions, a class each.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "events/face_puzzle/play/face_grading.h"
#include "events/face_puzzle/play/face_puzzle_level.h"
#include "platform/animation/curve.h"

namespace doorstep {

// Position: the organ falls over and over; Scale: in place, it grows and shrinks; Style: in place,
// it changes between its own picture and look-alikes.
class FacePuzzleLevel_Base final : public FacePuzzleLevel {
 public:
  Organ* GetOrgan() override { return _organ ? &*_organ : nullptr; }
  int GetGrade() override { return _GradeFunc ? _GradeFunc() : 0; }
  void Clear() override;

 private:
  void OnCreate() override { Mode = static_cast<LevelMode>(*_mode); }
  void OnBegin() override;
  void OnStop() override;

  Value<int> _mode{this, "mode", 1};
  Value<float> _duration{this, "duration", 2.5f};
  Value<Vec2> _scaleMaxMin{this, "scaleMaxMin", Vec2{0.4f, 1.6f}};
  Value<float> _speed{this, "speed", 0.6f};
  Value<int> _setCount{this, "setCount", 3};
  std::optional<Organ> _organ;
  OrganMotion _tween;
  std::function<int()> _GradeFunc;
};

// The organ falls while its size follows a curve, right at its own height a share of the way down.
class FacePuzzleLevel_PositionScale final : public FacePuzzleLevel {
 public:
  Organ* GetOrgan() override { return _organ ? &*_organ : nullptr; }
  int GetGrade() override;
  void Clear() override;

  // Where a fall starts so that it passes `correct` at the share `ratio` of the way to `bottom`.
  static float StartHeight(float bottom, float correct, float ratio);

 private:
  void OnCreate() override { Mode = LevelMode::Position_Scale; }
  void OnBegin() override;
  void OnStop() override;

  Value<std::vector<float>> _ratios{this, "ratios", {0.5f, 0.5f}};
  Value<std::vector<float>> _durations{this, "durations", {2.4f, 2.4f}};
  Value<Curve> _eyesCurve{this, "eyesCurve"};
  Value<Curve> _mouthCurve{this, "mouthCurve"};
  std::optional<Organ> _organ;
  OrganMotion tweens[2];
  std::string _sound;
};

// The correct picture and look-alikes fall one after another; the one nearest its place counts.
class FacePuzzleLevel_PositionStyle final : public FacePuzzleLevel {
 public:
  Organ* GetOrgan() override;
  int GetGrade() override;
  void Clear() override;
  // Those falling now, in the order they started.
  std::span<const Organ> Organs() const { return std::span(_organs).first(_count); }

 private:
  void OnCreate() override { Mode = LevelMode::Position_Style; }
  void OnBegin() override;
  void OnUpdate(float time_delta) override;
  void OnStop() override;
  Routine CoSpawnOrgans(std::vector<Sprite> pictures);
  Routine CoResetOrgans();
  Tween Fall(Organ organ);

  Value<float> _duration{this, "duration", 3};
  Value<float> _gapY{this, "gapY", 0.5f};
  Value<int> _setCount{this, "setCount", 2};
  std::vector<Tween> _tweens;
  std::vector<Organ> _organs;
  int _count = 0;
  int _total = 0;
  int _chooseIndex = -1;
  int _soundIndex = 0;
  RoutineHandle _CoProcess;
};

// In place, the organ changes picture, and each showing has a size of its own.
class FacePuzzleLevel_ScaleStyle final : public FacePuzzleLevel {
 public:
  struct SpriteScalePair {
    Sprite sprite;
    float scale = 1;
  };

  Organ* GetOrgan() override { return _organ ? &*_organ : nullptr; }
  int GetGrade() override;
  void Clear() override;
  std::vector<SpriteScalePair> BuildPairSet(const std::vector<int>& pictures, int correct) const;

 private:
  void OnCreate() override { Mode = LevelMode::Scale_Style; }
  void OnBegin() override;
  void OnStop() override;

  Value<std::vector<float>> _scaleList{this, "scaleList", {0.6f, 0.85f, 1.15f, 1.4f}};
  Value<float> _speed{this, "speed", 0.6f};
  Value<int> _countPreCategory{this, "countPreCategory", 3};
  Value<int> _countNormalScale{this, "countNormalScale", 1};
  Value<int> _countOtherCategory{this, "countOtherCategory", 2};
  Value<int> _countPreOtherCategory{this, "countPreOtherCategory", 2};
  Value<float> _precentOtherNormalScale{this, "precentOtherNormalScale", 0.5f};
  std::optional<Organ> _organ;
  OrganMotion _tween;
};

}  // namespace doorstep
