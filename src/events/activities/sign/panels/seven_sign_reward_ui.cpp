/*
 * Fills one day's cell with its reward, paints it for the day's state and pays it on a tap. InitUI
 * reads the day's row and prepares the payout in one of two forms: a bonus list for the reward
 * panel, or a callback that raises the balance and starts the fly-in. A tap goes through
 * OnSignButtonClick, which signs first, repaints the cell as signed, and then hands out what
 * InitUI prepared. InitUI therefore has to run before a tap can pay anything.
 */
#include "events/activities/sign/panels/seven_sign_reward_ui.h"

#include "config/global_config.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "core/session/game_manager.h"
#include "economy/currency_reasons.h"
#include "events/activities/sign/panels/activity_sign_ui.h"
#include "platform/base/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "rooms/income.h"
#include "tables/building_system_furniture.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

constexpr int kLastDay = 7;
constexpr float kOutline = 2;
constexpr float kPieceBox = 120;
constexpr float kLastPieceBox = 150;

// The colour group of a state: today's, signed, or the plain one of the rest.
int ColorGroupOf(SevenSignRewardState state) {
  switch (state) {
    case SevenSignRewardState::Signing:
      return 1;
    case SevenSignRewardState::Signed:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

REGISTER_COMPONENT(SevenSignRewardUI);

void SevenSignRewardUI::OnCreate() {
  // Both buttons share one handler; the argument alone tells a plain sign from a make-up that
  // costs diamonds.
  sign_->OnClick(this, [this] { OnSignButtonClick(false); });
  resign_->OnClick(this, [this] { OnSignButtonClick(true); });
  resign_price_->SetContent(ToString(kSevenSignResignDiamond));
}

void SevenSignRewardUI::InitUI(SevenSignRewardState state, int dayIndex) {
  // DayID counts from 1 to match the table's key, while the saved marks count from 0, so dayIndex
  // 0 reads row 1.
  DayID = dayIndex + 1;
  SignInfo = ActivitySevenSignReps().GetByPK(DayID);
  SetRewardState(state);
  Text_Day->SetContent(Tr("ActivitySevenSign_DayInfo", DayID));
  // Cleared before the row is parsed, so that a cell laid out again without a readable reward
  // cannot pay the previous day's.
  ItemRewardType.clear();
  ItemRewardCount = 0;
  bonusList.clear();
  Action_Success = {};
  const std::optional<SevenSignReward> reward =
      SignInfo ? ParseSevenSignReward(SignInfo.RewardItem()) : std::nullopt;
  if (!reward) return;
  ItemRewardCount = reward->count;
  Text_ItemCount->GetObject().SetActive(reward->kind != "furniture");
  if (Tips) Tips->GetObject().SetActive(false);
  // Taken once at layout and captured by value, so the fly-in starts from where the day's label
  // stood then.
  const Vec2 from = Text_Day->GetObject().Position();
  if (reward->kind == "diamond") {
    ItemRewardType = "diamond";
    Image_Icon->SetSprite(GlobalConfig::Instance().GetIcon(RewardType::Diamond));
    Action_Success = [count = ItemRewardCount, from] {
      GameManager::Instance()->RefreshDiamond(count, DiamondReason::SevenSignActivity);
      FlyRewardToHud(RewardType::Diamond, from);
    };
  } else if (reward->kind == "decorationcoin") {
    ItemRewardType = "decorationcoin";
    Image_Icon->SetSprite(GlobalConfig::Instance().GetIcon(RewardType::DecorationCoin));
    bonusList.push_back({BonusType::DecorationCoin, 0, ItemRewardCount});
  } else if (reward->kind == "money") {
    ItemRewardType = "coin";
    // The row's count is minutes here, so it is replaced by coins: for "money:30" the tip still
    // names 30 minutes, while the count text and the payout use the coins those minutes earn.
    ItemRewardCount = GetTotalOutputWithMinutes(reward->count);
    Image_Icon->SetSprite(GlobalConfig::Instance().GetIcon(RewardType::Coin));
    if (Tips) {
      Tips->GetObject().SetActive(true);
      Tips->SetContent(Tr("Common_CurrentSceneTotalOutput", reward->count));
    }
    // Paid as shown: the income of the minutes when the cell was laid out.
    Action_Success = [count = ItemRewardCount, from] {
      GameManager::Instance()->RefreshCoin(static_cast<float>(count),
                                           GoldReason::SevenSignActivity);
      FlyRewardToHud(RewardType::Coin, from);
    };
  } else if (reward->kind == "adsskip") {
    ItemRewardType = "skipads";
    Image_Icon->SetSprite(GlobalConfig::Instance().GetIcon(RewardType::SkipAds));
    bonusList.push_back({BonusType::SkipAds, 0, ItemRewardCount});
  } else if (reward->kind == "furniture") {
    ItemRewardType = "furniture";
    const bool last = DayID == kLastDay;
    if (const BuildingSystemFurnitureRow row =
            BuildingSystemFurnitureReps().GetByPK(reward->count)) {
      // The pieces' pictures differ in size: each fits a box, larger on the wide last day, then
      // takes the piece's own scale.
      Image_Icon->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
      Image_Icon->Get<RectTransform>()->SetSize(Vec2(last ? kLastPieceBox : kPieceBox));
      Image_Icon->Get<RectTransform>()->SetAnchoredPosition(last ? Vec2(0, -8) : Vec2(0, 0));
      // The scaler is a percentage: 80 shows the picture at 0.8 of its box.
      Image_Icon->GetObject().SetLocalScale(row.FurnitureIconScaler() / 100.f);
    }
    // For furniture the row's count is the piece's id, not an amount: "furniture:10" gives one of
    // piece 10. That is also why the count text is hidden above.
    bonusList.push_back({BonusType::Furniture, reward->count, 1});
  }
  // Undoes the offset, scale and box size that a furniture day may have left on a reused icon. The
  // native size comes from the sprite, so this has to follow the branches that set it.
  if (ItemRewardType != "furniture") {
    Image_Icon->Get<RectTransform>()->SetAnchoredPosition(Vec2(0, 0));
    Image_Icon->GetObject().SetLocalScale(1);
    Image_Icon->SetNativeSize();
    Text_ItemCount->SetContent(Concat("x", ToString(ItemRewardCount, "N0")));
  }
}

void SevenSignRewardUI::SetRewardState(SevenSignRewardState state) {
  state_ = state;
  for (size_t i = 0; i < GameObj_UI.size(); ++i) {
    // The objects are matched by position, so their order under "States" must follow the enum:
    // Signed is 3 and shows the fourth object.
    GameObj_UI[i]->SetActive(static_cast<int>(i) == static_cast<int>(state));
  }
  const ColorGroup& group = _colorGroups[ColorGroupOf(state)];
  if (state == SevenSignRewardState::Signed && !_lastBGSigned->empty()) {
    Image_BG->SetSprite(*_lastBGSigned);
    // White leaves the signed picture in its own colours instead of tinting it.
    Image_BG->SetColor(Color::Rgb(0xFFFFFF));
  } else {
    Image_BG->SetColor(group.background);
  }
  Text_ItemCount->SetColor(group.text);
  Text_ItemCount->SetOutline(kOutline, group.outline);
  Text_Day->SetColor(group.text);
  if (Tips && Tips->GetObject().Active()) Tips->SetColor(group.text);
}

void SevenSignRewardUI::OnSignButtonClick(bool flag) {
  // DayID - 1 turns back to the 0-based mark. Before InitUI has run this is -1, which SignTableDay
  // turns down as already signed, so nothing is paid.
  if (!SignedOrSaysWhy(SignTableDay(DayID - 1, flag))) return;
  // A make-up has just used up one of the shared repair count, so an open sign-in panel must
  // redraw the figures that depend on it.
  if (flag && ActivitySignUI::InstanceIsActive()) {
    ActivitySignUI::Instance()->RefreshUsedRepairCount();
    ActivitySignUI::Instance()->RefreshSignCard();
  }
  SetRewardState(SevenSignRewardState::Signed);
  // Diamonds and coins leave the list empty and are paid by the callback; the other kinds go
  // through the reward panel. A kind must use one of the two, since a filled list keeps the
  // callback from running.
  if (!bonusList.empty()) {
    BonusUI::Instance()->InitUI(bonusList);
  } else {
    Call(Action_Success);
  }
}

}  // namespace doorstep
