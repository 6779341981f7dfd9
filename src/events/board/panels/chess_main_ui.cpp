/*
 * Shows the balances, dice and time left while the board runs, and passes rolls on to the
 * callbacks given to Open. Wallet and dice changes refresh the labels through events, while the
 * times and the roll button are refreshed every frame. A gain flies to its place on the panel, and
 * flying_ keeps a wallet refresh from touching that counter until the flight lands. Losses skip
 * the flight and rise as short labels. OnCreate must have filled rests_ before a label can rise.
 */
#include "events/board/panels/chess_main_ui.h"

#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/util/engine_helper.h"
#include "core/vals.h"
#include "core/wallet/wallet.h"
#include "events/board/board_entry.h"
#include "events/board/chess_data_server.h"
#include "events/board/panels/chess_add_dice_ui.h"
#include "events/board/panels/chess_info_ui.h"
#include "platform/animation/tween.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/canvas/input_field.h"
#include "platform/render/particle_system.h"
#include "platform/scene/template.h"
#include "save/values/balances.h"
#include "save/values/game.h"
#include "tables/big_scene.h"
#include "ui/base/tr.h"
#include "ui/dialogs/normal_notice_ui.h"

namespace doorstep {

REGISTER_COMPONENT(ChessMainUI);

namespace {

constexpr float kEmptyNeedle = -104;
constexpr float kLabelSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kEffectSeconds = 1.5f;

// Where each kind of reward flies, and how it sounds.
struct FlyKind {
  chess::RewardType type;
  std::string_view effect;
  std::string_view target;
  std::string_view fly_sound;
  std::string_view collect_sound;
};

// A kind without a row here does not fly. Each target is a path below this panel, and the effect
// becomes its child.
constexpr FlyKind kFlyKinds[] = {
    {chess::RewardType::coin, "fx_money_fly", "TopMenu/Coins/Icon", "UI/UI_coin_fly",
     "UI/UI_coin_collect"},
    {chess::RewardType::gem, "fx_zuanshi_fly", "TopMenu/Diamonds/Icon", "UI/UI_diamond_fly",
     "UI/UI_diamond_collect"},
    {chess::RewardType::flower, "fx_hua_fly", "TopMenu/RenterExp/Icon", "UI/UI_socks_fly",
     "UI/UI_socks_collect"},
    {chess::RewardType::dice, "fx_touzi_fly", "DownMenu/Gauge/Icon", "UI/UI_socks_fly",
     "UI/UI_socks_collect"},
};

}  // namespace

void ChessMainUI::OnCreate() {
  roll_->OnClick(this, &ChessMainUI::OnRollBtnClick);
  add_roll_->OnClick(this, &ChessMainUI::OnAddRollBtnClick);
  return_->OnClick(this, &ChessMainUI::OnReturnBtnClick);
  // Wired once, however often the idle board asks for it.
  tip_yes_->OnClick(this, &ChessMainUI::OnReturnBtnClick);
  info_->OnClick(this, &ChessMainUI::OnInfoBtnClick);
  tip_->SetActive(false);
  test_->SetActive(Vals::Instance().debug_mod);
  for (int num = 1; num <= 6; ++num) {
    // The lambda captures num by value, so each of the six buttons keeps its own number.
    test_->Search(Concat("Roll", num))->Get<Button>()->OnClick(this, [this, num] {
      OnTestRoll(num);
    });
  }
  // The order here fixes the slots passed to Rise: 0 for added dice, 1 for spent dice, 2 for lost
  // coins. The places are read before a tween has moved a label, so they are the true resting
  // places.
  for (const Ref<Text> label :
       {Ref<Text>(add_dice_num_), Ref<Text>(deduct_dice_num_), Ref<Text>(reduce_coin_)}) {
    rests_.push_back(label->GetObject().LocalPosition());
    label->GetObject().SetActive(false);
  }
  money_->SetSource([] { return GameDataManager::GetCoin(GameDataManager::GetMaxSceneID()); });
  diamond_->SetSource([] { return GameDataManager::Diamond(); });
  renter_exp_->SetSource([] { return GameDataManager::TotalRenterExp(); });
  Wallet::Instance().changed.Add(this, &ChessMainUI::RefreshTopText);
  const Ref<ChessDataServer> board = ChessDataServer::Instance();
  // The event carries only the new count, so the gauge's total is supplied here.
  board->DiceChanged.Add(this,
                         [this](int dice) { RefreshDice(dice, ChessDataServer::INIT_NUM_DICE); });
  board->RewardShown.Add(this, &ChessMainUI::OnRewardShown);
}

void ChessMainUI::OnTestRoll(int num) {
  if (!Vals::Instance().debug_mod || !on_custom_dice_ || (can_click_ && !can_click_())) return;
  on_custom_dice_(num);
}

const std::string& ChessMainUI::TestEventId() const { return test_event_id_->Content(); }
const std::string& ChessMainUI::TestMiniGameId() const { return test_mini_game_id_->Content(); }
const std::string& ChessMainUI::TestTalkId() const { return test_talk_id_->Content(); }

// Until this has run there are no callbacks, and OnUpdate keeps the roll button disabled.
// RefreshDice goes before RefreshTimes because it decides whether the dice tip is active, and
// RefreshTimes fills that tip only when it is.
void ChessMainUI::Open(std::function<bool()> can_click, std::function<void(int)> on_custom_dice) {
  can_click_ = std::move(can_click);
  on_custom_dice_ = std::move(on_custom_dice);
  RefreshTopText();
  RefreshDice(ChessDataServer::NumDice(), ChessDataServer::INIT_NUM_DICE);
  // Written now, so that the time left is never a blank while the board's first frames load.
  RefreshTimes();
  if (const BigSceneRow district = BigSceneReps().GetByPK(GameDataManager::GetMaxSceneID())) {
    scene_name_->SetContent(Tr(district.SceneName()));
  }
}

void ChessMainUI::RefreshTimes() {
  const Ref<ChessDataServer> board = ChessDataServer::Instance();
  time_->SetContent(Engine_Helper::GetRemainTimeString(board->Info().EndTime));
  if (time_tips_->GetObject().ActiveSelf()) {
    // The start of the next server day, so the countdown follows the server's clock and not the
    // device's.
    const DateTime midnight = TimeManager::Instance().GetServerDateTime().Date().AddDays(1);
    time_tips_->SetContent(Tr("ChessNextFreeTime", ChessDataServer::INIT_NUM_DICE,
                              Engine_Helper::GetRemainTimeString(midnight)));
  }
}

void ChessMainUI::OnUpdate() {
  RefreshTimes();
  const bool can = can_click_ && can_click_();
  // Set only on a change, since this runs every frame.
  if (roll_->Interactable() != can) roll_->SetInteractable(can);
}

void ChessMainUI::RefreshTopText() {
  // A counter whose reward is still in the air counts up when it lands.
  for (const chess::RewardType kind :
       {chess::RewardType::coin, chess::RewardType::gem, chess::RewardType::flower}) {
    // A kind that has never flown gets a count of 0 from the map and is refreshed at once.
    if (!flying_[kind]) CounterOf(kind)->Refresh();
  }
}

void ChessMainUI::RefreshDice(int curr, int total) {
  dice_num_->SetContent(Concat(curr, "/", total));
  // Dice above the total leave the needle at full. With 3 of 12, full is 0.25 and the needle turns
  // to 0.75 * -104 = -78; with 12 or more it stands at 0.
  const float full = std::min(1.f, static_cast<float>(curr) / static_cast<float>(total));
  needle_->SetLocalRotation((1 - full) * kEmptyNeedle);
  // The tip about the next free dice goes away once the gauge is full, or when IsFinishAfter(1)
  // holds.
  time_tips_->GetObject().SetActive(!ChessDataServer::Instance()->IsFinishAfter(1) && curr < total);
}

void ChessMainUI::OnRollBtnClick() {
  // With no dice left a tap leads to adding some, even while can_click_ would refuse a roll. The
  // die is spent only after every check has passed, so a refused tap costs nothing.
  if (ChessDataServer::NumDice() <= 0) return OnAddRollBtnClick();
  if (!on_custom_dice_ || !can_click_ || !can_click_()) return;
  ChessDataServer::Instance()->AddNumDice(-1, "roll_dice");
  on_custom_dice_(Random::Range(1, 7));
}

void ChessMainUI::OnAddRollBtnClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  if (ChessDataServer::CanAddNumDice()) return ChessAddDiceUI::Instance()->OpenUI();
  NormalNoticeUI::Instance()->InitUI(Tr("Login_Title"), Tr("ChessNoTips1"));
}

void ChessMainUI::OnInfoBtnClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  ChessInfoUI::Instance()->OpenUI();
}

void ChessMainUI::OnReturnBtnClick() { LeaveChessScene(); }

// Does not leave by itself: the tip's Yes button calls OnReturnBtnClick, which does.
void ChessMainUI::ForceExit() { tip_->SetActive(true); }

// Coin values below 1 and negative dice become loss labels with the sign turned, so -50 coins
// reads "-50". Gains of 1 or more fly. Other values, such as a negative gem or zero dice, show
// nothing.
void ChessMainUI::OnRewardShown(chess::RewardType kind, Vec2 position, int value) {
  if (kind == chess::RewardType::coin && value < 1) return ShowCoinValueReduce(-value);
  if (kind == chess::RewardType::dice && value < 0) return ShowDiceDeduct(-value);
  if (value >= 1) PlayGetMoneyEffect(kind, position, value);
}

Ref<BalanceLabel> ChessMainUI::CounterOf(chess::RewardType kind) const {
  switch (kind) {
    case chess::RewardType::coin:
      return money_;
    case chess::RewardType::gem:
      return diamond_;
    case chess::RewardType::flower:
      return renter_exp_;
    // Dice have no BalanceLabel. The null tells the flight to end with the "+" label instead of a
    // count-up.
    default:
      return nullptr;
  }
}

void ChessMainUI::PlayGetMoneyEffect(chess::RewardType kind, Vec2 from_world, int show_num) {
  const FlyKind* fly = std::ranges::find(kFlyKinds, kind, &FlyKind::type);
  if (fly == std::end(kFlyKinds)) return;
  const Ref<Object> target = GetObject().Search(fly->target);
  // Effects are kept under their counter for the next flights there.
  Ref<Object> effect;
  for (const Ref<Object>& child : target->Children()) {
    // Only an inactive effect is free for reuse. One still in use is left alone, so overlapping
    // flights of one kind each get their own object.
    if (child->Name() == fly->effect && !child->ActiveSelf()) effect = child;
  }
  if (!effect) {
    effect = Template::Find(Concat("Prefabs/Effect/", fly->effect)).InstantiateInactive(target);
    // Leaves before flying_ is raised, as a count that no landing lowers would block that
    // counter's refreshes.
    if (!effect) return;
    // The loop above finds kept effects by this name.
    effect->SetName(std::string(fly->effect));
  }
  effect->SetPosition(from_world);
  effect->SetActive(true);
  SoundManager::PlaySound(fly->fly_sound);
  // The reward is paid already: its counter shows the balance before it until it lands.
  if (const Ref<BalanceLabel> counter = CounterOf(kind)) counter->Hold(counter->Shown() - show_num);
  ++flying_[kind];
  // Hiding comes half a second after the landing, which leaves that long between stopping the
  // particles and removing the object.
  Tweens::After(effect, kEffectSeconds, [effect] { effect->SetActive(false); });
  // The effect is a child of its target, so local zero is the target itself. fly points into the
  // constexpr table and stays valid after this method returns.
  Tweens::LocalMove(effect, {0, 0}, kFlightSeconds).OnComplete([this, fly, effect, show_num] {
    SoundManager::PlaySound(fly->collect_sound);
    if (const Ref<ParticleSystem> particles = effect->GetInChildren<ParticleSystem>()) {
      particles->Stop();
    }
    // Lowered before the count-up, so that later wallet changes can refresh the counter once no
    // flight of this kind remains.
    --flying_[fly->type];
    if (const Ref<BalanceLabel> counter = CounterOf(fly->type)) {
      return counter->CountUpFrom(counter->Shown());
    }
    ShowDiceAdd(show_num);
  });
}

void ChessMainUI::Rise(Ref<Text> label, int slot, std::string text) {
  Object& object = label->GetObject();
  // A rise still running would hide the label when it completes, in the middle of the new one.
  Tweens::Kill(&label->GetObject());
  object.SetActive(true);
  label->SetContent(std::move(text));
  // Taken from rests_ and not from the label, which may have been stopped halfway.
  const Vec2 rest = rests_[slot];
  object.SetLocalPosition(rest - Vec2(0, 100));
  Tweens::LocalMove(object, rest, kLabelSeconds).OnComplete([label] {
    label->GetObject().SetActive(false);
  });
  Tweens::ShakeScale(roll_->GetObject(), kLabelSeconds);
}

void ChessMainUI::ShowDiceDeduct(int show_num) { Rise(deduct_dice_num_, 1, Concat("-", show_num)); }
void ChessMainUI::ShowDiceAdd(int show_num) { Rise(add_dice_num_, 0, Concat("+", show_num)); }
void ChessMainUI::ShowCoinValueReduce(int value) { Rise(reduce_coin_, 2, Concat("-", value)); }

}  // namespace doorstep
