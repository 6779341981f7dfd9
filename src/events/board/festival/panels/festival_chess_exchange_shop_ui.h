#pragma once

#include <vector>

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/template.h"
#include "tables/festival_chess_exchange_shop.h"
#include "ui/framework/panel.h"
#include "ui/framework/ui_item_base.h"

namespace doorstep {

class FestivalChessExchangeShopUI;

// One offer of the exchange shop: its goods, its price in festival coins, and whether it can be
// bought now (a day's limit, or a unique piece already owned, says no).
class FestivalChessExchangeShopItemUI final : public UIItemBase {
 public:
  void initui(const FestivalChessExchangeShopRow& config, Ref<FestivalChessExchangeShopUI> parent);
  void RefreshUI();
  void SetAlpha(bool is_normal);
  void OnGetButtonClick();

  int Id() const { return id_; }
  bool CanBuy() const { return is_allow_today_; }

 private:
  void OnCreate() override;
  void ShowIcon();

  Child<Text> item_count_{this, "ItemCount"};
  Child<Text> use_count_{this, "UseTrs/UseCount"};
  Child<Text> got_{this, "Got"};
  Child<Image> item_icon_{this, "ItemIcon"};
  Child<Image> use_icon_{this, "UseTrs/UseIcon"};
  Child<Image> bg_{this, "."};
  Child<Button> button_get_{this, "."};
  Child<Object> use_trs_{this, "UseTrs"};
  Child<Object> tips_obj_{this, "TipsObj"};
  // The goods' icons of coins, diamonds and tenants' experience, by ItemType.
  Value<std::vector<std::string>> icon_sprites_{this, "iconSprites"};
  Ref<FestivalChessExchangeShopUI> parent_panel_;
  FestivalChessExchangeShopRow item_config_;
  bool is_buy_limit_ = false;
  bool is_allow_today_ = false;
  int item_count_value_ = 0;
  int furniture_id_ = 0;
  int item_type_ = 0;
  int need_num_ = 0;
  int id_ = 0;
  int max_count_ = 0;
};

// The festival's exchange shop, opened from its entry on the board's panel: the festival's offers,
// the coins held and the time left, in the festival's skin.
class FestivalChessExchangeShopUI final
    : public ABaseSingletonFloatCanvas<FestivalChessExchangeShopUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FestivalChessExchangeShopUI"};

  void InitUI();
  // After a purchase: the balance and every row's state.
  void RefreshUI();
  void RefreshTokenCount();
  void InitItem();
  void RefreshLimitTime();
  void TestAddToken();
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }
  void DestoryUI() { Close(); }

  std::vector<Ref<FestivalChessExchangeShopItemUI>> Rows() const;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Child<Image> image_title_bg_{this, "TitleTab"};
  Child<Image> image_title_show_{this, "Image_TitleShow"};
  Child<Image> image_bubble_{this, "Image_TitleShow/Image_Bubble"};
  Child<Image> image_close_btn_{this, "Close"};
  Child<Image> image_token_{this, "Balance/Image_Token"};
  Child<Text> text_title_{this, "TitleTab/Title"};
  Child<Text> text_token_count_{this, "Balance/Text_TokenCount"};
  Child<Text> text_left_time_{this, "Time/Text_LeftTime"};
  Child<Object> rows_{this, "Rows/Content"};
  Value<Template> row_template_{this, "row"};
  Child<Button> test_add_button_{this, "TestAddButton"};
  float since_countdown_ = 0;
};

}  // namespace doorstep
