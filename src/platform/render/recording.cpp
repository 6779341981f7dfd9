#include "platform/render/recording.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

namespace doorstep {
namespace {

// Differences are gathered on a grid of squares this many pixels wide, and joined into at most so
// many boxes: each box costs a pass over the frame's steps and the driver's calls.
constexpr int kSquare = 16;
constexpr size_t kMostBoxes = 12;
// Boxes around pieces spread wide are joined from at most so many runs of squares.
constexpr size_t kMostRunsJoined = 48;
// A step larger than so many squares marks all of them: a pan changes every step, the ground's
// too, and looking at each square of those under every cover would cost more than drawing them.
constexpr int kMostSquaresLookedAt = 64;
// A panel covers the world when the canvases paint opaque at least this share of the screen inside
// strips so wide at its edges: the manager's panel leaves the world beside it at the sides, and
// between the HUD's pieces above it.
constexpr float kCoveredShare = 0.75f;
constexpr float kEdgeStrip = 32;

uint64_t Mix(uint64_t hash, uint64_t value) {
  hash = (hash ^ value) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 29);
}

uint64_t MixBytes(uint64_t hash, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (; size >= 8; size -= 8, bytes += 8) {
    uint64_t word;
    std::memcpy(&word, bytes, 8);
    hash = Mix(hash, word);
  }
  uint64_t rest = 0;
  std::memcpy(&rest, bytes, size);
  return Mix(hash, rest ^ size);
}

// Joins the two boxes whose union wastes least until few enough are left.
void JoinBoxes(std::vector<Rect>& boxes, size_t most = kMostBoxes) {
  while (boxes.size() > most) {
    size_t best_a = 0;
    size_t best_b = 1;
    float least = INFINITY;
    for (size_t a = 0; a < boxes.size(); ++a) {
      for (size_t b = a + 1; b < boxes.size(); ++b) {
        const float waste = boxes[a].Union(boxes[b]).Area() - boxes[a].Area() - boxes[b].Area();
        if (waste < least) {
          least = waste;
          best_a = a;
          best_b = b;
        }
      }
    }
    boxes[best_a] = boxes[best_a].Union(boxes[best_b]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(best_b));
  }
}

// Where a step's pixels stand from the world's origin: exact, as doubles, so that two steps with
// the same key are the same pixels moved by the difference of their origins.
uint64_t MixFromOrigin(uint64_t hash, Vec2 origin, std::span<const SDL_Vertex> corners) {
  for (const SDL_Vertex& corner : corners) {
    const double x = static_cast<double>(corner.position.x) - origin.x;
    const double y = static_cast<double>(corner.position.y) - origin.y;
    hash = Mix(Mix(hash, std::bit_cast<uint64_t>(x)), std::bit_cast<uint64_t>(y));
    hash = MixBytes(hash, &corner.color, sizeof(corner.color) + sizeof(corner.tex_coord));
  }
  return hash;
}

}  // namespace

void Recording::Clear() {
  background = {0, 0, 0, 255};
  steps.clear();
  reaches.clear();
  vertices.clear();
  indices.clear();
  filters.clear();
  unculled_hash = 0;
}

void Recording::Begin(Kind kind, const Rect& clip, SDL_Texture* texture, bool opaque,
                      TexturePage* page) {
  steps.push_back({.kind = kind,
                   .opaque = opaque,
                   .texture = texture,
                   .page = page,
                   .clip = clip,
                   .touched = clip,
                   .first_vertex = static_cast<uint32_t>(vertices.size()),
                   .first_index = static_cast<uint32_t>(indices.size()),
                   .filter = static_cast<uint32_t>(filters.size())});
}

void Recording::Measure(size_t first) {
  const Rect screen{{0, 0}, size};
  for (size_t i = first; i < steps.size(); ++i) {
    Step& step = steps[i];
    if (step.measured) continue;
    step.measured = true;
    const uint64_t kind = Mix(static_cast<uint64_t>(step.kind) << 1 | step.opaque,
                              std::bit_cast<uintptr_t>(step.texture));
    const auto corners = Vertices(i);
    if (step.kind == Kind::kShape) {
      // A pixel is drawn when its middle is inside a triangle.
      Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
      for (const SDL_Vertex& vertex : corners) {
        const Vec2 at(vertex.position.x, vertex.position.y);
        box = {glm::min(box.min, at), glm::max(box.max, at)};
      }
      step.touched =
          corners.empty()
              ? Rect{}
              : step.clip.Intersection({glm::floor(box.min) - 1.f, glm::ceil(box.max) + 1.f});
    }
    const auto shape = Indices(i);
    // A clip as large as the screen stays where it is; any other moves with the world (clips are
    // whole pixels, and so is the origin).
    const Rect clip = step.clip == screen ? Rect{Vec2(-INFINITY), Vec2(INFINITY)}
                                          : Rect{step.clip.min - origin, step.clip.max - origin};
    step.key = MixBytes(MixFromOrigin(MixBytes(kind, &clip, sizeof(clip)), origin, corners),
                        shape.data(), shape.size_bytes());
  }
}

void Recording::Finish() {
  Measure(0);
  unculled_hash = 0;
  world_end = steps.size();
  for (size_t i = 0; i < steps.size() && world_end == steps.size(); ++i) {
    if (steps[i].unculled) world_end = i;
  }
  // Every step over the world is known by its pixels, for the canvases' layer to be compared on
  // the screen; those that are never culled also make the canvases' hash.
  for (size_t i = world_end; i < steps.size(); ++i) {
    Step& step = steps[i];
    const uint64_t kind = Mix(static_cast<uint64_t>(step.kind) << 1 | step.opaque,
                              std::bit_cast<uintptr_t>(step.texture));
    const auto corners = Vertices(i);
    const auto shape = Indices(i);
    const uint64_t hash = MixBytes(MixBytes(kind, &step.clip, sizeof(step.clip)), corners.data(),
                                   corners.size_bytes());
    step.hash = MixBytes(hash, shape.data(), shape.size_bytes());
    if (step.unculled) unculled_hash = Mix(unculled_hash, step.hash);
  }
  reaches.clear();
  for (const Step& step : steps) reaches.push_back(step.touched.Intersection(step.clip));
}

bool KeptSteps::CanKeep(const Recording& recording, size_t first) {
  return std::ranges::none_of(
      recording.steps.begin() + static_cast<std::ptrdiff_t>(first), recording.steps.end(),
      [](const Recording::Step& step) { return step.kind != Recording::Kind::kShape; });
}

void KeptSteps::Keep(const Recording& recording, size_t first) {
  steps.assign(recording.steps.begin() + static_cast<std::ptrdiff_t>(first), recording.steps.end());
  const uint32_t first_vertex =
      first < recording.steps.size() ? steps.front().first_vertex : recording.vertices.size();
  const uint32_t first_index =
      first < recording.steps.size() ? steps.front().first_index : recording.indices.size();
  for (Recording::Step& step : steps) {
    step.first_vertex -= first_vertex;
    step.first_index -= first_index;
  }
  vertices.assign(recording.vertices.begin() + first_vertex, recording.vertices.end());
  indices.assign(recording.indices.begin() + first_index, recording.indices.end());
  held = true;
}

void KeptSteps::AddTo(Recording& recording) const {
  const auto first_vertex = static_cast<uint32_t>(recording.vertices.size());
  const auto first_index = static_cast<uint32_t>(recording.indices.size());
  for (Recording::Step step : steps) {
    step.first_vertex += first_vertex;
    step.first_index += first_index;
    recording.steps.push_back(step);
  }
  recording.vertices.insert(recording.vertices.end(), vertices.begin(), vertices.end());
  recording.indices.insert(recording.indices.end(), indices.begin(), indices.end());
}

bool KeptSteps::SameAs(const Recording& recording, size_t first) const {
  if (recording.steps.size() - first != steps.size()) return false;
  if (steps.empty()) return true;
  const uint32_t first_vertex = recording.steps[first].first_vertex;
  const uint32_t first_index = recording.steps[first].first_index;
  if (recording.vertices.size() - first_vertex != vertices.size() ||
      recording.indices.size() - first_index != indices.size()) {
    return false;
  }
  for (size_t i = 0; i < steps.size(); ++i) {
    const Recording::Step& a = steps[i];
    const Recording::Step& b = recording.steps[first + i];
    if (a.kind != b.kind || a.opaque != b.opaque || a.texture != b.texture || a.page != b.page ||
        a.clip != b.clip || a.cover != b.cover || a.unculled != b.unculled ||
        a.first_vertex != b.first_vertex - first_vertex ||
        a.first_index != b.first_index - first_index) {
      return false;
    }
  }
  return std::memcmp(vertices.data(), recording.vertices.data() + first_vertex,
                     vertices.size() * sizeof(SDL_Vertex)) == 0 &&
         std::ranges::equal(indices, std::span(recording.indices).subspan(first_index));
}

Vec2 Shift(const Recording& last, const Recording& now) {
  if (last.size != now.size || last.pixels_per_unit != now.pixels_per_unit) return {0, 0};
  const Vec2 shift = now.origin - last.origin;
  // Only a shift by whole pixels leaves what was drawn as it would be drawn now.
  return shift == glm::round(shift) ? shift : Vec2(0);
}

std::span<const SDL_Vertex> Recording::Vertices(size_t step) const {
  const size_t end = step + 1 < steps.size() ? steps[step + 1].first_vertex : vertices.size();
  return std::span(vertices).subspan(steps[step].first_vertex, end - steps[step].first_vertex);
}

std::span<const int> Recording::Indices(size_t step) const {
  const size_t end = step + 1 < steps.size() ? steps[step + 1].first_index : indices.size();
  return std::span(indices).subspan(steps[step].first_index, end - steps[step].first_index);
}

std::vector<Rect> BoxesAround(std::span<const Rect> pixels, Vec2 screen_size, size_t most) {
  // Pieces spread all over the screen make many runs, and joining them looks at each pair: the grid
  // grows coarser until the runs are few.
  for (int square = kSquare;; square *= 2) {
    const Vec2i squares = Vec2i(glm::ceil(screen_size / static_cast<float>(square)));
    std::vector<bool> changed(static_cast<size_t>(squares.x) * squares.y);
    for (const Rect& each : pixels) {
      const Rect seen = each.Intersection({{0, 0}, screen_size});
      if (seen.Empty()) continue;
      const Vec2i low = Vec2i(seen.min) / square;
      const Vec2i high = Vec2i(glm::ceil(seen.max) - 1.f) / square;
      for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
          changed[static_cast<size_t>(y) * squares.x + x] = true;
        }
      }
    }
    std::vector<Rect> boxes = RunsOf(changed, squares, static_cast<float>(square));
    if (boxes.size() > kMostRunsJoined && squares.x * squares.y > 1) continue;
    JoinBoxes(boxes, most);
    for (Rect& box : boxes) box = box.Intersection({{0, 0}, screen_size});
    return boxes;
  }
}

namespace {

// The steps of each frame in a range, looked at as on the world (by their keys, the last frame's
// moved by the shift) or as on the screen (by their pixels, where they stand).
struct Range {
  size_t last_begin = 0;
  size_t last_end = 0;
  size_t now_begin = 0;
  size_t now_end = 0;
  bool on_screen = false;
};

std::vector<Rect> DifferencesOf(const Recording& last, const Recording& now, const Range& range,
                                Vec2 screen_size, bool without_drifting);

}  // namespace

std::vector<Rect> Differences(const Recording& last, const Recording& now, Vec2 screen_size,
                              bool world_only, bool without_drifting) {
  const Range range{.last_end = world_only ? last.world_end : last.steps.size(),
                    .now_end = world_only ? now.world_end : now.steps.size()};
  return DifferencesOf(last, now, range, screen_size, without_drifting);
}

std::vector<Rect> DifferencesBefore(const Recording& last, size_t last_end, const Recording& now,
                                    size_t now_end, Vec2 screen_size) {
  return DifferencesOf(last, now, {.last_end = last_end, .now_end = now_end}, screen_size, false);
}

std::vector<Rect> CanvasDifferences(const Recording& last, const Recording& now, Vec2 screen_size) {
  return CanvasDifferences(last, last.world_end, now, now.world_end, screen_size);
}

std::vector<Rect> CanvasDifferences(const Recording& last, size_t last_begin, const Recording& now,
                                    size_t now_begin, Vec2 screen_size) {
  const Range range{.last_begin = last_begin,
                    .last_end = last.steps.size(),
                    .now_begin = now_begin,
                    .now_end = now.steps.size(),
                    .on_screen = true};
  return DifferencesOf(last, now, range, screen_size, false);
}

namespace {

std::vector<Rect> DifferencesOf(const Recording& last, const Recording& now, const Range& range,
                                Vec2 screen_size, bool without_drifting) {
  const size_t last_end = range.last_end;
  const size_t now_end = range.now_end;
  const Vec2i squares = Vec2i(glm::ceil(screen_size / static_cast<float>(kSquare)));
  std::vector<bool> changed(static_cast<size_t>(squares.x) * squares.y);
  bool any = false;
  auto mark = [&](const Rect& pixels) {
    const Rect seen = pixels.Intersection({{0, 0}, screen_size});
    if (seen.Empty()) return;
    any = true;
    const Vec2i low = Vec2i(seen.min) / kSquare;
    const Vec2i high = Vec2i(glm::ceil(seen.max) - 1.f) / kSquare;
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) changed[static_cast<size_t>(y) * squares.x + x] = true;
    }
  };

  // What the last frame drew stands moved by this much: a pan moves the kept picture along.
  const Vec2 shift = range.on_screen ? Vec2(0) : Shift(last, now);
  auto key = [&](const Recording::Step& step) { return range.on_screen ? step.hash : step.key; };
  auto moved = [&](const Rect& pixels) { return Rect{pixels.min + shift, pixels.max + shift}; };
  // The strip that came into view.
  if (shift.x > 0) mark({{0, 0}, {shift.x, screen_size.y}});
  if (shift.x < 0) mark({{screen_size.x + shift.x, 0}, screen_size});
  if (shift.y > 0) mark({{0, 0}, {screen_size.x, shift.y}});
  if (shift.y < 0) mark({{0, screen_size.y + shift.y}, screen_size});

  auto left_out = [&](const Recording::Step& step) { return without_drifting && step.drifts; };
  // For each step of this frame, the last frame's step that is the same, if any: the first of
  // those with its key not taken yet; and whether it keeps its place: one drawn before a step that
  // came after it last time may now cover it, or be covered.
  std::vector<ptrdiff_t> same_as(now_end, -1);
  std::vector<bool> in_order(now_end, false);
  std::vector<ptrdiff_t> same_in_now(last_end, -1);
  size_t latest = 0;
  bool matched_any = false;
  auto match = [&](size_t i, size_t index) {
    same_as[i] = static_cast<ptrdiff_t>(index);
    same_in_now[index] = static_cast<ptrdiff_t>(i);
    in_order[i] = !matched_any || index >= latest;
    latest = std::max(latest, index);
    matched_any = true;
  };
  // Most frames begin with the same steps as the last, each the first left of its key.
  size_t same_begin = 0;
  while (range.last_begin + same_begin < last_end && range.now_begin + same_begin < now_end) {
    const Recording::Step& was = last.steps[range.last_begin + same_begin];
    const Recording::Step& is = now.steps[range.now_begin + same_begin];
    if (left_out(was) || left_out(is) || key(was) != key(is)) break;
    match(range.now_begin + same_begin, range.last_begin + same_begin);
    ++same_begin;
  }
  // The rest of the last frame's steps by key, each key's in order; `taken` counts how many of a
  // key's, from the first of them in `unmatched`, are taken.
  std::vector<std::pair<uint64_t, size_t>> unmatched;
  unmatched.reserve(last_end - range.last_begin - same_begin);
  for (size_t i = range.last_begin + same_begin; i < last_end; ++i) {
    if (!left_out(last.steps[i])) unmatched.emplace_back(key(last.steps[i]), i);
  }
  std::ranges::sort(unmatched);
  std::vector<size_t> taken(unmatched.size(), 0);
  for (size_t i = range.now_begin + same_begin; i < now_end; ++i) {
    if (left_out(now.steps[i])) continue;
    const uint64_t wanted = key(now.steps[i]);
    const auto first = std::ranges::lower_bound(
        unmatched, wanted, {}, [](const std::pair<uint64_t, size_t>& each) { return each.first; });
    if (first == unmatched.end() || first->first != wanted) continue;
    const size_t run = static_cast<size_t>(first - unmatched.begin());
    const size_t next = run + taken[run];
    if (next >= unmatched.size() || unmatched[next].first != wanted) continue;
    ++taken[run];
    match(i, unmatched[next].second);
  }

  // What a step that both frames draw in its place paints opaque hides what either drew before it
  // (the last frame's where the shift has moved it, which is where this frame's is).
  struct Cover {
    size_t step;
    Rect pixels;
  };
  std::vector<Cover> now_covers;
  std::vector<Cover> last_covers;
  for (size_t i = range.now_begin; i < now_end; ++i) {
    if (same_as[i] < 0 || !in_order[i] || now.steps[i].cover.Empty()) continue;
    now_covers.push_back({i, now.steps[i].cover});
    last_covers.push_back({static_cast<size_t>(same_as[i]), now.steps[i].cover});
  }
  // Marks the squares of what a step touches that no later cover hides: of a marker half under a
  // panel, only those beside it.
  std::vector<Rect> over;
  auto mark_seen = [&](const std::vector<Cover>& covers, size_t step, const Rect& pixels) {
    const Rect seen = pixels.Intersection({{0, 0}, screen_size});
    if (seen.Empty()) return;
    over.clear();
    for (const Cover& cover : covers) {
      if (cover.step <= step || !cover.pixels.Overlaps(seen)) continue;
      if (cover.pixels.Contains(seen)) return;
      over.push_back(cover.pixels);
    }
    const Vec2i low = Vec2i(seen.min) / kSquare;
    const Vec2i high = Vec2i(glm::ceil(seen.max) - 1.f) / kSquare;
    const Vec2i count = high - low + 1;
    if (over.empty() || count.x * count.y > kMostSquaresLookedAt) return mark(seen);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Rect square = seen.Intersection({Vec2(x, y) * static_cast<float>(kSquare),
                                               Vec2(x + 1, y + 1) * static_cast<float>(kSquare)});
        if (std::ranges::none_of(over, [&](const Rect& cover) { return cover.Contains(square); })) {
          mark(square);
        }
      }
    }
  };
  for (size_t i = range.now_begin; i < now_end; ++i) {
    if (left_out(now.steps[i])) continue;
    if (same_as[i] < 0 || !in_order[i]) mark_seen(now_covers, i, now.steps[i].touched);
  }
  for (size_t i = range.last_begin; i < last_end; ++i) {
    if (left_out(last.steps[i])) continue;
    if (same_in_now[i] < 0) mark_seen(last_covers, i, moved(last.steps[i].touched));
  }
  if (!any) return {};

  std::vector<Rect> boxes = RunsOf(changed, squares, kSquare);
  JoinBoxes(boxes);
  for (Rect& box : boxes) box = box.Intersection({{0, 0}, screen_size});
  return boxes;
}

}  // namespace

bool CoversTheWorld(const Recording& recording) {
  const Vec2 size = recording.size;
  const Vec2 strip = glm::min(Vec2(kEdgeStrip), size / 4.f);
  const Rect inner{strip, size - strip};
  // The squares of the inner part that the canvases paint opaque, wholly.
  const Vec2i squares = Vec2i(glm::ceil(inner.Size() / static_cast<float>(kSquare)));
  std::vector<bool> covered(static_cast<size_t>(squares.x) * squares.y);
  for (size_t i = recording.world_end; i < recording.steps.size(); ++i) {
    const Recording::Step& step = recording.steps[i];
    if (step.kind != Recording::Kind::kShape || step.cover.Empty()) continue;
    const Rect cover = step.cover.Intersection(inner);
    if (cover.Empty()) continue;
    // Only the squares that lie wholly inside the cover.
    const Vec2i low = Vec2i(glm::ceil((cover.min - inner.min) / static_cast<float>(kSquare)));
    Vec2i high = Vec2i(glm::floor((cover.max - inner.min) / static_cast<float>(kSquare)));
    // The last squares are cut short by the edge.
    if (cover.max.x >= inner.max.x) high.x = squares.x;
    if (cover.max.y >= inner.max.y) high.y = squares.y;
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) covered[static_cast<size_t>(y) * squares.x + x] = true;
    }
  }
  return static_cast<float>(std::ranges::count(covered, true)) >=
         kCoveredShare * static_cast<float>(covered.size());
}

std::vector<Rect> RunsOf(const std::vector<bool>& marked, Vec2i count, float square, Vec2 low,
                         std::optional<Rect> clip) {
  std::vector<Rect> runs;
  std::vector<int> open;  // For each run, the row it last grew to.
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x;) {
      if (!marked[static_cast<size_t>(y) * count.x + x]) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < count.x && marked[static_cast<size_t>(y) * count.x + x]) ++x;
      Rect run{(low + Vec2(start, y)) * square, (low + Vec2(x, y + 1)) * square};
      if (clip) run = run.Intersection(*clip);
      bool joined = false;
      for (size_t r = 0; r < runs.size() && !joined; ++r) {
        if (open[r] == y - 1 && runs[r].min.x == run.min.x && runs[r].max.x == run.max.x) {
          runs[r].max.y = run.max.y;
          open[r] = y;
          joined = true;
        }
      }
      if (!joined) {
        runs.push_back(run);
        open.push_back(y);
      }
    }
  }
  return runs;
}

}  // namespace doorstep
