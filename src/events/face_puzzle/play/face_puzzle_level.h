#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "events/face_puzzle/face_puzzle_rules.h"
#include "events/face_puzzle/play/face_rig.h"
#include "platform/animation/tween.h"
#include "platform/scene/parts.h"

namespace doorstep {

// A motion of an organ, with what killing it leaves behind.
struct OrganMotion {
  Tween tween;
  Action on_kill;

  void Kill();
  bool IsPlaying() const { return tween && tween.IsPlaying(); }
};

// One way of playing a level, on its own object under the play panel's levels. Begin starts the
// organ moving; the first Stop after it freezes the organ and, once it has settled, IsFinish tells
// the panel to read the organ and its grade.
class FacePuzzleLevel : public Component {
 public:
  static constexpr char SOUND_FALL_0[] = "Event/event_fivesenses_fall_00";
  static constexpr char SOUND_FALL_1[] = "Event/event_fivesenses_fall_02";
  static constexpr char SOUND_FALL_2[] = "Event/event_fivesenses_fall_03";
  static constexpr char SOUND_FALL_3[] = "Event/event_fivesenses_fall_04";
  static constexpr char SOUND_SWITCH[] = "Event/event_fivesenses_flicker";
  static constexpr char SOUND_SCALE_UP[] = "Event/event_fivesenses_shape_00";
  static constexpr char SOUND_SCALE_DOWN[] = "Event/event_fivesenses_shape_01";
  static constexpr char SOUND_CONFIRM[] = "Event/event_fivesenses_fall_01";

  LevelMode Mode = LevelMode::None;
  bool IsFinish = false;

  void Init(std::vector<float> position_checks, std::vector<float> scale_checks, std::string prefab,
            Ref<Object> top_line, Ref<Object> bottom_line);
  void Begin(std::shared_ptr<RoleAnimation> role, std::shared_ptr<OrganSpriteSet> sprites,
             OrganType organ);
  void Stop();
  bool IsStopped() const { return _isStop; }

  virtual Organ* GetOrgan() = 0;
  virtual int GetGrade() = 0;
  virtual void Clear() = 0;

  Vec2 TopSpawnPoint() const;
  Organ CreateOrgan(const Sprite& sprite, Ref<Object> parent) const;

  // Falls to `end` (world y) over and over, fading in at the top and out at the bottom.
  OrganMotion StartMoving(Organ organ, float end, float duration);
  Tween StartFading(Organ organ, float start, float end, float duration);
  Tween StartScaling(Organ organ, float start, float end, float duration, bool is_loop);
  OrganMotion StartSwitchingSprite(Organ organ, float speed, std::vector<Sprite> sprites,
                                   std::function<void(int)> on_switch = {});

  void PlayLoopSound(const std::string& name, bool stop_last);
  void StopAllLoopSounds();
  void PlayFallSound(Tween tween, std::string audio);
  void PlayScaleSound(Tween tween);

  int CalculatePositionGrade(const Organ& organ) const;
  int CalculateScaleGrade(float scale) const;
  int CalculateStyleGrade(const Sprite& sprite) const;
  int CalculateTotalGrade(int first, int second) const;

 protected:
  virtual void OnBegin() = 0;
  virtual void OnUpdate(float /*time_delta*/) {}
  virtual void OnStop() {}
  void OnDestroy() override;

  std::shared_ptr<RoleAnimation> _roleAnimation;
  std::shared_ptr<OrganSpriteSet> _organSpriteSet;
  OrganType _organType = OrganType::Eyes;
  Ref<Object> _topLine;
  Ref<Object> _bottomLine;
  std::string _prefab;
  std::vector<float> _positionChecks;
  std::vector<float> _scaleChecks;
  std::string _loopSound;

 private:
  void OnUpdate() override;

  bool _isStop = true;
};

}  // namespace doorstep
