#include "platform/animation/animated_property.h"

#include "platform/animation/skeleton_animation.h"
#include "platform/canvas/image.h"
#include "platform/render/sprite_renderer.h"

namespace doorstep {
namespace {

template <class T, class F>
PropertySetter While(Ref<T> target, F set) {
  if (!target) return nullptr;
  return [target, set](float value) {
    if (target) std::invoke(set, *target, value);
  };
}

template <auto kSet>
PropertySetter OfObject(Object& object) {
  return While(Ref<Object>(&object), kSet);
}

template <class T, auto kSet>
PropertySetter OfComponent(Object& object) {
  return While(object.Get<T>(), kSet);
}

void SetX(Object& object, float x) { object.SetLocalPosition({x, object.LocalPosition().y}); }
void SetY(Object& object, float y) { object.SetLocalPosition({object.LocalPosition().x, y}); }
void SetScale(Object& object, float scale) { object.SetLocalScale(scale); }
void SetScaleX(Object& object, float x) { object.SetLocalScale({x, object.LocalScale().y}); }
void SetScaleY(Object& object, float y) { object.SetLocalScale({object.LocalScale().x, y}); }
void Switch(Object& object, float value) { object.SetActive(value >= 0.5f); }

template <float Color::*kChannel>
PropertySetter OfColor(Object& object) {
  const auto set = [](auto& shown, float value) {
    Color color = shown.GetColor();
    color.*kChannel = Clamp01(value);
    shown.SetColor(color);
  };
  if (auto setter = While(object.Get<Graphic>(), set)) return setter;
  if (auto setter = While(object.Get<SpriteRenderer>(), set)) return setter;
  return While(object.Get<SkeletonAnimation>(), set);
}

PropertySetter OfAlpha(Object& object) {
  if (object.Get<RectTransform>())
    return While(object.GetOrAdd<CanvasGroup>(), &CanvasGroup::SetAlpha);
  return OfColor<&Color::a>(object);
}

constexpr std::pair<std::string_view, PropertySetter (*)(Object&)> kProperties[] = {
    {"x", OfObject<SetX>},
    {"y", OfObject<SetY>},
    {"rotate", OfObject<&Object::SetLocalRotation>},
    {"scale", OfObject<SetScale>},
    {"scale-x", OfObject<SetScaleX>},
    {"scale-y", OfObject<SetScaleY>},
    {"active", OfObject<Switch>},
    {"anchored-x", OfComponent<RectTransform, &RectTransform::SetAnchoredX>},
    {"anchored-y", OfComponent<RectTransform, &RectTransform::SetAnchoredY>},
    {"width", OfComponent<RectTransform, &RectTransform::SetWidth>},
    {"height", OfComponent<RectTransform, &RectTransform::SetHeight>},
    {"red", OfColor<&Color::r>},
    {"green", OfColor<&Color::g>},
    {"blue", OfColor<&Color::b>},
    {"alpha", OfAlpha},
    {"fill", OfComponent<Image, &Image::SetFillAmount>},
};

}  // namespace

PropertySetter BindProperty(Object& object, std::string_view name) {
  for (const auto& [known, bind] : kProperties) {
    if (known != name) continue;
    if (PropertySetter setter = bind(object)) return setter;
  }
  Fault("{} has no property '{}' to animate", object.Path(), name);
  return nullptr;
}

}  // namespace doorstep
