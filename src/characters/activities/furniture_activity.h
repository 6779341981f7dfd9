#pragma once

#include <memory>
#include <string_view>

#include "characters/activities/sub_state.h"

namespace doorstep {

// Using one piece of furniture at home. The tenant walks to the piece's anchor, is put on the
// piece, plays what its room's rows say, perhaps passes a remark, and is put back on the anchor.
// What sets one piece apart from another is a row of the table in the source file.
class SubStateFurniture : public ISubState {
 public:
  // Null for a key that names no piece.
  static std::unique_ptr<ISubState> Make(std::string_view key);

  SubStateFurniture(FurnitureType type, int sound) : cur_furniture_type_(type), sound_(sound) {}

  bool CheckCanEnterState() override;
  void OnPathFindingFinish() override;
  void ExitState() override;
  FurnitureType GetSubStateFurnitureType() const override { return cur_furniture_type_; }
  Vec2 GetSubStateFurniturePos() override;

 protected:
  void ExecuteGotoTargetPos() override;
  int InteractSoundIndex() const override;
  // Stays at the piece, and finds something to say of it within `talk_within` seconds.
  void Stay(float seconds, float talk_within);

 private:
  FurnitureType cur_furniture_type_;
  int sound_;
};

}  // namespace doorstep
