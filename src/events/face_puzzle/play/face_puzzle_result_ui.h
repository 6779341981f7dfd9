#pragma once

#include <memory>

#include "events/face_puzzle/play/face_rig.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

class Button;
class Image;
class SkeletonGraphic;
class Text;

// After a level: the face as the player left it beside the tenant's own, the grade stamped on it,
// and the points it earned. Back goes to the reward track, which counts them in; play again takes
// the next key, while there is one and the puzzle goes on.
class FacePuzzleResultUI final : public ABaseSingletonFloatCanvas<FacePuzzleResultUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FacePuzzleResultUI"};
  static constexpr char kResultSound[] = "Event/event_fivesenses_result_";

  void Open(std::shared_ptr<RoleAnimation> roleData, int grade, int bonus);
  void GetReward();
  void Replay();
  void SetOutPoint();
  bool IsInAnimation() const { return _isInAnimation; }

  // "02", "00" and "01" for grades 0 to 2.
  static std::string ResultSound(int grade);
  static std::string EvaluationKey(int grade);

 private:
  void OnCreate() override;
  void OnPhysicsExitClick() override;
  Routine Cutscene(std::shared_ptr<RoleAnimation> role, int grade, int bonus);

  Child<Text> _totalBonusTxt{this, "Total/Value"};
  Child<SkeletonGraphic> _result{this, "Mine/Role"};
  Child<SkeletonGraphic> _answer{this, "Answer/Role"};
  Child<Image> _organ{this, "Mine/Organ"};
  Child<Object> _grade{this, "Grade"};
  Child<Text> _evaluation{this, "Evaluation"};
  Child<Object> _bonusGO{this, "Bonus"};
  Child<Text> _bonusTxt{this, "Bonus/Value"};
  Child<Object> _btnsGO{this, "Buttons"};
  Child<Button> _backBtn{this, "Buttons/Back"};
  Child<Button> _replayBtn{this, "Buttons/Replay"};
  Child<Object> _replayDisableBtn{this, "Buttons/ReplayDisable"};
  Child<Object> _outPoint{this, "OutPoint"};
  bool _isInAnimation = false;
  bool _left = false;
};

}  // namespace doorstep
