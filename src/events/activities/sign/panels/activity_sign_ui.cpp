#include "events/activities/sign/panels/activity_sign_ui.h"

#include <algorithm>

#include "config/global_config.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "core/session/district_answers.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "economy/rewards/panels/bonus_ui.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/local/activity_rules.h"
#include "platform/base/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rooms/income.h"
#include "tables/building_system_furniture.h"
#include "ui/base/tr.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {
namespace {

constexpr std::string_view kGetReason = "SevenSignActivity_Get";
constexpr Color kCardColors[] = {
    Color::Rgb(0xE4DCCF),  // Miss
    Color::Rgb(0xFFF1C9),  // Signing
    Color::Rgb(0xDDEFCB),  // Signed
    Color::Rgb(0xFFFFFF),  // Unsigned
    Color::Rgb(0xFFE0C7),  // Resgin
};

std::string FurnitureName(int furniture_id) {
  const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(furniture_id);
  return row ? Tr(row.Name()) : "";
}

}  // namespace

REGISTER_COMPONENT(ActivitySignReward);
REGISTER_COMPONENT(ActivitySignUI);

void ActivitySignReward::OnCreate() {
  sign_->OnClick(this, [this] { Call(callback_, day_index_, false); });
  resign_->OnClick(this, [this] { Call(callback_, day_index_, true); });
  missed_->OnClick(this, [this] { Call(callback_, day_index_, false); });
}

void ActivitySignReward::Init(SignDayReward data, int day_index, bool is_last,
                              ActivitySignStatus status, SignCallback callback) {
  data_ = data;
  day_index_ = day_index;
  callback_ = std::move(callback);
  day_->SetContent(Tr("ActivitySevenSign_DayInfo", day_index + 1));
  const bool furniture = data.type == RewardType::Furniture;
  furniture_icon_->GetObject().SetActive(furniture);
  money_icon_->GetObject().SetActive(!furniture);
  tip_->GetObject().SetActive(data.type == RewardType::Coin);
  if (furniture) {
    // The piece's picture fits the card's box, whatever its own size.
    if (const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(data.value)) {
      furniture_icon_->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
    }
    // Only the wide last card has room for the piece's name.
    count_->GetObject().SetActive(is_last);
    if (is_last) count_->SetContent(FurnitureName(data.value));
  } else {
    count_->GetObject().SetActive(true);
    money_icon_->SetSprite(GlobalConfig::Instance().GetIcon(data.type));
    if (data.type == RewardType::Coin) {
      tip_->SetContent(Tr("CoinGetTips", data.value));
      count_->SetContent(Concat("x", ToString(GetTotalOutputWithMinutes(data.value), "N0")));
    } else {
      count_->SetContent(Concat("x", ToString(data.value, "N0")));
    }
  }
  resign_price_->SetContent(
      ToString(GlobalConfig::Instance().GetActivitySignConfig().resign_custom_diamond));
  ChangeStatus(status);
}

void ActivitySignReward::ChangeStatus(ActivitySignStatus status) {
  status_ = status;
  sign_->GetObject().SetActive(status == ActivitySignStatus::Signing);
  resign_->GetObject().SetActive(status == ActivitySignStatus::Resgin);
  signed_->SetActive(status == ActivitySignStatus::Signed);
  missed_->GetObject().SetActive(status == ActivitySignStatus::Miss);
  later_->SetActive(status == ActivitySignStatus::Unsigned);
  tick_->SetActive(status == ActivitySignStatus::Signed);
  GetObject().Get<Image>()->SetColor(kCardColors[static_cast<int>(status)]);
  const bool faded = status == ActivitySignStatus::Miss;
  money_icon_->SetColor(faded ? Color::Rgb(0xBCBCBC) : Color::Rgb(0xFFFFFF));
  furniture_icon_->SetColor(faded ? Color::Rgb(0xBCBCBC) : Color::Rgb(0xFFFFFF));
}

// Paid in the frame of the tap, with the day's mark: the fly-ins only show it.
void ActivitySignReward::GetReward() const {
  GameManager& game = *GameManager::Instance();
  const Vec2 from = money_icon_->GetObject().Position();
  switch (data_.type) {
    case RewardType::Coin:
      game.RefreshCoin(static_cast<float>(GetTotalOutputWithMinutes(data_.value)), kGetReason);
      return FlyRewardToHud(RewardType::Coin, from);
    case RewardType::Diamond:
      game.RefreshDiamond(data_.value, kGetReason);
      return FlyRewardToHud(RewardType::Diamond, from);
    case RewardType::RenterExp:
      return game.RefreshRenterExp(data_.value, "CloudActivity_Growup_Get");
    case RewardType::DecorationCoin:
      return BonusUI::Instance()->InitUI({{BonusType::DecorationCoin, 0, data_.value}});
    case RewardType::Furniture:
      return BonusUI::Instance()->InitUI({{BonusType::Furniture, data_.value, 1}});
    case RewardType::SkipAds:
      return BonusUI::Instance()->InitUI({{BonusType::SkipAds, 0, data_.value}});
    default:
      // The dice, the shopkeepers' currencies and the festival's coins: the table has none.
      return;
  }
}

void ActivitySignUI::OnCreate() {
  for (int day = 1;; ++day) {
    const Ref<Object> cell = GetObject().Search(Concat("Day", day));
    if (!cell) break;
    items_.push_back(cell->Get<ActivitySignReward>());
  }
}

void ActivitySignUI::Open(const CloudActivityInfo& info) {
  activityinfo_ = info;
  // TODO(ChessFestivalArtConfig): a festival's edition takes its title, colours and decorations
  // from its skin (chessSign, chessSignItem, chessSignLastItemExtra).
  const DateTime start = info.StartTime;
  const DateTime end = info.EndTime;
  text_activity_time_->SetContent(
      Tr("ActivitySevenSign_TimeInfo", start.Month(), start.Day(), end.Month(), end.Day()));
  RefreshUsedRepairCount();
  RefreshSignCard();
  Show();
}

void ActivitySignUI::RefreshUsedRepairCount() {
  const int total = GlobalConfig::Instance().GetActivitySignConfig().total_resgin_count;
  text_repair_tips_->SetContent(
      Tr("ActivitySevenSign_Tip", std::max(total - ActivityManager::UsedRepairCount(), 0)));
}

void ActivitySignUI::RefreshSignCard() {
  const int days = static_cast<int>(items_.size());
  const int today =
      CalendarDaysBetween(activityinfo_.StartTime, TimeManager::Instance().GetServerDateTime());
  const std::vector<SignDayReward> rewards =
      FestivalSignRewards(activityinfo_.IsFestival() ? activityinfo_.Festival : "", days);
  const std::vector<ActivitySignStatus> states =
      SignDayStates(days, today, ActivityManager::SignFlag(), ActivityManager::UsedRepairCount(),
                    GlobalConfig::Instance().GetActivitySignConfig().total_resgin_count);
  for (int day = 0; day < days; ++day) {
    items_[day]->Init(rewards[day], day, day == days - 1, states[day],
                      [this](int i, bool make_up) { Sign(i, make_up); });
  }
}

void ActivitySignUI::Sign(int i, bool is_resign) {
  if (i < 0 || i >= static_cast<int>(items_.size())) return;
  const ActivitySignReward& cell = *items_[i];
  switch (SignDay(i, is_resign, cell.Status())) {
    case SignOutcome::Signed:
      break;
    case SignOutcome::NoDiamond:
      ShowTip(Tr("ActivitySeven_Repair_NoDiamond"));
      return;
    case SignOutcome::NoMakeUpLeft:
      ShowTip(Tr(cell.IsLast() ? "ActivitySignUI_LastDayWaits" : "ActivitySignUI_NoRepair"));
      return;
    case SignOutcome::AlreadySigned:
    case SignOutcome::NotOpen:
      return;
  }
  cell.GetReward();
  if (is_resign) RefreshUsedRepairCount();
  // The last make-up turns the other missed days to Miss, and the last day may open.
  RefreshSignCard();
}

void ActivitySignUI::OnCloseButtonClick() {
  Close();
  OpenNextPopUp();
  PlayClickSound();
}

}  // namespace doorstep
