#pragma once

#include <vector>

#include "economy/bank/panels/bank_item.h"

namespace doorstep {

// The decoration bank's row: one district's coins into decoration coins.
class BankItemUI final : public BankItem {
 public:
  // Row i serves district i + 1.
  void InitBankItem(int index);
  void RefreshBankUI() override;
  void ExchangeDecorationCoinButtonClick() { Confirm(); }

 private:
  void OnCreate() override { BindControls(this, &BankItemUI::ExchangeDecorationCoinButtonClick); }
  int TodayCount() override;
  void AddToday(int num) override;
  void Pay(int num) override;
  std::string TodayCountText(int count) const override;
  TipHeights Tips() const override { return {650, 650, 650, 650}; }
  std::string_view NothingToBuyKey() const override { return "BankUI_Tip2"; }

  Child<Text> scene_name_{this, "SceneName"};
};

// The decoration bank, opened from the decoration editor: a row for each district unlocked.
class BankUI final : public ABaseSingletonFloatCanvas<BankUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/BankUI"};

  // In the tutorial the panel stands in front of the tutorial's own, which points into it.
  void InitBank(bool is_guide);
  void OnPhysicsExitClick() override;

  const std::vector<Ref<BankItemUI>>& AllBankData() const { return all_bank_data_; }

 private:
  void OnCreate() override;

  Child<Object> list_{this, "List/Content"};
  Child<Object> model_{this, "List/Content/BankItemUI"};
  std::vector<Ref<BankItemUI>> all_bank_data_;
};

}  // namespace doorstep
