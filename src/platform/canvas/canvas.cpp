/*
 * Draws the tree of each enabled canvas and finds what lies under a point in it. The two walks
 * mirror one another: DrawTree goes parent first and children in order, FindHits children first
 * and in reverse, so what is painted last is hit first. Both leave out an inner canvas that stands
 * apart. FindPlace settles whether a canvas is nested and ends in CoverScreen, which fits one that
 * is on the screen to the view; FollowCamera repeats that fit when the view changes. The list of
 * enabled canvases and the last view followed are shared by the whole run.
 */
#include "platform/canvas/canvas.h"

#include <bit>
#include <ranges>
#include <utility>

#include "platform/base/per_run.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/render/painter.h"
#include "platform/render/screen.h"

namespace doorstep {

REGISTER_COMPONENT(Canvas, RectTransform);

namespace {

struct Canvases {
  std::vector<Ref<Canvas>> enabled;
  View followed{.half_height = 0};
};

// Whether an object inside some canvas is left to another, or hidden with its own.
bool StandsApart(const RectTransform& rect) {
  // The role is set only while the canvas is enabled. With none set but the component there, the
  // canvas is disabled, and its tree is left out of the outer one as well.
  return rect.roles.canvas ? rect.roles.canvas->SortsItself() : !!rect.Get<Canvas>();
}

// What a canvas holds switched off, such as a tab not yet chosen: a painter that looks ahead has
// its pictures made after all that is in view, so that they are ready once it is shown. Texts wait,
// since what they will say is not known yet.
void LookAtSwitchedOff(Painter& painter, const Object& object) {
  // Asks for the component and not roles.graphic, which is filled in only by OnEnable.
  if (Image* image = object.Get<Image>().Get(); image && image->Alpha() > 0) {
    image->Draw(painter, object.ToWorld(), {image->GetColor(), image->Grey()});
  }
  for (const Object* child : object.ChildView()) {
    const RectTransform* child_rect = child->Get<RectTransform>().Get();
    if (!child_rect || !StandsApart(*child_rect)) LookAtSwitchedOff(painter, *child);
  }
}

// `moving` is set when a graphic drawn may look otherwise in the next frame with nothing marked.
void DrawTree(Painter& painter, const Object& object, const RectTransform* rect, float alpha,
              bool& moving) {
  const bool masks = rect && rect->roles.mask;
  if (rect) {
    if (rect->roles.group) alpha *= rect->roles.group->Alpha();
    // Ends the whole branch, before any clip is pushed. A graphic that is itself transparent does
    // not: its children are still drawn.
    if (alpha <= 0) return;
    if (Graphic* graphic = rect->roles.graphic.Get(); graphic && graphic->Alpha() > 0) {
      // With groups of 0.5 and 0.5 above it, a graphic of alpha 0.8 is painted at 0.2.
      const Color color = graphic->GetColor().WithAlpha(graphic->Alpha() * alpha);
      graphic->Draw(painter, object.ToWorld(), {color, graphic->Grey()});
      moving = moving || graphic->Moving();
    }
  }
  // Pushed after the object's own graphic, so a mask clips its children but not its own picture.
  if (masks) painter.PushClip(rect->CurrentRect(), object.ToWorld());
  for (const Object* child : object.ChildView()) {
    const RectTransform* child_rect = child->Get<RectTransform>().Get();
    if (child_rect && StandsApart(*child_rect)) continue;
    if (child->Active()) {
      DrawTree(painter, *child, child_rect, alpha, moving);
    } else if (painter.LooksAhead()) {
      painter.SetForLater(true);
      LookAtSwitchedOff(painter, *child);
      painter.SetForLater(false);
    }
  }
  if (masks) painter.PopClip();
}

void FindHits(Object& object, const RectTransform* rect, Vec2 world, Canvas& canvas,
              std::vector<Hit>& hits) {
  Vec2 local{0};
  bool inside = false;
  if (rect) {
    // A group that lets presses through takes its whole branch out, children included.
    if (rect->roles.group && !rect->roles.group->BlocksHits()) return;
    // Something scaled to nothing has no inverse to bring the point into its own space.
    if (object.ToWorld().Determinant() == 0) return;
    local = object.ToWorld().Inverse().Point(world);
    inside = rect->CurrentRect().Contains(local);
  }
  // Children may stick out of their parent and still be hit; only a mask confines them to its
  // rectangle.
  if (inside || !rect || !rect->roles.mask) {
    for (Object* child : object.ChildView() | std::views::reverse) {
      if (!child->Active()) continue;
      const RectTransform* child_rect = child->Get<RectTransform>().Get();
      if (!child_rect || !StandsApart(*child_rect))
        FindHits(*child, child_rect, world, canvas, hits);
    }
  }
  if (!inside) return;
  const Graphic* graphic = rect->roles.graphic.Get();
  // A graphic that takes hits decides alone, even if it lets the point through and there is a
  // control. Without such a graphic, a control is hit anywhere in its rectangle.
  if (graphic && graphic->TakesHits() ? graphic->IsSolidAt(local) : !!rect->roles.control) {
    hits.push_back({&object, &canvas});
  }
}

}  // namespace

float InheritedAlpha(const Object& object) {
  const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
  const float own = group && group->Enabled() ? group->Alpha() : 1;
  return object.Parent() ? own * InheritedAlpha(*object.Parent()) : own;
}

const std::vector<Ref<Canvas>>& Canvas::All() { return PerRun<Canvases>().enabled; }

void Canvas::FollowCamera() {
  Canvases& canvases = PerRun<Canvases>();
  const View view = View::Current();
  // Stored before the canvases are laid out, so a call made from within the loop below finds the
  // view unchanged and returns.
  const View before = std::exchange(canvases.followed, view);
  if (view.center == before.center && view.half_height == before.half_height &&
      view.screen_size == before.screen_size) {
    return;
  }
  // By index, since a size listener may open or close a canvas.
  for (size_t i = 0; i < canvases.enabled.size(); ++i) canvases.enabled[i]->CoverScreen();
}

Canvas::Canvas() {
  SetLit(false);
  SetSortingLayer("UI");
}

void Canvas::Load(const Attributes& attributes) {
  in_world_ = attributes.Choice("space", false, {{"screen", false}, {"world", true}});
  // Set ahead of the base's Load, so that this default cannot overwrite what is read there.
  if (in_world_) SetSortingLayer("WorldUI");
  Renderer::Load(attributes);
  attributes.Read("takesInput", takes_input_);
  // An order alone gives a nested canvas its own place but not its own layer: FindPlace still
  // hands it the outer one's.
  names_layer_ = attributes.Has("layer");
  overrides_sorting_ = names_layer_ || attributes.Has("order");
  FindPlace();
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  rect_->roles.canvas = this;
  PerRun<Canvases>().enabled.push_back(this);
  FindPlace();
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  rect_->roles.canvas = nullptr;
  std::erase(PerRun<Canvases>().enabled, Ref<Canvas>(this));
}

void Canvas::FindPlace() {
  const Ref<Object> parent = GetObject().Parent();
  const Ref<Canvas> outer = parent ? parent->GetInParent<Canvas>() : nullptr;
  const bool was_nested = std::exchange(nested_, static_cast<bool>(outer));
  if (outer && !names_layer_) SetSortingLayer(outer->SortingLayer());
  Object& object = GetObject();
  // Caught only on the step from nested to on screen, and before CoverScreen overwrites these
  // values. Later calls while it stays on the screen must not save the covering layout in their
  // place.
  if (was_nested && IsOnScreen()) {
    nested_layout_ = Layout{rect_->AnchorMin(), rect_->AnchorMax(), rect_->SizeDelta(),
                            object.LocalScale(), object.LocalPosition()};
  } else if (!IsOnScreen() && nested_layout_) {
    // Taking the layout empties it, so it is put back once and later changes made inside the outer
    // canvas are kept.
    const Layout laid = *std::exchange(nested_layout_, std::nullopt);
    rect_->SetAnchors(laid.anchor_min, laid.anchor_max);
    rect_->SetSizeDelta(laid.size_delta);
    object.SetLocalScale(laid.scale);
    object.SetLocalPosition(laid.position);
  }
  CoverScreen();
}

void Canvas::CoverScreen() {
  if (!IsOnScreen()) return;
  const View view = View::Current();
  Object& object = GetObject();
  const Vec2 outer_scale = object.Parent() ? object.Parent()->WorldScale() : Vec2{1};
  rect_->SetAnchors(Vec2{0.5f}, Vec2{0.5f});
  // In canvas units: a screen of 1920 by 1080 at a canvas scale of 1.5 gives 1280 by 720.
  rect_->SetSizeDelta(view.screen_size / Screen::CanvasScale());
  // World units for each canvas unit, with the parent's scale divided out: 1.5 / 100 / 2 = 0.0075
  // for a scale of 1.5, 100 pixels to the unit and a parent scaled by 2.
  object.SetLocalScale(Screen::CanvasScale() / view.PixelsPerUnit() / outer_scale);
  object.SetPosition(view.center);
}

std::vector<Hit> Canvas::HitsAt(Vec2 screen) {
  std::vector<Hit> hits;
  // A nested canvas without sorting of its own is searched by the outer one's walk, and would be
  // hit twice if it answered here.
  if (!takes_input_ || !SortsItself()) return hits;
  FindHits(GetObject(), rect_.Get(), View::Current().ScreenToWorld(screen), *this, hits);
  // FindHits sees only groups within the tree, so those above are asked here. Filters run from the
  // canvas outwards, each on what the one before left.
  for (Ref<Object> each = ObjectRef(); each && !hits.empty(); each = each->Parent()) {
    if (const auto group = each->Get<CanvasGroup>(); group && group->Enabled()) {
      if (!group->BlocksHits()) return {};
    }
    if (const Ref<HitFilter> filter = each->Get<HitFilter>()) filter->FilterHits(screen, hits);
  }
  return hits;
}

void Canvas::Draw(Painter& painter) {
  if (!SortsItself()) return;
  const Ref<Object> parent = GetObject().Parent();
  bool moving = false;
  // Starts from the parent's alpha, since DrawTree applies the group on the canvas's own object.
  DrawTree(painter, GetObject(), rect_.Get(), parent ? InheritedAlpha(*parent) : 1, moving);
  // A pass that looks ahead leaves the flag as the last real drawing set it, as ReportsChanges
  // depends on it.
  if (!painter.LooksAhead()) moving_ = moving;
}

uint64_t Canvas::Changes() const {
  const Ref<Object> parent = GetObject().Parent();
  const float alpha = parent ? InheritedAlpha(*parent) : 1;
  // Each of the three only goes up, bar the alpha, which is folded in by its bits.
  uint64_t changes = Renderer::Changes() * 0x9E3779B97F4A7C15ull;
  // Multiplying between the steps keeps equal rises in the two counts from cancelling out.
  changes = (changes ^ GetObject().TreeChanges()) * 0xBF58476D1CE4E5B9ull;
  changes ^= std::bit_cast<uint32_t>(alpha) + (changes >> 31);
  // Draw paints nothing unless this holds, and SetOverridesSorting marks no change, so it must
  // show up here.
  return changes ^ (static_cast<uint64_t>(SortsItself()) << 63);
}

}  // namespace doorstep
