/*
 * Runs one visit to the board scene. OnStart lays out the squares, piece, camera and panel from
 * the held map and the saved state. From then on a roll from the panel, or a move reward, puts a
 * number in cur_dot_, and ChangeState takes it through the die's flight, or straight to the hops.
 * The Hop routine walks the piece, applies Land where it is due and returns the play to Idle. The
 * saved square runs ahead of the picture: it holds the destination before the first hop starts.
 */
#include "events/board/chess_main.h"

#include <cmath>

#include "core/session/time_manager.h"
#include "core/session/timer.h"
#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "core/wallet/wallet.h"
#include "economy/currency_reasons.h"
#include "events/board/board_entry.h"
#include "events/board/board_rules.h"
#include "events/board/chess_data_server.h"
#include "events/board/festival/chess_festival_art_config.h"
#include "events/board/minigames/chess_mini_game_camera_ui.h"
#include "events/board/minigames/chess_mini_game_ui.h"
#include "events/board/minigames/chess_talk_ui.h"
#include "events/board/panels/chess_event_ui.h"
#include "events/board/panels/chess_main_ui.h"
#include "platform/animation/tween.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/template.h"
#include "save/values/minigames.h"
#include "ui/feedback/effect_money_bomb_num.h"
#include "ui/framework/float_canvas_event.h"

namespace doorstep {

REGISTER_COMPONENT(ChessMain);

namespace {

constexpr float kBoardMusic = 6;
constexpr float kIdleAfterLanding = 0.2f;
constexpr float kEffectAbove = 0.6f;
// The camera looks a little ahead of the piece, up the board, over the panel along the bottom.
const Vec2 kLookAhead{0, 1.6f};

// Once the mini-game's card has turned, the game of its kind opens with its reward groups.
void OpenMiniGame(const chess::MiniGameData& game) {
  // A type that is neither of these two opens nothing.
  switch (static_cast<chess::MiniGameType>(game.type)) {
    case chess::MiniGameType::Talking:
      ChessTalkUI::Instance()->Open(game.rewardGroups);
      break;
    case chess::MiniGameType::Camera:
      ChessMiniGameCameraUI::Instance()->Open(game.rewardGroups);
      break;
  }
}

// A uniform draw among `count`, unless a developer's build has an entry typed in the board
// panel's test field.
template <class Typed>
std::size_t PickEntry(std::size_t count, Typed typed) {
  // `count` has to be at least 1; both callers leave on an empty list first. The test field is
  // read only in debug mode with the panel present, and a field that forces no entry falls through
  // to the draw.
  const Ref<ChessMainUI> panel = ChessMainUI::Instance();
  if (Vals::Instance().debug_mod && panel) {
    if (const std::optional<int> forced =
            chess::ForcedEntry(typed(*panel), static_cast<int>(count))) {
      return static_cast<std::size_t>(*forced);
    }
  }
  return static_cast<std::size_t>(Random::Range(0, static_cast<int>(count)));
}

}  // namespace

void ChessMain::OnStart() {
  SoundManager::Instance()->PlayBgSound("music/bgm", "night", kBoardMusic);
  const Ref<ChessDataServer> board = ChessDataServer::Instance();
  // Done before the map is checked, so the day's dice are granted even when the visit ends at once
  // for want of a map.
  board->AddInitNumDice();
  const chess::MapData* map = board->Map();
  if (!map) {
    // The entry stays in the district without a map; any other way here finds its way back.
    LogWarning("board: no map, back to the district");
    return LeaveChessScene();
  }
  const int current = ChessDataServer::CurrIndex();
  grids_->Init(map->grids, current, ChessDataServer::GetListFestivalCoinsGot(),
               board->IncomePerMinute(), map->coinCoefficient);
  // The piece and the camera take their place from the square's own object, so the squares have to
  // be laid out first.
  const Vec2 square = grids_->GetGridByIndex(current)->GetObject().Position();
  role_->SetPos(square);
  role_->ChangeDirection(chess::IsRight(current));
  role_->PlayIdleAnimation();
  if (const Ref<Camera> camera = Camera::Main()) {
    camera->GetObject().SetPosition(square + kLookAhead);
  }
  ChessMainUI::Instance()->Open([this] { return CanClickBtn(); },
                                [this](int num) { CustomDice(num); });
  const int map_id = GameDataManager::MapID();
  // With map 2 only the child named "Map_2" stays active. The loop has to run before the
  // festival's decoration is added under the same parent, or it would switch that off too.
  for (const Ref<Object>& art : map_art_->Children())
    art->SetActive(art->Name() == Concat("Map_", map_id));
  // A festival dresses the map in its own decoration, laid over the map's ground.
  if (const ChessFestivalArtConfig* skin = board->GetArtConfig()) {
    if (const Template decorate = Template::Find(skin->GetMapDecorate(map_id))) {
      decorate.Instantiate(map_art_)->SetName("festivalDecorate");
    }
  }
  // A move reward skips the die: its number goes into cur_dot_ and the piece hops on from the
  // saved square.
  board->AddListenerOnGetRewardMove([this](int squares) {
    cur_dot_ = squares;
    ChangeState(State::ChessJumping);
  });
  ChangeState(State::Idle);
}

void ChessMain::OnUpdate() {
  // The board's own delays, such as the mini-games', run only here.
  Timer::Update();
  ChessDataServer::Instance()->Step();
  // The checks below wait until the piece is at rest and no canvas is showing, so an activity that
  // ends in mid-jump still lets the jump finish before the exit.
  if (state_ != State::Idle || FloatCanvasEvent::IsShowingCanvas()) return;
  const Ref<ChessMainUI> panel = ChessMainUI::Instance();
  if (!panel) return;
  if (ChessDataServer::Instance()->IsTimeout()) return panel->ForceExit();
  // The flag is cleared by the test itself, whatever the dice count, so the offer comes at most
  // once for each jump. Landing with 3 dice left uses it up without an offer.
  if (std::exchange(show_dice_purchase_flag_, false) && ChessDataServer::NumDice() == 0 &&
      ChessDataServer::CanAddNumDice()) {
    panel->OnAddRollBtnClick();
  }
}

void ChessMain::OnResume() { TimeManager::Instance().RequestServerTime(); }

void ChessMain::CustomDice(int num) {
  // Set before the state changes, because ChangeState reads it at once for the die and StartJump
  // reads it again for the hops.
  cur_dot_ = num;
  ChangeState(State::Dicing);
}

void ChessMain::ChangeState(State next) {
  const State previous = std::exchange(state_, next);
  switch (next) {
    case State::Idle:
      // Only a finished jump arms the offer of more dice. The Idle set by OnStart comes from Idle,
      // so entering the board with no dice does not raise it.
      show_dice_purchase_flag_ = previous == State::ChessJumping;
      break;
    case State::Dicing: {
      const Vec2 centre = pool_center_->Position();
      // Thrown up from the roll button, below the board.
      const Vec2 from = ChessMainUI::Instance()->DiceBtnPos();
      dice_->Decing(cur_dot_, from, centre, [this] { ChangeState(State::ChessJumping); });
      break;
    }
    case State::ChessJumping:
      StartJump();
      break;
  }
}

void ChessMain::StartJump() {
  // Read before the save below, after which CurrIndex gives the destination; Hop still has to walk
  // from the old square.
  const int from = ChessDataServer::CurrIndex();
  // The destination is saved before the hops play: a board left mid-jump keeps it.
  ChessDataServer::SetCurrIndex(chess::SquareAfter(from, cur_dot_));
  StartRoutine(Hop(from, cur_dot_));
}

Routine ChessMain::Hop(int from, int steps) {
  int cur = from;
  const Ref<ChessGrid> start = grids_->GetGridByIndex(cur);
  // Undoes the hiding at the end of a jump that stopped on the origin: the coin shows again as the
  // piece leaves.
  if (chess::IsOnOrigin(cur) && start->IsFestival()) start->SetFestivalCoinVisible(true);
  for (int step = 0; step < steps; ++step) {
    const int next = chess::NextSquare(cur);
    // For 3 steps this is true only at step 2, the third hop.
    const bool last = step + 1 == steps;
    const Vec2 to = grids_->GetGridByIndex(next)->GetObject().Position();
    const float seconds =
        role_->PlayJumpAnimation(chess::HopAnimation(cur, next), to, [this, next, last] {
          if (chess::IsOnCorner(next)) role_->ChangeDirection(chess::IsRight(next));
          role_->PlayIdleAnimation();
          grids_->Touch(next);
          // Passing over the origin counts as landing there and starts a new lap. On the last hop
          // this is left to the code after the loop, or the origin would be applied twice.
          if (chess::IsOnOrigin(next) && !last) {
            // Land comes before the reset: it may mark the origin's festival coin as taken, and
            // the reset then clears that mark for the new lap.
            Land(next);
            ResetFestivalCoins();
          }
        });
    // The camera's move lasts as long as the wait below, hop and pause together, so the two stay
    // in step.
    FollowCamera(to, seconds + STOP_DURATION);
    co_await Seconds(seconds + STOP_DURATION);
    cur = next;
  }
  Land(cur);
  if (chess::IsOnOrigin(cur)) {
    ResetFestivalCoins();
    const Ref<ChessGrid> origin = grids_->GetGridByIndex(cur);
    // The lap's list is already empty here, but the origin's coin stays out of sight while the
    // piece stands on it.
    if (origin->IsFestival()) origin->SetFestivalCoinVisible(false);
  }
  // The state is still ChessJumping during this wait, so CanClickBtn refuses a roll until it is
  // over.
  co_await Seconds(kIdleAfterLanding);
  ChangeState(State::Idle);
}

void ChessMain::ResetFestivalCoins() {
  // The saved list and the squares on show are reset together, so that they agree about which
  // coins are left.
  ChessDataServer::ClearFestivalCoinsGot();
  grids_->ResetFestivalGrid();
}

void ChessMain::FollowCamera(Vec2 to, float seconds) {
  if (const Ref<Camera> camera = Camera::Main()) {
    Tweens::Move(camera->GetObject(), to + kLookAhead, seconds);
  }
}

void ChessMain::Land(int index) {
  const Ref<ChessDataServer> board = ChessDataServer::Instance();
  const chess::MapData* map = board->Map();
  if (!map) return;
  const chess::GridData& data = map->grids[index];
  const Vec2 position = grids_->GetGridByIndex(index)->GetObject().Position();
  // Each `break` leaves only the switch, so a square with no mini-game or event to offer still
  // gives its festival coin below.
  switch (static_cast<chess::GridType>(data.type)) {
    case chess::GridType::MiniGame: {
      if (map->miniGames.empty()) break;
      // Copied, not referenced: the callback opens the game later, and SetMap may have replaced
      // the held map by then.
      const chess::MiniGameData game = map->miniGames[PickEntry(
          map->miniGames.size(), [](const ChessMainUI& panel) { return panel.TestMiniGameId(); })];
      ChessMiniGameUI::Instance()->Open(game.type, [game] { OpenMiniGame(game); });
      break;
    }
    case chess::GridType::Event: {
      // Whole coins only, the fraction dropped: 99.7 counts as 99 when the events are narrowed
      // down.
      const int coins = static_cast<int>(std::trunc(Wallet::Instance().GetCoin()));
      const std::vector<const chess::EventData*> events = chess::DrawableEvents(map->events, coins);
      if (events.empty()) break;
      const chess::EventData& event = *events[PickEntry(
          events.size(), [](const ChessMainUI& panel) { return panel.TestEventId(); })];
      ChessEventUI::Instance()->Open(event.type, event.rewardGroups);
      break;
    }
    case chess::GridType::Money: {
      const int amount =
          chess::SquareCoins(data.moneyValue, board->IncomePerMinute(), map->coinCoefficient);
      LogInfo("board: square {} pays {}", index, amount);
      Wallet::Instance().RefreshCoin(static_cast<float>(amount), GoldReason::ChessActivity);
      EffectMoneyBombNum::ShowAt(position + Vec2(0, kEffectAbove))
          ->Init(static_cast<float>(amount), false, true, chess::IsOnOrigin(index));
      SoundManager::PlaySound("Monopoly/Monopoly_board_collect");
      break;
    }
  }
  // The visible coin is what may be taken, so one collected earlier in the lap is not paid again.
  // The index is saved too, and OnStart hands that list back to the squares on the next visit.
  if (data.festivalValue >= 1 && grids_->GetGridByIndex(index)->IsFestivalCoinVisible()) {
    ChessDataServer::AddFestivalCoinGotOnMap(index);
    grids_->GetGridByIndex(index)->SetFestivalCoinVisible(false);
    board->AddFestivalCoinWithEffect(position, data.festivalValue);
  }
}

}  // namespace doorstep
