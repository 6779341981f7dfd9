#pragma once

#include "economy/bank/panels/bank_item.h"

namespace doorstep {

// The scene bank's row: the previous district's coins into this one's.
class BankItemForScene final : public BankItem {
 public:
  // The district whose coins are spent; the next one's are bought.
  void InitBankItem(int source);
  void RefreshBankUI() override;
  void ExchangeCoinButtonClick() { Confirm(); }

  int TargetSceneId() const { return target_scene_id_; }

 private:
  void OnCreate() override { BindControls(this, &BankItemForScene::ExchangeCoinButtonClick); }
  int TodayCount() override;
  void AddToday(int num) override;
  void Pay(int num) override;
  std::string TodayCountText(int count) const override;
  TipHeights Tips() const override { return {450, 450, 550, 550}; }
  std::string_view NothingToBuyKey() const override { return "BankUIForScene_Tip2"; }

  int target_scene_id_ = 0;
  Child<Object> sides_{this, "Sides"};
  Child<Text> buys_name_{this, "Sides/BuysName"};
  Child<Text> pays_name_{this, "Sides/PaysName"};
};

// The scene bank, on the HUD's add-coin button from the second district on.
class BankUIForScene final : public ABaseSingletonFloatCanvas<BankUIForScene> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/BankUIForScene"};

  void InitBank();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

  Ref<BankItemForScene> BankData() const { return bank_data_; }

 private:
  Child<BankItemForScene> bank_data_{this, "BankItemForScene"};
};

}  // namespace doorstep
