/*
 * Plays the card that leads into a mini-game as a chain of callbacks: the end of the turning
 * animation starts the black screen and a timer, the timer runs the stored action, and the end of
 * the black animation closes the panel. An animation event reveals the game's face.
 */
#include "events/board/minigames/chess_mini_game_ui.h"

#include "core/session/timer.h"
#include "core/sound/sound_manager.h"
#include "events/board/chess_config.h"
#include "platform/render/sprite.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(ChessMiniGameUI);

void ChessMiniGameUI::Open(int type, Action on_end) {
  on_end_ = std::move(on_end);
  const ChessConfig::MiniGameCard& card = ChessConfig::GetMiniGameCard(type);
  title_text_->SetContent(card.titleKey.empty() ? "" : Tr(card.titleKey));
  pre_title_text_->SetContent(card.preTitleKey.empty() ? "" : Tr(card.preTitleKey));
  icon_->GetObject().SetActive(!card.icon.empty());
  if (!card.icon.empty()) icon_->SetSprite(Sprite::Load(card.icon));
  card_trans_->SetActive(true);
  black_->GetObject().SetActive(false);
  game_->SetActive(false);
  SoundManager::PlaySound("Monopoly/Monopoly_talking_cardflip");
  // Opening again would otherwise add a second handler for the same event.
  card_anim_->on_event.RemoveAll(this);
  card_anim_->on_event.Add(this, &ChessMiniGameUI::State_Event);
  card_anim_->Play("YXK_ck", this, [this] { OnTurned(); });
  load_vfx_->Play("YXK_ck");
  ShowNoSound();
}

void ChessMiniGameUI::State_Event(const std::string& name) {
  if (name == "cx") game_->SetActive(true);
}

void ChessMiniGameUI::OnTurned() {
  card_anim_->Loop("YXK_xh");
  black_->GetObject().SetActive(true);
  black_->Play("zc", this, [this] { CloseUI(); });
  Timer::DelayCallBack(this, kOpenDelay, [this] {
    card_trans_->SetActive(false);
    // The copy keeps the action alive while it runs, even if it opens this card again and replaces
    // on_end_.
    if (const Action open = on_end_) open();
  });
}

}  // namespace doorstep
