/*
 * Holds the run's set of tutorial callbacks and turns each question into a call on it, with false
 * or no action where the callback is empty.
 */
#include "core/framework/guide_answers.h"

#include "config/guide_moments.h"
#include "core/framework/hud_answers.h"
#include "platform/base/per_run.h"
#include "ui/framework/float_canvas_event.h"

namespace doorstep {
namespace {

const GuideAnswers& Guide() { return PerRun<GuideAnswers>(); }

bool Ask(const std::function<bool()>& question) { return question && question(); }

}  // namespace

void AnswerGuide(GuideAnswers answers) { PerRun<GuideAnswers>() = std::move(answers); }

bool PanelBlocksWorld() { return FloatCanvasEvent::IsShowingCanvas() && !TutorialShowing(); }

bool TutorialAt(std::string_view moment) {
  // The order matters: step is called only once the tutorial is known to show and the callback is
  // set, as calling an empty std::function throws.
  return TutorialShowing() && Guide().step && IsGuideMoment(moment, Guide().step());
}

bool TutorialOnSatisfactionChain() { return Ask(Guide().on_satisfaction_chain); }
bool TutorialOnRecruitingChain() { return Ask(Guide().on_recruiting_chain); }

void StartTutorial(int step) {
  if (Guide().start) Guide().start(step);
}

void StartSatisfactionTutorial(int step, int room_id) {
  if (Guide().start_satisfaction_chain) Guide().start_satisfaction_chain(step, room_id);
}

}  // namespace doorstep
