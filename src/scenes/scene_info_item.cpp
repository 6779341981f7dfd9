/*
 * Fills one district's page and carries out buying it or moving there. StandingOf works out
 * whether the district exists, is locked and is for sale; RefreshSceneInfoItem shows that
 * standing, and a purchase attempt ends by refreshing again. The balance shown is the page's own
 * district's, but the price is paid from the district the player is in.
 */
#include "scenes/scene_info_item.h"

#include <algorithm>
#include <cmath>

#include "city/prosperity/prosperity_level_manager.h"
#include "config/districts.h"
#include "core/lc_helper.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/util/date_util.h"
#include "core/wallet/wallet.h"
#include "platform/scene/scene_manager.h"
#include "rooms/income.h"
#include "save/values/balances.h"
#include "save/values/game.h"
#include "scenes/change_scene_ui.h"
#include "scenes/loading_ui.h"
#include "tables/big_scene.h"

namespace doorstep {

REGISTER_COMPONENT(SceneInfoItem);

namespace {

using GameDataManager::CurrentSceneID;
using GameDataManager::GetMaxSceneID;

constexpr Color kColorRed{197 / 255.f, 0, 0, 1};
constexpr Color kColorGreen{88 / 255.f, 175 / 255.f, 15 / 255.f, 1};

constexpr std::string_view kArrivalSounds[] = {
    "UI/UI_city_to_suburb_overseas", "UI/UI_suburb_to_city_overseas", "UI/UI_Switch_To_Bay",
    "UI/UI_Switch_To_WinterValley"};

// Rounds to hundredths: 999.996 becomes 1000 and so meets a price of 1000. The price label and the
// purchase both use it, so they agree.
double RoundedCoins(int scene_id) {
  return std::nearbyint(GameDataManager::GetCoin(scene_id) * 100.0) / 100;
}

// Needs a district that has a row; InitItem stops before the refresh when there is none.
int PriceOf(int scene_id) { return BigSceneReps().GetByPK(scene_id).LockNeedMoney(); }

// As much of the time away as the district's pool will hold.
std::string TimeAwayText(int scene_id) {
  const int64_t seconds = TimeManager::Instance().GetOfflineTimeSpan(TimeType::Second, scene_id);
  // The cap is in minutes. With a cap of 120, three hours away is cut to 7200 seconds, and a
  // negative span shows as 0.
  return DateUtil::ToHMSShowStr(
      std::clamp(static_cast<float>(seconds), 0.f, TimeManager::GetOfflinePoolCap() * 60));
}

struct Standing {
  int level;  // The prosperity level that opens it.
  bool exists;
  bool locked;
  bool for_sale;
};

Standing StandingOf(int scene_id) {
  const Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
  const int level = prosperity->GetSceneOpenedProsperityLevel(scene_id);
  // The boot opens the highest district bought, so one that has no scene must never be sold; nor
  // one that no prosperity level opens, whose scene is still being built.
  const bool exists =
      SceneManager::Exists(GameDataManager::GetDistrictSceneName(scene_id)) && level > 0;
  // With 2 as the highest, district 2 is open and 3 is locked. The first district is open whatever
  // is saved.
  const bool locked = scene_id > FirstDistrictId() && scene_id > GetMaxSceneID();
  // If level 10 opens a locked district that exists, a player at level 12 can buy it and one at
  // level 9 cannot.
  return {level, exists, locked, locked && exists && prosperity->CurProsperityLevel() >= level};
}

}  // namespace

bool IsDistrictForSale(int scene_id) { return StandingOf(scene_id).for_sale; }

void SceneInfoItem::OnCreate() {
  buy_scene_btn_->OnClick(this, &SceneInfoItem::OnBuyButtonClick);
  change_scene_btn_->OnClick(this, &SceneInfoItem::OnChangeSceneClick);
}

void SceneInfoItem::InitItem(int scene_id) {
  scene_id_ = scene_id;
  const BigSceneRow district = BigSceneReps().GetByPK(scene_id);
  if (!district) return;
  scene_name_->SetContent(Tr(district.SceneName()) + ":");
  scene_des_->SetContent(Tr(district.SceneDes()));
  scene_icon_->SetSprite(Concat("Scene1/SceneIcon/", district.SceneIcon()));
  RefreshSceneInfoItem();
}

void SceneInfoItem::RefreshSceneInfoItem() {
  const auto [level, exists, locked, for_sale] = StandingOf(scene_id_);
  const bool here = scene_id_ == CurrentSceneID();

  padlock_->SetActive(locked);
  cant_buy_go_->SetActive(locked && !for_sale);
  can_buy_go_->SetActive(for_sale);
  stay_scene_go_->SetActive(here);
  leave_scene_go_->SetActive(!locked && !here);

  const std::string coins = Format("{0:N0}", RoundedCoins(scene_id_));
  scene_have_coin1_->SetContent(coins);
  scene_have_coin2_->SetContent(coins);
  offline_time_->SetContent(TimeAwayText(scene_id_));
  ShowPrice(level, exists);
}

void SceneInfoItem::ShowPrice(int level, bool exists) {
  const std::string condition =
      Concat(Tr("Common_Prosperity"), "<color=#d61900>Lv", level, "</color>", Tr("Common_Lock"));
  // A district with no scene or no opening level has no useful level to name, so it says that it
  // is not built.
  buy_condition1_->SetContent(exists ? condition : Tr("ChangeSceneUI_NotBuilt"));
  buy_condition2_->SetContent(condition);

  const bool affordable = RoundedCoins(CurrentSceneID()) >= PriceOf(scene_id_);
  buy_need_coin_->SetContent(Format("{0:N0}", PriceOf(scene_id_)));
  // The figure turns red or green; the coin, a coloured picture, keeps its colours.
  buy_need_coin_->SetColor(affordable ? kColorGreen : kColorRed);
  buy_scene_btn_->SetInteractable(affordable);
}

void SceneInfoItem::OnBuyButtonClick() {
  // Another page may have spent the coins since this one was filled in.
  const double left = RoundedCoins(CurrentSceneID()) - PriceOf(scene_id_);
  // Exactly the price is enough, leaving 0.
  if (left >= 0) {
    // Raising the highest id is the whole unlock, since StandingOf compares against it.
    GetMaxSceneID.Set(scene_id_);
    Wallet::Instance().SetCoin(static_cast<float>(left), CurrentSceneID());
    ProsperityLevelManager::Instance()->CheckCanUpgradeProsperityLevel();
    LC_Helper::SendGameKeyPointLog("[build]", Format("[unlock scene]id:{0}", scene_id_));
  }
  // Runs after a refusal too, so the price turns red and the button stops responding.
  RefreshSceneInfoItem();
}

void SceneInfoItem::OnChangeSceneClick() {
  ChangeSceneUI::Instance()->Close();
  // Asking for the highest district's income is what records it.
  if (CurrentSceneID() == GetMaxSceneID()) GetTotalIncomeOneMinute();
  // Stays after the income call, which has to run while CurrentSceneID still names the district
  // being left.
  LoadingUI::GoToDistrict(scene_id_);
  // The sounds are in id order: district 3 takes the third, and an id above 4 takes the first.
  SoundManager::PlaySound(
      kArrivalSounds[scene_id_ <= std::ssize(kArrivalSounds) ? scene_id_ - 1 : 0]);
}

}  // namespace doorstep
