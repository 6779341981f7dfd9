#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace doorstep {

class Component;
struct TemplateNode;

// A named node of the scene's ordered tree. It has a transform and carries components, which give
// it its look and behaviour. The scene owns every object; everyone else holds a Ref.
class Object final : public Tracked {
 public:
  static Ref<Object> Create(std::string name, Ref<Object> parent = {}, bool active = true);
  // The first active object at this path, whose first step may lie at any depth of the scene.
  static Ref<Object> FindInScene(std::string_view path);
  // The top-level objects, in order.
  static std::span<Object* const> Roots();
  // How many objects exist.
  static int Count();

  ~Object() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  std::string Path() const;

  // Life

  bool ActiveSelf() const { return active_self_; }
  // Whether this and all its ancestors are switched on.
  bool Active() const { return active_; }
  void SetActive(bool active);
  // Takes effect at the end of the frame. Until then the object is alive, but takes no input.
  void Destroy();
  void DestroyChildren();
  // Whether this or an ancestor goes at the end of the frame.
  bool Doomed() const;
  // Moves the object to the top level, where scene loads leave it alone.
  void KeepAcrossScenes();

  // Tree

  Ref<Object> Parent() const { return parent_->parent_ ? parent_ : nullptr; }
  // No parent means the top level. The object becomes the last child.
  void SetParent(Ref<Object> parent, bool keep_world_transform = true);
  // True for the object itself too.
  bool IsInside(const Object& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Ref<Object> ChildAt(int index) const { return children_.at(index); }
  // A copy, safe to walk while the tree changes.
  std::vector<Ref<Object>> Children() const { return {children_.begin(), children_.end()}; }
  // No copy, for walks that change nothing.
  std::span<Object* const> ChildView() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount() - 1); }

  // The descendant at exactly this path ("Root/Title"), active or not; or none.
  Ref<Object> Find(std::string_view path) const;
  // The same, but steps may be left out and "(Clone)" is optional. The shallowest match wins.
  Ref<Object> Search(std::string_view path) const;

  // Components. T may be a base class or an interface; a look-up that finds nothing gives none.

  // Adds the components that T needs first. The creation hook runs at once if this is active.
  template <class T>
  Ref<T> Add();
  template <class T>
  Ref<T> Get() const;
  template <class T>
  Ref<T> GetOrAdd();
  // These three look at this object first.
  template <class T>
  Ref<T> GetInParent() const;
  template <class T>
  Ref<T> GetInChildren(bool include_inactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool include_inactive = false) const;
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  // Transform

  Vec2 LocalPosition() const { return position_; }
  Vec2 LocalScale() const { return scale_; }
  float LocalRotation() const { return rotation_; }
  void SetLocalPosition(Vec2 position);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
  void SetLocalRotation(float degrees);
  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 world);
  Vec2 WorldScale() const;
  float WorldRotation() const;
  Affine ToParent() const { return Affine::From(position_, rotation_, scale_); }
  const Affine& ToWorld() const {
    if (world_stale_) RefreshWorld();
    return world_;
  }
  // Changes whenever ToWorld() does, so that what is worked out from it can be kept.
  uint32_t TransformVersion() const { return ToWorld(), transform_version_; }
  // From now on, whenever this object's place in the world goes out of date, as it or anything
  // above it moves, `hook` hears of it: what is drawn keeps track of the few that move among the
  // many that stand. One hook serves every object; it must change nothing.
  void WatchWorld() { world_watched_ = true; }
  static void OnWorldStale(void (*hook)(const Object&));

  // Changes

  // Goes up with every change marked on this object or anything under it: its transform, its
  // children, their order and whether they are active, a component switched on or off, and what
  // its components mark. What draws a whole tree, such as a canvas, keeps what it drew by it.
  uint32_t TreeChanges() const { return tree_changes_; }
  // Of those, the ones marked on this object itself.
  uint32_t OwnChanges() const { return own_changes_; }
  // Marks a change of this object, on it and on every ancestor.
  void MarkChanged();
  // Goes up with every change marked anywhere, and with every renderer's: a frame in which it
  // stands still need not be drawn again, unless something drawn moves of itself.
  static uint64_t SceneChanges();
  static void MarkSceneChanged();
  // Of those, the ones that may move something drawn, change its bounds or its place in the
  // drawing order: all but a clip moving a pose within its rig's reach (MarkPoseChanged). While
  // it stands still, what is in view and its order stand too.
  static uint64_t PlacementChanges();
  static void MarkPoseChanged();

 private:
  friend class Stage;
  friend class TemplateBuilder;

  Object(std::string name, Object* parent, bool active);

  void AddComponent(std::unique_ptr<Component> component);
  template <class T>
  void Collect(bool include_inactive, size_t most, std::vector<Ref<T>>& found) const;
  void RefreshWorld() const;
  void MarkWorldStale();
  void RefreshActive();
  void NotifyChildrenChanged();

  std::string name_;
  std::string tag_;
  Object* parent_;  // The stage's hidden root, for a top-level object.
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const TemplateNode> source_;

  Vec2 position_{0};
  Vec2 scale_{1};
  float rotation_ = 0;
  mutable Affine world_;
  mutable uint32_t transform_version_ = 0;
  uint32_t tree_changes_ = 0;
  uint32_t own_changes_ = 0;
  mutable bool world_stale_ = true;
  bool world_watched_ = false;

  bool active_self_;
  bool active_;
  bool doomed_ = false;
  bool kept_ = false;
};

}  // namespace doorstep

// The templates above need the whole of Component, and are defined with it.
#include "platform/scene/component.h"
