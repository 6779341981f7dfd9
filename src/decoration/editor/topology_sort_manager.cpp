/*
 * Keeps the registered pieces in lists per floor cell and per coarse tile, and turns their
 * positions into sorting orders on demand. InitTopology sets the grid size and has to come first,
 * since a grid of no size has no cells. Adding a piece copies its rectangle and layer, and
 * removing it works from that copy. A reorder filters the pieces, lets FindEdges collect what
 * covers each of them, peels the graph off in passes from the front, and gives each sorted piece
 * its order through SetRenderLayer.
 */
#include "decoration/editor/topology_sort_manager.h"

#include <algorithm>

#include "decoration/editor/place_object_helper.h"
#include "decoration/editor/placed_object.h"
#include "platform/base/log.h"

namespace doorstep {

void TopologySortManager::InitTopology(int width, int height) {
  width_ = width;
  height_ = height;
  cells_.assign(size_t(width) * height, {});
  // Rounded up, so that a partly filled last tile exists: a width of 20 gives (20 + 7) / 8 = 3
  // tiles.
  tiles_wide_ = (width + kTile - 1) / kTile;
  tiles_.assign(size_t(tiles_wide_) * ((height + kTile - 1) / kTile), {});
  for (int slot : registered_) pieces_[slot] = {};
  registered_.clear();
  free_slots_.clear();
  pieces_.clear();
  spans_.clear();
}

// Null outside the grid. The callers take that as the edge, so a piece may hang over the border
// and a scan may run off it.
TopologySortManager::Cell* TopologySortManager::CellAt(int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
  return &cells_[size_t(x) + size_t(y) * width_];
}

// Both corners are inclusive. Origin (-1, 0) with size (3, 1) gives (0, 0) to (1, 0); a piece
// wholly outside gives a last cell below the first, which the users of the pair read as empty.
std::pair<Vec2i, Vec2i> TopologySortManager::Clipped(const Piece& piece) const {
  return {glm::max(piece.origin, Vec2i(0)),
          glm::min(piece.origin + piece.size - 1, Vec2i(width_ - 1, height_ - 1))};
}

template <class F>
void TopologySortManager::ForTiles(Vec2i first, Vec2i last, F each) {
  // Has to come before the divisions: -1 / 8 is 0 in C++, so an empty range ending at -1 would
  // otherwise visit tile 0.
  if (last.x < first.x || last.y < first.y) return;
  for (int ty = first.y / kTile; ty <= last.y / kTile; ++ty) {
    for (int tx = first.x / kTile; tx <= last.x / kTile; ++tx) each(tiles_[tx + ty * tiles_wide_]);
  }
}

std::vector<int>* TopologySortManager::ListOf(Cell& cell, int layer) {
  return layer >= 0 && layer <= 2 ? &cell.lists[layer] : nullptr;
}

// A piece that already has a slot is left as it is. Origin, size and layer are read here once, so
// a piece that moves, turns or changes layer must be cleared and added again before the sorter
// sees it.
void TopologySortManager::Add2TopologyMapGrid(Ref<PlacedObject> placed) {
  if (!placed || placed->topology_slot_ >= 0) return;
  int slot;
  if (free_slots_.empty()) {
    slot = int(pieces_.size());
    pieces_.emplace_back();
    spans_.emplace_back();
  } else {
    slot = free_slots_.back();
    free_slots_.pop_back();
  }
  placed->topology_slot_ = slot;
  Piece& piece = pieces_[slot];
  piece.object = placed;
  piece.origin = placed->FloorOriginIndex();
  piece.size = PlaceObjectHelper::GetItemSize(placed->CurDir(), placed->GetSortWidth(),
                                              placed->GetSortHeight(), placed->PlacedGridType());
  piece.layer = placed->GetPlacedLayer();
  registered_.push_back(slot);
  for (int i = 0; i < piece.size.x; ++i) {
    for (int j = 0; j < piece.size.y; ++j) {
      Cell* cell = CellAt(piece.origin.x + i, piece.origin.y + j);
      if (!cell) continue;
      if (std::vector<int>* list = ListOf(*cell, piece.layer)) {
        list->push_back(slot);
        ++cell->count;
      } else if (piece.layer < 0) {
        // Counted before the slot is written, and only for a cell without a fixed part, because a
        // takeover leaves the number of occupants the same.
        cell->count += cell->wall < 0;
        cell->wall = slot;  // a newer fixed part takes the cell over
      }
    }
  }
  const auto [first, last] = Clipped(piece);
  spans_[slot] = {first, last, piece.layer < 0};
  ForTiles(first, last, [slot](std::vector<int>& tile) { tile.push_back(slot); });
}

void TopologySortManager::ClearFromTopologyMapGrid(Ref<PlacedObject> placed) {
  if (!placed || placed->topology_slot_ < 0) return;
  const int slot = std::exchange(placed->topology_slot_, -1);
  Piece& piece = pieces_[slot];
  for (int i = 0; i < piece.size.x; ++i) {
    for (int j = 0; j < piece.size.y; ++j) {
      Cell* cell = CellAt(piece.origin.x + i, piece.origin.y + j);
      if (!cell) continue;
      if (std::vector<int>* list = ListOf(*cell, piece.layer)) {
        const auto found = std::find(list->begin(), list->end(), slot);
        if (found == list->end()) continue;
        list->erase(found);
        --cell->count;
      } else if (piece.layer < 0 && cell->wall >= 0) {
        cell->wall = -1;  // whichever fixed part holds it
        --cell->count;
      }
    }
  }
  // The tiles are found from the piece's rectangle, so this has to run before the piece is reset
  // and its slot offered for reuse.
  const auto [first, last] = Clipped(piece);
  ForTiles(first, last, [slot](std::vector<int>& tile) { std::erase(tile, slot); });
  registered_.erase(std::find(registered_.begin(), registered_.end(), slot));
  piece = {};
  free_slots_.push_back(slot);
}

// Adds the edge "over is drawn in front of slot"; the in-degree counts what still covers a piece.
// Pieces outside the filter get no edges. All edges into one slot are added in a single FindEdges
// run, so remembering the last target is enough to give a piece met on several cells one edge.
void TopologySortManager::Link(int over, int slot) {
  if (over == slot || !passes_[over] || linked_to_[over] == slot) return;
  linked_to_[over] = slot;
  successors_[over].push_back(slot);
  ++in_degree_[slot];
}

// Only pieces that pass the filter count as occupying the cell, so a scan looks through the others
// to what lies beyond.
bool TopologySortManager::Take(const Cell& cell, int slot) {
  if (cell.count == 0) return false;
  bool occupied = false;
  for (int layer = 2; layer >= 0; --layer) {
    for (int other : cell.lists[layer]) {
      occupied |= passes_[other] != 0;
      Link(other, slot);
    }
  }
  if (cell.wall >= 0) {
    occupied |= passes_[cell.wall] != 0;
    Link(cell.wall, slot);
  }
  return occupied;
}

// Collects only what covers this piece; what it covers is found when the other pieces have their
// turn. The layers are walked from the top down to the piece's own: a low piece under a middle one
// gets that edge and no scans. A fixed part is in no list, so every listed piece on its origin
// cell goes over it.
void TopologySortManager::FindEdges(int slot) {
  const Piece& piece = pieces_[slot];
  const int x0 = piece.origin.x, y0 = piece.origin.y;
  Cell* own = CellAt(x0, y0);
  if (!own) return;

  // Whatever is stacked above it on its own cell is all that covers it.
  bool stacked = false;
  bool in_list = false;
  for (int layer = 2; layer >= 0 && !in_list; --layer) {
    const std::vector<int>& list = own->lists[layer];
    if (std::find(list.begin(), list.end(), slot) != list.end()) {
      in_list = true;
      break;
    }
    for (int other : list) {
      stacked |= passes_[other] != 0;
      Link(other, slot);
    }
  }
  if (!in_list && own->wall >= 0 && own->wall != slot) {
    stacked |= passes_[own->wall] != 0;
    Link(own->wall, slot);
  }
  if (stacked) return;

  // Each row of the footprint looks towards lower x and each column towards lower y, up to the
  // first occupied cell, the grid's edge or the reach. Origin (10, 5) with size (2, 1) looks along
  // row 5 from x = 9 down, and along columns 10 and 11 from y = 4 down.
  for (int r = y0; r < y0 + piece.size.y; ++r) {
    for (int d = 1; d <= CheckCount; ++d) {
      const Cell* cell = CellAt(x0 - d, r);
      if (!cell || Take(*cell, slot)) break;
    }
  }
  for (int c = x0; c < x0 + piece.size.x; ++c) {
    for (int d = 1; d <= CheckCount; ++d) {
      const Cell* cell = CellAt(c, y0 - d);
      if (!cell || Take(*cell, slot)) break;
    }
  }
  TakeBlock(slot);
}

// The same as taking each cell of the block, piece by piece: a piece with a cell there is linked,
// and a fixed part only where it holds the cell.
void TopologySortManager::TakeBlock(int slot) {
  const Vec2i origin = pieces_[slot].origin;
  // For origin (10, 5) the block runs from (0, 0) to (9, 4). With an origin on x = 0 or y = 0 it
  // is empty.
  const Vec2i first = glm::max(origin - CheckCount, Vec2i(0));
  const Vec2i last = glm::min(origin - 1, Vec2i(width_ - 1, height_ - 1));
  ForTiles(first, last, [&](const std::vector<int>& tile) {
    for (int other : tile) {
      // A piece that spans several tiles is listed in each of them; it is examined once per block.
      if (visited_[other] == slot) continue;
      visited_[other] = slot;
      const Span& span = spans_[other];
      const Vec2i from = glm::max(span.low, first), to = glm::min(span.high, last);
      if (to.x < from.x || to.y < from.y) continue;
      if (!span.fixed) {
        Link(other, slot);
        continue;
      }
      for (int x = from.x; x <= to.x; ++x) {
        for (int y = from.y; y <= to.y; ++y) {
          if (CellAt(x, y)->wall == other) Link(other, slot);
        }
      }
    }
  });
}

void TopologySortManager::ReorderItemRenderLayer(std::string_view layer) {
  const size_t slots = pieces_.size();
  passes_.assign(slots, 0);
  in_degree_.assign(slots, -1);
  linked_to_.assign(slots, -1);
  visited_.assign(slots, -1);
  successors_.resize(slots);
  for (std::vector<int>& list : successors_) list.clear();

  std::vector<int> taking;
  taking.reserve(registered_.size());
  for (int slot : registered_) {
    const Ref<PlacedObject>& object = pieces_[slot].object;
    if (!object || (!layer.empty() && object->OriLayerName() != layer)) continue;
    passes_[slot] = 1;
    in_degree_[slot] = 0;
    taking.push_back(slot);
  }
  // Link and Take read the filter flags of other pieces, so all flags must be set before the first
  // edge is sought.
  for (int slot : taking) FindEdges(slot);

  frontier_.clear();
  for (int slot : taking) {
    if (in_degree_[slot] == 0) frontier_.push_back(slot);
  }
  ordered_.clear();
  pass_of_.assign(slots, 0);
  int passes = 0;
  while (ordered_.size() < taking.size()) {
    // Pieces that cover each other in a ring never reach an in-degree of 0. They are left out of
    // the result and get no new order.
    if (frontier_.empty()) {
      LogError("没有找到edge为0的点了");
      break;
    }
    next_.clear();
    for (int slot : frontier_) {
      for (int after : successors_[slot]) {
        if (--in_degree_[after] == 0) next_.push_back(after);
      }
      pass_of_[slot] = passes;
      ordered_.push_back(slot);
    }
    std::swap(frontier_, next_);
    ++passes;
  }
  // The first pass has nothing over it and is drawn in front; the last gets the first order.
  for (int slot : ordered_) {
    // With three passes the orders are 12, 11 and 10. Pieces of one pass share an order, as no
    // edge joins them.
    pieces_[slot].object->SetRenderLayer(passes + kFirstOrder - 1 - pass_of_[slot],
                                         EPlacedLayerType::Top, nullptr);
  }
}

}  // namespace doorstep
