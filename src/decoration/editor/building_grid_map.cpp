/*
 * Turns a tilemap into a grid of nodes, marks which room a node belongs to, and lets a node hold
 * one piece in each of three layers. Init builds the nodes first and then spreads the room ids
 * over them, an order that matters because the spreading walks from node to node.
 */
#include "decoration/editor/building_grid_map.h"

#include <deque>

#include "decoration/editor/placed_object.h"
#include "platform/base/format.h"

namespace doorstep {

REGISTER_COMPONENT(BuildingGridMap);

// Passing null empties the layer. A layer other than these three is ignored, and CanBuild refuses
// it.
void BuildingGridNode::SetPlacedObject(EPlacedLayerType layer, Ref<PlacedObject> placed) {
  switch (layer) {
    case EPlacedLayerType::Top:
      top_ = placed;
      break;
    case EPlacedLayerType::Middle:
      middle_ = placed;
      break;
    case EPlacedLayerType::Low:
      low_ = placed;
      break;
    default:
      break;
  }
}

Ref<PlacedObject> BuildingGridNode::Occupant(EPlacedLayerType layer) const {
  switch (layer) {
    case EPlacedLayerType::Top:
      return top_;
    case EPlacedLayerType::Middle:
      return middle_;
    case EPlacedLayerType::Low:
      return low_;
    default:
      return nullptr;
  }
}

bool BuildingGridNode::CanBuild(EPlacedLayerType layer) const {
  if (layer != EPlacedLayerType::Top && layer != EPlacedLayerType::Middle &&
      layer != EPlacedLayerType::Low) {
    return false;
  }
  return !Occupant(layer);  // a Ref tests false once its piece is gone
}

std::string BuildingGridNode::ToString() const {
  const auto name = [](const Ref<PlacedObject>& placed) {
    return placed ? placed->ObjectName() : std::string();
  };
  return Concat(block_id_, "\n", x_, ", ", y_, "\n", name(top_), "\n", name(low_), "\n",
                name(middle_), "\n", LowLayer, "\n", MiddleLayer, "\n", HighLayer);
}

void BuildingGridMap::Init() {
  if (init_) return;
  init_ = true;
  tiles_ = Get<Tilemap>();
  RefreshGrid();
  RefreshAllBlock();
}

void BuildingGridMap::RefreshGrid() {
  const Vec2i min = tiles_->WorldToCell(min_->Position());
  const Vec2i max = tiles_->WorldToCell(max_->Position());
  // Both corner cells belong to the grid, hence the 1: from cell -3 to cell 4 there are 8 columns.
  const int width = max.x - min.x + 1;
  const int height = max.y - min.y + 1;
  if (!grid_ || grid_->Width() != width || grid_->Height() != height) {
    grid_.emplace(tiles_, width, height);
  }
  grid_->SetLeftBottomCellPos(min);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const Tile* tile = tiles_->GetTile(min + Vec2i(x, y));
      if (!tile) continue;
      // Nodes count from the lower left corner and not in tilemap cells: with min at (-3, 2), the
      // tile at (-1, 2) becomes node (2, 0).
      BuildingGridNode node(x, y);
      const std::string_view low = tile->Value("LowLayer");
      const std::string_view middle = tile->Value("MiddleLayer");
      const std::string_view high = tile->Value("HighLayer");
      // One of the three texts is enough to mark the node as custom; the others may stay empty.
      if (!low.empty() || !middle.empty() || !high.empty()) {
        node.SetCustomLayer(true);
        node.LowLayer = low;
        node.MiddleLayer = middle;
        node.HighLayer = high;
      }
      grid_->AddGirdNode(x, y, std::move(node));
    }
  }
}

// Spreads outwards from each room's start object, breadth first. Ids begin at 1 because 0 marks a
// node that no room has reached.
void BuildingGridMap::RefreshAllBlock() {
  std::vector<BuildingGridNode*> around;
  for (int k = 1; k <= int(blocks_.size()); ++k) {
    BuildingGridNode* start = grid_->GetNodeByWorldPos(blocks_[k - 1]->Position());
    // A start object off the grid uses up its id, so the rooms after it keep their numbers.
    if (!start) continue;
    block_starts_[k] = start->Cell();
    std::deque<BuildingGridNode*> queue{start};
    // A waiting node has no room id yet, so this list is what stops a second neighbour from
    // queuing it again. The index runs row by row: with width 8, node (2, 3) is entry 26.
    std::vector<char> queued(size_t(grid_->Width()) * grid_->Height());
    queued[start->X() + start->Y() * grid_->Width()] = 1;
    while (!queue.empty()) {
      BuildingGridNode* node = queue.front();
      queue.pop_front();
      node->SetBlockId(k);
      grid_->GetNeighbors(node->X(), node->Y(), around);
      for (BuildingGridNode* next : around) {
        char& seen = queued[next->X() + next->Y() * grid_->Width()];
        // A neighbour that already has an id is passed over, which also ends the spread at rooms
        // filled earlier.
        if (next->BlockId() != 0 || seen) continue;
        seen = 1;
        queue.push_back(next);
      }
    }
  }
}

Vec2i BuildingGridMap::GetBlockStartPos(int block_id) const {
  const auto found = block_starts_.find(block_id);
  // An unknown id gives (0, 0), which can also be a real start cell, so the result alone does not
  // show that the room exists.
  return found == block_starts_.end() ? Vec2i(0) : found->second;
}

}  // namespace doorstep
