#pragma once

#include <vector>

#include "city/delivery/delivery_center_build.h"
#include "core/framework/guide_target.h"
#include "platform/canvas/input_field.h"
#include "platform/scene/routine.h"
#include "tables/facility.h"
#include "ui/framework/panel.h"

namespace doorstep {

class ChartXAsixItem;
class ChartYAsixItem;
class DeliveryCenterPurchaseUI;
class RectTransform;

// One kind of goods to buy: its price of the day beside the shop's own, the amount and the total.
// It can be bought once the shop stands and is staffed, as far as the warehouse has room.
class DeliveryPurchaseInfoItem final : public UIItemBase {
 public:
  void InitItem(Ref<DeliveryCenterPurchaseUI> owner, int facility_id);
  void RefreshPrice();
  // With the tips only when asked.
  bool CheckCanPurchaseItem(bool tips) const;
  void OnBuyItem();
  void OnBuyNumChange(const std::string& text);
  void OnAddBuyCount();
  void OnReduceBuyCount();

  int BuyNum() const { return buy_num_; }
  double NeedCoin() const { return need_coin_; }
  int UnitPrice() const { return unit_price_; }
  std::string CurrentPriceText() const { return current_price_->Content(); }
  std::string NeedCoinText() const { return need_coin_text_->Content(); }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Child<Image> item_bg_{this, "."};
  Child<Image> goods_icon_{this, "GoodsIcon"};
  Child<Text> goods_name_{this, "GoodsName"};
  Child<Text> goods_des_{this, "GoodsDes"};
  Child<Text> original_price_{this, "OriginalPrice/Value"};
  Child<Object> original_price_line_{this, "OriginalPriceLine"};
  Child<Text> current_price_{this, "CurrentPrice/Value"};
  Child<Object> up_arrow_{this, "UpArrowImg"};
  Child<Object> down_arrow_{this, "DownArrowImg"};
  Child<Object> arrow_{this, "ArrowImg"};
  Child<Text> need_coin_text_{this, "BuyButton/Price"};
  Child<Button> buy_button_{this, "BuyButton"};
  Child<InputField> buy_num_field_{this, "BuyNum"};
  Child<Button> add_num_{this, "AddNumButton"};
  Child<Button> reduce_num_{this, "ReduceNumButton"};
  Child<Object> num_select_part_{this, "NumSelectPart"};
  Child<Object> cant_purchase_part_{this, "CantPurchasePart"};

  Ref<DeliveryCenterPurchaseUI> owner_;
  FacilityRow facility_cfg_;
  int unit_price_ = 0;
  int buy_num_ = 1;
  double need_coin_ = 0;
};

// Where the player buys stock for a centre, at the price of the day's weather: a quarter on clear
// days, and dearer as the snow gets heavier. It shows the stock, the warehouse's fill and the
// weather of the week past.
class DeliveryCenterPurchaseUI final : public ABaseSingletonFloatCanvas<DeliveryCenterPurchaseUI>,
                                       public GuideTarget {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/DeliveryCenterPurchaseUI"};

  void InitUI(Ref<DeliveryCenterBuild> centre);
  Ref<DeliveryCenterBuild> OwnerCenterBuild() const { return centre_; }
  void RefreshStockShow();
  void RefreshPurchasePriceUI();
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override;
  void OnGuideTargetClick(int step) override;

  const std::vector<Ref<DeliveryPurchaseInfoItem>>& Rows() const { return rows_; }
  std::string TotalStockText() const { return total_stock_->Content(); }

  // The day's price factor.
  static double WeatherFactor();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void InitCenterPurchaseUI();
  void InitCenterPurchaseLineChart();
  // Puts each day's dot at its weather's level, then joins them.
  Routine Draw();

  Child<Object> row_model_{this, "DeliveryPurchaseItemObj"};
  Child<Object> row_root_{this, "Goods/Content"};
  Child<Text> total_stock_{this, "TotalStock"};
  Child<Text> total_stock_des_{this, "TotalStockDes"};
  Children<Object> stock_slots_{this, "Stock"};
  Child<RectTransform> chart_y_root_{this, "ChartYRoot"};
  Child<Object> chart_x_root_{this, "ChartXRoot"};
  Child<RectTransform> draw_line_{this, "DrawLine"};

  Ref<DeliveryCenterBuild> centre_;
  std::vector<Ref<DeliveryPurchaseInfoItem>> rows_;
  std::vector<Ref<ChartXAsixItem>> x_items_;
  std::vector<Ref<ChartYAsixItem>> y_items_;  // by level, 0 to 3
  RoutineHandle drawing_;
  Color caption_colour_{};
};

}  // namespace doorstep
