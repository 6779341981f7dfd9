/*
 * Declares a paged help panel whose current page counts from 1. InitUI must run before the arrows
 * are of use, as the page count is 0 until then and Next does nothing.
 */
#pragma once

#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/framework/panel.h"

namespace doorstep {

// The pages that tell how the cards are played, one of them with the season's odds by pack.
class CollectionCardHelpUI final : public ABaseSingletonFloatCanvas<CollectionCardHelpUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/CollectionCardHelpUI"};

  void InitUI();
  void OnNextButtonClick();
  void OnPreviousButtonClick();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

  int Page() const { return iCurrentPage; }

 private:
  void OnCreate() override;
  void Refresh();

  Children<Object> pages_{this, "Pages"};
  Child<Button> previous_{this, "Previous"};
  Child<Button> next_{this, "Next"};
  Child<Text> page_text_{this, "PageNumber"};
  // Five lists, one for each pack star; InitUI addresses them by star, so a new star needs its
  // list here and there.
  Children<Text> Text_Level1RatioList{this, "Odds/Pack1/Ratios"};
  Children<Text> Text_Level2RatioList{this, "Odds/Pack2/Ratios"};
  Children<Text> Text_Level3RatioList{this, "Odds/Pack3/Ratios"};
  Children<Text> Text_Level4RatioList{this, "Odds/Pack4/Ratios"};
  Children<Text> Text_Level5RatioList{this, "Odds/Pack5/Ratios"};
  int iAllHelpNumber = 0;
  // InitUI doesn't reset it, so the page last viewed stays current for as long as the panel object
  // lives.
  int iCurrentPage = 1;
};

}  // namespace doorstep
