#pragma once

#include "economy/ads/video_offer.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

// Up to eighteen more dice a day, one at a time, for diamonds, a video or a ticket.
class ChessAddDiceUI final : public ABaseSingletonFloatCanvas<ChessAddDiceUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ChessAddDiceUI"};

  void OpenUI();
  void RefreshUI();
  void OnGetBtnZSClick();
  void AdsOver() { AddDice("ads_exchange"); }
  int Price() const { return *need_zs_num_; }

 private:
  void OnCreate() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }
  void AddDice(std::string_view reason);

  Child<Text> text_des_{this, "TextDes"};
  Child<Text> text_remain_{this, "TextRemain"};
  Child<Button> get_btn_zs_{this, "GetBtnZS"};
  Child<Text> text_need_zs_{this, "GetBtnZS/Price"};
  Child<VideoOffer> video_{this, "Video"};
  Value<int> need_zs_num_{this, "needZSNum", 10};
};

}  // namespace doorstep
