#pragma once

#include <vector>

#include "events/board/board_map.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

// What an event or a mini-game pays. OK, by a tap or by the back key, pays once and closes it
// with the panel that opened it. The quiz shows its right answers as stars, the camera a face.
class ChessResultUI final : public ABaseSingletonFloatCanvas<ChessResultUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ChessResultUI"};

  void OpenForEvent(std::string_view content, const std::vector<chess::RewardData>& rewards,
                    Ref<AFloatCanvas> last_ui);
  void OpenForMiniGame(int type, int grade, std::string_view content,
                       const std::vector<chess::RewardData>& rewards, Ref<AFloatCanvas> last_ui);
  void OnOk();

 private:
  void OnCreate() override;
  void OnPhysicsExitClick() override { OnOk(); }
  void InitUI(std::string_view text, const std::vector<chess::RewardData>& rewards,
              Ref<AFloatCanvas> last_ui);

  Child<Text> content_{this, "Content"};
  Child<Object> rewards_root_{this, "Rewards"};
  Child<Button> ok_{this, "BtnOk"};
  Child<Object> stars_{this, "Stars"};
  Child<SkeletonGraphic> face_{this, "Face"};
  std::vector<chess::RewardData> rewards_;
  Ref<AFloatCanvas> last_ui_;
  bool paid_ = false;
};

}  // namespace doorstep
