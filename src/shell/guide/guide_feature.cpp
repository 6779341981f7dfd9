/*
 * Gives the core a set of callbacks, so that other features can ask where the tutorial stands or
 * start a chain without including its panel.
 */
#include "core/framework/feature.h"
#include "core/framework/guide_answers.h"
#include "shell/guide/guide_ui.h"

namespace doorstep {
namespace {

// Asked of the tutorial by the features below it.
void AnswerFeatures() {
  // With no panel open, the step reads 0 and both flags false.
  AnswerGuide({.step = [] { return GuideUI::IsOpen() ? GuideUI::Instance()->CurGuideId() : 0; },
               .on_satisfaction_chain =
                   [] { return GuideUI::IsOpen() && GuideUI::Instance()->m_bSatisfyGuide; },
               .on_recruiting_chain =
                   [] { return GuideUI::IsOpen() && GuideUI::Instance()->m_bRecruitGuide; },
               .start = [](int step) { GuideUI::Instance()->StartGuide(step); },
               .start_satisfaction_chain =
                   [](int step, int room_id) {
                     const Ref<GuideUI> guide = GuideUI::Instance();
                     // Set before StartGuide, which may show the step at once: step 4007 builds
                     // its path from the room id, 10009 giving building 2.
                     guide->m_bSatisfyGuide = true;
                     guide->m_SatisfyGuideRoomId = room_id;
                     guide->StartGuide(step);
                   }});
}

}  // namespace

DOORSTEP_FEATURE(Guide, {.restore = {40, &AnswerFeatures}});

}  // namespace doorstep
