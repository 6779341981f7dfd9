/*
 * Fills the board's squares from the map and moves the piece and the die along curves.
 * GridsController::Init hands each child square its data and coins, then lights the square where
 * the piece stands, so it has to run before Touch or GetGridByIndex. RoleController and
 * DiceController both take their path from BezierPath and report arrival through a callback when
 * the tween completes.
 */
#include "events/board/board_pieces.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "events/board/board_rules.h"
#include "events/board/chess_data_server.h"
#include "events/board/festival/chess_festival_art_config.h"
#include "platform/animation/tween.h"
#include "platform/base/format.h"

namespace doorstep {

REGISTER_COMPONENT(ChessGrid);
REGISTER_COMPONENT(GridsController);
REGISTER_COMPONENT(RoleController);
REGISTER_COMPONENT(DiceController);

namespace {

std::string_view KindName(int index, int type) {
  // The start is tested first, so square 0 is drawn as Origin whatever kind the map gives it.
  if (chess::IsOnOrigin(index)) return "Origin";
  switch (static_cast<chess::GridType>(type)) {
    case chess::GridType::Money:
      return "Money";
    case chess::GridType::Event:
      return "Event";
    case chess::GridType::MiniGame:
      return "MiniGame";
  }
  return "";
}

}  // namespace

void ChessGrid::Init(int index, const chess::GridData& data, bool is_left, int coins) {
  const std::string_view kind = KindName(index, data.type);
  // A square of a kind the board does not know has no base, and does nothing but pay its coin.
  base_->GetObject().SetActive(!kind.empty());
  if (!kind.empty()) base_->SetSprite(Sprite::Load(Concat("Chess/Squares/", kind)));
  base_->SetFlipX(!is_left);
  const bool money = !chess::IsOnOrigin(index) && data.type == 0;
  label_->SetActive(money);
  if (money) value_->SetContent(ToString(coins, "N0"));
  high_->SetActive(false);
  // Stays true after the coin is taken, so ResetFestivalGrid can find the square again.
  is_festival_ = data.festivalValue >= 1;
  if (is_festival_) {
    if (const ChessFestivalArtConfig* skin = ChessDataServer::Instance()->GetArtConfig()) {
      festival_coin_->Get<SpriteRenderer>()->SetSprite(Sprite::Load(skin->chessCoin().coinSprite));
    }
  }
  SetFestivalCoinVisible(is_festival_);
}

void GridsController::Init(const std::vector<chess::GridData>& datas, int current,
                           const std::vector<int>& got, int income, float coefficient) {
  list_.clear();
  const std::vector<Ref<Object>> squares = GetObject().Children();
  for (int i = 0; i < static_cast<int>(squares.size()); ++i) {
    // The data repeats when the scene has more squares than the map: with 32 entries, index 33
    // takes entry 1. The list must not be empty.
    const chess::GridData& data = datas[i % datas.size()];
    const Ref<ChessGrid> grid = squares[i]->Get<ChessGrid>();
    grid->Init(i, data, chess::IsDrawnLeft(i),
               chess::SquareCoins(data.moneyValue, income, coefficient));
    list_.push_back(grid);
  }
  current_land_index_ = -1;
  // A place past the end is held on the last square: 40 among 32 gives 31.
  Touch(std::clamp(current, 0, Count() - 1));
  for (const int index : got) {
    if (index >= 0 && index < Count() && list_[index]->IsFestival()) {
      list_[index]->SetFestivalCoinVisible(false);
    }
  }
}

void GridsController::Touch(int index) {
  // The old one goes dark first, so touching the same square twice leaves it lit.
  if (current_land_index_ >= 0) list_[current_land_index_]->SetHigh(false);
  list_[index]->SetHigh(true);
  current_land_index_ = index;
}

void GridsController::ResetFestivalGrid() {
  for (const Ref<ChessGrid>& grid : list_) {
    if (grid->IsFestival()) grid->SetFestivalCoinVisible(true);
  }
}

std::vector<Vec2> BezierPath(Vec2 from, Vec2 control, Vec2 to, int points) {
  std::vector<Vec2> path;
  for (int i = 1; i < points; ++i) {
    // With 5 points t runs 0.25, 0.5, 0.75, 1, so the path ends on `to`; fewer than 2 points give
    // an empty path.
    const float t = static_cast<float>(i) / static_cast<float>(points - 1);
    const float u = 1 - t;
    path.push_back(from * (u * u) + control * (2 * u * t) + to * (t * t));
  }
  return path;
}

void RoleController::ChangeDirection(bool is_right) {
  // The sign is dropped first, so asking for the same side twice does not turn the piece back.
  const float x = std::abs(skeleton_->ScaleX());
  skeleton_->SetScaleX(is_right ? -x : x);
}

float RoleController::PlayJumpAnimation(std::string_view animation, Vec2 end,
                                        std::function<void()> on_land) {
  const Vec2 start = GetObject().Position();
  const float seconds = skeleton_->Duration(animation);
  SoundManager::PlaySound("Monopoly/Monopoly_board_jump");
  skeleton_->Play(animation);
  // Half way along, the control point weighs one half, so doubling JUMP_POWER lifts the hop's
  // middle 1.2 above the straight line.
  const Vec2 control = (start + end) / 2.f + Vec2(0, JUMP_POWER * 2);
  Tweens::Path(GetObject(), BezierPath(start, control, end, 5), seconds)
      .OnComplete(std::move(on_land));
  return seconds;
}

void DiceController::OnCreate() { GetObject().SetActive(false); }

void DiceController::Decing(int dot, Vec2 start, Vec2 end, std::function<void()> on_end) {
  SoundManager::PlaySound("Monopoly/Monopoly_board_diceRotate");
  GetObject().SetActive(true);
  skeleton_->ClearTracks();
  const std::string face = Concat(dot);
  // For a 3 this plays "3" and then loops "3_xh".
  skeleton_->PlayThenLoop(face, Concat(face, "_xh"));
  GetObject().SetPosition(start);
  const Vec2 control((start.x + end.x) / 2, std::max(start.y, end.y) + OFFSET_Y);
  Tweens::Path(GetObject(), BezierPath(start, control, end, 20), kThrowSeconds)
      .OnComplete([on_end = std::move(on_end)] {
        SoundManager::PlaySound("Monopoly/Monopoly_board_diceWater");
        on_end();
      });
}

}  // namespace doorstep
