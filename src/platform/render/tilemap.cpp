/*
 * Turns authored text into a grid of tiles, converts between cells and the world, and paints the
 * cells in view. Load hands the attributes to SetTiles, which fills the row-major cells_, the
 * kinds_ they number from 1, and reach_. GetTile reads the first two back; WorldBounds and Draw
 * widen their range of cells by reach_.
 */
#include "platform/render/tilemap.h"

#include <stdexcept>

#include "platform/base/strings.h"
#include "platform/render/painter.h"
#include "platform/scene/attributes.h"

namespace doorstep {
namespace {

// Keeps rounding from dropping a point on a cell's lower corner into the cell below.
constexpr float kCornerBias = 1.f / 1024;

// A word without '=' is the name, the last one winning; others split at their first '=', so a
// value may contain another.
Tile ParseTile(std::string_view text) {
  Tile tile;
  for (const std::string& word : SplitNonEmpty(text, ' ')) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos) {
      tile.name = word;
    } else {
      tile.values[word.substr(0, equals)] = word.substr(equals + 1);
    }
  }
  if (!tile.Value("sprite").empty()) tile.sprite = Sprite::Load(tile.Value("sprite"));
  return tile;
}

// With two kinds, "1*3 0 2" gives 1 1 1 0 2, while kind 3 throws.
std::vector<uint16_t> ParseRow(std::string_view text, int kinds) {
  std::vector<uint16_t> row;
  for (const std::string& run : SplitNonEmpty(text, ' ')) {
    const std::vector<int> numbers = SplitInts(run, '*');
    const int kind = numbers.at(0);
    const int count = numbers.size() > 1 ? numbers[1] : 1;
    if (kind < 0 || kind > kinds || count < 0) throw std::invalid_argument("bad tiles " + run);
    row.insert(row.end(), count, kind);
  }
  return row;
}

}  // namespace

std::string_view Tile::Value(std::string_view value_name) const {
  const auto found = values.find(value_name);
  return found == values.end() ? std::string_view() : found->second;
}

int Tile::Int(std::string_view value_name, int fallback) const {
  const std::string_view value = Value(value_name);
  return value.empty() ? fallback : ParseInt(value);
}

void Tilemap::Load(const Attributes& attributes) {
  Renderer::Load(attributes);
  // Read before SetTiles, which divides by it to work out reach_.
  attributes.Read("cellSize", cell_size_);
  SetTiles(attributes.Get("origin", Vec2i(0)), attributes.Get<std::string>("tiles"),
           attributes.Get<std::string>("rows"));
}

void Tilemap::SetTiles(Vec2i origin, std::string_view tiles, std::string_view rows) {
  MarkChanged();
  std::vector<Tile> kinds;
  for (const std::string& kind : SplitNonEmpty(tiles, ';')) kinds.push_back(ParseTile(kind));
  std::vector<std::vector<uint16_t>> parsed;
  size_t width = 0;
  for (const std::string& row : Split(rows, '/')) {
    width = std::max(width, parsed.emplace_back(ParseRow(row, kinds.size())).size());
  }

  // Members change only once all the text has parsed, so a throw above leaves the old tiles in
  // place.
  kinds_ = std::move(kinds);
  origin_ = origin;
  size_ = Vec2i(width, parsed.size());
  // The longest row set the width; these zeros fill out the shorter ones.
  cells_.assign(width * parsed.size(), 0);
  for (size_t y = 0; y < parsed.size(); ++y)
    std::ranges::copy(parsed[y], cells_.begin() + y * width);
  reach_ = 0;
  for (const Tile& tile : kinds_) {
    // Along either grid axis a picture spans its width plus its height in cells: 2 by 1 units on
    // cells of 1 by 0.5 gives 2 + 2 = 4.
    const Vec2 cells = tile.sprite.Bounds().Size() / cell_size_;
    reach_ = std::max(reach_, cells.x + cells.y);
  }
}

Affine Tilemap::GridToWorld() const {
  // For cells of 1 by 0.5, a step in x moves (0.5, 0.25) and one in y (-0.5, 0.25), before the
  // object's own transform.
  const Vec2 half = cell_size_ / 2.f;
  return GetObject().ToWorld() * Affine{half, {-half.x, half.y}};
}

Vec2i Tilemap::WorldToCell(Vec2 world) const {
  return glm::floor(GridToWorld().Inverse().Point(world) + kCornerBias);
}

Vec2 Tilemap::CellToWorld(Vec2i cell) const { return GridToWorld().Point(cell); }

Vec2 Tilemap::GetCellCenterWorld(Vec2i cell) const {
  return GridToWorld().Point(Vec2(cell) + 0.5f);
}

// The pointer is into kinds_, so it lasts only until the next SetTiles.
const Tile* Tilemap::GetTile(Vec2i cell) const {
  const Vec2i at = cell - origin_;
  if (at.x < 0 || at.y < 0 || at.x >= size_.x || at.y >= size_.y) return nullptr;
  const int kind = cells_[at.y * size_.x + at.x];
  return kind == 0 ? nullptr : &kinds_[kind - 1];
}

std::optional<Rect> Tilemap::WorldBounds() const {
  if (reach_ == 0) return Rect();
  return GridToWorld().Bounds({Vec2(origin_) - reach_, Vec2(origin_ + size_) + reach_});
}

void Tilemap::Draw(Painter& painter) {
  const Affine grid = GridToWorld();
  const Rect seen = grid.Inverse().Bounds(painter.CurrentView().WorldRect());
  // Where the view misses the map, first passes last on some axis and nothing is drawn.
  const Vec2i first = glm::max(origin_, Vec2i(glm::floor(seen.min - reach_)));
  const Vec2i last = glm::min(origin_ + size_ - 1, Vec2i(glm::floor(seen.max + reach_)));
  Affine to_world = GetObject().ToWorld();
  // Counting down draws a cell's upper neighbours before the cell itself.
  for (int y = last.y; y >= first.y; --y) {
    for (int x = last.x; x >= first.x; --x) {
      const Tile* tile = GetTile({x, y});
      if (!tile) continue;
      // Only the origin changes, so pictures keep the object's axes, not the grid's slanted ones.
      to_world.origin = grid.Point(Vec2(x, y) + 0.5f);
      painter.DrawSprite(tile->sprite, to_world);
    }
  }
}

REGISTER_COMPONENT(Tilemap);

}  // namespace doorstep
