/*
 * Plays the result of a finished level and then offers the ways out. Open hides the grade,
 * evaluation, points and buttons and starts Cutscene, which animates the face, puts it back as the
 * player left it, stamps the grade and only then shows the rest. Until that point _isInAnimation
 * keeps an exit click from leaving. GetReward and Replay share the flag _left, so whichever comes
 * first decides how the window closes.
 */
#include "events/face_puzzle/play/face_puzzle_result_ui.h"

#include "core/sound/sound_manager.h"
#include "events/face_puzzle/face_puzzle_model.h"
#include "events/face_puzzle/play/face_puzzle_ui.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/tween.h"
#include "platform/base/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(FacePuzzleResultUI);

std::string FacePuzzleResultUI::ResultSound(int grade) {
  switch (grade) {
    case 0:
      return std::string(kResultSound) + "02";
    case 1:
      return std::string(kResultSound) + "00";
    case 2:
      return std::string(kResultSound) + "01";
    default:
      return kResultSound;
  }
}

std::string FacePuzzleResultUI::EvaluationKey(int grade) {
  return grade == 2   ? "FacePuzzleGame_Evaluation3"
         : grade == 1 ? "FacePuzzleGame_Evaluation2"
                      : "FacePuzzleGame_Evaluation1";
}

void FacePuzzleResultUI::OnCreate() {
  _backBtn->OnClick(this, &FacePuzzleResultUI::GetReward);
  _replayBtn->OnClick(this, &FacePuzzleResultUI::Replay);
}

void FacePuzzleResultUI::Open(std::shared_ptr<RoleAnimation> roleData, int grade, int bonus) {
  SoundManager::PlaySound(ResultSound(grade));
  _evaluation->GetObject().SetActive(false);
  _bonusGO->SetActive(false);
  _btnsGO->SetActive(false);
  for (const Ref<Object>& mark : _grade->Children()) mark->SetActive(false);
  // The level's bonus is already in the model when this window opens, so it is taken off again to
  // show the total from before: 120 with a bonus of 20 shows 100.
  _totalBonusTxt->SetContent(ToString(FacePuzzleModel::Instance()->TotalBonus() - bonus));
  _isInAnimation = true;
  ShowNoSound();
  StartRoutine(Cutscene(std::move(roleData), grade, bonus));
}

Routine FacePuzzleResultUI::Cutscene(std::shared_ptr<RoleAnimation> role, int grade, int bonus) {
  role->InitSkeletonGraphic(_answer, nullptr);
  role->SetSkeletonGraphicAnimation(_answer);
  role->InitSkeletonGraphic(_result, _organ);
  SetOutPoint();
  _result->Loop(role->ResultAnimation);
  // The looped animation runs one and a half times before it is cut: one of 2 seconds is shown for
  // 3.
  co_await Seconds(1.5f * _result->Duration(role->ResultAnimation));

  // Still again, as the player left it.
  _result->ClearTrack(0);
  role->SetSkeletonGraphicAnimation(_result);
  role->SetOrganPosition(_result, _organ);
  // SetOrganPosition has just placed the organ anew, so the height limit has to be applied once
  // more.
  SetOutPoint();
  co_await Seconds(0.2f);

  // The marks are children named by the grade's number, and a grade without such a child simply
  // gets no stamp. The mark shrinks from three times its size while it fades in, and the 0.8
  // seconds below outlast that.
  if (const Ref<Object> mark = _grade->Find(ToString(grade))) {
    const Ref<CanvasGroup> fade = mark->Get<CanvasGroup>();
    mark->SetActive(true);
    mark->SetLocalScale(3);
    fade->SetAlpha(0);
    Tweens::Fade(fade, 1, 0.4f);
    Tweens::Scale(*mark, 1, 0.4f).SetEase(Ease::kInCubic);
  }
  SoundManager::PlaySound("Event/event_fivesenses_result");
  co_await Seconds(0.8f);

  _isInAnimation = false;
  _evaluation->SetContent(Tr(EvaluationKey(grade)));
  _evaluation->GetObject().SetActive(true);
  _bonusGO->SetActive(true);
  _bonusTxt->SetContent("+" + ToString(bonus));
  const Ref<FacePuzzleModel> model = FacePuzzleModel::Instance();
  const bool goes_on = !model->IsEnd();
  // While the puzzle goes on, exactly one of the two replay objects shows: the button with at
  // least one key, the disabled one with none. At the end of the puzzle both stay hidden.
  _replayBtn->GetObject().SetActive(goes_on && model->Key() > 0);
  _replayDisableBtn->SetActive(goes_on && model->Key() <= 0);
  _btnsGO->SetActive(true);
}

void FacePuzzleResultUI::SetOutPoint() {
  Object& organ = _organ->GetObject();
  const Vec2 out = _outPoint->Position();
  // Only a height above the out point is changed: with the point at 5, an organ at 7 comes down to
  // 5 and one at 3 stays.
  if (organ.Position().y > out.y) organ.SetPosition({organ.Position().x, out.y});
}

void FacePuzzleResultUI::OnPhysicsExitClick() {
  if (!_isInAnimation) GetReward();
}

void FacePuzzleResultUI::GetReward() {
  // A tap and the back key in one frame leave once.
  if (std::exchange(_left, true)) return;
  if (!FacePuzzleUI::InstanceIsNull()) FacePuzzleUI::Instance()->Close();
  PlayClickSound();
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
    sounds->StopLoopSound(FacePuzzleUI::kMusic);
  }
  FacePuzzleModel::Instance()->Refresh();
  Close();
}

void FacePuzzleResultUI::Replay() {
  if (std::exchange(_left, true)) return;
  // Unlike GetReward, this keeps the puzzle window open and leaves its music alone, since the next
  // round is played there.
  if (!FacePuzzleUI::InstanceIsNull()) FacePuzzleUI::Instance()->Replay();
  PlayClickSound();
  Close();
}

}  // namespace doorstep
