#pragma once

#include <optional>
#include <string_view>

#include "ui/framework/panel.h"

namespace doorstep {

class AudioEmitter;

// The base of a venue's panel, built on the theme's UpgradeSheet: the venue's name and icon, its
// completion, its queue and pace, the chosen piece's card with its next level's price or its lock,
// and the notice of a new stage. It points the camera at what the card is about and plays the
// venue's hum, checks the card's button once a second, so that it follows the balance, and lets
// the camera go when it closes. A kind says what its pieces are, sells them and raises its stage.
class VenueUpdateUI : public AFloatCanvas {
 public:
  virtual void OnUpdateFurnitureClick() = 0;
  virtual void OnClickComfirmUpgradeStage() = 0;
  // Worked out afresh at every call: the locks and the price of the chosen piece's next level.
  virtual void RefreshUpdateBtnState() = 0;
  virtual void OnCloseUIClick() = 0;
  void OnCloseButtonClick() final { OnCloseUIClick(); }
  // A tap outside confirms the notice of a new stage if it shows, and otherwise closes.
  void OnPhysicsExitClick() final;
  // The chosen piece's next level, in coins.
  float NeedCoin() const { return need_coin_; }

 protected:
  // An override calls this.
  void OnCreate() override;

  // The camera follows it, unless it is none.
  static void Follow(Ref<Object> target);
  // The picture of a piece, the district's own before the common one.
  static Sprite FurnitureIcon(std::string_view name);
  void ShowCompletion(int percent, float fill);
  // The chosen piece's card from its row's keys and picture, with its next level's price; none at
  // the top level.
  void ShowPieceCard(std::string_view name_key, std::string_view about_key, std::string_view icon,
                     std::optional<float> next_price);
  // The card's button and price, for a next level that is not locked.
  void ShowAffordable(bool affordable);
  // The camera is let go, the hum stops and the panel closes, with a click.
  void ReleaseSheet();

  Child<Text> name_{this, "Title"};
  Child<Image> icon_{this, "Summary/ShopIcon"};
  Child<Text> queue_count_text_{this, "Summary/QueuePlaces"};
  Child<Text> effect_text_{this, "Summary/Speed"};
  Child<Object> furniture_item_root_{this, "Pieces/Content"};
  Child<Text> furniture_name_{this, "Piece/Name"};
  Child<Text> furniture_des_{this, "Piece/About"};
  Child<Text> furniture_property_{this, "Piece/Property"};
  Child<Image> furniture_icon_{this, "Piece/Portrait/Icon"};
  Child<Button> upgrade_btn_{this, "Piece/Upgrade"};
  Child<Text> need_coin_text_{this, "Upgrade/Offer/Price"};
  Child<Object> upgrade_btn_state_{this, "Upgrade/Offer"};
  Child<Object> prosperity_level_strict_state_{this, "Upgrade/Locked"};
  Child<Text> prosperity_level_strict_text_{this, "Upgrade/Locked/Label"};
  Child<Object> top_level_{this, "Piece/TopLevel"};
  Child<Object> stage_change_ui_{this, "StageNotice"};
  Child<AudioEmitter> event_emitter_{this, "Hum"};

  float need_coin_ = 0;

 private:
  void OnUpdate() override;

  Child<Text> progress_txt_{this, "Completion/Value"};
  Child<Image> progress_img_{this, "Completion/Fill"};
  Child<Button> stage_change_confirm_{this, "StageNotice/Confirm"};

  float update_time_ = 0;
};

}  // namespace doorstep
