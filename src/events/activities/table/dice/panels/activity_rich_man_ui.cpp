#include "events/activities/table/dice/panels/activity_rich_man_ui.h"

#include <algorithm>

#include "config/reward_info.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "core/session/game_manager.h"
#include "core/vals.h"
#include "economy/currency_reasons.h"
#include "economy/daily/daily_reset.h"
#include "economy/rewards/panels/bonus_ui.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/local/activity_panels.h"
#include "events/activities/table/dice/dice_rules.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/template.h"
#include "tables/activity.h"
#include "tables/building_system_furniture.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

constexpr int kColumns = 6;
constexpr float kCell = 136;
constexpr float kHop = 0.4f;
constexpr Color normalColor = Color::Rgb(0x78CBEE);
constexpr Color doubleColor = Color::Rgb(0xF393B7);
constexpr Color doorColor = Color::Rgb(0xFC7992);
constexpr Color kStood = Color::Rgb(0xFFE7A0);

// The road snakes down the board, six squares a row, turning at each end.
Vec2 SquareCentre(int index) {
  const int row = index / kColumns;
  const int column = row % 2 == 0 ? index % kColumns : kColumns - 1 - index % kColumns;
  return {(column + 0.5f) * kCell, -(row + 0.5f) * kCell};
}

void Open(int activity_id) {
  ActivityRichManUI::Instance()->OpenActivityUI(activity_id, ActivityManager::Instance());
}

}  // namespace

REGISTER_COMPONENT(ActivityRichManItem);
REGISTER_COMPONENT(ActivityRichManUI);
DOORSTEP_ACTIVITY_PANEL(RichMan, {.type = ActivityUniqueId::RichMan, .open = &Open});

// A square.

void ActivityRichManItem::RefreshItem(int cfgIdx) {
  DoubleDoorObj->SetActive(false);
  DiamondOrTicketPart->SetActive(false);
  PlayPart->SetActive(false);
  FurniturePart->SetActive(false);
  const PoRepository<ActivityRichManRow> squares = ActivityRichManReps();
  activityCfg =
      cfgIdx >= 0 && cfgIdx < squares.Count() ? squares.Item(cfgIdx) : ActivityRichManRow();
  GetObject().SetActive(static_cast<bool>(activityCfg));
  if (!activityCfg) return;
  switch (activityCfg.BonusType()) {
    case BonusType::Diamond:
    case BonusType::SkipAds:
      DiamondOrTicketPart->SetActive(true);
      DiamondOrTicketImg->SetSprite(activityCfg.BonusType() == BonusType::Diamond
                                        ? "UI/Icons/Diamond"
                                        : "UI/Icons/VideoTicket");
      DiamondOrTicketCount->SetContent(Concat("X", activityCfg.BonusParam()));
      break;
    case BonusType::ChessDice:
      PlayPart->SetActive(true);
      OnceAgain->SetActive(activityCfg.BonusParam() < 0);
      MoveStep->GetObject().SetActive(activityCfg.BonusParam() >= 0);
      MoveStep->SetContent(Concat("+", activityCfg.BonusParam(), Tr("ActivityRichManUI_Bu")));
      break;
    case BonusType::Furniture:
      FurniturePart->SetActive(true);
      if (const BuildingSystemFurnitureRow row =
              BuildingSystemFurnitureReps().GetByPK(activityCfg.BonusParam())) {
        FurnitureIcon->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
      }
      break;
    default:
      DoubleDoorObj->SetActive(activityCfg.Multiple() > 1);
      break;
  }
  SetItemBgState(false);
}

void ActivityRichManItem::SetItemBgState(bool bStand) {
  const bool door =
      activityCfg && static_cast<int>(activityCfg.BonusType()) == -1 && activityCfg.Multiple() > 1;
  BgImage->SetColor(door ? doorColor : bStand ? kStood : Color::Rgb(0xFFFFFF));
}

// The panel.

void ActivityRichManUI::OnCreate() {
  RollBtn->OnClick(this, &ActivityRichManUI::OnRollBtnClick);
  GameInfoButton->OnClick(this, &ActivityRichManUI::OnGameInfoButtonClick);
  GameInfoClose->OnClick(this, &ActivityRichManUI::OnGameInfoCloseButtonClick);
  TestAddCountObj->OnClick(this, &ActivityRichManUI::OnAddTestCountClick);
  const int count = ActivityRichManReps().Count();
  for (int i = 0; i < count; ++i) {
    const Ref<Object> cell = Clone(*SquareModel, ContentTrans->ObjectRef());
    cell->SetName(Concat("Square", i + 1));
    cell->SetActive(true);
    cell->Get<RectTransform>()->SetAnchoredPosition(SquareCentre(i));
    items_.push_back(cell->Get<ActivityRichManItem>());
  }
  // The pawn stands over the squares.
  RoleTrans->GetObject().SetAsLastSibling();
}

void ActivityRichManUI::OpenActivityUI(int activityId, Ref<ActivityManager> manager) {
  ActivityBaseUI::OpenActivityUI(activityId, manager);
  Show();
  // The day's counts start again on a new server day.
  RefreshWatchAdsRewardTime();
  const ActivityRow row = ActivityReps().GetByPK(activityId);
  AdoptDiceWindow(row ? row.ActivityTime() : "");
  allStep = ActivityRichManReps().Count();
  currentStep = std::clamp(ActivityManager::RichManCurrentStep(), 1, std::max(allStep, 1));
  targetStep = currentStep;
  curDoubleStep = ActivityManager::Instance()->GetDoubleFlagIdx() + 1;
  curUIState = UIState::None;
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) items_[i]->RefreshItem(i);
  const float width = ProgressBgTrans->Width();
  DoubleFlagTrans->SetAnchoredX(allStep > 0 ? width * curDoubleStep / allStep : 0);
  SetBar(ProgressBarTrans, currentStep);
  RollMask->SetActive(false);
  RoleTrans->SetAnchoredPosition(GetRolePosition(currentStep));
  TimeText->SetContent(ActivityManager::GetActivityShowTime(ActivityUniqueId::RichMan));
  currentRollNum = ActivityManager::GetCanRollCount();
  RefreshUI();
  SetStandItemState(true, currentStep);
  SetItemsBg(true);
  GameInfoUI->SetActive(false);
  TestAddCountObj->GetObject().SetActive(Vals::Instance().ShowsDebugControls());
}

void ActivityRichManUI::CloseActivityUI() {
  if (!CanClickUI()) return;
  ActivityBaseUI::CloseActivityUI();
}

void ActivityRichManUI::RefreshUI() {
  CurrentRollText->SetContent(Tr("ActivityRichManUI_Rolls", currentRollNum));
  RollBtn->SetInteractable(currentRollNum > 0 && currentStep < allStep);
}

void ActivityRichManUI::SetBar(Ref<RectTransform> fill, int step) {
  const float width = ProgressBgTrans->Width();
  fill->SetWidth(allStep > 0 ? width * std::min(step, allStep) / allStep : 0);
}

Vec2 ActivityRichManUI::GetRolePosition(int step) const {
  return SquareCentre(std::max(step, 1) - 1) + Vec2(0, -20);
}

void ActivityRichManUI::SetStandItemState(bool bStand, int step) {
  if (step >= 1 && step <= static_cast<int>(items_.size()))
    items_[step - 1]->SetItemBgState(bStand);
}

void ActivityRichManUI::SetItemsBg(bool forceSet) {
  // A track with no double door is doubled from its start.
  const bool inside = currentStep >= curDoubleStep;
  if (!forceSet && inside == lastDoubleState) return;
  lastDoubleState = inside;
  ColorBg->SetColor(inside ? doubleColor : normalColor);
}

// The roll is counted at the press; the pawn's square is saved where it lands.
void ActivityRichManUI::OnRollBtnClick() {
  if (!CanClickUI() || currentRollNum <= 0 || currentStep >= allStep) return;
  currentRollNum -= 1;
  ActivityManager::DailyRollCount.Add(1);
  RefreshUI();
  SoundManager::PlaySound("Anniversary/UI_Click_Dice");
  BeginRoll(true, -1);
}

void ActivityRichManUI::BeginRoll(bool showRoll, int specificCount) {
  const int rolled = specificCount < 0 ? Random::Range(1, 7) : specificCount;
  // A move of 0 (the last square) ends the turn with no dice and no step.
  const int count = DiceMoveLength(currentStep, rolled, allStep);
  if (count <= 0) {
    curUIState = UIState::None;
    RefreshUI();
    return;
  }
  curUIState = UIState::JumpStep;
  StartRoutine(Move(showRoll, count));
}

Routine ActivityRichManUI::Move(bool showRoll, int count) {
  if (showRoll) {
    RollMask->SetActive(true);
    RollAni->Play(Concat("sz", count));
    co_await Seconds(RollAni->Duration(Concat("sz", count)) + 0.3f);
    RollMask->SetActive(false);
  }
  targetStep = currentStep + count;
  while (currentStep < targetStep) {
    SetStandItemState(false, currentStep);
    currentStep += 1;
    RoleAnimation->Play("qizi");
    SoundManager::PlaySound("Anniversary/UI_Monopoly_Jump");
    const Vec2 from = RoleTrans->AnchoredPosition();
    const Vec2 to = GetRolePosition(currentStep);
    for (float t = 0; t < kHop; t += Clock::Delta()) {
      RoleTrans->SetAnchoredPosition(from + (to - from) * (t / kHop));
      co_await NextFrame();
    }
    RoleTrans->SetAnchoredPosition(to);
    SetBar(ProgressBarTrans, currentStep);
    SetItemsBg(false);
    SetStandItemState(true, currentStep);
  }
  curUIState = UIState::Reward;
  const int next = GiveBonus();
  RefreshUI();
  if (!BonusUI::InstanceIsNull() && BonusUI::InstanceIsActive()) co_await WaitForRewardPanel();
  curUIState = UIState::None;
  // A square that moves the pawn on plays after the landing has settled; none uses up a roll.
  if (next < 0) BeginRoll(true, -1);
  if (next > 0) BeginRoll(false, next);
}

Routine ActivityRichManUI::WaitForRewardPanel() {
  co_await While([] { return !BonusUI::InstanceIsNull() && BonusUI::InstanceIsActive(); });
}

// The pawn's square and what it pays are written in one frame: a kill finds both or neither.
int ActivityRichManUI::GiveBonus() {
  ActivityManager::RichManCurrentStep.Set(currentStep);
  const ActivityRichManRow square = items_[currentStep - 1]->GetItemConfig();
  if (!square) return 0;
  const DiceSquarePay pay = PayOfSquare(square.BonusType(), square.BonusParam(), square.Multiple());
  const Vec2 from = items_[currentStep - 1]->GetObject().Position();
  if (pay.diamonds > 0) {
    GameManager::Instance()->RefreshDiamond(pay.diamonds, DiamondReason::RichManActivity);
    FlyRewardToHud(RewardType::Diamond, from);
  }
  if (pay.tickets > 0) BonusUI::Instance()->InitUI({{BonusType::SkipAds, 0, pay.tickets}});
  if (pay.furniture > 0) BonusUI::Instance()->InitUI({{BonusType::Furniture, pay.furniture, 1}});
  return pay.again ? -1 : pay.move;
}

void ActivityRichManUI::OnGameInfoButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  GameInfoUI->SetActive(true);
}

void ActivityRichManUI::OnGameInfoCloseButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  GameInfoUI->SetActive(false);
}

void ActivityRichManUI::OnAddTestCountClick() {
  ActivityManager::RichManAdsCount.Add(3);
  currentRollNum = ActivityManager::GetCanRollCount();
  RefreshUI();
}

}  // namespace doorstep
