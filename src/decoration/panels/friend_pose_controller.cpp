/*
 * Lets the player choose a placed figure's pose on a wheel and shift the figure by single steps.
 * Opening the panel hands the figure's furniture row to the wheel, which makes one cell per pose
 * and starts at the pose in use. The cell that comes to the middle is reported to SetChooseItem,
 * which marks it, poses the figure and records the index in the current scheme. Arrows and reset
 * act on the figure directly, then ask it again which moves remain. The figure reference set on
 * opening is shared by all of these, and without it they do nothing.
 */
#include "decoration/panels/friend_pose_controller.h"

#include <algorithm>
#include <array>

#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/editor/placed_object.h"
#include "decoration/schemes/building_scheme_data.h"
#include "platform/base/strings.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "ui/base/tr.h"
#include "ui/framework/ui_roots.h"

namespace doorstep {

REGISTER_COMPONENT(PoseItem);
REGISTER_COMPONENT(FriendPoseScrollCenter);
REGISTER_COMPONENT(FriendPoseController);

namespace {

// The template values of the cells: icons of the basic poses, a numbered star for every further
// pose, and the two ends of a cell's sideways slide.
constexpr std::array<std::string_view, 2> RenterPoseSprites = {"UI/House/Pose/Renter0",
                                                               "UI/House/Pose/Renter1"};
constexpr std::array<std::string_view, 5> PetPoseSprites = {
    "UI/House/Pose/Pet0", "UI/House/Pose/Pet1", "UI/House/Pose/Pet2", "UI/House/Pose/Pet3",
    "UI/House/Pose/Pet4"};
constexpr std::string_view StarPosSprite = "UI/House/Pose/Star";

// Ends of the slide in the cell's own anchored coordinates, 70 units either side of its centre.
constexpr Vec2 BeginPos{-70, 0}, EndPos{70, 0};
constexpr Color kGregColor{163 / 255.f, 158 / 255.f, 135 / 255.f, 1};
constexpr Color kGreenColor{52 / 255.f, 192 / 255.f, 52 / 255.f, 1};

// The words under a pose's icon. A pose is named by its clip, which is no word for a player: the
// basic poses have names of their own, and every further one its number.
// People stand, sit, work and do what they love best; pets have their five basic poses.
constexpr int kNamedRenterPoses = 4;
// The first further pose is number 1: renter index 4 gives 4 - 4 + 1, pet index 5 gives 5 - 5 + 1.
// This limit is separate from the icons, of which renters have only two.
std::string PoseLabel(bool renter, int index) {
  const int basic = renter ? kNamedRenterPoses : int(PetPoseSprites.size());
  if (index < basic) return Tr(Concat(renter ? "FriendPose_Renter" : "FriendPose_Pet", index));
  return Tr("FriendPose_More", index - basic + 1);
}

Ref<BuildingSchemeData> CurrentScheme() {
  // Looked up at each call, so a change of scheme or a missing editor is noticed; callers must
  // expect null.
  const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance();
  return editor ? editor->GetCurrentBuildingSchemeData() : nullptr;
}

}  // namespace

// The wheel's cells

void PoseItem::InitItem(int index, const BuildingSystemFurnitureRow& cfg) {
  test_go_->SetActive(false);
  pose_index_ = index;
  const auto poses = cfg.AllPose();
  // An index past the row's poses leaves the name empty instead of reading outside the list.
  pose_name_ = index < int(poses.size()) ? std::string(poses[index]) : std::string();
  const bool renter = cfg.ClassType() == EBackpackFurnitureType::Renter;
  pose_text_->SetContent(PoseLabel(renter, index));
  // The limit is the size of the icon array, so the lookup below it stays in range.
  const int basic = renter ? int(RenterPoseSprites.size()) : int(PetPoseSprites.size());
  if (index < basic) {
    pose_icon_->SetSprite(renter ? RenterPoseSprites[index] : PetPoseSprites[index]);
    pose_icon_num_->SetActive(false);
  } else {
    pose_icon_->SetSprite(StarPosSprite);
    pose_icon_num_->SetActive(true);
    // Stars count from 1 after the last icon: renter index 2 gives 2 - 1, pet index 5 gives 5 - 4.
    // Adding an icon to either array means changing the 1 or the 4 with it.
    pose_icon_num_->SetContent(std::to_string(index - (renter ? 1 : 4)));
  }
  // Has to follow the sprite change, as the size is taken from the sprite now set.
  pose_icon_->SetNativeSize();
  select_bg_->SetActive(false);
}

void PoseItem::ChangeItemState(bool choose) {
  select_bg_->SetActive(choose);
  un_select_bg_->SetActive(!choose);
  pose_icon_->SetColor(choose ? Color{1, 1, 1, 1} : kGregColor);
  pose_icon_num_->SetColor(choose ? kGreenColor : Color{1, 1, 1, 1});
}

void PoseItem::RefreshPosScale(float pos_rate, float scale_rate) {
  bg_->GetObject().SetLocalScale(scale_rate);
  // The rate is clamped, so a curve that overshoots cannot push the body past either end; 0.25
  // gives -70 + 140 * 0.25 = -35. The scale is used as the curve gives it.
  bg_->SetAnchoredPosition(BeginPos + (EndPos - BeginPos) * std::clamp(pos_rate, 0.f, 1.f));
}

// The wheel

void FriendPoseScrollCenter::Init(const BuildingSystemFurnitureRow& furniture_cfg,
                                  std::function<void(Ref<PoseItem>&)> select_callback,
                                  int default_idx) {
  // Stored before the base Init because the cell callback reads this member whenever it fills a
  // cell.
  furniture_cfg_ = furniture_cfg;
  std::vector<int> data(furniture_cfg.AllPose().size());
  // The wheel's data are just the indices 0 to n - 1; each cell looks its pose up in the row.
  for (int i = 0; i < int(data.size()); ++i) data[i] = i;
  UIElementScrollCenter::Init(
      std::move(data), [](Ref<Object> cell) { return cell->Get<PoseItem>(); },
      [this](Ref<PoseItem>& view, int idx) { view->InitItem(idx, furniture_cfg_); },
      [this](Ref<PoseItem>& view, float rate) {
        view->RefreshPosScale(pos_curve_->Evaluate(rate), scale_curve_->Evaluate(rate));
      },
      {}, default_idx);
  on_current_item_change_action = std::move(select_callback);
}

// The panel

void FriendPoseController::OnCreate() {
  up_button_->OnClick(this, &FriendPoseController::OnUpButtonClick);
  down_button_->OnClick(this, &FriendPoseController::OnDownButtonClick);
  left_button_->OnClick(this, &FriendPoseController::OnLeftButtonClick);
  right_button_->OnClick(this, &FriendPoseController::OnRightButtonClick);
  reset_button_->OnClick(this, &FriendPoseController::OnResetButtonClick);
  comfirm_button_->OnClick(this, &FriendPoseController::OnComfirmChoosePose);
}

void FriendPoseController::OpenControllerUI(Ref<PlacedObject> placed_object) {
  cur_placed_object_ = placed_object;
  if (!placed_object) return;
  // The whole panel is placed and scaled before RefreshSizeDelta puts the pad at the figure, since
  // moving the parent afterwards would carry the pad along.
  UILvRoot::Place(GetObject(), {0, 0});
  GetObject().SetLocalScale(1);
  RefreshSizeDelta();
  // The house's camera frames the whole room, so it has no need to move to the figure.
  pose_center_scroll_->Init(
      placed_object->CurItemCfg(), [this](Ref<PoseItem>& item) { SetChooseItem(item); },
      placed_object->PoseIndex());
  RefreshArrowAndReset();
  SoundManager::PlaySound("UI/UI_home_click");
}

void FriendPoseController::CloseUI() {
  SoundManager::PlaySound("UI/UI_click_normal");
  Close();
}

// The pad stands at the top left corner of what the figure draws.
void FriendPoseController::RefreshSizeDelta() {
  if (!cur_placed_object_) return;
  // A figure that has no visual bounds leaves the pad where it was.
  if (const std::optional<Rect> bounds = cur_placed_object_->VisualBounds()) {
    move_part_trans_->GetObject().SetPosition({bounds->min.x, bounds->max.y});
  }
}

void FriendPoseController::SetChooseItem(Ref<PoseItem>& item) {
  if (!item || !cur_placed_object_) return;
  // Reporting the pose already chosen changes nothing, so it is neither recorded nor heard again.
  if (cur_pose_item_ && cur_pose_item_->PoseIndex() == item->PoseIndex()) return;
  // The old cell is unmarked while it is still referenced; after the next line it could no longer
  // be reached.
  if (cur_pose_item_) cur_pose_item_->ChangeItemState(false);
  cur_pose_item_ = item;
  item->ChangeItemState(true);
  cur_placed_object_->SetFriendPoseIndex(item->PoseIndex());
  if (const Ref<BuildingSchemeData> scheme = CurrentScheme()) {
    // The scheme is keyed by the figure's instance id. Without an editor the figure still takes
    // the pose, but nothing is recorded.
    scheme->OnChangePlacedObjectPose(cur_placed_object_->InstanceId(), item->PoseIndex());
  }
  SoundManager::PlaySound("UI/UI_home_turn");
}

void FriendPoseController::Nudge(int x, int y) {
  if (!cur_placed_object_) return;
  // The figure decides whether the step fits. A refused step leaves it in place, yet the arrows
  // are refreshed and the sound plays all the same.
  if (cur_placed_object_->CanDirectionOffset(x, y)) {
    cur_placed_object_->SetFriendPoseOffset(x, y, false);
  }
  RefreshArrowAndReset();
  SoundManager::PlaySound("UI/UI_home_move");
}

void FriendPoseController::OnResetButtonClick() {
  if (!cur_placed_object_) return;
  cur_placed_object_->SetFriendPoseOffset(0, 0, true);
  RefreshArrowAndReset();
  SoundManager::PlaySound("UI/UI_home_return");
}

void FriendPoseController::RefreshArrowAndReset() {
  if (!cur_placed_object_) return;
  const PlacedObject& figure = *cur_placed_object_;
  // Each arrow asks about the very step its click would pass to Nudge, so the pairs here and in
  // the click handlers must agree. This has to run after every change of offset, because one step
  // can close a direction and open the opposite one.
  up_button_->SetActive(figure.CanDirectionOffset(0, 1));
  down_button_->SetActive(figure.CanDirectionOffset(0, -1));
  left_button_->SetActive(figure.CanDirectionOffset(-1, 0));
  right_button_->SetActive(figure.CanDirectionOffset(1, 0));
  // Reset shows only while there is an offset to undo.
  reset_button_->SetActive(figure.PoseOffset() != Vec2i(0));
}

}  // namespace doorstep
