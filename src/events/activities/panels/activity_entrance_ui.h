#pragma once

#include "platform/canvas/button.h"
#include "platform/scene/parts.h"
#include "ui/framework/float_canvas.h"
#include "ui/framework/ui_item_base.h"

namespace doorstep {

class Text;

// One banner of the entrance: an activity's picture, its dates and its red dot. A tap opens the
// activity.
class ActivityBannerItem final : public UIItemBase {
 public:
  void InitUI(int activityId);
  void OnBannerClick();

 private:
  void OnCreate() override;

  Child<Object> TimeGo{this, "TimeGo"};
  Child<Text> ActivityTime{this, "TimeGo/ActivityTime"};
  Child<Object> RedPointObj{this, "RedPointObj"};
  Child<Text> des_{this, "bannerBg/des"};
  int activity_id_ = 0;
};

// The activities' entrance: the banners of the features that put theirs first (the news), then a
// banner for each activity on now, in the table's order with Christmas first; the makers' pages of
// the edition beneath, and the activities' pieces while the dice track runs. It holds nothing of
// its own: every build reads the activities afresh. Closing it brings the HUD's dot up to date and
// moves the start-up pop-ups on.
class ActivityEntranceUI final : public ABaseSingletonFloatCanvas<ActivityEntranceUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ActivityEntranceUI"};

  // Builds and shows it; whether the game has just started changes nothing.
  void InitUI(bool isGamestart);

  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }
  void OnCollectionButtonClick();
  void OnQQGroupClick();
  void OnWeiBoClick();
  void OnRedBookClick();
  void OnFaceBookClick();
  void OnInstagramClick();
  void OnLinePageClick();
  void OnTwitterPageClick();
  void OnTikTokPageClick();

  // How many banners the last build made.
  int BannerCount() const { return banners_; }

 private:
  void OnCreate() override;
  void BuildBanners();

  Child<Object> ActivityBannerRoot{this, "HasActivityGo/Content"};
  Child<Object> HasActivityGo{this, "HasActivityGo"};
  Child<Object> NoActivityGo{this, "NoActivityGo"};
  Child<Object> CHSButtonsGo{this, "CHSButtonsGo"};
  Child<Object> TCButtonsGo{this, "TCButtonsGo"};
  Child<Object> CollectionBtn{this, "CollectionBtn"};
  int banners_ = 0;
  bool closing_ = false;
};

}  // namespace doorstep
