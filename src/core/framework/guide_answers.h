// What a feature asks of the tutorial, which stands above it: which moment it is at, which chain it
// runs, and to start one. The shell answers for the run, and until it does no tutorial runs and
// none starts. Whether it shows at all is TutorialShowing (core/framework/hud_answers.h).
#pragma once

#include <functional>
#include <string_view>

namespace doorstep {

struct GuideAnswers {
  // The step on screen.
  std::function<int()> step;
  // The satisfaction chain runs on one room, and its recruiting is on the house.
  std::function<bool()> on_satisfaction_chain;
  // During the chains that recruit, the camera follows each tenant who checks in.
  std::function<bool()> on_recruiting_chain;
  std::function<void(int step)> start;
  std::function<void(int step, int room_id)> start_satisfaction_chain;
};

void AnswerGuide(GuideAnswers answers);

// Whether the world must ignore taps because of a panel. During a tutorial it need not.
bool PanelBlocksWorld();
// The tutorial shows one of the moment's steps (config/guide_moments.h).
bool TutorialAt(std::string_view moment);
bool TutorialOnSatisfactionChain();
bool TutorialOnRecruitingChain();
void StartTutorial(int step);
void StartSatisfactionTutorial(int step, int room_id);

}  // namespace doorstep
