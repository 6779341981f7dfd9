/*
 * Builds the rules text from translated titles and paragraphs at each opening, with the board's
 * period and dice numbers filled in, then shows the panel.
 */
#include "events/board/panels/chess_info_ui.h"

#include "core/sound/sound_manager.h"
#include "events/board/chess_data_server.h"
#include "platform/base/format.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(ChessInfoUI);

// This button only closes the panel, through the same handler and click sound as
// OnCloseButtonClick.
void ChessInfoUI::OnCreate() { get_bonus_->OnClick(this, &ChessInfoUI::OnCloseButtonClick); }

void ChessInfoUI::InitUI() {
  const Ref<ChessDataServer> board = ChessDataServer::Instance();
  // Stays empty outside a festival, so the text then ends with ChessRule6.
  std::string festival;
  if (board->IsFestival()) {
    festival = Concat("\n\n<b>", Tr("ChessRule7"), "</b>\n", Tr("ChessRule8"));
  }
  des_text_->SetContent(
      Concat("<b>", Tr("ChessRule1"), "</b>\n", Tr("ChessRule2", board->Info().DuringTimePeriod()),
             "\n\n<b>", Tr("ChessRule3"), "</b>\n",
             Tr("ChessRule4", ChessDataServer::INIT_NUM_DICE, ChessDataServer::MAX_EXTRA_NUM_DICE),
             "\n\n<b>", Tr("ChessRule5"), "</b>\n", Tr("ChessRule6"), festival));
  Show();
}

void ChessInfoUI::OnCloseButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  Close();
}

}  // namespace doorstep
