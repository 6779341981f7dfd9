#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

class VideoOffer;

// What the district earned while the player was away: collect it, double it with a video, or fold
// it away into the HUD's pool icon for later. The pool pays what it is worth at the tap.
class OfflineUI final : public ABaseSingletonFloatCanvas<OfflineUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/OfflineUI"};

  // Also shows the new worth of a pool while the panel is open.
  void InitUI(float offline_coin, int offline_pet_comment_count, float offline_minute, bool normal);
  void OnGetButtonClick();
  void OnCloseButtonClick() override;

  // The progress text, out of four hours whatever the cap.
  static std::string ProgressText(float minutes);

 private:
  void OnCreate() override;
  void AdsOver();
  // Empties the pool and pays it now; the coins that fly only show it.
  void GiveBonus(bool is_double, Ref<Object> from);
  void TryGivePetComment(int pets, bool is_double);
  void CloseOfflineUI(bool folder);
  bool IsOpen() const { return !closing_ && !GetObject().Doomed(); }

  Child<Text> offline_coin_{this, "Coins/Value"};
  Child<Button> get_btn_{this, "Collect"};
  Child<VideoOffer> double_{this, "Double"};
  Child<Object> pet_comment_go_{this, "Pets"};
  Child<Text> pet_comment_num_{this, "Pets/Value"};
  Child<Graphic> grey_bg_{this, "Dim"};
  Child<Object> root_{this, "Root"};
  Child<Image> progress_{this, "Progress/Fill"};
  Child<Text> progress_time_{this, "Progress/Value"};

  int offline_pet_comment_count_ = -1;
  bool closing_ = false;
};

}  // namespace doorstep
