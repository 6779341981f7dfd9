#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

class CommonQueueConsumeRow;
class CommonQueueEmployeeRow;
class FacilityBuild;
class FacilityUpdateUI;

// A cell of the shop panel's staff tab: how many of one kind of staff are hired, or of one kind of
// point are built, out of the most allowed, what one costs a day, and the price of the next. Its
// buttons add one and take one away; nothing taken away is refunded.
class FacilityUnlockItemUI : public UIItemBase {
 public:
  void Init(Ref<FacilityUpdateUI> panel, Ref<FacilityBuild> build);
  void OnAddClick();
  void OnReduceClick();
  int AddServiceNeedMoney() const { return add_service_need_money_; }

 protected:
  virtual void Refresh() = 0;
  virtual void OnAdd() = 0;
  virtual void OnReduce() = 0;
  // The question asked before a removal, which pays nothing back: its text key and its answer's.
  virtual std::string_view ReduceQuestionKey() const = 0;
  virtual std::string_view ReduceKey() const = 0;
  // Counts, price and buttons, once the subclass has the count and the price list.
  void Show(int count, int most, int running_cost, std::string_view cost_key,
            std::string_view icon_normal, std::string_view icon_grey);
  // Takes the price of the next unit with this reason; false when it cannot be paid.
  bool Pay(std::string_view reason);
  void RefreshUIState(bool has_count);

  Ref<FacilityUpdateUI> update_ui_;
  Ref<FacilityBuild> owner_facility_build_;
  int facility_id_ = 0;
  int add_service_need_money_ = 0;
  Child<Text> name_text_{this, "NameText"};
  Child<Text> add_btn_text_{this, "AddBtn/Label"};
  Child<Text> reduce_btn_text_{this, "ReduceBtn/Label"};

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnMoneyChanged();

  Child<Image> bg_img_{this, "."};
  Child<Image> head_bg_img_{this, "HeadBgImg"};
  Child<Image> name_bg_img_{this, "NameBgImg"};
  Child<Image> icon_img_{this, "IconImg"};
  Child<Button> add_btn_{this, "AddBtn"};
  Child<Button> reduce_btn_{this, "ReduceBtn"};
  Child<Text> unlock_need_coin_text_{this, "UnlockNeedCoinText"};
  Child<Object> price_tag_{this, "PriceTag"};
  Child<Text> cost_text_{this, "CostText"};
  Child<Text> count_text_{this, "CountText"};
};

// Hires and dismisses one kind of staff.
class FacilityEmployeeItemUI final : public FacilityUnlockItemUI {
 public:
  void Init(Ref<FacilityUpdateUI> panel, Ref<FacilityBuild> build, int employee_id);

 private:
  void Refresh() override;
  void OnAdd() override;
  void OnReduce() override;
  std::string_view ReduceQuestionKey() const override { return "FacilityInteraction_FireAsk"; }
  std::string_view ReduceKey() const override { return "Common_JieGu"; }
  int employee_id_ = 0;
};

// Builds and removes one kind of service point.
class FacilityConsumePointItemUI final : public FacilityUnlockItemUI {
 public:
  void Init(Ref<FacilityUpdateUI> panel, Ref<FacilityBuild> build, int consume_id);

 private:
  void Refresh() override;
  void OnAdd() override;
  void OnReduce() override;
  std::string_view ReduceQuestionKey() const override { return "FacilityInteraction_RemoveAsk"; }
  std::string_view ReduceKey() const override { return "Common_Chaichu"; }
  int consume_id_ = 0;
};

}  // namespace doorstep
