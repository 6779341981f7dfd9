#pragma once

#include <deque>
#include <functional>

#include "events/cards/card_system.h"
#include "events/cards/panels/fragment_views.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/canvas/button.h"
#include "ui/framework/panel.h"

namespace doorstep {

// How many packs of a star are still to be shown.
class CollectionCardOpenPackageAnimationUI_RecordItem final : public UIItemBase {
 public:
  void InitUI(int star, int count);
  void AddOne();
  bool OpenOne();  // true once none is left
  bool bRemain() const { return iCount > 0; }
  int Star() const { return iStar; }

 private:
  void Show();

  Child<Text> Text_Count{this, "Count"};
  Child<Image> Image_Icon{this, "Icon"};
  int iStar = 0;
  int iCount = 0;
};

// The packs opened, one after another: the pack bursts and shows its two fragments one by one, they
// are laid side by side, and each duplicate turns into its points. The fragments and points were
// granted when the packs were opened; this only shows them.
class CollectionCardOpenPackageAnimationUI final
    : public ABaseSingletonFloatCanvas<CollectionCardOpenPackageAnimationUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/CollectionCardOpenPackageAnimationUI"};

  enum class AnimationStatus { Idle, OpenCard, ShowFragment, ConvertToPoint, AnimationOver };

  // Takes the manager's queued packs. Asked again while it shows, it adds them to the queue.
  void InitUI();
  void OnButtonClick();
  void OnSkipButtonClick();
  void OnPhysicsExitClick() override;

  AnimationStatus Status() const { return animationStatus; }
  int PacksLeft() const { return static_cast<int>(rewardlist.size()); }

 private:
  void OnCreate() override;
  void TakeQueued();
  Routine PackLoop();
  void OpenCard();
  void ShowFragment();
  void ConvertToPoint();
  void Over();
  void Listen(SkeletonGraphic& rig, Signal<const std::string&>& signal,
              std::function<void(const std::string&)> heard);
  void Forget();

  Child<SkeletonGraphic> PackageAnimation{this, "Pack"};
  Child<SkeletonGraphic> FireworksAnimation{this, "Burst"};
  Children<SkeletonGraphic> PointExchangeAnimation{this, "Converts"};
  Children<SkeletonGraphic> PointFireworksAnimation{this, "ConvertBursts"};
  Child<CollectionCardEffectFragment> ChaibaoFragmentIcon{this, "Opening"};
  Children<CollectionCardEffectFragment> JiesuanFragmentIcon{this, "Results"};
  Child<Button> GameObj_Button{this, "Continue"};
  Child<Button> GameObj_SkipButton{this, "Skip"};
  Child<Object> GameObj_RecordItem{this, "Records/Record"};
  Child<Object> Trans_RecordParent{this, "Records"};

  AnimationStatus animationStatus = AnimationStatus::Idle;
  std::string soundname = "Event/event_jigsaw_card_01";
  std::string fireworksname = "chaibao_up1";
  std::string packagename = "chaibao1";
  int SkinIndex = 1;
  int ShowIndex = 0;
  std::deque<PackageInfo> rewardlist;
  std::vector<CollectionCardFragment> resultlist;
  std::vector<CollectionCardFragment> samelist;
  std::vector<Ref<CollectionCardOpenPackageAnimationUI_RecordItem>> recordlist;
  int packagestar = 0;
  float fOffset = 140;
  float row_x_ = 0;
  std::vector<std::function<void()>> UnRegisterEventActionList;
  bool looping_ = false;
};

}  // namespace doorstep
