/*
 * Keeps a rectangle as anchors (fractions of the parent), a pivot and a size delta, and derives
 * its size and position in Refresh, which hands changes down to the children. Changes to content
 * travel the other way: InvalidateLayout drops measured lengths up through the enclosing layouts
 * and queues the rectangles. They wait there until SettleLayouts runs, which the size getters call
 * first. It takes the outermost rectangles first and repeats, since arranging one may queue
 * others.
 */
#include "platform/canvas/rect_transform.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/base/per_run.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/layout.h"
#include "platform/render/view.h"

namespace doorstep {

REGISTER_COMPONENT(RectTransform);

namespace {

constexpr Axis kAxes[] = {kHorizontal, kVertical};
// More than any tree needs; it stops size listeners that keep undoing each other.
constexpr int kMostLayoutPasses = 50;

// Lower left and upper right anchor, as fractions of the parent with y upwards. Where the two
// differ on an axis, the rectangle stretches with the parent.
constexpr std::pair<std::string_view, Rect> kNamedAnchors[] = {
    {"top-left", {{0, 1}, {0, 1}}},     {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},  {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},  {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}}, {"fill", {{0, 0}, {1, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},     {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},    {"fill-right", {{1, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}}, {"fill-y", {{0.5f, 0}, {0.5f, 1}}}};

std::optional<Rect> ParseAnchors(std::string_view text) {
  for (const auto& [name, anchors] : kNamedAnchors) {
    if (text == name) return anchors;
  }
  std::vector<float> n;
  if (!ParseValue(text, n) || (n.size() != 2 && n.size() != 4)) return std::nullopt;
  // Two numbers are one point used for both corners; with four, the last two are the upper right.
  return Rect{{n[0], n[1]}, {n[n.size() - 2], n.back()}};
}

struct LayoutQueue {
  struct Entry {
    int depth;
    Ref<RectTransform> rect;
  };

  std::vector<Entry> waiting;
  // The entries of the running pass, apart from `waiting` so that arranging can queue more without
  // disturbing the loop.
  std::vector<Entry> current;
  bool settling = false;
};

}  // namespace

bool ParseValue(std::string_view text, Align& value) {
  constexpr std::pair<std::string_view, Align> kWords[] = {
      {"start", Align::kStart},   {"left", Align::kStart},     {"top", Align::kStart},
      {"end", Align::kEnd},       {"right", Align::kEnd},      {"bottom", Align::kEnd},
      {"center", Align::kCenter}, {"stretch", Align::kStretch}};
  for (const auto& [word, align] : kWords) {
    if (text == word) return value = align, true;
  }
  return false;
}

bool ParseValue(std::string_view text, Edges& value) {
  std::vector<float> n;
  if (!ParseValue(text, n) || n.empty() || n.size() == 3 || n.size() > 4) return false;
  // The numbers repeat to fill four sides: "4 8" gives 4, 8, 4, 8, and "4" gives 4 for all. Three
  // are refused.
  value = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
  return true;
}

void RectTransform::Load(const Attributes& attributes) {
  loaded_ = true;
  FindParent();
  // Must come before the sizes, as the loop below asks which axes the anchors stretch.
  LoadAnchors(attributes);

  // Read before width and height, so that either of those can override one axis of it.
  if (Vec2 size; attributes.Read("size", size)) given_[0] = size.x, given_[1] = size.y;
  for (Axis axis : kAxes) {
    const char* name = axis == kHorizontal ? "width" : "height";
    if (attributes.Find(name) == "auto") {
      given_[axis].reset();
    } else if (float length; attributes.Read(name, length)) {
      given_[axis] = length;
    }
  }
  attributes.Read("minWidth", min_size_.x);
  attributes.Read("minHeight", min_size_.y);
  attributes.Read("maxWidth", max_size_.x);
  attributes.Read("maxHeight", max_size_.y);
  attributes.Read("grow", grow_);
  if (Align align; attributes.Read("alignSelf", align)) align_self_ = align;

  Vec2 anchored = attributes.Get("pos", GetObject().LocalPosition());
  const auto inset = attributes.Get<Edges>("inset");
  const Vec2 lower_inset{inset.left, inset.bottom};
  for (Axis axis : kAxes) {
    // On a stretched axis, insets of 10 and 30 with the pivot at 0.5 give a delta of -40 and a
    // shift of 10 - 20 = -10. In a parent from 0 to 200 the rectangle then runs from 10 to 170.
    size_delta_[axis] = Stretched(axis) ? -inset.Total()[axis] : given_[axis].value_or(0);
    anchored[axis] += lower_inset[axis] - inset.Total()[axis] * pivot_[axis];
  }
  Refresh(anchored);
}

void RectTransform::LoadAnchors(const Attributes& attributes) {
  if (const auto text = attributes.Find("anchor"); text && text != "none") {
    const auto anchors = ParseAnchors(*text);
    if (!anchors) return attributes.Fail(fmt::format("cannot read anchor=\"{}\"", *text));
    anchor_min_ = anchors->min;
    anchor_max_ = anchors->max;
    ignores_layout_ = true;
    // Unless a pivot is given, it follows the anchor, so a rectangle anchored at the top right
    // lies inside that corner.
    for (Axis axis : kAxes) pivot_[axis] = Stretched(axis) ? 0.5f : anchor_min_[axis];
  }
  attributes.Read("pivot", pivot_);
}

void RectTransform::OnCreate() {
  // Load has already set up what came with attributes; the rest takes its offset from where the
  // object stands.
  if (loaded_) return;
  FindParent();
  Refresh(GetObject().LocalPosition() - AnchorPoint());
  InvalidateOwnSize();
}

void RectTransform::FindParent() {
  const Ref<Object> parent = GetObject().Parent();
  parent_ = parent ? parent->Get<RectTransform>() : nullptr;
}

// The object stays where the move left it, except that what spans its parent goes on doing so.
void RectTransform::OnParentChanged() {
  const Ref<RectTransform> before = parent_;
  FindParent();
  // Nothing to recompute if the parent's rectangle is the same.
  if (parent_ == before) return;
  Vec2 anchored = GetObject().LocalPosition() - AnchorPoint();
  for (Axis axis : kAxes) {
    if (Stretched(axis)) anchored[axis] = anchored_[axis];
  }
  Refresh(anchored);
  Enqueue();
}

void RectTransform::OnChildrenChanged() {
  if (roles.layout) InvalidateLayout();
}

Vec2 RectTransform::Size() const {
  // Lengths may be out of date while layouts are queued. Within a layout pass this call returns at
  // once, and the caller gets the size as it is so far.
  SettleLayouts();
  return size_;
}

Rect RectTransform::LocalRect() const {
  SettleLayouts();
  return CurrentRect();
}

Rect RectTransform::WorldRect() const {
  const Rect local = LocalRect();
  return GetObject().ToWorld().Bounds(local);
}

Vec2 RectTransform::SizeDelta() const {
  SettleLayouts();
  return size_delta_;
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.min + parent.Size() * (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_);
}

Vec2 RectTransform::AnchoredPosition() const {
  const Vec2 local = GetObject().LocalPosition();
  // The stored offset is returned as it was set, without the rounding of a subtraction, unless
  // something moved the object directly.
  return local == anchor_point_ + anchored_ ? anchored_ : local - anchor_point_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchored_ = position;
  GetObject().SetLocalPosition(anchor_point_ + anchored_);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  if (size_delta_ == delta && given_[0] && given_[1]) return;
  size_delta_ = delta;
  // Fixes both lengths: a delta of -40 over an anchor span of 200 is a given length of 160, and
  // the axis no longer follows its content.
  for (Axis axis : kAxes) given_[axis] = delta[axis] + AnchorSpan()[axis];
  InvalidateOwnSize();
  Refresh(AnchoredPosition());
}

void RectTransform::SetLength(Axis axis, float length) {
  // Both must match, since a layout may have given the rectangle another size than the one it
  // asked for.
  if (given_[axis] == length && size_[axis] == length) return;
  given_[axis] = length;
  size_delta_[axis] = length - AnchorSpan()[axis];
  InvalidateOwnSize();
  Refresh(AnchoredPosition());
}

void RectTransform::SetMaxLength(Axis axis, float length) {
  if (max_size_[axis] == length) return;
  max_size_[axis] = length;
  InvalidateOwnSize();
}

void RectTransform::SetFitsContent(Axis axis, bool fits) {
  if (fits == FitsContent(axis)) return;
  // Turning the fit off freezes the present length, settled first, as the given one.
  given_[axis] = fits ? std::nullopt : std::optional(Size()[axis]);
  InvalidateOwnSize();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchor_min_ = min;
  anchor_max_ = max;
  Refresh(AnchoredPosition());
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) == pivot) return;
  // The size is the same, but the corners move relative to the pivot, so the children have to be
  // worked out again.
  Refresh(AnchoredPosition(), true);
  // Only the place changes, so the parent arranges again without measuring again.
  if (InLayout()) parent_->Enqueue();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Uses the delta set just before. Offsets of 10 and -30 at a pivot of 0.5 give a delta of -40
  // and a position of -10.
  SetAnchoredPosition(min + size_delta_ * pivot_);
}

void RectTransform::SetIgnoresLayout(bool ignores) {
  if (std::exchange(ignores_layout_, ignores) == ignores) return;
  Enqueue();
  if (parent_) parent_->OnChildrenChanged();
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  return GetObject().ToWorld().Inverse().Point(View::Current().ScreenToWorld(screen));
}

// Works the rectangle out from the anchors, and passes any change on to the children.
void RectTransform::Refresh(Vec2 anchored, bool pivot_moved) {
  // SetAnchoredPosition adds to this point, so it must be current first.
  anchor_point_ = AnchorPoint();
  SetAnchoredPosition(anchored);
  const Vec2 size = AnchorSpan() + size_delta_;
  const bool resized = std::exchange(size_, size) != size;
  // A mere move ends here: the children's positions are relative to this object and need no
  // update.
  if (!resized && !pivot_moved) return;
  GetObject().MarkChanged();
  Enqueue();
  for (const Ref<Object>& child : GetObject().Children()) {
    const Ref<RectTransform> rect = child->Get<RectTransform>();
    // Skips a child that still has another parent recorded; OnParentChanged refreshes it.
    if (rect && rect->parent_.Get() == this) rect->Refresh(rect->AnchoredPosition());
  }
  // Emitted last, so listeners find the children already fitted to the new size.
  if (resized) size_changed_.Emit();
}

CanvasElement* RectTransform::Content() const {
  if (roles.content) return roles.content.Get();
  if (roles.layout) return roles.layout.Get();
  // A layout that is switched off leaves the size as it was.
  return Get<Layout>() ? nullptr : roles.graphic.Get();
}

float RectTransform::Limited(Axis axis, float length) const {
  // The minimum wins if the two conflict: a maximum of 100 and a minimum of 150 give 150.
  return std::max(std::min(length, max_size_[axis]), min_size_[axis]);
}

float RectTransform::PreferredWidth() {
  if (given_[kHorizontal]) return *given_[kHorizontal];
  if (!measured_width_) {
    const CanvasElement* content = Content();
    // With its layout switched off, the rectangle asks for the length it has instead of collapsing
    // to its minimum.
    const float kept = Get<Layout>() ? size_.x : 0;
    measured_width_ = Limited(kHorizontal, content ? content->PreferredWidth() : kept);
  }
  return *measured_width_;
}

float RectTransform::PreferredHeight(float width) {
  if (given_[kVertical]) return *given_[kVertical];
  // The cached height holds for one width only, kept in x; another width measures again.
  if (!measured_height_ || measured_height_->x != width) {
    const CanvasElement* content = Content();
    const float kept = Get<Layout>() ? size_.y : 0;
    measured_height_ = {width,
                        Limited(kVertical, content ? content->PreferredHeight(width) : kept)};
  }
  return measured_height_->y;
}

void RectTransform::Place(const Rect& rect) {
  // With both anchors in one point the span is zero, so from here on the size delta is the size
  // itself.
  anchor_min_ = anchor_max_ = {0, 1};
  // Rounding in the corners' coordinates is no change of size.
  if (glm::length(rect.Size() - size_delta_) > 0.005f) size_delta_ = rect.Size();
  // Turns the wanted lower left corner into a pivot position, then into an offset from the new
  // anchor.
  Refresh(rect.min + size_delta_ * pivot_ - AnchorPoint());
}

void RectTransform::InvalidateLayout() {
  measured_width_.reset();
  measured_height_.reset();
  Enqueue();
  // Climbs until a rectangle has both lengths given, because its size does not depend on what is
  // inside it.
  if (InLayout() && !(given_[0] && given_[1])) parent_->InvalidateLayout();
}

void RectTransform::InvalidateOwnSize() {
  Enqueue();
  // The parent's measured lengths were built on this size and are dropped; outside a layout only
  // this rectangle is queued.
  if (InLayout()) parent_->InvalidateLayout();
}

void RectTransform::Enqueue() {
  // An inactive object returns before the flag is set, so it can still be queued once it is
  // active.
  if (!GetObject().Active() || std::exchange(queued_, true)) return;
  int depth = 0;
  for (Ref<Object> above = GetObject().Parent(); above; above = above->Parent()) ++depth;
  PerRun<LayoutQueue>().waiting.push_back({depth, this});
}

void RectTransform::Arrange() {
  // Cleared first, so that a change made while arranging can queue the rectangle again.
  queued_ = false;
  // Inside a layout the parent decides the size through Place; here the rectangle fits itself to
  // its content.
  if (!InLayout() && Content()) {
    if (FitsContent(kHorizontal) && !Stretched(kHorizontal)) size_delta_.x = PreferredWidth();
    if (FitsContent(kVertical) && !Stretched(kVertical)) {
      // The width is settled by now, and the sum is the full width at which the content is
      // measured.
      size_delta_.y = PreferredHeight(AnchorSpan().x + size_delta_.x);
    }
    Refresh(AnchoredPosition());
  }
  if (roles.layout) roles.layout->Arrange();
}

void SettleLayouts() {
  LayoutQueue& queue = PerRun<LayoutQueue>();
  // The flag stops a size getter called while arranging from starting a second run inside this
  // one.
  if (queue.waiting.empty() || std::exchange(queue.settling, true)) return;
  for (int pass = 0; pass < kMostLayoutPasses && !queue.waiting.empty(); ++pass) {
    std::swap(queue.waiting, queue.current);
    // Parents go first, since they set the sizes that their children then divide.
    std::ranges::stable_sort(queue.current, {}, &LayoutQueue::Entry::depth);
    for (const auto& entry : queue.current) {
      // The rectangle may have gone since it was queued.
      if (entry.rect) Guarded("layout", [&] { entry.rect->Arrange(); });
    }
    queue.current.clear();
  }
  queue.settling = false;
}

}  // namespace doorstep
