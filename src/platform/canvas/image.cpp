/*
 * Works out where a picture lies in its rectangle and paints it whole, as a bar or as a sector.
 * PictureRect is the shared ground: drawing and the opacity test for presses both use it, so that
 * they agree. Draw settles the empty and full cases first, which lets DrawBar and DrawSector count
 * on an amount above 0 and below 1. Setters mark a change only when a value differs, and a new
 * sprite also has the layout done again.
 */
#include "platform/canvas/image.h"

#include <cmath>
#include <vector>

#include "platform/render/painter.h"

namespace doorstep {

REGISTER_COMPONENT(Image, RectTransform);

void Image::Load(const Attributes& attributes) {
  Graphic::Load(attributes);
  const std::string_view path = attributes.Find("sprite").value_or("");
  if (!path.empty()) {
    sprite_ = Sprite::Find(path);
    if (!sprite_) attributes.Fail(fmt::format("there is no picture \"{}\"", path));
  }
  // With neither sprite nor colour it draws nothing, though it still takes presses.
  plain_ = path.empty() && attributes.Has("color");
  attributes.Read("keepAspect", keeps_aspect_);
  attributes.Read("borderScale", border_scale_);
  attributes.Read("additive", additive_);
  fill_ = attributes.Choice("fill", Fill::kNone,
                            {{"right", Fill::kRight},
                             {"left", Fill::kLeft},
                             {"up", Fill::kUp},
                             {"down", Fill::kDown},
                             {"clockwise", Fill::kClockwise},
                             {"anticlockwise", Fill::kAnticlockwise}});
  SetFillAmount(attributes.Get("amount", 1.f));
}

void Image::SetSprite(Sprite sprite) {
  // Comes before the comparison, so that setting the empty sprite on a block of colour hides it,
  // although the sprite stays the same.
  Change(plain_, false);
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  MarkChanged();
  GetRectTransform().InvalidateLayout();
}

void Image::SetNativeSize() {
  if (sprite_) GetRectTransform().SetSize(sprite_.Size());
}

float Image::PreferredHeight(float width) const {
  if (!sprite_) return 0;
  // A picture shrinks with its room, but grows only to a width that it was given.
  const float scale = KeepsShape() ? width / sprite_.Size().x : 1;
  const bool given = !GetRectTransform().FitsContent(kHorizontal);
  // A picture of 200 by 100 in a width of 400 asks for a height of 200 if the width was given, but
  // 100 if it fits its content. In a width of 100 it asks for 50 either way.
  return sprite_.Size().y * (given ? scale : std::min(scale, 1.f));
}

Rect Image::PictureRect() const {
  const Rect rect = GetRectTransform().CurrentRect();
  if (!KeepsShape()) return rect;
  const Vec2 scale = rect.Size() / sprite_.Size();
  // The smaller scale fits both ways: 200 by 100 in a square of 300 has scales 1.5 and 3, and
  // becomes 300 by 150 in the middle.
  return Rect::Around(rect.Center(), sprite_.Size() * std::min(scale.x, scale.y));
}

bool Image::IsSolidAt(Vec2 local) const {
  if (alpha_hit_threshold_ <= 0 || !sprite_) return true;
  const Rect rect = PictureRect();
  // With a threshold set, the bands beside a picture that keeps its shape let presses through as
  // well.
  return rect.Contains(local) &&
         sprite_.AlphaAt((local - rect.min) / rect.Size()) >= alpha_hit_threshold_;
}

void Image::Draw(Painter& painter, const Affine& to_world, const Paint& base_paint) {
  if ((!sprite_ && !plain_) || GetRectTransform().CurrentRect().Empty()) return;
  Paint paint = base_paint;
  paint.additive = additive_;
  if (fill_ == Fill::kNone || fill_amount_ == 1) {
    DrawWhole(painter, PictureRect(), to_world, paint);
  } else if (fill_amount_ > 0) {
    const bool round = fill_ == Fill::kClockwise || fill_ == Fill::kAnticlockwise;
    round ? DrawSector(painter, to_world, paint) : DrawBar(painter, to_world, paint);
  }
}

void Image::DrawWhole(Painter& painter, const Rect& rect, const Affine& to_world,
                      const Paint& paint) const {
  if (!sprite_) {
    painter.FillRect(rect, to_world, paint);
  } else if (sprite_.Borders().Any()) {
    painter.DrawSliced(sprite_, rect, to_world, paint, border_scale_);
  } else {
    painter.DrawSprite(sprite_, rect, to_world, paint);
  }
}

// A picture with borders is shortened, which keeps its rounded end; any other is cut.
void Image::DrawBar(Painter& painter, const Affine& to_world, const Paint& paint) const {
  const Rect whole = PictureRect();
  const Axis axis = fill_ == Fill::kRight || fill_ == Fill::kLeft ? kHorizontal : kVertical;
  // The part of the given length at the end from which the bar grows; the opposite edge moves.
  const auto first = [&](float length) {
    Rect part = whole;
    if (fill_ == Fill::kRight || fill_ == Fill::kUp) {
      part.max[axis] = whole.min[axis] + length;
    } else {
      part.min[axis] = whole.max[axis] - length;
    }
    return part;
  };
  const float length = whole.Size()[axis] * fill_amount_;
  float shortest = 0;
  if (sprite_) {
    const Slice edges = sprite_.Borders();
    const Vec2 borders = Vec2{edges.left + edges.right, edges.bottom + edges.top} * border_scale_;
    // The least length at which the picture is still drawn whole: its two borders together, or the
    // full length without borders, so that such a picture is always cut. A plain colour has 0 and
    // is always just shortened.
    shortest = edges.Any() ? std::min(borders[axis], whole.Size()[axis]) : whole.Size()[axis];
  }
  // With borders of 20 and 20 in a bar 200 long, an amount of 0.5 draws it 100 long. At 0.1 the
  // length is 20, below 40, so it is drawn 40 long and clipped to 20.
  if (length >= shortest) return DrawWhole(painter, first(length), to_world, paint);
  painter.PushClip(first(length), to_world);
  DrawWhole(painter, first(shortest), to_world, paint);
  painter.PopClip();
}

// A fan from the centre, with a point at every eighth of a turn so that it reaches the corners.
void Image::DrawSector(Painter& painter, const Affine& to_world, const Paint& paint) const {
  const Rect rect = PictureRect();
  std::vector<Vertex> vertices{{rect.Center(), Vec2{0.5f}}};
  std::vector<int> indices;
  for (int eighth = 0;; ++eighth) {
    // An amount of 0.3 gives turns of 0, 0.125, 0.25 and 0.3: four points on the edge and three
    // triangles.
    const float turn = std::min(static_cast<float>(eighth) / 8, fill_amount_);
    const float angle = Radians(turn * (fill_ == Fill::kClockwise ? 360 : -360));
    // Sine across and cosine up, so that a turn of 0 points to the top.
    const Vec2 way{std::sin(angle), std::cos(angle)};
    // Dividing by the longer part pushes the point out from the circle to the edge of the square:
    // an eighth of a turn gives (1, 1), the corner.
    const Vec2 uv = way / std::max(std::abs(way.x), std::abs(way.y)) * 0.5f + 0.5f;
    vertices.push_back({rect.min + uv * rect.Size(), uv});
    if (eighth > 0) indices.insert(indices.end(), {0, eighth, eighth + 1});
    // Exact comparison works, since std::min hands back the amount itself once it is reached.
    if (turn == fill_amount_) break;
  }
  painter.DrawTriangles(sprite_, vertices, indices, to_world, paint);
}

}  // namespace doorstep
