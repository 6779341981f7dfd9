/*
 * Runs the dice track: a long road of squares shown through two block views that are refilled as
 * the pawn climbs. Opening restores the saved square, places road and pawn, and enables the roll
 * button. A press counts the roll and starts Move, which hops square by square, scrolls the road
 * at the start of a row, pays the landing square, and may begin another move from it. Steps count
 * from 1 while table rows and blocks count from 0, so the helpers that convert between them are
 * used throughout. curUIState tells which stage of a turn is running and returns to None at its
 * end.
 */
#include "events/activities/table/dice/panels/activity_rich_man_ui.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
#include "platform/animation/tween.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/render/particle_system.h"
#include "platform/scene/template.h"
#include "tables/activity.h"
#include "tables/building_system_furniture.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

constexpr float kHop = 0.4f;
constexpr float kScroll = 0.5f;
// The road's lowest y, which GetContentPosY holds to near the top of a long track.
constexpr float kLowestRoad = -14200;
constexpr Color normalColor = Color::Rgb(0x78CBEE);
constexpr Color doubleColor = Color::Rgb(0xF393B7);
constexpr Color doorColor = Color::Rgb(0xFC7992);
constexpr Color kStood = Color::Rgb(0xFFE7A0);
constexpr std::string_view DiamondSprite = "UI/Icons/Diamond";
constexpr std::string_view AdsSkipTicketSprite = "UI/Icons/VideoTicket";

// Where square 1-12 stands on its block's stretch of road, from the block's bottom middle: the
// curve that content/activities/dice_track.py draws the road along.
Vec2 SquareInBlock(int posInBlock) {
  const int k = posInBlock - 1;
  // One full sine wave spans a block, so the curve runs on into the next one. Square 1 (k = 0)
  // lies at x -280, y 120; square 4 at x 0, y 555. The whole-number k / 4 adds 40 for each row
  // passed, so square 5 is at y 740.
  return {280 * std::sin(2 * std::numbers::pi_v<float> * (k - 3) / ActivityRichManBlock::kSquares),
          120.f + 145.f * k + 40.f * (k / 4)};
}

// The road scrolls on when the pawn stands on the first square of a row of its block.
bool StartsARow(int posInBlock) { return posInBlock == 1 || posInBlock == 5 || posInBlock == 9; }

void Open(int activity_id) {
  ActivityRichManUI::Instance()->OpenActivityUI(activity_id, ActivityManager::Instance());
}

}  // namespace

REGISTER_COMPONENT(ActivityRichManFurnitureItem);
REGISTER_COMPONENT(ActivityRichManItem);
REGISTER_COMPONENT(ActivityRichManBlock);
REGISTER_COMPONENT(ActivityRichManUI);
DOORSTEP_ACTIVITY_PANEL(RichMan, {.type = ActivityUniqueId::RichMan, .open = &Open});

// A keepsake on its square.

void ActivityRichManFurnitureItem::RefreshFurnitureIcon(int furnitureId) {
  Particles->Play();
  const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(furnitureId);
  // An id without a row leaves the picture as it was.
  if (!row) return;
  FurnitureIcon->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
}

// A square.

void ActivityRichManItem::RefreshItem(int cfgIdx) {
  // Squares are reused for other blocks, so the parts start hidden and the switch shows just what
  // this row needs.
  DoubleDoorObj->SetActive(false);
  DiamondOrTicketPart->SetActive(false);
  PlayPart->SetActive(false);
  FurniturePart->SetActive(false);
  const PoRepository<ActivityRichManRow> squares = ActivityRichManReps();
  // An index outside the table gives an empty row, and the square hides. On a track of 30 squares,
  // the block at index 2 asks for rows 24 to 35 and hides the last six.
  activityCfg =
      cfgIdx >= 0 && cfgIdx < squares.Count() ? squares.Item(cfgIdx) : ActivityRichManRow();
  GetObject().SetActive(static_cast<bool>(activityCfg));
  if (!activityCfg) return;
  // A keepsake is dropped once its square shows something else; a square that stays furniture
  // keeps the clone and only changes its picture.
  if (activityCfg.BonusType() != BonusType::Furniture && furnitureItemObj) {
    furnitureItemObj->Destroy();
    furnitureItemObj = nullptr;
  }
  switch (activityCfg.BonusType()) {
    case BonusType::Diamond:
    case BonusType::SkipAds:
      DiamondOrTicketPart->SetActive(true);
      DiamondOrTicketImg->SetSprite(
          activityCfg.BonusType() == BonusType::Diamond ? DiamondSprite : AdsSkipTicketSprite);
      DiamondOrTicketCount->SetContent(Concat("X", activityCfg.BonusParam()));
      break;
    case BonusType::ChessDice:
      PlayPart->SetActive(true);
      // A negative parameter means another roll; otherwise it is the number of squares to move on,
      // shown like "+3".
      OnceAgain->SetActive(activityCfg.BonusParam() < 0);
      MoveStep->GetObject().SetActive(activityCfg.BonusParam() >= 0);
      MoveStep->SetContent(Concat("+", activityCfg.BonusParam(), Tr("ActivityRichManUI_Bu")));
      break;
    case BonusType::Furniture:
      FurniturePart->SetActive(true);
      if (!furnitureItemObj && FurnitureItemPrefab) {
        furnitureItemObj = Clone(*FurnitureItemPrefab, Ref<Object>(FurniturePart));
        furnitureItemObj->SetLocalPosition({0, 0});
        furnitureItemObj->SetLocalScale(1);
        furnitureItemObj->SetActive(true);
      }
      if (furnitureItemObj) {
        furnitureItemObj->Get<ActivityRichManFurnitureItem>()->RefreshFurnitureIcon(
            activityCfg.BonusParam());
      }
      break;
    default:
      DoubleDoorObj->SetActive(activityCfg.Multiple() > 1);
      PlayShuiHua(false);
      break;
  }
  // Filling a square clears its stood-on colour, so OpenActivityUI marks the pawn's square only
  // after the blocks are filled.
  SetItemBgState(false);
}

void ActivityRichManItem::SetItemBgState(bool bStand) {
  // A door is a row whose bonus type is -1 and whose multiple is above 1. It is tested before
  // bStand, so a door keeps its own colour under the pawn.
  const bool door =
      activityCfg && static_cast<int>(activityCfg.BonusType()) == -1 && activityCfg.Multiple() > 1;
  BgImage->SetColor(door ? doorColor : bStand ? kStood : Color::Rgb(0xFFFFFF));
}

void ActivityRichManItem::PlayShuiHua(bool play) {
  // The object is shown before its particles are played, and hiding it also ends a splash left
  // from earlier.
  ShuiHuaParticle->GetObject().SetActive(play);
  if (play) ShuiHuaParticle->Play();
}

// A block of the road.

void ActivityRichManBlock::Build(const Object& square, Ref<Object> furniture_prefab) {
  for (int i = 0; i < kSquares; ++i) {
    const Ref<Object> cell = Clone(square, Ref<Object>(squares_));
    cell->SetName(Concat("Square", i + 1));
    cell->SetActive(true);
    cell->Get<RectTransform>()->SetAnchoredPosition(SquareInBlock(i + 1));
    BlockItemArray[i] = cell->Get<ActivityRichManItem>();
    BlockItemArray[i]->SetFurnitureItemPrefab(furniture_prefab);
  }
  // Unseen until it shows a block.
  GetObject().SetActive(false);
}

void ActivityRichManBlock::RefreshBlockItems(int blockIdx, bool bDouble) {
  // The track has no block below the first, so -1 is ignored. A block already shown is not
  // refilled, which makes repeated calls cheap and keeps its stood-on colour; its doubled look is
  // then left to SetItemsBg.
  if (blockIdx < 0 || blockIdx == curBlockIdx) return;
  curBlockIdx = blockIdx;
  GetObject().SetActive(true);
  // Forced, so both objects are set even if the stored flag already has this value.
  SetCaidaiState(bDouble, true);
  GetObject().Get<RectTransform>()->SetAnchoredY(blockHeight * blockIdx);
  // Block 1 takes rows 12 to 23 of the table, which are steps 13 to 24.
  for (int i = 0; i < kSquares; ++i) BlockItemArray[i]->RefreshItem(blockIdx * kSquares + i);
}

void ActivityRichManBlock::SetCaidaiState(bool bDouble, bool bForceSet) {
  if (!bForceSet && bDouble == bDoubleState) return;
  bDoubleState = bDouble;
  CaidaiNormalObj->SetActive(!bDouble);
  CaidaiDoubleObj->SetActive(bDouble);
}

Ref<ActivityRichManItem> ActivityRichManBlock::GetBlockItem(int posInBlock) const {
  // Positions count from 1 and the array from 0; a position outside the block gives null.
  return posInBlock >= 1 && posInBlock <= kSquares ? BlockItemArray[posInBlock - 1] : nullptr;
}

// The panel.

int ActivityRichManUI::GetPosInBlock(int step) {
  // The last square of a block leaves no remainder and must read as 12, not 0: step 12 gives 12
  // and step 13 gives 1.
  const int position = step % ActivityRichManBlock::kSquares;
  return position == 0 ? ActivityRichManBlock::kSquares : position;
}

int ActivityRichManUI::GetBlockIdx(int step) {
  // Taking 1 off first keeps step 12 in block 0 and puts step 13 in block 1. This must agree with
  // GetPosInBlock, or the pawn and its square would part at block ends.
  return step <= 0 ? 0 : (step - 1) / ActivityRichManBlock::kSquares;
}

float ActivityRichManUI::GetContentPosY(int blockIdx, int posInBlock) {
  const float row = posInBlock <= 4 ? 0.f : posInBlock <= 8 ? -620.f : -1210.f;
  // The road moves down as the pawn climbs, so y grows more negative; the larger of the two values
  // is the one that stops at the limit.
  return std::max(row - ActivityRichManBlock::blockHeight * blockIdx, kLowestRoad);
}

void ActivityRichManUI::OnCreate() {
  RollBtn->OnClick(this, &ActivityRichManUI::OnRollBtnClick);
  GameInfoButton->OnClick(this, &ActivityRichManUI::OnGameInfoButtonClick);
  GameInfoClose->OnClick(this, &ActivityRichManUI::OnGameInfoCloseButtonClick);
  TestAddCountObj->OnClick(this, &ActivityRichManUI::OnAddTestCountClick);
  // The squares are cloned here once per view; later blocks only refill them.
  Block1Item->Build(*SquareModel, FurnitureItemPrefab);
  Block2Item->Build(*SquareModel, FurnitureItemPrefab);
  // The pawn stands over the squares.
  RoleTrans->GetObject().SetAsLastSibling();
}

// Brings the panel in line with the saved state. The order matters: day and window resets come
// before the values they change are read, the steps before the layout that uses them, and the
// blocks before the pawn's square is marked.
void ActivityRichManUI::OpenActivityUI(int activityId, Ref<ActivityManager> manager) {
  ActivityBaseUI::OpenActivityUI(activityId, manager);
  Show();
  // The day's counts start again on a new server day.
  RefreshWatchAdsRewardTime();
  const ActivityRow row = ActivityReps().GetByPK(activityId);
  // Has to run before the saved square is read, since a new window puts it back to 1.
  AdoptDiceWindow(row ? row.ActivityTime() : "");
  allStep = ActivityRichManReps().Count();
  // The saved square may lie outside a table that has changed length. The inner max keeps the
  // upper bound at 1 or more, as std::clamp needs when the table is empty.
  currentStep = std::clamp(ActivityManager::RichManCurrentStep(), 1, std::max(allStep, 1));
  targetStep = currentStep;
  // The index gains 1 to become a step, so it can be compared with currentStep and placed on the
  // bar.
  curDoubleStep = ActivityManager::Instance()->GetDoubleFlagIdx() + 1;
  curUIState = UIState::None;
  bMovingContent = false;
  const float width = ProgressBgTrans->Width();
  // Placed in the same proportion as the fill: on a bar 400 wide, step 20 of 80 stands at 100. An
  // empty track avoids the division.
  DoubleFlagTrans->SetAnchoredX(allStep > 0 ? width * curDoubleStep / allStep : 0);
  SetBar(ProgressBarTrans, currentStep);
  SetContentPos(GetBlockIdx(currentStep), GetPosInBlock(currentStep));
  RollMask->SetActive(false);
  RoleTrans->SetAnchoredPosition(GetRolePosition(currentStep));
  TimeText->SetContent(ActivityManager::GetActivityShowTime(ActivityUniqueId::RichMan));
  currentRollNum = ActivityManager::GetCanRollCount();
  RefreshUI();
  SetStandItemState(true, -1);
  // Forced, because lastDoubleState may hold the colour of an earlier opening. It also keeps a
  // reopened panel from splashing.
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
  // OnRollBtnClick tests these two conditions again, so this only governs how the button looks and
  // responds.
  RollBtn->SetInteractable(currentRollNum > 0 && currentStep < allStep);
}

void ActivityRichManUI::SetBar(Ref<RectTransform> fill, int step) {
  const float width = ProgressBgTrans->Width();
  // The step is capped at the track's length, so the fill cannot outgrow its background.
  fill->SetWidth(allStep > 0 ? width * std::min(step, allStep) / allStep : 0);
}

// The road

Ref<ActivityRichManBlock> ActivityRichManUI::ViewOf(int blockIdx) const {
  // Even blocks use one view and odd blocks the other, so two neighbouring blocks never compete
  // for the same one.
  return blockIdx % 2 == 0 ? Block1Item : Block2Item;
}

void ActivityRichManUI::RefreshBlocks(int blockIdx, int posInBlock) {
  const bool inside = currentStep >= curDoubleStep;
  ViewOf(blockIdx)->RefreshBlockItems(blockIdx, inside);
  // The other view shows the block that comes into sight: the one below while the road stands at
  // a block's first row, else the one above.
  const int other = posInBlock <= 4 ? blockIdx - 1 : blockIdx + 1;
  // At the bottom of block 0 the neighbour is -1. That selects the second view, where
  // RefreshBlockItems ignores it, so the view stays as it is until the pawn reaches square 5 and
  // block 1 is asked for.
  ViewOf(other)->RefreshBlockItems(other, inside);
}

void ActivityRichManUI::SetContentPos(int blockIdx, int posInBlock) {
  ContentTrans->SetAnchoredY(GetContentPosY(blockIdx, posInBlock));
  RefreshBlocks(blockIdx, posInBlock);
}

Ref<ActivityRichManItem> ActivityRichManUI::GetTargetStepItem(int step) const {
  // A negative step stands for the pawn's current square.
  if (step < 0) step = currentStep;
  const int block = GetBlockIdx(step);
  const Ref<ActivityRichManBlock> view = ViewOf(block);
  // A view may hold another block by now, so its index is checked before a square is handed out.
  // Callers have to expect null.
  return view->BlockIdx() == block ? view->GetBlockItem(GetPosInBlock(step)) : nullptr;
}

Vec2 ActivityRichManUI::GetRolePosition(int step) const {
  step = std::max(step, 1);
  // The square's place within its block plus the height of the blocks below it; the 20 taken off
  // sets the pawn a little lower than the square's own point.
  return SquareInBlock(GetPosInBlock(step)) +
         Vec2(0, ActivityRichManBlock::blockHeight * GetBlockIdx(step) - 20);
}

void ActivityRichManUI::SetStandItemState(bool bStand, int step) {
  if (const Ref<ActivityRichManItem> item = GetTargetStepItem(step)) item->SetItemBgState(bStand);
}

void ActivityRichManUI::SetItemsBg(bool forceSet) {
  // A track with no double door is doubled from its start.
  const bool inside = currentStep >= curDoubleStep;
  // Called after each hop, so it returns while the pawn stays on the same side of the door;
  // otherwise the splash would play on every square.
  if (!forceSet && inside == lastDoubleState) return;
  lastDoubleState = inside;
  ColorBg->SetColor(inside ? doubleColor : normalColor);
  Block1Item->SetCaidaiState(inside, false);
  Block2Item->SetCaidaiState(inside, false);
  // The road changing colours under the pawn splashes; one already changed does not.
  if (const Ref<ActivityRichManItem> stood = GetTargetStepItem(-1)) stood->PlayShuiHua(!forceSet);
}

Routine ActivityRichManUI::MoveContent() {
  const int block = GetBlockIdx(currentStep), position = GetPosInBlock(currentStep);
  bMovingContent = true;
  // What comes into sight is filled before it does.
  RefreshBlocks(block, position);
  // Glides from wherever the road stands now to the row of the pawn's square. Both functions reach
  // the road through this panel, which the tween is given as its owner.
  co_await Tweens::To(
      this, [this] { return ContentTrans->AnchoredPosition().y; },
      [this](float y) { ContentTrans->SetAnchoredY(y); }, GetContentPosY(block, position), kScroll);
  // Sets the exact resting place after the tween. The blocks were filled before it, so this second
  // refresh finds them in place and does no refilling.
  SetContentPos(block, position);
  bMovingContent = false;
}

// The roll is counted at the press; the pawn's square is saved where it lands.
void ActivityRichManUI::OnRollBtnClick() {
  if (!CanClickUI() || currentRollNum <= 0 || currentStep >= allStep) return;
  currentRollNum -= 1;
  // The saved count goes up together with the shown one going down, before the dice play, so a
  // turn cut short has still used its roll.
  ActivityManager::DailyRollCount.Add(1);
  RefreshUI();
  SoundManager::PlaySound("Anniversary/UI_Click_Dice");
  BeginRoll(true, -1);
}

void ActivityRichManUI::BeginRoll(bool showRoll, int specificCount) {
  // A negative count asks for a random roll, while 0 or more is taken as given. Either way it is
  // cut to the room left: from step 38 of 40, a 5 becomes a move of 2.
  const int rolled = specificCount < 0 ? Random::Range(1, 7) : specificCount;
  // A move of 0 (the last square) ends the turn with no dice and no step.
  const int count = DiceMoveLength(currentStep, rolled, allStep);
  if (count <= 0) {
    curUIState = UIState::None;
    RefreshUI();
    return;
  }
  // Set before the routine starts, so the panel is already marked as busy when the first animation
  // plays.
  curUIState = UIState::JumpStep;
  StartRoutine(Move(showRoll, count));
}

Routine ActivityRichManUI::Move(bool showRoll, int count) {
  if (showRoll) {
    RollMask->SetActive(true);
    // The animation is chosen by the shortened count, so near the end the dice show the squares
    // the pawn will really move.
    RollAni->Play(Concat("sz", count));
    co_await Seconds(RollAni->Duration(Concat("sz", count)) + 0.3f);
    RollMask->SetActive(false);
  }
  targetStep = currentStep + count;
  while (currentStep < targetStep) {
    // Clears the old square while currentStep still names it; the new one is marked after the hop.
    SetStandItemState(false, currentStep);
    currentStep += 1;
    RoleAnimation->Play("qizi");
    SoundManager::PlaySound("Anniversary/UI_Monopoly_Jump");
    const Vec2 from = RoleTrans->AnchoredPosition();
    const Vec2 to = GetRolePosition(currentStep);
    // Time drives the hop, so it lasts the same at any frame rate: 0.1 of the 0.4 seconds puts the
    // pawn a quarter of the way.
    for (float t = 0; t < kHop; t += Clock::Delta()) {
      RoleTrans->SetAnchoredPosition(from + (to - from) * (t / kHop));
      co_await NextFrame();
    }
    // The loop ends without drawing the full distance, so the pawn is set exactly on its square
    // here.
    RoleTrans->SetAnchoredPosition(to);
    SetBar(ProgressBarTrans, currentStep);
    SetItemsBg(false);
    SetStandItemState(true, currentStep);
    // Scrolls in passing only. On the landing square the scroll waits until GiveBonus has saved
    // and paid, so the reward does not hang on an animation.
    if (currentStep != targetStep && StartsARow(GetPosInBlock(currentStep))) {
      curUIState = UIState::MoveContent;
      co_await MoveContent();
      curUIState = UIState::JumpStep;
    }
  }
  curUIState = UIState::Reward;
  // Runs straight after the last hop's bookkeeping with no wait between, so the landing is saved
  // as soon as the pawn arrives.
  const int next = GiveBonus();
  RefreshUI();
  if (StartsARow(GetPosInBlock(currentStep))) {
    curUIState = UIState::MoveContent;
    co_await MoveContent();
  }
  // A follow-up move must not play beneath the reward panel. The null test comes first, so asking
  // does not depend on the panel having been opened before.
  if (!BonusUI::InstanceIsNull() && BonusUI::InstanceIsActive()) co_await WaitForRewardPanel();
  curUIState = UIState::None;
  // A square that moves the pawn on plays after the landing has settled; none uses up a roll.
  if (next < 0) BeginRoll(true, -1);
  // Moves on without dice: a square worth 3 calls BeginRoll(false, 3), which still cuts the move
  // at the last square and, on landing, pays that square too.
  if (next > 0) BeginRoll(false, next);
}

Routine ActivityRichManUI::WaitForRewardPanel() {
  co_await While([] { return !BonusUI::InstanceIsNull() && BonusUI::InstanceIsActive(); });
}

// The pawn's square and what it pays are written in one frame: a kill finds both or neither.
int ActivityRichManUI::GiveBonus() {
  // Saved before the lookups below, so the new square is kept even where there is no row to pay.
  ActivityManager::RichManCurrentStep.Set(currentStep);
  const Ref<ActivityRichManItem> item = GetTargetStepItem(currentStep);
  // Step 1 is row 0. The bounds are tested first, and an empty row ends the call with nothing to
  // pay and no further move.
  const ActivityRichManRow square = currentStep >= 1 && currentStep <= allStep
                                        ? ActivityRichManReps().Item(currentStep - 1)
                                        : ActivityRichManRow();
  if (!square) return 0;
  // Diamonds and tickets grow with the multiple, so 5 at a multiple of 2 pays 10; a furniture
  // parameter is an id and is left alone.
  const DiceSquarePay pay = PayOfSquare(square.BonusType(), square.BonusParam(), square.Multiple());
  // The square may have no view at the moment, in which case the fly-in starts from the pawn.
  const Vec2 from = item ? item->GetObject().Position() : RoleTrans->GetObject().Position();
  if (pay.diamonds > 0) {
    GameManager::Instance()->RefreshDiamond(pay.diamonds, DiamondReason::RichManActivity);
    FlyRewardToHud(RewardType::Diamond, from);
  }
  if (pay.tickets > 0) BonusUI::Instance()->InitUI({{BonusType::SkipAds, 0, pay.tickets}});
  if (pay.furniture > 0) BonusUI::Instance()->InitUI({{BonusType::Furniture, pay.furniture, 1}});
  // The result tells Move what follows: -1 for another shown roll, a positive number for squares
  // to move on, and 0 for the end of the turn.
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
  // The rolls left are worked out again from the saved counts instead of being raised here, so the
  // shown number follows the same rule as on opening.
  currentRollNum = ActivityManager::GetCanRollCount();
  RefreshUI();
}

}  // namespace doorstep
