#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/framework/fsm.h"
#include "events/board/board_map.h"
#include "events/board/chess_config.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/render/sprite.h"
#include "platform/scene/routine.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

// The camera: a tenant poses before a landmark of the first district while the viewfinder drifts
// into focus for two seconds, stays sharp for one with its frame flashing, and drifts out for two,
// over and over. A shot in the sharp second is a good photo (grade 1), any other a blurred one
// (grade 0); the developed photo shows the landmark, today's date and a face, and the grade picks
// the reward group that the result panel pays.
//
// The live blur costs nothing per frame: as the viewfinder opens the scene is caught once at half
// size and blurred three ways, and the focus only fades those pictures over it.
class ChessMiniGameCameraUI final : public ABaseSingletonFloatCanvas<ChessMiniGameCameraUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ChessMiniGameCameraUI"};

  void Open(const std::vector<chess::RewardGroupData>& reward_group_datas);
  void SetBlurSize(float rate);

  // For the tests.
  int Grade() const { return grade_; }
  float BlurSize() const { return blur_size_; }
  const Sprite& Photo() const { return photo_; }
  const std::optional<ChessConfig::CameraLandMark>& LandMark() const { return land_mark_; }
  bool Shutterable() const { return shutter_->Interactable(); }
  int RenterId() const { return renter_id_; }

  class Opening;
  class TakePhoto;
  class GetPhoto;

 private:
  void OnDestroy() override;
  Ref<Object> GetScene(const ChessConfig::CameraLandMark& land_mark);
  void OnBlackScreenEvent(const std::string& name);
  // Draws the scene as a shot would catch it, all of the screen or the area given: the title, the
  // viewfinder, the curtain and (unless `with_blur`) the live blur are hidden for the capture and
  // shown again in the same call.
  Pixels CaptureScene(bool with_blur, std::optional<Rect> area = std::nullopt);
  void CatchBlurLevels();

  Child<Object> scenes_{this, "Root/Scenes"};
  Child<Object> blur_root_{this, "Root/Blur"};
  Child<Image> level1_{this, "Root/Blur/Level1"};
  Child<Image> level2_{this, "Root/Blur/Level2"};
  Child<Image> level3_{this, "Root/Blur/Level3"};
  Child<Object> title_{this, "Root/Title"};
  Child<Object> camera_root_{this, "Root/Camera"};
  Child<Button> shutter_{this, "Root/Camera/Shutter"};
  Child<SkeletonGraphic> black_screen_{this, "Root/BlackScreen"};

  std::unique_ptr<FSM<ChessMiniGameCameraUI>> fsm_;
  int grade_ = 0;
  float blur_size_ = 0;
  std::vector<chess::RewardGroupData> reward_group_datas_;
  std::optional<ChessConfig::CameraLandMark> land_mark_;
  Ref<Object> scene_trans_;
  int renter_id_ = 0;
  // The live blur's pictures, and the photo: the panel's own, freed with it.
  std::vector<Sprite> blur_levels_;
  Sprite photo_;
  RoutineHandle focusing_;
};

}  // namespace doorstep
