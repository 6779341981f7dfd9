/*
 * Declares the panel for one card and the navigation between neighbouring cards. InitUI and both
 * Goto methods end in RefreshUI(int), so a card change has a single entry point whether it comes
 * from opening or from an arrow. The neighbours' indices are kept between calls, with -1 for none,
 * and the bHave methods read just those.
 */
#pragma once

#include <functional>

#include "events/cards/card_system.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/framework/panel.h"

namespace doorstep {

class CollectionCardFragmentUI;
class CollectionCardUI_RewardItem;

// One card of the album: its nine fragments, grey until owned, its reward, and once all nine are
// owned the button that assembles it and pays. The arrows go to the card before and after.
class CollectionCardUI final : public ABaseSingletonFloatCanvas<CollectionCardUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/CollectionCardUI"};

  void InitUI(int cardIndex) { RefreshUI(cardIndex); }
  void RefreshUI(int cardIndex);
  // Passes the stored index on as it is, -1 included, so bHavePrevious() tells beforehand whether
  // there is a card to go to.
  void GotoPreviousCard() { RefreshUI(iPreviousCardIndex); }
  void GotoNextCard() { RefreshUI(iNextCardIndex); }

  void OnGetRewardButtonClick();
  void OnPreviousCardButtonClick();
  void OnNextCardButtonClick();
  void OnCloseUIButtonClick();
  // Both overrides end in OnCloseUIButtonClick, so whatever must happen on leaving belongs there
  // and not in one of the three.
  void OnCloseButtonClick() override { OnCloseUIButtonClick(); }
  void OnPhysicsExitClick() override { OnCloseUIButtonClick(); }

  bool bHavePrevious() const { return iPreviousCardIndex != -1; }
  bool bHaveNext() const { return iNextCardIndex != -1; }
  // Answers -1 while no card is set, the same mark the neighbour indices use for none.
  int CardId() const { return card_ ? card_->iImageIndex : -1; }

 private:
  void OnCreate() override;
  void RefreshUI();
  void SetButtonsInteractable(bool interactable);
  void Assembled();

  Child<Text> name_{this, "Name"};
  Child<Text> count_{this, "Count"};
  Child<Image> whole_{this, "Card/Whole"};
  // Same node as fragment_cells_ below: this handle is for the group as a whole, the other for the
  // cells in it.
  Child<Object> fragments_{this, "Card/Fragments"};
  Children<CollectionCardFragmentUI> fragment_cells_{this, "Card/Fragments"};
  Child<Object> pattern_{this, "Card/Pattern"};
  Child<Object> seams_{this, "Card/Seams"};
  Child<SkeletonGraphic> assemble_{this, "Card/Assemble"};
  Child<Image> line_{this, "Line"};
  Child<Object> rewards_{this, "Rewards"};
  Child<Object> reward_model_{this, "Rewards/Reward"};
  Child<Button> claim_{this, "Claim"};
  Child<Object> hint_{this, "Hint"};
  Child<Button> previous_{this, "Previous"};
  Child<Button> next_{this, "Next"};
  Child<Button> close_{this, "Close"};

  const CollectionCard* card_ = nullptr;
  int iPreviousCardIndex = -1;
  int iNextCardIndex = -1;
  bool bGotReward = false;
  std::vector<std::function<void()>> EventList;
  std::vector<Ref<CollectionCardUI_RewardItem>> reward_cells_;
};

}  // namespace doorstep
