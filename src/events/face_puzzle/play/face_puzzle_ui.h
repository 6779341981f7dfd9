#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/face_puzzle/play/face_puzzle_level.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

class Button;
class CanvasGroup;
class Dropdown;
class Image;
class RectTransform;
class InputField;
class SkeletonGraphic;
class Text;
class Toggle;

// The face puzzle's play: the phone rings, the tenant answers with their eyes or mouth missing, a
// close look and a countdown, then one press of the stop button puts the loose organ on the face.
// Each level spends its key and books its points when it ends, and the result follows. Opened by
// the reward track's go button; the result's back button closes it.
class FacePuzzleUI final : public ABaseSingletonFloatCanvas<FacePuzzleUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FacePuzzleUI"};
  static constexpr char kMusic[] = "Event/event_fivesenses_bgm";

  void Open();
  void PlayGame();
  void Replay() { PlayGame(); }

  Ref<FacePuzzleLevel> GetLevel(LevelMode mode) const;
  std::shared_ptr<RoleAnimation> GetRole(OrganType organ, int role_index) const;
  std::shared_ptr<OrganSpriteSet> GetOrganSpriteSet(OrganType organ, int role_index) const;
  static std::string GetLevelTitle(LevelMode mode);
  void SetConfirmBtnState(bool live);

  // What a level under way is, for those who watch it.
  Ref<FacePuzzleLevel> CurrentLevel() const { return _level; }
  std::shared_ptr<RoleAnimation> CurrentRole() const { return _lastRoleAnimation; }

 private:
  void OnDestroy() override;
  void InitLevels();
  Routine CoPlayGame(Ref<FacePuzzleLevel> level, std::shared_ptr<RoleAnimation> role,
                     OrganType organ, int role_index);
  Routine CloseLook(std::shared_ptr<RoleAnimation> role);
  Routine AfterLevel(std::shared_ptr<RoleAnimation> role, int grade, int bonus);

  Child<CanvasGroup> _desktopCanvasGroup{this, "Desktop"};
  Child<CanvasGroup> _headerCanvasGroup{this, "Header"};
  Child<RectTransform> _headerRect{this, "Header"};
  Child<Text> _titleTxt{this, "Header/Title"};
  Child<Text> _countdownTxt{this, "Countdown"};
  Child<Object> _startTxtGO{this, "Desktop/Start"};
  Child<Object> _gameOverGO{this, "Desktop/GameOver"};
  Child<Button> _confirmBtn{this, "Desktop/Confirm"};
  Child<Object> _confirmBtnGO{this, "Desktop/Confirm/On"};
  Child<Object> _confirmBtnDisableGO{this, "Desktop/Confirm/Off"};
  Child<Image> _mask{this, "Mask"};
  Child<SkeletonGraphic> _backgroundAnimation{this, "Background"};
  Child<SkeletonGraphic> _phonAnimation{this, "Phone"};
  Child<SkeletonGraphic> _roleAnimation{this, "Role"};
  Child<Object> _topTrans{this, "Top"};
  Child<Object> _bottomTrans{this, "Bottom"};
  Child<Object> _levelsTrans{this, "Levels"};
  Value<std::string> _oragnPrefab{this, "organPrefab", "Prefabs/FacePuzzle/Organ"};
  Value<std::string> _eyesSprites{this, "eyesSprites", "FacePuzzle/Eyes/"};
  Value<std::string> _mouthSprites{this, "mouthSprites", "FacePuzzle/Mouth/"};
  // Look-alikes: groups of picture indices, such as "0,4|1,10".
  Value<std::string> _eyesGroups{this, "eyesGroups"};
  Value<std::string> _mouthGroups{this, "mouthGroups"};
  Value<float> _observingScaleTimes{this, "observingScaleTimes", 1};
  Value<float> _observingPosYOffset{this, "observingPosYOffset", -60};
  Value<float> _observingTime{this, "observingTime", 1};
  Value<std::vector<float>> _positionChecks{this, "positionChecks"};
  Value<std::vector<float>> _scaleChecks{this, "scaleChecks"};
  // The developers' corner: a structure of modes to play (none in a shipped build), and a level
  // of their choosing.
  Value<int> _testLevelIndex{this, "testLevelIndex", 1};
  Value<std::string> _testLevelModes{this, "testLevelModes"};
  Child<Object> _debugGO{this, "Debug"};
  Child<Toggle> _testToggle{this, "Debug/Chosen"};
  Child<Toggle> _testShowOrgan{this, "Debug/ShowOrgan"};
  Child<Dropdown> _testLevelModeDD{this, "Debug/Mode"};
  Child<Dropdown> _testOrganDD{this, "Debug/Organ"};
  Child<InputField> _testRoleIF{this, "Debug/Role"};

  std::vector<Ref<FacePuzzleLevel>> _levels;
  Ref<FacePuzzleLevel> _level;
  std::shared_ptr<RoleAnimation> _lastRoleAnimation;
  Vec2 _headerPosition;
  Vec2 _roleInitScale;
  Vec2 _roleInitPos;
  Vec2 _topPos;
  RoutineHandle _playing;
};

}  // namespace doorstep
