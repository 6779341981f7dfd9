#pragma once

#include "platform/scene/parts.h"
#include "platform/scene/template.h"
#include "ui/base/singleton.h"

namespace doorstep {

class GridBuildingSystem;
class PlacedObject;

// Carries the piece being placed: it makes a new one or takes a lifted one over, glides it from
// cell to cell under the finger, moves it to a tapped cell, colours its markers green where the
// cell is free and red where it is not, and says which room the whole footprint lies in. The help
// beside the piece holds the brush button, shown for coverings alone.
//
//   <Object with="BuildingGhost" buildHelp="Prefabs/BuildingSystem/BuildHelp"/>
class BuildingGhost final : public SingletonNoNewScript<BuildingGhost> {
 public:
  static constexpr int kGhostOrder = 40;
  static constexpr float kGlideRate = 15;
  static constexpr float kTapPixels = 20;
  // How far the brush handle's edge stays from the view's edges, in world units.
  static constexpr float kHandleMargin = 0.6f;

  // Where the brush handle stands: `beside` the piece on its right, unless that leaves the view,
  // and then as far below it; either way inside `view`.
  static Vec2 HandlePosition(Vec2 beside, const Rect& piece, const Rect& view);

  void RefreshVisual(Ref<PlacedObject> pick_up, bool for_continue);
  // Without `destroy` the piece stays where it is, placed.
  void CancelVisualObj(bool destroy);
  void ChangeGhostDir();
  void OnChangedWallGrid();
  void RefreshGhostPosition(bool glide);
  void CheckTopDraggingItemState();
  void CalMouseOffsetPosition();
  void RefreshGridColor();
  void RefreshBuildHelpPosition();

  Ref<PlacedObject> CurGhostPlacedObj() const { return carried_; }
  int TargetBlockId() const { return target_block_id_; }
  void SetTargetBlockId(int id) { target_block_id_ = id; }
  Ref<Object> BuildHelp() const { return build_help_; }

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  GridBuildingSystem& Controller() const;
  Vec2 FingerWorld() const;
  void BlockCamera(bool blocked) const;
  bool OnBrushHandle() const;

  Value<std::string> build_help_path_{this, "buildHelp"};
  int target_block_id_ = -1;
  Ref<PlacedObject> carried_;
  Ref<Object> build_help_;
  Vec2 press_point_{0};
  Vec2 finger_offset_{0};
  bool dragging_ = false;
  bool gliding_ = false;
  bool first_hold_ = true;
  bool down_ = false;
};

}  // namespace doorstep
