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
    test_->Search(Concat("Roll", num))->Get<Button>()->OnClick(this, [this, num] {
      OnTestRoll(num);
    });
  }
  for (const Ref<Text> label :
       {Ref<Text>(add_dice_num_), Ref<Text>(deduct_dice_num_), Ref<Text>(reduce_coin_)}) {
    rests_.push_back(label->GetObject().LocalPosition());
    label->GetObject().SetActive(false);
  }
  Wallet::Instance().changed.Add(this, &ChessMainUI::RefreshTopText);
  const Ref<ChessDataServer> board = ChessDataServer::Instance();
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

void ChessMainUI::Open(std::function<bool()> can_click, std::function<void(int)> on_custom_dice) {
  can_click_ = std::move(can_click);
  on_custom_dice_ = std::move(on_custom_dice);
  RefreshTopText();
  RefreshDice(ChessDataServer::NumDice(), ChessDataServer::INIT_NUM_DICE);
  if (const BigSceneRow district = BigSceneReps().GetByPK(GameDataManager::GetMaxSceneID())) {
    scene_name_->SetContent(Tr(district.SceneName()));
  }
}

void ChessMainUI::OnUpdate() {
  const Ref<ChessDataServer> board = ChessDataServer::Instance();
  time_->SetContent(Engine_Helper::GetRemainTimeString(board->Info().EndTime));
  if (time_tips_->GetObject().ActiveSelf()) {
    const DateTime midnight = TimeManager::Instance().GetServerDateTime().Date().AddDays(1);
    time_tips_->SetContent(Tr("ChessNextFreeTime", ChessDataServer::INIT_NUM_DICE,
                              Engine_Helper::GetRemainTimeString(midnight)));
  }
  const bool can = can_click_ && can_click_();
  if (roll_->Interactable() != can) roll_->SetInteractable(can);
}

void ChessMainUI::RefreshTopText() {
  money_->SetContent(ToString(GameDataManager::GetCoin(GameDataManager::GetMaxSceneID()), "N0"));
  diamond_->SetContent(ToString(GameDataManager::Diamond()));
  renter_exp_->SetContent(ToString(GameDataManager::TotalRenterExp()));
}

void ChessMainUI::RefreshDice(int curr, int total) {
  dice_num_->SetContent(Concat(curr, "/", total));
  const float full = std::min(1.f, static_cast<float>(curr) / static_cast<float>(total));
  needle_->SetLocalRotation((1 - full) * kEmptyNeedle);
  time_tips_->GetObject().SetActive(!ChessDataServer::Instance()->IsFinishAfter(1) && curr < total);
}

void ChessMainUI::OnRollBtnClick() {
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

void ChessMainUI::ForceExit() { tip_->SetActive(true); }

void ChessMainUI::OnRewardShown(chess::RewardType kind, Vec2, int value) {
  if (kind == chess::RewardType::coin && value < 1) ShowCoinValueReduce(-value);
  if (kind == chess::RewardType::dice) value < 0 ? ShowDiceDeduct(-value) : ShowDiceAdd(value);
}

void ChessMainUI::Rise(Ref<Text> label, int slot, std::string text) {
  Object& object = label->GetObject();
  Tweens::Kill(&label->GetObject());
  object.SetActive(true);
  label->SetContent(std::move(text));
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
