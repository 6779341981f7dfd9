/*
 * Declares the album panel and the cell it clones for each card. InitUI takes the season from the
 * manager and builds the cells, RefreshUI brings the panel and its cells up to date, and the two
 * RedPoint methods redraw one part alone, so that a change elsewhere need not rebuild the rewards.
 * Both classes keep only what they last drew; the manager holds the player's state.
 */
#pragma once

#include "events/cards/card_system.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/routine.h"
#include "ui/framework/panel.h"

namespace doorstep {

class CollectionCardUI_RewardItem;

// A card of the album: its picture, grey until it is complete, and how far it has come.
class CollectionCardAlbumUI_Card final : public UIItemBase {
 public:
  // AllCard is a whole card whose reward still waits, the one state that flashes; GotReward
  // follows once it is taken.
  enum class CollectionStatus { NoneCard, SomeCard, AllCard, GotReward };

  void InitUI(int cardIndex);
  void RefreshUI();
  void OnButtonClick();

  int CardId() const { return card_id_; }
  CollectionStatus CardStatus() const { return status_; }

 private:
  void OnCreate() override;

  Child<Image> picture_{this, "Picture"};
  Child<Image> frame_{this, "Frame"};
  Child<Object> progress_{this, "Progress"};
  Child<Image> bar_{this, "Progress/Fill"};
  Child<Text> progress_text_{this, "Progress/Count"};
  Child<Object> red_dot_{this, "RedDot"};
  Child<Object> received_{this, "Received"};
  Child<Object> flash_{this, "Flash"};
  Child<Button> button_{this, "."};
  int card_id_ = 0;
  int GotFragmentNum = 0;
  CollectionStatus status_ = CollectionStatus::NoneCard;
};

// The album of the season: its cards, the album's reward and progress, the time left, and the way
// to each card, the exchange, the shop and the help pages.
class CollectionCardAlbumUI final : public ABaseSingletonFloatCanvas<CollectionCardAlbumUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/CollectionCardAlbumUI"};

  // AllFragment shows the claim button and Progress the bar; GotTotalReward shows neither.
  enum class UIStatus { Progress, AllFragment, GotTotalReward };

  void InitUI(int activityID);
  void RefreshUI();
  void RefreshCardUIRedPoint(int cardIndex);
  void RefreshAdsUIRedPoint();

  void OnHelpUIButtonClick();
  void OnGetRewardButtonClick();
  void OnExchangeShopUIButtonClick();
  void OnShopUIButtonClick();
  void OnCloseButtonClick() override;
  // Leaving this way must take the same path as the close button, or the album's music would play
  // on.
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

  UIStatus Status() const { return activityStatus; }

 private:
  void OnCreate() override;
  Routine CountDown();
  void ShowTimeLeft();

  Child<Text> time_{this, "TimeLeft/Value"};
  Child<Object> progress_{this, "AlbumProgress"};
  Child<Image> bar_{this, "AlbumProgress/Bar/Fill"};
  Child<Text> progress_text_{this, "AlbumProgress/Count"};
  Child<Object> rewards_{this, "AlbumReward/Cells"};
  // The model lies inside the container its clones go into, so it is kept inactive and each clone
  // is switched on by itself. The card model below works the same way.
  Child<Object> reward_model_{this, "AlbumReward/Cells/Reward"};
  Child<Button> claim_{this, "Claim"};
  Child<Object> cards_{this, "Cards/Content"};
  Child<Object> card_model_{this, "Cards/Content/Card"};
  Child<Button> help_{this, "Help"};
  Child<Button> exchange_{this, "Exchange"};
  Child<Object> exchange_dot_{this, "Exchange/RedDot"};
  Child<Button> shop_{this, "Shop"};
  Child<Object> shop_dot_{this, "Shop/RedDot"};
  Child<Object> tip_{this, "Tip"};

  UIStatus activityStatus = UIStatus::Progress;
  // Read once in InitUI, while the count owned is read again at each refresh.
  int AllFragmentNum = 0;
  int GotFragmentNum = 0;
  bool bGotTotalReward = false;
  int iCurrentActivityID = 0;
  std::vector<Ref<CollectionCardAlbumUI_Card>> CardList;
  std::vector<Ref<CollectionCardUI_RewardItem>> reward_cells_;
  // Empty until the first InitUI; a held handle keeps a later one from starting a second
  // countdown.
  RoutineHandle countdown_;
};

}  // namespace doorstep
