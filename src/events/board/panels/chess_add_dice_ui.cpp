/*
 * Sells extra dice for the day, for diamonds or through the video offer. Both ways end in AddDice,
 * which checks the daily limit, grants the die, plays the board's effect and then refreshes the
 * texts and buttons from the wallet and the server's count.
 */
#include "events/board/panels/chess_add_dice_ui.h"

#include "core/sound/sound_manager.h"
#include "core/wallet/wallet.h"
#include "economy/currency_reasons.h"
#include "events/board/chess_data_server.h"
#include "events/board/panels/chess_main_ui.h"
#include "platform/base/format.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(ChessAddDiceUI);

namespace {

constexpr Color kCannot = Color::Rgb(0xAE1D24);
constexpr Color kCan = Color::Rgb(0x78AA36);

}  // namespace

void ChessAddDiceUI::OnCreate() {
  get_btn_zs_->OnClick(this, &ChessAddDiceUI::OnGetBtnZSClick);
  video_->Init(
      AdsPlacementIdType::AddChessDice, [this] { AdsOver(); },
      [] { return ChessDataServer::CanAddNumDice(); });
}

void ChessAddDiceUI::OpenUI() {
  text_need_zs_->SetContent(ToString(Price()));
  RefreshUI();
  Show();
}

void ChessAddDiceUI::RefreshUI() {
  const int diamonds = Wallet::Instance().GetDiamond();
  const int bought = ChessDataServer::ExtraNumDice();
  const bool open = bought < ChessDataServer::MAX_EXTRA_NUM_DICE;
  get_btn_zs_->SetInteractable(open && diamonds >= Price());
  video_->SetSpent(!open);
  text_need_zs_->SetColor(open && diamonds >= Price() ? kCan : kCannot);
  text_des_->SetContent(open ? Tr("ChessAddRiceDes", ChessDataServer::MAX_EXTRA_NUM_DICE)
                             : Tr("ChessNoTips1"));
  // With 5 dice bought out of 18 this reads (13/18).
  text_remain_->SetContent(Concat("(", ChessDataServer::MAX_EXTRA_NUM_DICE - bought, "/",
                                  ChessDataServer::MAX_EXTRA_NUM_DICE, ")"));
}

void ChessAddDiceUI::OnGetBtnZSClick() {
  // Checked again, as the balance or the count may have changed since the last refresh. The limit
  // is tested before the payment because AddDice grants nothing once it is reached, and the
  // diamonds would already be spent.
  if (Wallet::Instance().GetDiamond() < Price() || !ChessDataServer::CanAddNumDice()) {
    return RefreshUI();
  }
  // The diamonds and the die in one frame, through the wallet, so that the audit sees both.
  Wallet::Instance().RefreshDiamond(-Price(), DiamondReason::BuyChessDice);
  AddDice("gem_exchange");
  SoundManager::PlaySound("UI/UI_click_normal");
}

void ChessAddDiceUI::AddDice(std::string_view reason) {
  // A video that ends after the day's eighteenth gives nothing.
  if (!ChessDataServer::CanAddNumDice()) return RefreshUI();
  ChessDataServer::Instance()->AddExtraDie(reason);
  // The die is granted whether or not the board is there; only the effect needs it.
  if (const Ref<ChessMainUI> board = ChessMainUI::Instance()) {
    board->PlayGetMoneyEffect(chess::RewardType::dice, GetObject().Position(), 1);
  }
  RefreshUI();
}

}  // namespace doorstep
