// The board's objects: its squares, the piece that hops over them and the die that flies.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "events/board/board_map.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/canvas/text.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/parts.h"

namespace doorstep {

// One square: its base by kind and facing, a highlight while the piece stands on it, the coins it
// pays written on it, and the festival coin it may carry.
class ChessGrid final : public Component {
 public:
  void Init(int index, const chess::GridData& data, bool is_left, int coins);
  void SetHigh(bool high) { high_->SetActive(high); }
  bool IsFestival() const { return is_festival_; }
  void SetFestivalCoinVisible(bool visible) { festival_coin_->SetActive(visible); }
  bool IsFestivalCoinVisible() const { return festival_coin_->ActiveSelf(); }

 private:
  Child<SpriteRenderer> base_{this, "Base"};
  Child<Object> high_{this, "High"};
  Child<Object> label_{this, "Label"};
  Child<Text> value_{this, "Label/Value"};
  Child<Object> festival_coin_{this, "FestivalCoin"};
  bool is_festival_ = false;
};

// The squares, the children of its object in order.
class GridsController final : public Component {
 public:
  void Init(const std::vector<chess::GridData>& datas, int current, const std::vector<int>& got,
            int income, float coefficient);
  Ref<ChessGrid> GetGridByIndex(int index) const { return list_.at(index); }
  int Count() const { return static_cast<int>(list_.size()); }
  // The highlight moves to that square.
  void Touch(int index);
  // Every festival square shows its coin again.
  void ResetFestivalGrid();

 private:
  std::vector<Ref<ChessGrid>> list_;
  int current_land_index_ = -1;
};

// The piece.
class RoleController final : public Component {
 public:
  static constexpr float JUMP_POWER = 1.2f;

  void SetPos(Vec2 position) { GetObject().SetPosition(position); }
  void ChangeDirection(bool is_right);
  // The hop's length in seconds; the landing runs as the piece arrives.
  float PlayJumpAnimation(std::string_view animation, Vec2 end, std::function<void()> on_land);
  void PlayIdleAnimation() { skeleton_->Loop("idle"); }

 private:
  Child<SkeletonAnimation> skeleton_{this, "Skeleton"};
};

// The die: it flies from below the board to its centre, turning, and shows its number.
class DiceController final : public Component {
 public:
  static constexpr float OFFSET_Y = 2.5f;
  static constexpr float kThrowSeconds = 28.f / 30;

  void Decing(int dot, Vec2 start, Vec2 end, std::function<void()> on_end);

 private:
  void OnCreate() override;

  Child<SkeletonAnimation> skeleton_{this, "Skeleton"};
};

// The points of a curve from `from` through a control point to `to`, the first left out.
std::vector<Vec2> BezierPath(Vec2 from, Vec2 control, Vec2 to, int points);

}  // namespace doorstep
