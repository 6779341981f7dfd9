/*
 * Pays out the daily award of a timed purchase and shows what it holds. `Init` fills in the
 * district's name, the coins and the days left; the close button is also the claim, which records
 * the time, pays three currencies, asks for a cloud save and closes. `Recharge30DayUITip` shows
 * the same amounts as a tip before and after the sale.
 */
#include "economy/daily/panels/receive_award.h"

#include "cloud/server_data_helper.h"
#include "config/reward_info.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "economy/currency_reasons.h"
#include "platform/animation/tween.h"
#include "platform/canvas/rect_transform.h"
#include "rooms/income.h"
#include "save/values/balances.h"
#include "save/values/daily.h"
#include "save/values/game.h"
#include "tables/big_scene.h"

namespace doorstep {
namespace {

constexpr float kCloseSeconds = 0.3f;
constexpr int kSecondsPerDay = 24 * 60 * 60;

// Seconds since 1970 by the server's clock, the unit `DaysLeft` divides into days.
int ServerClock() {
  return static_cast<int>(
      (TimeManager::Instance().GetServerDateTime() - DateTime::UnixEpoch()).TotalSeconds());
}

Vec2 CentreOf(const Ref<Object>& object) {
  return object->Get<RectTransform>()->WorldRect().Center();
}

}  // namespace

REGISTER_COMPONENT(ReceiveAward);
REGISTER_COMPONENT(Recharge30DayUITip);

int ReceiveAward::DaysLeft(int now, int expire_clock) {
  // An expiry of 0 means none is stored and gives 0. Otherwise whole days, rounded down: 216,000
  // seconds left is 2 days, and anything under 86,400 is 0.
  return expire_clock == 0 ? 0 : (expire_clock - now) / kSecondsPerDay;
}

std::string ReceiveAward::GetCurrentSceneName() {
  // The district's name as the tables give it.
  const BigSceneRow district = BigSceneReps().GetByPK(GameDataManager::CurrentSceneID());
  return district ? Tr(district.SceneName()) : std::string();
}

void ReceiveAward::Init() {
  InitCoin();
  InitTimeLimitTips();
  PlayClickSound();
}

void ReceiveAward::InitCoin() {
  Text_CoinTips->SetContent(GetCurrentSceneName());
  Text_CoinAmount->SetContent(ToString(GetTotalOutputWithMinutes(kMinutes), "N0"));
}

void ReceiveAward::InitTimeLimitTips() {
  Text_TimeLimitTips->SetContent(
      Tr("ReceiveAward_Tips", DaysLeft(ServerClock(), GameDataManager::DailyRewardExpireClock())));
}

void ReceiveAward::CloseButtonClick() {
  // `exchange` sets the flag and returns its old value, so a second press during the 0.3 seconds
  // before closing pays nothing.
  if (std::exchange(claimed_, true) || GetObject().Doomed()) return;
  GameDataManager::DailyRewardReceiveTimeClock.Set(ServerClock());
  GameManager& game = *GameManager::Instance();
  // The coins are worked out again at the press, not taken from the text that `InitCoin` wrote.
  game.RefreshCoin(static_cast<float>(GetTotalOutputWithMinutes(kMinutes)), GoldReason::IAP);
  game.RefreshDiamond(kDiamonds, DiamondReason::IAP);
  game.RefreshAdsSkipTickets(kTickets, AdsSkipReason::IAP);
  FlyRewardToHud(RewardType::Coin, CentreOf(GameObj_Coin));
  FlyRewardToHud(RewardType::Diamond, CentreOf(GameObj_Diamond));
  // Comes after the claim time and the payments, so that the save holds them together.
  if (const auto cloud = ServerDataHelper::Instance()) cloud->SaveDataByAuto();
  PlayClickSound();
  // Unscaled time lets the panel close even while the game's time is stopped.
  Tweens::After(this, kCloseSeconds, [this] { Close(); }).SetUnscaled(true);
}

void Recharge30DayUITip::OnCreate() {
  // The tip reads the award's own constants, so it changes along with what the claim pays.
  diamond_val_->SetContent(ToString(ReceiveAward::kDiamonds));
  ads_val_->SetContent(ToString(ReceiveAward::kTickets));
  coin_val_->SetContent(Tr("minUnit", ReceiveAward::kMinutes));
}

void Recharge30DayUITip::Show(bool sold, int remain_day) {
  GetObject().SetActive(true);
  title_->SetActive(!sold);
  remain_days_->SetActive(sold);
  // `remain_day` is used only once sold; before that the title stands in its place.
  if (sold) remain_days_title_->SetContent(Tr("Recharge30Days_Remain", remain_day));
}

}  // namespace doorstep
