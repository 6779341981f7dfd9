#pragma once

#include <functional>
#include <string>
#include <vector>

#include "events/board/festival/festival_exchange_rules.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/text.h"
#include "tables/building_system_furniture.h"
#include "tables/enums.h"
#include "ui/framework/panel.h"

namespace doorstep {

// What the two exchange dialogs share: the paying currency (0 the board's festival coins, any
// other the Christmas coins), the count selector and the buy buttons.
class ExchangeDialogBase : public AFloatCanvas {
 public:
  int Count() const { return count_; }
  int TokenNumber() const { return token_number_; }
  bool BuyShown() const { return buy_.buy->GetObject().ActiveSelf(); }
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

  // The total for `count` pieces; the buy button is offered when the balance covers it.
  void SetBtnWithCount(int coin_has, int coin_need, int count);

 protected:
  void WireCount();
  // The selector's bounds applied to the field's text; `most` is the largest count.
  void OnCountChanged(std::string_view text);
  void SetTokenType(int token_type);
  // Takes the price of the chosen pieces; false, with nothing taken, when the balance is short.
  bool RefreshTokenNumber(int redeem_id);
  void DrawCountButtons();
  void CloseWithClick();

  // Each dialog's own buy buttons, their price icons and texts, bound as it is made.
  struct BuyParts {
    Ref<Button> buy, can_not_buy;
    Ref<Image> buy_icon, can_not_buy_icon;
    Ref<Text> price, can_not_price;
  };
  void Bind(BuyParts parts) { buy_ = std::move(parts); }

  Child<Button> button_add_{this, "CountGO/ButtonAdd"};
  Child<Button> button_reduce_{this, "CountGO/ButtonReduce"};
  Child<Object> button_add_disable_{this, "CountGO/ButtonAddDisable"};
  Child<Object> button_reduce_disable_{this, "CountGO/ButtonReduceDisable"};
  Child<InputField> count_field_{this, "CountGO/CountField"};
  Child<Object> count_go_{this, "CountGO"};
  BuyParts buy_;

  int TokenType = -1;
  std::string Reson;
  int token_number_ = 0;
  int need_num_ = 0;
  int count_ = 1;
  int most_ = 1;
  bool fixed_one_ = false;  // a unique piece: always one
};

// Coins, diamonds or tenants' experience for festival coins: the pieces that today still allows,
// one at a time or by the count selector.
class ExchangeCoinAndDiamond final
    : public ABaseSingletonFloatCanvas<ExchangeCoinAndDiamond, ExchangeDialogBase> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ExchangeCoinAndDiamond"};

  void InitUI(ERewardType reward_type, int item_num, int need_num, int buy_count, int buy_max_count,
              std::function<void(int)> succeed_callback, int tokentype = -1);
  void OnBuyClick();

 private:
  void OnCreate() override;

  Child<Button> buyButton{this, "buyButton"};
  Child<Button> canNotbuyButton{this, "canNotbuyButton"};
  Child<Image> BuyTokenIcon{this, "buyButton/Icon"};
  Child<Image> CanNotBuyTokenIcon{this, "canNotbuyButton/Icon"};
  Child<Text> NeedNum{this, "buyButton/Price"};
  Child<Text> NeedNum_cannot{this, "canNotbuyButton/Price"};
  Child<Text> name_{this, "Goods/Name"};
  Child<Image> icon_{this, "Goods/Icon"};
  Child<Text> num_{this, "Goods/Num"};
  Child<Text> des_{this, "Des"};
  Child<Object> pos_trans_{this, "PosTrans"};
  Value<std::vector<std::string>> icon_sprites_{this, "iconSprites"};
  ERewardType reward_type_ = ERewardType::Coin;
  int item_num_ = 0;
  std::function<void(int)> _succeedCallback;
};

// One decoration piece described and sold for festival coins; a unique piece one at a time, any
// other up to 99 in one purchase.
class FurnitureDescriptionAndBuyUI final
    : public ABaseSingletonFloatCanvas<FurnitureDescriptionAndBuyUI, ExchangeDialogBase> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FurnitureDescriptionAndBuyUI"};
  static constexpr int MAX_BUY_COUNT = chess::MAX_BUY_COUNT;

  void InitUI(int furniture_id, int need_num, int tokentype = -1);
  void InitDescription(int furniture_id);
  void InitTypeAndTag();
  void OnBuyClick();

 private:
  void OnCreate() override;

  Child<Button> ButtonBuy{this, "ButtonBuy"};
  Child<Button> ButtonCanNot{this, "ButtonCanNot"};
  Child<Image> BuyTokenIcon{this, "ButtonBuy/Icon"};
  Child<Image> CanNotBuyTokenIcon{this, "ButtonCanNot/Icon"};
  Child<Text> TextNeedNum{this, "ButtonBuy/Price"};
  Child<Text> TextNeedNum_Cannot{this, "ButtonCanNot/Price"};
  Child<Object> furniture_spine_{this, "Picture/Spine"};
  Child<Image> furniture_icon_{this, "Picture/FurnitureIcon"};
  BuildingSystemFurnitureRow furnitureCfg;
  int furniture_id_ = 0;
};

}  // namespace doorstep
