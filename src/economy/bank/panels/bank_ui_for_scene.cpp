/*
 * Runs the bank that turns the previous district's coins into the current district's. The HUD
 * button opens the panel, and `InitBank` takes the player's district from the wallet and hands the
 * one before it to the single row. The row then works with two districts: the limit, the rate and
 * the day's count belong to the one that gains, the balance and the price to the one that pays.
 */
#include "economy/bank/panels/bank_ui_for_scene.h"

#include "config/districts.h"
#include "core/framework/hud_buttons.h"
#include "core/wallet/wallet.h"
#include "economy/currency_reasons.h"
#include "platform/base/format.h"
#include "save/values/balances.h"
#include "tables/big_scene.h"

namespace doorstep {

REGISTER_COMPONENT(BankItemForScene);
REGISTER_COMPONENT(BankUIForScene);

// The coins' plus, shown where the district has a bank.
DOORSTEP_HUD_BUTTON(AddCoin, "AddCoin", [] { BankUIForScene::Instance()->InitBank(); });

// The row

void BankItemForScene::InitBankItem(int source) {
  // In district 3 the source is 2, so the target is 3 again. The limit and the rate below come
  // from the target's table row.
  target_scene_id_ = source + 1;
  const BigSceneRow row = FindDistrict(target_scene_id_);
  if (!row) return;
  today_max_exchange_times_ = row.DailyLimitCoinForScene();
  daily_limit_num_->SetContent(Concat(Tr("BankUI_MRXD"), "<color=#5D4810>",
                                      ToString(today_max_exchange_times_, "N0"), "</color>"));
  bank_rate_ = row.BankRateForScene();
  bank_rate_text_->SetContent(Concat("*", bank_rate_, Tr("BankUIForScene_Rate")));
  scene_id_ = source;
  // Both sides show a gold coin: each says whose it is.
  if (const BigSceneRow paid = FindDistrict(source)) {
    buys_name_->SetContent(Tr("BankUIForScene_Side", Tr(row.SceneName())));
    pays_name_->SetContent(Tr("BankUIForScene_Side", Tr(paid.SceneName())));
    sides_->SetActive(true);
  }
  ReadSceneCoin();
  FinishSetUp();
}

int BankItemForScene::TodayCount() {
  // Counted by the district that gains, unlike the decoration bank, which counts by the one that
  // pays. `AddToday` must use the same key, or the daily limit would never fill.
  return GameDataManager::GetTodayExchangeCoinCount(target_scene_id_);
}

void BankItemForScene::AddToday(int num) {
  GameDataManager::AddExchangeCoinCount(target_scene_id_, num);
}

std::string BankItemForScene::TodayCountText(int count) const {
  return Concat(Tr("BankUI_JRYD"), ToString(count, "N0"));
}

void BankItemForScene::RefreshBankUI() {
  const BigSceneRow source = FindDistrict(scene_id_);
  if (!source) return;
  cur_scene_coin_text_->SetContent(Concat("*", Tr("BankUI_NowHave"), " ", Tr(source.SceneName()),
                                          " <color=#87cf27>", ToString(cur_scene_coin_, "N0"),
                                          "</color>", Tr("BankUI_Yuan")));
}

// Both balances change under the bank's reason; the HUD hears the wallet and redraws.
void BankItemForScene::Pay(int num) {
  // `num` is in the target district's coins; the price in the source's coins is taken separately
  // by `PayCoins`.
  Wallet::Instance().ChangeCoinOf(target_scene_id_, static_cast<float>(num),
                                  GoldReason::DistrictBank);
  PayCoins(GoldReason::DistrictBank);
}

// The panel

void BankUIForScene::InitBank() {
  const int current = Wallet::Instance().District();
  // The bank needs a district to draw from. In district 1 the lookup is for 0, and when it finds
  // nothing the panel closes with no row filled and no click sound.
  if (!FindDistrict(current - 1)) return Close();
  bank_data_->InitBankItem(current - 1);
  PlayClickSound();
}

}  // namespace doorstep
