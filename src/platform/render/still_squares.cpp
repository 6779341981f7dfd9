#include "platform/render/still_squares.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

namespace doorstep {
namespace {

uint64_t Mix(uint64_t hash, uint64_t value) {
  hash = (hash ^ value) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 29);
}

// What a square holds before any step: the background it is cleared to.
uint64_t Seed(SDL_Color background) {
  return Mix(0x5EED, static_cast<uint64_t>(background.r) << 24 | background.g << 16 |
                         background.b << 8 | background.a);
}

}  // namespace

void StillSquares::BySquare::Gather(const Recording& frame, size_t stop, bool without_drifting,
                                    const Rect& box, Vec2i low, Vec2i count) {
  constexpr float kSide = StillSquares::kSquare;
  // The steps that reach into the box found once, with their squares; then each square's counted
  // and filled in, so that nothing is allocated anew.
  reaching_.clear();
  const bool packed = frame.reaches.size() == frame.steps.size();
  for (size_t i = 0; i < stop; ++i) {
    const Recording::Step& step = frame.steps[i];
    const Rect reach =
        (packed ? frame.reaches[i] : step.touched.Intersection(step.clip)).Intersection(box);
    if (reach.Empty() || (without_drifting && step.drifts)) continue;
    const Vec2i from = glm::clamp(Vec2i(glm::floor(reach.min / kSide)) - low, Vec2i(0), count);
    const Vec2i to = glm::clamp(Vec2i(glm::ceil(reach.max / kSide)) - low, Vec2i(0), count);
    if (from.x < to.x && from.y < to.y) reaching_.push_back({i, from, to});
  }
  // Each square's count, from a mark at the four corners of each step's squares summed across and
  // down: a step over the whole box, such as the ground, costs four marks, not one for each square.
  const size_t across = static_cast<size_t>(count.x) + 1;
  corners_.assign(across * (static_cast<size_t>(count.y) + 1), 0);
  auto corner = [&](int x, int y) -> ptrdiff_t& {
    return corners_[static_cast<size_t>(y) * across + static_cast<size_t>(x)];
  };
  for (const Reaching& each : reaching_) {
    ++corner(each.from.x, each.from.y);
    --corner(each.to.x, each.from.y);
    --corner(each.from.x, each.to.y);
    ++corner(each.to.x, each.to.y);
  }
  starts_.assign(static_cast<size_t>(count.x * count.y) + 1, 0);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      if (x > 0) corner(x, y) += corner(x - 1, y);
      if (y > 0) corner(x, y) += corner(x, y - 1);
      if (x > 0 && y > 0) corner(x, y) -= corner(x - 1, y - 1);
      starts_[static_cast<size_t>(y * count.x + x) + 1] = static_cast<size_t>(corner(x, y));
    }
  }
  for (size_t j = 1; j < starts_.size(); ++j) starts_[j] += starts_[j - 1];
  steps_.resize(starts_.back());
  filled_.assign(starts_.begin(), starts_.end() - 1);
  for (const Reaching& each : reaching_) {
    for (int y = each.from.y; y < each.to.y; ++y) {
      for (int x = each.from.x; x < each.to.x; ++x) {
        steps_[filled_[static_cast<size_t>(y * count.x + x)]++] = each.step;
      }
    }
  }
}

void StillSquares::Forget(Vec2i screen_size) {
  screen_ = Vec2(screen_size);
  squares_ = Vec2i(glm::ceil(screen_ / kSquare));
  known_.assign(static_cast<size_t>(std::max(0, squares_.x * squares_.y)), Known{});
}

Rect StillSquares::OnSquares(const Rect& box) const {
  return Rect{glm::floor(box.min / kSquare) * kSquare, glm::ceil(box.max / kSquare) * kSquare}
      .Intersection({{0, 0}, screen_});
}

StillSquares::Plan StillSquares::PlanBox(const Rect& box, const Recording& now, size_t end,
                                         const Recording& last, uint64_t frame) {
  Plan plan{.box = OnSquares(box), .cut = end};
  if (plan.box.Empty()) return plan;
  const Vec2i low = glm::clamp(Vec2i(plan.box.min / kSquare), Vec2i(0), squares_);
  const Vec2i high = glm::clamp(Vec2i(glm::ceil(plan.box.max / kSquare)), Vec2i(0), squares_);
  const Vec2i count = high - low;
  const size_t squares = static_cast<size_t>(count.x * count.y);

  // The steps that reach into each square of the box, in order: this frame's before `end`, and
  // the last frame's that do not drift.
  in_now_.Gather(now, end, false, plan.box, low, count);
  in_last_.Gather(last, last.steps.size(), true, plan.box, low, count);
  const BySquare& in_now = in_now_;
  const BySquare& in_last = in_last_;

  // Cut at the first step in which some square differs from the last frame, or differed lately:
  // what lies under it stood still.
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const size_t j = static_cast<size_t>(y * count.x + x);
      Known& known = known_[static_cast<size_t>((low.y + y) * squares_.x + low.x + x)];
      const std::span<const size_t> mine = in_now[j];
      const std::span<const size_t> before = in_last[j];
      size_t p = 0;
      while (p < mine.size() && p < before.size() &&
             now.steps[mine[p]].key == last.steps[before[p]].key) {
        ++p;
      }
      const bool moved = p < mine.size() || p < before.size();
      if (moved && (p <= known.moved_from || frame - known.moved_in >= kFramesSteady)) {
        known.moved_from = p;
        known.moved_in = frame;
      }
      if (frame - known.moved_in < kFramesSteady) p = std::min(p, known.moved_from);
      if (p < mine.size()) plan.cut = std::min(plan.cut, mine[p]);
    }
  }

  // Each square as it stands on the layer: holding the steps before the cut already, missing some
  // after what it holds, or to be drawn anew.
  std::vector<bool> anew(squares, false);
  std::map<size_t, std::vector<bool>> added;
  const uint64_t seed = Seed(now.background);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const size_t j = static_cast<size_t>(y * count.x + x);
      const size_t square = static_cast<size_t>((low.y + y) * squares_.x + low.x + x);
      const std::span<const size_t> mine = in_now[j];
      const Known& known = known_[square];
      // The hash of the first `held` steps, and of those before the cut.
      uint64_t hash = seed;
      uint64_t hash_held = seed;
      uint64_t hash_cut = seed;
      int before_cut = 0;
      for (size_t p = 0; p < mine.size(); ++p) {
        if (known.count >= 0 && p == static_cast<size_t>(known.count)) hash_held = hash;
        if (mine[p] < plan.cut) before_cut = static_cast<int>(p + 1);
        if (mine[p] < plan.cut) hash_cut = Mix(hash, now.steps[mine[p]].key);
        hash = Mix(hash, now.steps[mine[p]].key);
      }
      if (known.count >= 0 && static_cast<size_t>(known.count) == mine.size()) hash_held = hash;
      plan.held.push_back({square, before_cut, hash_cut});
      const bool holds = known.count >= 0 && static_cast<size_t>(known.count) <= mine.size() &&
                         hash_held == known.hash;
      if (!holds) {
        anew[j] = true;
        continue;
      }
      // The square holds what was drawn before any step from `lowest` to `highest`.
      const size_t held = static_cast<size_t>(known.count);
      const size_t lowest = held > 0 ? mine[held - 1] + 1 : 0;
      const size_t highest = held < mine.size() ? mine[held] : end;
      if (lowest > plan.cut) {
        anew[j] = true;
      } else if (highest < plan.cut) {
        auto& marked = added[highest];
        marked.resize(squares, false);
        marked[j] = true;
      }
    }
  }
  plan.anew = RunsOf(anew, count, kSquare, Vec2(low), Rect{{0, 0}, screen_});
  for (const Rect& rect : plan.anew) plan.area_anew += rect.Area();
  for (const auto& [from, marked] : added) {
    for (const Rect& rect : RunsOf(marked, count, kSquare, Vec2(low), Rect{{0, 0}, screen_}))
      plan.added.push_back({rect, from});
  }
  return plan;
}

void StillSquares::Keep(const Plan& plan) {
  for (const Plan::Held& held : plan.held) {
    known_[held.square].count = held.count;
    known_[held.square].hash = held.hash;
  }
}

}  // namespace doorstep
