/*
 * Keeps the camera, a marker and a panel on one character until the mode is left. InitGazeModel
 * sets everything up and turns is_gaze_model_ on last, after which OnLateUpdate refreshes the
 * clock and positions each frame. The camera follows a separate point, so the character can leave
 * the map or be destroyed without dragging the view along. The markers are created once and reused
 * for whoever is followed next.
 */
#include "characters/gaze/gaze_model_ui.h"

#include "characters/pet/pet_state_data.h"
#include "characters/tenant/renter_state_data.h"
#include "config/po_repository_manager.h"
#include "core/camera/camera_move_controller.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/base/random.h"
#include "platform/scene/template.h"
#include "rooms/tenants/renter_manager.h"
#include "shell/hud/main_ui.h"
#include "tables/global.h"
#include "tables/renter_comment.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

constexpr float kViewSize = 10;
constexpr Vec2 kAboveTenant{0, 2.7f};
constexpr Vec2 kAbovePet{0, 1.5f};
constexpr Vec2 kBadgeOffset{0, 3};

}  // namespace

void GazeModelUI::InitGazeModel(Ref<RoleStateData> role) {
  renter_data_ = role;
  CreateMarkers();
  marker_->SetActive(true);
  marker_->PlayThenLoop("rc", "xh");
  renter_pos_image_->SetActive(true);
  SetRenterPosImage();

  const Ref<CameraMoveController> camera = CameraMoveController::Instance();
  const auto renter = role.As<RenterStateData>();
  Vec2 start = role->Position();
  // Someone off the map has no position to show, so a tenant is looked for at their workplace; for
  // others the camera stays where it is.
  if (start == kOffMap) start = renter ? renter->WorkPosTrans()->Position() : camera->Position();
  camera_follow_->SetPosition(start);
  camera->SetCamerFollowWithOffset(camera_follow_, {0, 0}, kViewSize);

  ChangeRenterWrokInfo();
  ShowKeepGazeInfo(false);
  card_->SetActive(static_cast<bool>(renter));
  if (renter) {
    const RenterSpawnData& record = *renter->CurRenterSpawnData();
    rent_head_icon_->SetSprite(
        RenterManager::GetRenterIconSprite(record.career_type, record.skin_name));
    rent_name_->SetContent(renter->CurRenterSpawnData()->RenterName());
  }
  ShowOrHideUI(true);
}

void GazeModelUI::QuitGazeModel() {
  if (!is_gaze_model_) return;
  // The marker must stay active until its closing clip has ended, so it is switched off in the
  // callback, while the badge goes at once.
  marker_->Play("tc", marker_, [marker = marker_] { marker->SetActive(false); });
  renter_pos_image_->SetActive(false);
  const Ref<CameraMoveController> camera = CameraMoveController::Instance();
  camera->set_null_when_static = true;
  camera->SetFollower(nullptr);
  // Left on, it would cut short whatever the camera follows next.
  camera->set_null_when_static = false;
  ShowKeepGazeInfo(false);
  ShowOrHideUI(false);
}

void GazeModelUI::OnLateUpdate() {
  if (!is_gaze_model_) return;
  time_text_->SetContent(TimeManager::Instance().Time().GetTimeStr());
  SetRenterPosImage();
  // Once the character is gone the follow point is no longer moved, and SetRenterPosImage has
  // already sent the markers off the map.
  if (!renter_data_) return ShowKeepGazeInfo(false);
  const bool away = renter_data_->Position() == kOffMap;
  if (!away) camera_follow_->SetPosition(renter_data_->Position());
  const auto renter = renter_data_.As<RenterStateData>();
  // Being off the map is not enough: the notice is for a tenant who is away at work, so it stays
  // hidden for pets and for other absences.
  ShowKeepGazeInfo(away && renter && renter->CurRenterState() == RenterStateType::Work);
}

void GazeModelUI::BackButtonButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  MainUI::Instance()->EnterOrQuitGazeModel(false);
}

void GazeModelUI::CreateMarkers() {
  // The three references are set together, so the marker stands for them all.
  if (marker_) return;
  const Ref<Object> markers = Instantiate("Prefabs/Characters/GazeMarkers");
  camera_follow_ = markers->Find("CameraFollow");
  marker_ = markers->Find("Marker")->Get<SkeletonAnimation>();
  renter_pos_image_ = markers->Find("RenterPosImage");
}

void GazeModelUI::SetRenterPosImage() {
  const Vec2 feet = renter_data_ ? renter_data_->Position() : kOffMap;
  Vec2 above = Vec2(0);
  if (renter_data_.As<RenterStateData>()) above = kAboveTenant;
  if (renter_data_.As<PetStateData>()) above = kAbovePet;
  // The marker's height depends on who is followed, the badge's does not. For a tenant at (4, 1)
  // the marker is at (4, 3.7) and the badge at (4, 4); for a pet there the marker is at (4, 2.5).
  marker_->SetPosition(feet + above);
  renter_pos_image_->SetPosition(feet + kBadgeOffset);
}

void GazeModelUI::ChangeRenterWrokInfo() {
  const auto lines = PoRepositoryManager::Instance().Global().KeepGazeInfo();
  // With no lines to pick from, or no row for the picked key, the text stays as it was.
  if (lines.size() == 0) return;
  if (const RenterCommentRow line = RenterCommentReps().GetByPK(Random::Pick(lines))) {
    rent_info_->SetContent(Tr(line.Comment()));
    rent_info_->SetActive(true);
  }
}

void GazeModelUI::ShowOrHideUI(bool show) {
  // The flag also gates OnLateUpdate and ShowKeepGazeInfo, so it has to change together with the
  // menus.
  is_gaze_model_ = show;
  top_menu_->SetActive(show);
  down_menu_->SetActive(show);
}

REGISTER_COMPONENT(GazeModelUI);

}  // namespace doorstep
