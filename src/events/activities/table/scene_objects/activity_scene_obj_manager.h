#pragma once

#include <array>
#include <string>

#include "platform/render/collider.h"
#include "platform/scene/parts.h"
#include "tables/enums.h"
#include "ui/base/singleton.h"

namespace doorstep {

class Collider;

// One hidden thing: a tap finds it (a drag is no tap), it goes, and its bit is saved.
class ActivitySceneObjItem final : public Component {
 public:
  void Init(SceneObjType kind, int index);
  int OwnerSceneId() const { return *OwnerSceneId_; }

 private:
  void OnCreate() override;
  void OnPress();
  void OnRelease();

  Value<int> OwnerSceneId_{this, "scene", 1};
  Child<Collider> collider_{this, "."};
  SceneObjType curSceneObjType = SceneObjType::None;
  int itemIdx = 0;
  bool bFind = false;
  Vec2 _mousePosition{0};
};

// The hidden things of one kind, in a fixed order: bit i of the kind's saved flags is thing i.
class ActivitySceneObjItemList final : public Component {
 public:
  // Shows each thing not found yet that belongs to the current district.
  void Init(SceneObjType kind);
  const std::vector<Ref<ActivitySceneObjItem>>& SceneObjList() const { return SceneObjList_; }

 private:
  void OnCreate() override;

  std::vector<Ref<ActivitySceneObjItem>> SceneObjList_;
  SceneObjType curSceneObjType = SceneObjType::None;
};

// Places the hidden things that the tasks in progress hunt for: at every district's start for the
// kinds that such a task looks for, and as one is accepted. It lives in the district's scene, so
// a district holds at most one list of a kind; placing the kind again refreshes that list rather
// than lay a second one over it.
class ActivitySceneObjManager final : public SingletonScript<ActivitySceneObjManager> {
 public:
  void InitSceneObj();
  void InitTargetSceneObj(SceneObjType kind);

  static std::string GetPrefabPath(SceneObjType kind);
  static int GetSceneObjFindFlag(SceneObjType kind);
  static void SetSceneObjFindFlag(SceneObjType kind, int flags);
  // Saves the thing's bit and reports the find to the task tracker.
  static void OnFindOneSceneObj(SceneObjType kind, int index);

  Ref<ActivitySceneObjItemList> PlacedList(SceneObjType kind) const;

 private:
  std::array<Ref<ActivitySceneObjItemList>, static_cast<size_t>(SceneObjType::Max)> placed_;
};

}  // namespace doorstep
