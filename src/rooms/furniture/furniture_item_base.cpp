/*
 * Changes how a piece looks and makes it hop in and out. Looks are swapped on all its sprites at
 * once, and selecting records the former materials so that they can be put back. Hops are short
 * tween sequences measured from a part's pose at rest, and the camera stops following while a
 * piece drops in. OnEnter() and OnExit() move the piece as a whole.
 */
#include "rooms/furniture/furniture_item_base.h"

#include <span>

#include "core/camera/camera_move_controller.h"
#include "platform/animation/tween.h"
#include "platform/render/sprite_renderer.h"

namespace doorstep {
namespace {

constexpr Material kSelectedChangeMaterial{
    .halo = {1, 0.66f, 0.1f}, .halo_width = 0.08f, .shine = {0, 0.16f}};
constexpr Material kAlphaChangeMaterial{
    .halo = {0.05f, 0.6f, 1}, .halo_width = 0.06f, .opacity = {0.4f, 0.8f}};

// A step of a hop. Scale and height count from the part's own at rest.
struct Beat {
  // Multiplies the scale at rest, while height is added to the height at rest.
  Vec2 scale;
  float height;
  float seconds;
};

constexpr float kDropHeight = 0.6f;
constexpr Beat kDropIn[] = {{{0.95f, 1.05f}, -0.1f, 0.1f},
                            {{1.02f, 0.98f}, 0.2f, 0.08f},
                            {{0.99f, 1.01f}, -0.05f, 0.05f},
                            {{1, 1}, 0, 0.02f}};
// Ends raised and does not come back down.
constexpr Beat kLiftOut[] = {{{0.95f, 1.05f}, -0.05f, 0.2f}, {{1.02f, 0.98f}, kDropHeight, 0.1f}};

// All targets are worked out now from the current pose, so call it only while the part is at rest.
Tween Hop(Ref<Object> part, std::span<const Beat> beats) {
  const Vec2 scale = part->LocalScale();
  const float y = part->LocalPosition().y;
  Sequence hop(part);
  for (const Beat& beat : beats) {
    hop.Append(Tweens::Scale(part, scale * beat.scale, beat.seconds))
        .Join(Tweens::LocalMoveY(part, y + beat.height, beat.seconds));
  }
  return hop;
}

// The camera may be following the very part that hops.
void SetCameraFollowing(bool following) {
  CameraMoveController::Instance()->follow_target = following;
}

}  // namespace

const std::vector<Ref<SpriteRenderer>>& FurnitureItemBase::Sprites() {
  if (!sprites_) sprites_ = GetObject().GetAllInChildren<SpriteRenderer>(true);
  return *sprites_;
}

void FurnitureItemBase::SetSelectedState() {
  // A second pass would record the highlight itself as the material to restore.
  if (selected_) return;
  last_materials_.clear();
  for (const Ref<SpriteRenderer>& sprite : Sprites()) {
    last_materials_.push_back(sprite->GetMaterial());
    sprite->SetMaterial(&kSelectedChangeMaterial);
  }
  selected_ = true;
}

void FurnitureItemBase::ResetOriMat() {
  if (!selected_) return;
  // Materials are matched to sprites by index, which works because Sprites() keeps its first list.
  for (size_t i = 0; i < last_materials_.size(); ++i) Sprites()[i]->SetMaterial(last_materials_[i]);
  selected_ = false;
}

void FurnitureItemBase::SetPreviewState() {
  for (const Ref<SpriteRenderer>& sprite : Sprites()) sprite->SetMaterial(&kAlphaChangeMaterial);
  // Makes a later SetSelectedState() do nothing, so the preview keeps its look.
  selected_ = true;
}

void FurnitureItemBase::OnEnter() {
  // Must come before the hop, which takes the current scale as the one at rest.
  GetObject().SetLocalScale(1);
  DropIn({ObjectRef()});
}

void FurnitureItemBase::OnExit(Action on_finish) { LiftOut({ObjectRef()}, std::move(on_finish)); }

void FurnitureItemBase::DropIn(const std::vector<Ref<Object>>& parts) {
  if (parts.empty()) return;
  SetCameraFollowing(false);
  for (const Ref<Object>& part : parts) {
    // Built before the part is raised. With a rest height of 1, the part starts at 1.6 and passes
    // 0.9, 1.2 and 0.95 on its way back to 1.
    const Tween hop = Hop(part, kDropIn);
    part->SetLocalPosition(part->LocalPosition() + Vec2(0, kDropHeight));
    // All parts hop equally long, so the first one's end serves for all.
    if (part == parts.front()) hop.OnComplete([] { SetCameraFollowing(true); });
  }
}

void FurnitureItemBase::LiftOut(const std::vector<Ref<Object>>& parts, Action on_finish) {
  // With nothing to move, on_finish still runs, after a short delay.
  if (parts.empty()) Tweens::After(this, 0.1f, on_finish);
  for (const Ref<Object>& part : parts) {
    // A piece that is still dropping in lands first, which also frees the camera.
    Tweens::Kill(part, true);
    // Read after the kill, so the pose is the landed one and not one in mid-hop.
    const Tween hop = Hop(part, kLiftOut);
    if (part == parts.front()) hop.OnComplete(on_finish);
  }
}

REGISTER_COMPONENT(FurnitureItemBase);

}  // namespace doorstep
