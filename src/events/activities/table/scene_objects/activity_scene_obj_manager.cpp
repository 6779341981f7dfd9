/*
 * Lays out the hidden things that tasks in progress hunt for and turns a tap on one into saved
 * progress. The manager instantiates a prefab for a kind and keeps its list in placed_; the list
 * numbers its things and shows those still to be found; a tapped thing calls the manager's static
 * method, which saves its bit and reports to the task tracker. The view is rebuilt from the saved
 * flags whenever a kind is placed again, so the flags have to be right before that.
 */
#include "events/activities/table/scene_objects/activity_scene_obj_manager.h"

#include "core/framework/feature.h"
#include "core/framework/guide_answers.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "core/session/game_manager.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "platform/base/format.h"
#include "platform/render/collider.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "save/values/activity_progress.h"

namespace doorstep {
namespace {

namespace Keys = GameDataManager;

// A press that moves farther than this, in pixels, is a drag of the camera.
constexpr float kTapSlop = 20;

// The shift binds tighter than the mask. Flags 5 (binary 101) mean that things 0 and 2 are found;
// an index outside 0 to 31 reads as not found.
bool Found(int flags, int index) { return index >= 0 && index < 32 && (flags >> index & 1) != 0; }

int CurrentDistrict() {
  const Ref<GameManager> game = GameManager::Instance();
  return game ? game->CurSceneID() : 0;
}

void PlaceHiddenThings() { ActivitySceneObjManager::Instance()->InitSceneObj(); }

}  // namespace

REGISTER_COMPONENT(ActivitySceneObjItem);
REGISTER_COMPONENT(ActivitySceneObjItemList);
REGISTER_COMPONENT(ActivitySceneObjManager);
// After the tasks are loaded (800), which say what is hunted.
DOORSTEP_FEATURE(HiddenThings, {.restore = {900, &PlaceHiddenThings}});

// A thing.

void ActivitySceneObjItem::OnCreate() {
  collider_->pressed.Add(this, &ActivitySceneObjItem::OnPress);
  collider_->released.Add(this, &ActivitySceneObjItem::OnRelease);
}

void ActivitySceneObjItem::Init(SceneObjType kind, int index) {
  curSceneObjType = kind;
  itemIdx = index;
  // Placing a kind again reuses its objects, so a thing found in an earlier hunt has to become
  // tappable again.
  bFind = false;
}

void ActivitySceneObjItem::OnPress() { _mousePosition = Input::PointerPosition(); }

void ActivitySceneObjItem::OnRelease() {
  const Vec2 moved = Input::PointerPosition() - _mousePosition;
  // Compares squares to spare the root: a move of (12, 16) gives 400, exactly the limit, and is
  // still a tap.
  if (glm::dot(moved, moved) > kTapSlop * kTapSlop) return;
  if (PanelBlocksWorld() || InGazeMode() || LC_Helper::IsOverUIGameObject()) return;
  if (bFind) return;
  // Set before the report, so a further release on this thing returns above and the find counts
  // once.
  bFind = true;
  ActivitySceneObjManager::OnFindOneSceneObj(curSceneObjType, itemIdx);
  GetObject().SetActive(false);
}

// A kind's list.

void ActivitySceneObjItemList::OnCreate() {
  // A thing's place among the children that carry the component becomes its bit in the save.
  // Reordering them in the prefab would make old flags point at other things.
  for (const Ref<Object>& child : GetObject().Children()) {
    if (const Ref<ActivitySceneObjItem> item = child->Get<ActivitySceneObjItem>()) {
      SceneObjList_.push_back(item);
    }
  }
}

void ActivitySceneObjItemList::Init(SceneObjType kind) {
  curSceneObjType = kind;
  const int flags = ActivitySceneObjManager::GetSceneObjFindFlag(kind);
  const int district = CurrentDistrict();
  for (int i = 0; i < static_cast<int>(SceneObjList_.size()); ++i) {
    const Ref<ActivitySceneObjItem>& item = SceneObjList_[i];
    // The index runs over hidden things too, so a thing keeps its bit whatever else is shown.
    const bool shown = !Found(flags, i) && item->OwnerSceneId() == district;
    item->GetObject().SetActive(shown);
    if (shown) item->Init(kind, i);
  }
}

// The manager.

void ActivitySceneObjManager::InitSceneObj() {
  const Ref<ActivityMissionManager> tasks = ActivityMissionManager::Instance();
  // A new kind has to be added here and in GetPrefabPath, or it is not placed at a district's
  // start.
  for (const SceneObjType kind :
       {SceneObjType::Puzzle1Duck, SceneObjType::Puzzle2Duck, SceneObjType::Puzzle3Balloon}) {
    if (tasks->HasFindSceneObjMission(static_cast<int>(kind))) InitTargetSceneObj(kind);
  }
}

void ActivitySceneObjManager::InitTargetSceneObj(SceneObjType kind) {
  const std::string path = GetPrefabPath(kind);
  if (path.empty()) return;
  // A reference into the array, so the assignment below is what the next call finds.
  Ref<ActivitySceneObjItemList>& placed = placed_[static_cast<size_t>(kind)];
  if (!placed) {
    const Template look = Template::Find(path);
    if (!look) return;
    const Ref<Object> made = look.Instantiate();
    if (!made) return;
    made->SetLocalPosition(Vec2(0));
    placed = made->Get<ActivitySceneObjItemList>();
    if (!placed) return;
  }
  // Each thing says which district it stands in: a list laid in another shows none of it.
  placed->Init(kind);
}

std::string ActivitySceneObjManager::GetPrefabPath(SceneObjType kind) {
  switch (kind) {
    case SceneObjType::Puzzle1Duck:
    case SceneObjType::Puzzle2Duck:
    case SceneObjType::Puzzle3Balloon:
      // The enum's number is part of the prefab's name: value 1 gives ActivityScene1Obj.
      // Renumbering the enum would ask for another prefab.
      return Concat("Prefabs/SceneObj/ActivityScene", static_cast<int>(kind), "Obj");
    default:
      return "";
  }
}

int ActivitySceneObjManager::GetSceneObjFindFlag(SceneObjType kind) {
  return Keys::GetSceneObjFindFlag(static_cast<int>(kind));
}

void ActivitySceneObjManager::SetSceneObjFindFlag(SceneObjType kind, int flags) {
  Keys::SetSceneObjFindFlag(static_cast<int>(kind), flags);
}

void ActivitySceneObjManager::OnFindOneSceneObj(SceneObjType kind, int index) {
  if (index < 0 || index >= 32) return;
  // Adds one bit and keeps the others: flags 1 with index 2 become 5.
  SetSceneObjFindFlag(kind, GetSceneObjFindFlag(kind) | 1 << index);
  // The values line up with the task row's parameters: the kind has to match and the 1 is added to
  // the count.
  ActivityMissionManager::Report(ActivityMissionType::FindSceneObj, [kind](std::vector<int>& v) {
    v = {static_cast<int>(kind), 1};
  });
}

Ref<ActivitySceneObjItemList> ActivitySceneObjManager::PlacedList(SceneObjType kind) const {
  return placed_[static_cast<size_t>(kind)];
}

}  // namespace doorstep
