#include "platform/render/kept_frame.h"

// The kept frame while the camera moves: the world's layer, which wraps around its edges, and the
// panel's body kept apart on a layer of its own.

#include <array>
#include <utility>
#include <vector>

#include "platform/render/batch.h"
#include "platform/render/gpu.h"
#include "platform/render/kept_frame_boxes.h"

namespace doorstep {
namespace {

// While the camera pans, what is drawn over a panel's body is kept on a layer of its own once the
// body covers so much of the screen.
constexpr float kLeastCoverKept = 0.1f;

}  // namespace

Rect LargestCover(const Recording& frame, Vec2 screen_size) {
  Rect largest;
  for (size_t i = frame.world_end; i < frame.steps.size(); ++i) {
    const Recording::Step& step = frame.steps[i];
    // What is drawn over the world from its place in it moves with the world in a pan.
    if (step.kind != Recording::Kind::kShape || !step.unculled) continue;
    const Rect cover = step.cover.Intersection(step.clip);
    if (!cover.Empty() && (largest.Empty() || cover.Area() > largest.Area())) largest = cover;
  }
  if (largest.Empty() || largest.Area() < kLeastCoverKept * screen_size.x * screen_size.y)
    return {};
  return largest;
}

bool KeptFrame::DrawPan(const std::vector<Rect>& boxes, const std::vector<Rect>* over,
                        std::vector<Rect> shown, const Rect& cover, Vec2 shift) {
  SDL_Renderer* renderer = gpu_.SdlRenderer();
  FitPictures();
  world_holds_last_ = false;
  over_holds_last_ = false;
  if (!MakePicture(world_)) return false;
  // Without its layer, the body is drawn as the rest.
  if (over && !MakePicture(over_)) over = nullptr;
  const Vec2 size(size_);
  // The world's layer wraps around its edges: a pan moves where the screen's top left stands on
  // it, and what was drawn stays where it is. The strip that came into view is among the boxes.
  if (shift != Vec2(0)) {
    world_at_ = glm::mod(glm::mod(world_at_ - shift, size) + size, size);
    ++moved_along_;
  }
  SDL_SetRenderTarget(renderer, world_);
  std::vector<std::pair<Rect, Vec2>> parts;
  for (const Rect& box : boxes) {
    OnWrapped(box, world_at_, size,
              [&](const Rect& part, Vec2 offset) { parts.emplace_back(part, offset); });
  }
  // The boxes do not overlap, and neither do their parts on the layer.
  const bool apart = parts.size() > 1;
  if (apart) holding_ = &held_;
  for (size_t i = 0; i < parts.size(); ++i) {
    holding_box_ = static_cast<int>(i);
    Draw(parts[i].first, 0, last_.world_end, /*clear=*/true, parts[i].second);
  }
  holding_ = nullptr;
  if (apart) Batch::Send(gpu_, held_);
  world_holds_last_ = true;
  world_hidden_ = cover;

  // What is drawn over a panel's body, on a layer of its own, drawn again only where it changed.
  if (over) {
    SDL_SetRenderTarget(renderer, over_);
    if (Apart(*over)) {
      DrawApart(*over, last_.world_end, last_.steps.size(), /*clear=*/true);
    } else {
      for (const Rect& box : *over) Draw(box, last_.world_end, last_.steps.size());
    }
    over_holds_last_ = true;
    over_cover_ = cover;
  }

  // Onto the window where it keeps what it showed, else onto the picture that does: in each box
  // shown, the world and the canvases over it, but the panel's body put back from its layer.
  const bool onto_window = KeepsWhatWasShown();
  if (!onto_window && !MakePicture(picture_)) return false;
  SDL_SetRenderTarget(renderer, onto_window ? nullptr : picture_);
  shown = Disjoint(shown);
  std::vector<Rect> beside;
  std::vector<Rect> on_cover;
  for (const Rect& box : shown) {
    for (const Rect& part : Outside(box, cover)) beside.push_back(part);
    const Rect inside = box.Intersection(cover);
    if (!inside.Empty()) on_cover.push_back(inside);
  }
  PutBack(world_, std::array{&beside}, world_at_);
  if (over) {
    PutBack(over_, std::array{&on_cover});
    ++with_body_kept_;
  } else {
    // Each part of the body is drawn from the last step that covers it whole on.
    beside.insert(beside.end(), on_cover.begin(), on_cover.end());
  }
  DrawApart(beside, last_.world_end, last_.steps.size(), /*clear=*/false);
  if (onto_window) return true;
  // Reading makes the driver finish, as showing a window does.
  if (Hidden()) gpu_.Read({0, 0, 1, 1});
  SDL_SetRenderTarget(renderer, nullptr);
  if (!Hidden()) SDL_RenderCopy(renderer, picture_, nullptr, nullptr);
  return true;
}

}  // namespace doorstep
