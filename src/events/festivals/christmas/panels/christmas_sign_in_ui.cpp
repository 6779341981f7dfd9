/*
 * Lays out the ten days of the Christmas sign-in and pays a day when it is signed. The tab
 * collects its day cells once, then gives each its state from the manager whenever it is
 * refreshed. InitUI prepares the reward of a cell ahead of the tap, either as an action or as a
 * bonus list. A tap first has the manager mark the day, then refreshes the whole tab, and last
 * pays what was prepared. Days count from 0 in the manager and from 1 in the table and on screen.
 */
#include "events/festivals/christmas/panels/christmas_sign_in_ui.h"

#include "config/global_config.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "economy/currency_reasons.h"
#include "economy/token_changes.h"
#include "events/festivals/christmas/activity_christmas_manager.h"
#include "platform/base/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "save/values/activity_progress.h"
#include "ui/base/tr.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {
namespace {

using State = ChristmasDayState;

constexpr std::string_view kChristmasCoinIcon = "UI/Icons/ChristmasCoin";

// Looked up by the numeric value of ChristmasDayState, so the rows of the table below must keep
// the order of that enum.
struct StateColors {
  Color background;
  Color text;
  float icon_alpha;
};

// By state: waiting, today, to make up, signed, missed.
constexpr StateColors kStateColors[] = {
    {Color::Rgb(0xD45954), Color::Rgb(0x9F322F), 1},
    {Color::Rgb(0x5ABA58), Color::Rgb(0x327731), 1},
    {Color::Rgb(0xE8E8DC), Color::Rgb(0xA7A78B), 1},
    {Color::Rgb(0xE8E8DC), Color::Rgb(0xA2A292), 1},
    {Color::Rgb(0xE8E8DC), Color::Rgb(0xA3A39B), 0.5f},
};

// The day's texts are light on its red and green, where the table's dark shades would not read.
Color DayTextColor(State state) {
  // For these two states the table's text colour is not used; only the make-up, signed and missed
  // rows supply theirs.
  return state == State::WaitSign || state == State::Signing
             ? Color::Rgb(0xFFFFFF)
             : kStateColors[static_cast<int>(state)].text;
}

ActivityChristmasManager& Christmas() { return ActivityChristmasManager::Instance(); }

// The icon and its scale of a reward's kind: 0 coins, 1 diamonds, 2 ad-skip tickets, 3 Christmas
// coins.
Sprite IconOf(int item_type) {
  switch (item_type) {
    case 0:
      return GlobalConfig::Instance().GetIcon(RewardType::Coin);
    case 1:
      return GlobalConfig::Instance().GetIcon(RewardType::Diamond);
    case 2:
      return GlobalConfig::Instance().GetIcon(RewardType::SkipAds);
    // Christmas coins and any unknown kind share this icon.
    default:
      return Sprite::Find(kChristmasCoinIcon);
  }
}

}  // namespace

REGISTER_COMPONENT(SignInUnitUI);
REGISTER_COMPONENT(SignInBigUnitUI);
REGISTER_COMPONENT(ActivityChristmas2022UIContentSighIn);

// A day.

void SignInUnitUI::OnCreate() {
  // Both buttons share one handler; the flag alone tells a make-up, which costs diamonds, from
  // today's sign-in.
  sign_->OnClick(this, [this] { OnSignButtonClick(false); });
  repair_->OnClick(this, [this] { OnSignButtonClick(true); });
  repair_price_->SetContent(ToString(kChristmasMakeUpDiamonds));
}

void SignInUnitUI::InitUI(int _DayID, ChristmasDayState _state,
                          ActivityChristmas2022UIContentSighIn* parentPanel) {
  ParentPanel = parentPanel;
  // Cells are set up again at every refresh, so the last reward is cleared first; otherwise the
  // bonus list would grow by one entry each time.
  bonusList.clear();
  isShowBonusUI = false;
  Action_Success = {};
  Day = _DayID + 1;
  SignConfig = ChristmasActivitySigninReps().GetByPK(Day);
  // Set before the row is checked: a day without a row still shows its state and its title, but
  // prepares no reward.
  SetRewardState(_state);
  Text_Day->SetContent(Tr("ActivitySevenSign_DayInfo", Day));
  if (!SignConfig) return;

  ItemRewardCount = SignConfig.ItemNum();
  float scale = 1;
  const int count = ItemRewardCount;
  switch (SignConfig.ItemType()) {
    case 0:
      // The count is copied into the action, while the flight's starting point is looked up only
      // when the reward is paid.
      Action_Success = [this, count] {
        GameManager::Instance()->RefreshCoin(static_cast<float>(count),
                                             GoldReason::ChristmasActivity);
        FlyRewardToHud(RewardType::Coin, Text_Day->GetObject().Position());
      };
      break;
    case 1:
      scale = 1.2f;
      Action_Success = [this, count] {
        GameManager::Instance()->RefreshDiamond(count, DiamondReason::ChristmasActivity);
        FlyRewardToHud(RewardType::Diamond, Text_Day->GetObject().Position());
      };
      break;
    case 2:
      scale = 0.8f;
      // Tickets are not paid by an action: they go into the list that the bonus window receives,
      // and the flag sends the tap that way.
      bonusList.push_back({BonusType::SkipAds, 0, count});
      isShowBonusUI = true;
      break;
    case 3:
      Action_Success = [this, count] {
        // Passing the icon's position makes the coins fly from this day to the panel's title bar.
        ActivityChristmasManager::RefreshCoin(count, Image_Icon->GetObject().Position(),
                                              ChristmasCoinReason::Sign);
      };
      break;
    default:
      break;
  }
  Image_Icon->SetSprite(IconOf(SignConfig.ItemType()));
  Image_Icon->SetNativeSize();
  Image_Icon->GetObject().SetLocalScale(scale);
  Text_ItemCount->SetContent(Concat("x", ToString(ItemRewardCount, "N0")));
}

void SignInUnitUI::SetRewardState(ChristmasDayState state) {
  // Colours and state objects are touched only on a change, so repeated refreshes of the tab cost
  // little here.
  if (enum_State == state) return;
  enum_State = state;
  const int index = static_cast<int>(state);
  for (size_t i = 0; i < GameObj_UI.size(); ++i) {
    // The children stand in the order of the enum, and exactly the one whose position equals the
    // state is on: state 2, a make-up, shows the third.
    GameObj_UI[i]->SetActive(static_cast<int>(i) == index);
  }
  const StateColors& colors = kStateColors[index];
  Image_BG->SetColor(colors.background);
  Text_ItemCount->SetColor(DayTextColor(state));
  Text_Day->SetColor(DayTextColor(state));
  Image_Icon->SetColor(Color::Rgb(0xFFFFFF, colors.icon_alpha));
}

void SignInUnitUI::OnSignButtonClick(bool _IsRepair) {
  // Day counts from 1 and the manager from 0, so the cell of the tenth day passes 9.
  switch (Christmas().SignDay(Day - 1, _IsRepair)) {
    case ChristmasSignOutcome::Signed:
      break;
    case ChristmasSignOutcome::NoDiamond:
      // Only the lack of diamonds is explained to the player; the other refusals end silently. In
      // each case nothing has been prepared for payment beyond what the cell already held.
      ShowTip(Tr("ActivitySeven_Repair_NoDiamond"));
      return;
    case ChristmasSignOutcome::NoMakeUpLeft:
    case ChristmasSignOutcome::NotOpen:
      return;
  }
  SoundManager::PlaySound("UI/UI_click_normal");
  if (ParentPanel) {
    // The line of make-ups left changes only through a make-up, so a normal sign-in leaves it
    // alone.
    if (_IsRepair) ParentPanel->RefreshText();
    // This runs InitUI on the tapped cell too, which clears and rebuilds its bonus list, flag and
    // action from the same row. The payment below therefore uses the rebuilt ones, and they still
    // hold this day's reward.
    ParentPanel->RefreshSignInChilds();
  }
  // Paid in the frame of the mark.
  if (isShowBonusUI) {
    BonusUI::Instance()->InitUI(bonusList);
  } else {
    Call(Action_Success);
  }
}

// The tenth day.

void SignInBigUnitUI::InitUI(int _DayID, ChristmasDayState _state,
                             ActivityChristmas2022UIContentSighIn* parentPanel) {
  // The rule already keeps the tenth waiting while an earlier day is unsigned.
  SignInUnitUI::InitUI(_DayID, _state, parentPanel);
  // The two particle effects stand for waiting and for ready today; in the other three states both
  // are off.
  waitSignParticle->SetActive(_state == State::WaitSign);
  signingParticle->SetActive(_state == State::Signing);
  miniTipsBG->SetActive(_state != State::Signed && !ActivityChristmasManager::CheckAllSign());
}

// The tab.

void ActivityChristmas2022UIContentSighIn::OnCreate() {
  // Cells are found by the names Day1 to Day10 and stored in that order, so position 0 holds the
  // first day, as RefreshSignInChilds expects.
  for (int day = 1; day <= kChristmasDays; ++day) {
    SignInChilds.push_back(GetObject().Search(Concat("Day", day))->Get<SignInUnitUI>());
  }
}

void ActivityChristmas2022UIContentSighIn::Init() { RefreshSignInChilds(); }

void ActivityChristmas2022UIContentSighIn::RefreshPanel(bool isOn) {
  ActivityChristmas2022UISubpanel::RefreshPanel(isOn);
  if (!isOn) return;
  // Make-ups and states are read again each time the tab comes on, so a change made since the last
  // showing appears.
  RefreshText();
  RefreshSignInChilds();
}

ChristmasDayState ActivityChristmas2022UIContentSighIn::GetStateByDayId(int dayID) const {
  return Christmas().DayState(dayID);
}

bool ActivityChristmas2022UIContentSighIn::IsCanRepair() {
  return GameDataManager::ActivityChristmasUsedRepairCount() < TotalRepairCount;
}

void ActivityChristmas2022UIContentSighIn::RefreshText() {
  Text_RepairTips->SetContent(
      Tr("ActivitySevenSign_Tip",
         TotalRepairCount - GameDataManager::ActivityChristmasUsedRepairCount()));
}

void ActivityChristmas2022UIContentSighIn::RefreshSignInChilds() {
  // Every day is laid out again, because signing one can change others: the fifth make-up turns
  // the remaining missed days from RepairSign to UnSign, and making up the last gap on the tenth
  // day opens that day for signing.
  for (int day = 0; day < static_cast<int>(SignInChilds.size()); ++day) {
    SignInChilds[day]->InitUI(day, GetStateByDayId(day), this);
  }
}

}  // namespace doorstep
