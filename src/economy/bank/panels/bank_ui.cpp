/*
 * Fills and drives the decoration bank, where a district's coins buy decoration coins. `OnCreate`
 * clones one row for each district in the table, and `InitBank` then shows the unlocked rows and
 * fills each from its district's limit, rate and balance. The purchase itself runs in the base
 * class's `Confirm`, which comes back here through `TodayCount`, `AddToday` and `Pay`. `InitBank`
 * has to run after `OnCreate`, since it walks the rows made there.
 */
#include "economy/bank/panels/bank_ui.h"

#include "config/districts.h"
#include "core/language/language_manager.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/editor_shell.h"
#include "economy/currency_reasons.h"
#include "platform/base/format.h"
#include "platform/canvas/canvas.h"
#include "platform/scene/template.h"
#include "save/values/decoration.h"
#include "save/values/game.h"
#include "tables/big_scene.h"

namespace doorstep {

REGISTER_COMPONENT(BankItemUI);
REGISTER_COMPONENT(BankUI);

namespace {

// In front of the tutorial's panel, which is on "Top" at 500.
constexpr int kAboveGuide = 510;

BackpackLocalData& Backpack() { return GameDataManager::GetBackpackLoadData(); }

}  // namespace

// The rows

void BankItemUI::InitBankItem(int index) {
  const int district = index + 1;
  const BigSceneRow row = FindDistrict(district);
  // With no such district in the tables the row keeps its earlier texts and `scene_id_`.
  if (!row) return;
  scene_name_->SetContent(Tr(row.SceneName()));
  today_max_exchange_times_ = row.DailyLimitDecorationCoin();
  daily_limit_num_->SetContent(
      Concat(Tr("BankUI_MRXD"), "<color=#5D4810>", today_max_exchange_times_, "</color>"));
  bank_rate_ = row.BankRate();
  bank_rate_text_->SetContent(Concat("*", bank_rate_, Tr("BankUI_Rate")));
  scene_id_ = district;
  // `scene_id_` must be set by now, as it names the district whose coins are read. `FinishSetUp`
  // goes last because it clamps and prices with the limit, the rate and this balance.
  ReadSceneCoin();
  FinishSetUp();
}

int BankItemUI::TodayCount() { return Backpack().GetTodayExchangeCount(scene_id_); }

void BankItemUI::AddToday(int num) { Backpack().AddExchangeCount(scene_id_, num); }

std::string BankItemUI::TodayCountText(int count) const { return Concat(Tr("BankUI_JRYD"), count); }

void BankItemUI::RefreshBankUI() {
  const LanguageType language = LanguageManager::Instance().CurLanguageType();
  // These two languages get a space between the label and the number; the others run them
  // together.
  const bool blank = language == LanguageType::English || language == LanguageType::Vietnamese;
  cur_scene_coin_text_->SetContent(Concat("*", Tr("BankUI_NowHave"), blank ? " " : "",
                                          "<color=#87cf27>", ToString(cur_scene_coin_, "N0"),
                                          "</color>", Tr("BankUI_Yuan")));
}

// The coins paid and the decoration coins bought are both changed under the bank's reason.
void BankItemUI::Pay(int num) {
  PayCoins(GoldReason::DecorationBank);
  Wallet::Instance().RefreshDecorationCoin(num, GoldReason::DecorationBank);
}

// The panel

void BankUI::OnCreate() {
  // The model lies in the same list as its clones, so it is hidden to keep it from standing there
  // as a row.
  model_->SetActive(false);
  for (const BigSceneRow row : BigSceneReps()) {
    const Ref<Object> item = Clone(model_, list_);
    item->SetName(Concat("BankItemUI", row.Id()));
    all_bank_data_.push_back(item->Get<BankItemUI>());
  }
}

void BankUI::InitBank(bool is_guide) {
  if (is_guide) {
    const Ref<Canvas> canvas = Get<Canvas>();
    canvas->SetSortingLayer("Top");
    canvas->SetSortingOrder(kAboveGuide);
  }
  // Rows go by position: with 3 unlocked, rows 0 to 2 serve districts 1 to 3 and the rest are
  // hidden, not filled.
  const int unlocked = GameDataManager::GetMaxSceneID();
  for (int i = 0; i < int(all_bank_data_.size()); ++i) {
    const bool shown = i < unlocked;
    all_bank_data_[size_t(i)]->SetActive(shown);
    if (shown) all_bank_data_[size_t(i)]->InitBankItem(i);
  }
  PlayClickSound();
}

void BankUI::OnPhysicsExitClick() {
  // The tutorial points into this panel, so this way out is shut while the editor's guide is open.
  if (EditorShell::Get().GuideOpen()) return;
  OnCloseButtonClick();
}

}  // namespace doorstep
