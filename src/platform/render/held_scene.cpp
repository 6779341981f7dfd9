#include "platform/render/held_scene.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/base/per_run.h"
#include "platform/render/painter.h"
#include "platform/render/screen.h"
#include "platform/scene/attributes.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/template_node.h"

namespace doorstep {
namespace {

// After anything the current frame might show.
constexpr float kAfterTheFrame = 2e6f;

struct Wanted {
  Sprite sprite;
  // Screen pixels per picture unit.
  float scale = 0;
  float priority = 0;
};

// The held scene's drawings, worked out once for each load.
struct HeldDrawings {
  const TemplateNode* scene = nullptr;
  std::vector<Wanted> wanted;
};

template <class T>
T Authored(const TemplateNode& node, std::string_view name, T value) {
  if (const TemplateNode::Attribute* attribute = node.Find(name)) {
    ParseValue(attribute->value, value);
  }
  return value;
}

bool Has(const TemplateNode& node, std::string_view component) {
  return std::ranges::any_of(node.components, [&](const detail::ComponentType* type) {
    return type && type->name == component;
  });
}

// Where the scene's camera first looks and how many pixels a world unit takes.
struct FirstView {
  Vec2 center{0, 0};
  float pixels_per_unit = 0;
};

FirstView FindCamera(const TemplateNode& node, Vec2 screen_size) {
  if (Has(node, "Camera")) {
    return {Authored(node, "position", Vec2{0, 0}),
            screen_size.y / (2 * Authored(node, "size", View{}.half_height))};
  }
  for (const auto& child : node.children) {
    if (const FirstView found = FindCamera(*child, screen_size); found.pixels_per_unit > 0) {
      return found;
    }
  }
  return {};
}

class Collector {
 public:
  explicit Collector(FirstView view) : view_(view) {}

  // `scale` is the product of the scales above; in a screen canvas it counts from the canvas.
  void Walk(const TemplateNode& node, Vec2 position, Vec2 scale, bool on_canvas) {
    if (Has(node, "Canvas")) {
      // One that stands in the world is left to the frame that shows it.
      if (Authored(node, "space", std::string("screen")) == "world") return;
      on_canvas = true;
      scale = Vec2{1};
    } else {
      position += scale * Authored(node, "position", Vec2{0, 0});
      scale *= Authored(node, "scale", Vec2{1});
    }
    if (const TemplateNode::Attribute* path = node.Find("sprite"); path && !path->value.empty()) {
      Add(Sprite::Find(path->value), node, position, scale, on_canvas);
    }
    for (const auto& child : node.children) Walk(*child, position, scale, on_canvas);
  }

  std::vector<Wanted> Take() {
    std::vector<Wanted> wanted;
    for (auto& [data, one] : by_sprite_) wanted.push_back(std::move(one));
    std::ranges::sort(wanted, {}, &Wanted::priority);
    return wanted;
  }

 private:
  void Add(const Sprite& sprite, const TemplateNode& node, Vec2 position, Vec2 scale,
           bool on_canvas) {
    if (!sprite || sprite.Size().x <= 0) return;
    Wanted wanted{sprite, 0, kAfterTheFrame};
    if (on_canvas) {
      // Stretched over its rectangle if it has a size, else at its own; one in slices keeps its
      // borders' size.
      const Vec2 size = Authored(node, "size", sprite.Size());
      const float stretch = sprite.Borders().Any()
                                ? Authored(node, "borderScale", 1.0f)
                                : std::max(size.x / sprite.Size().x, size.y / sprite.Size().y);
      wanted.scale = Screen::CanvasScale() * std::max(scale.x, scale.y) * stretch;
    } else {
      const Vec2 away = (position - view_.center) * view_.pixels_per_unit;
      wanted.scale = view_.pixels_per_unit * std::max(std::abs(scale.x), std::abs(scale.y)) /
                     sprite.PixelsPerUnit();
      wanted.priority += 1 + std::sqrt(away.x * away.x + away.y * away.y);
    }
    if (wanted.scale <= 0) return;
    auto [at, added] = by_sprite_.try_emplace(sprite.Path(), wanted);
    if (!added) {
      at->second.scale = std::max(at->second.scale, wanted.scale);
      at->second.priority = std::min(at->second.priority, wanted.priority);
    }
  }

  FirstView view_;
  std::unordered_map<std::string, Wanted> by_sprite_;
};

}  // namespace

void LookAheadAtHeldScene(Gpu& gpu) {
  HeldDrawings& held = PerRun<HeldDrawings>();
  const Template scene = SceneManager::HeldScene();
  if (scene.Root() != held.scene) {
    held.scene = scene.Root();
    held.wanted.clear();
    if (held.scene) {
      const View now = View::Current();
      FirstView first = FindCamera(*held.scene, now.screen_size);
      if (first.pixels_per_unit <= 0)
        first.pixels_per_unit = View{.screen_size = now.screen_size}.PixelsPerUnit();
      Collector collector(first);
      collector.Walk(*held.scene, {0, 0}, Vec2{1}, false);
      held.wanted = collector.Take();
    }
  }
  if (held.wanted.empty()) return;
  // The texture cache takes a few at a time; the rest are offered again next frame.
  Painter painter(gpu, View::Current(), /*looks_ahead=*/true);
  for (const Wanted& wanted : held.wanted)
    painter.Prepare(wanted.sprite, wanted.scale, wanted.priority);
}

}  // namespace doorstep
