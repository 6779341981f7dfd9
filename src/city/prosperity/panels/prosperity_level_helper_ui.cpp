/*
 * Offers the player places to work on one prosperity condition and leads to the one chosen. InitUI
 * has to run first: it stores the condition, hides the parts, then shows either cloned items or a
 * line of text. Both room lists come from one filter over the room table, narrowed by a test of
 * their own. An item keeps the ids of its place; a press turns them into a target district, asks
 * first if need be, closes the panels and hands over to ProsperityLevelManager.
 */
#include "city/prosperity/panels/prosperity_level_helper_ui.h"

#include "city/prosperity/panels/prosperity_level_ui.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "config/districts.h"
#include "config/room_kinds.h"
#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"
#include "save/scene/rooms.h"
#include "save/scene/zones.h"
#include "save/values/game.h"
#include "tables/room.h"
#include "tables/scene.h"
#include "ui/dialogs/second_confirm_ui.h"

namespace doorstep {

REGISTER_COMPONENT(ProsperityLevelHelperItem);
REGISTER_COMPONENT(ProsperityLevelHelperUI);

namespace {

using enum eProsperityCondition;

// The homes of the newest zone that the present level allows, in table order.
template <class Keep>
std::vector<int> NewestZoneRooms(Keep keep) {
  const int scene = GameDataManager::GetMaxSceneID();
  const int zone = CommonSceneData::GetSceneOpenedZoneIdBySceneId(scene);
  const int level = ProsperityLevelManager::Instance()->CurProsperityLevel();
  std::vector<int> rooms;
  for (RoomRow room : RoomReps()) {
    if (room.Scene() != scene || room.Zone() != zone || room.NeedProsperityLv() > level) continue;
    if (IsSupplyRoom(room)) continue;
    // The keep test runs last because it may hold state: the one in BuildableRooms remembers the
    // last unit it accepted. Run before the other checks, it could let an unlisted room hide a
    // later one of its unit.
    if (keep(room, CommonSceneData::GetRoomUpdateRemainTime(
                       CommonSceneData::GetBuildEndTime(scene, room.Id())))) {
      rooms.push_back(room.Id());
    }
  }
  return rooms;
}

std::string RoomName(int room_id) {
  const RoomRow room = RoomReps().GetByPK(room_id);
  return room ? Tr(room.Name(), "") : "";
}

}  // namespace

std::vector<int> ProsperityLevelHelperUI::BuildableRooms() {
  int last_unit = 0;
  return NewestZoneRooms([&last_unit](RoomRow room, int64_t remaining) {
    // Compares with the last accepted unit alone, so rooms of one unit must stand together in the
    // table to be merged: units 4, 4, 5, all unbuilt, give the first room of unit 4 and the room
    // of unit 5.
    if (remaining == 0 || room.BuildUnit() == last_unit) return false;
    last_unit = room.BuildUnit();
    return true;
  });
}

std::vector<int> ProsperityLevelHelperUI::UpgradableRooms() {
  return NewestZoneRooms([](RoomRow room, int64_t remaining) {
    if (remaining != 0) return false;
    int current = 0;
    int allowed = 0;
    ProsperityLevelManager::Instance()->GetRoomCurUpdateInfo(room.Id(), current, allowed);
    // Integer division rounds down: 199 of 200 gives 99 and stays listed, 200 of 200 gives 100 and
    // drops out. The zero test must come before the division, and 64 bits keep current * 100 from
    // overflowing.
    return allowed != 0 && int64_t{current} * 100 / allowed <= 99;
  });
}

void ProsperityLevelHelperUI::InitUI(eProsperityCondition type) {
  cur_type_ = type;
  model_->SetActive(false);
  list_->SetActive(false);
  text_part_->SetActive(false);
  switch (type) {
    case RoomCount:
      description_->SetContent(Tr("ProsperityLevelHelperUI_Des1"));
      ShowRooms(BuildableRooms());
      break;
    case AverageRoomCompletion:
      description_->SetContent(Tr("ProsperityLevelHelperUI_Des2"));
      ShowRooms(UpgradableRooms());
      break;
    case OpenZone: {
      list_->SetActive(true);
      description_->SetContent(Tr("ProsperityLevelHelperUI_Des3"));
      Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
      const ProsperityLevelInfo* info =
          prosperity->GetProsperityLevelInfo(prosperity->CurProsperityLevel());
      const int zone = info ? info->new_zone_id : 0;
      const int scene = info ? info->new_scene_id : 0;
      // A positive zone id wins, and the district is looked up only without one. If the row is
      // missing, no item is added.
      if ((zone > 0 && SceneReps().GetByPK(zone)) || (zone <= 0 && FindDistrict(scene))) {
        Clone(model_, model_->GetObject().Parent())->InitItem(type, this, zone, scene);
      }
      break;
    }
    case PetPositiveComment:
      description_->SetContent(Tr("FQA_Question_0_11"));
      ShowText("FQA_Answer_0_11");
      break;
  }
  PlayClickSound();
}

void ProsperityLevelHelperUI::ShowRooms(const std::vector<int>& rooms) {
  if (rooms.empty()) return ShowText("ProsperityLevelHelperUI_Des4");
  list_->SetActive(true);
  for (int room : rooms) {
    Ref<ProsperityLevelHelperItem> item = Clone(model_, model_->GetObject().Parent());
    item->SetActive(true);
    item->InitItem(cur_type_, this, room, 0);
  }
}

void ProsperityLevelHelperUI::ShowText(std::string_view key) {
  text_part_->SetActive(true);
  lower_text_->SetContent(Tr(key));
}

void ProsperityLevelHelperItem::OnCreate() {
  go_->OnClick(this, &ProsperityLevelHelperItem::OnGotoButtonClick);
}

// The parameters depend on the type: zone and district for OpenZone, a room and an ignored value
// for the two room conditions. Only the ids of that type are written, and OnGotoButtonClick takes
// the first positive one of room, zone and district, so an item must not change from a room to a
// zone.
void ProsperityLevelHelperItem::InitItem(eProsperityCondition type,
                                         Ref<ProsperityLevelHelperUI> panel, int param1,
                                         int param2) {
  cur_type_ = type;
  panel_ = panel;
  SetActive(true);
  switch (type) {
    case OpenZone:
      zone_id_ = param1;
      scene_id_ = param2;
      if (param1 >= 1) {
        if (const SceneRow zone = SceneReps().GetByPK(param1)) {
          name_->SetContent(Tr(zone.ZoneBuildingName()));
        }
      } else if (param2 >= 1) {
        name_->SetContent(LC_Helper::GetSceneName(param2));
      }
      break;
    case AverageRoomCompletion: {
      room_id_ = param1;
      int current = 0;
      int allowed = 0;
      ProsperityLevelManager::Instance()->GetRoomCurUpdateInfo(room_id_, current, allowed);
      const int64_t percent = allowed == 0 ? 0 : int64_t{current} * 100 / allowed;
      name_->SetContent(RoomName(room_id_) + "_(" + ToString(percent) + "%)");
      break;
    }
    case RoomCount:
      room_id_ = param1;
      name_->SetContent(RoomName(room_id_));
      break;
    case PetPositiveComment:
      break;
  }
}

void ProsperityLevelHelperItem::OnGotoButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  int target = -1;
  bool scene_item = false;
  if (room_id_ > 0) {
    if (const RoomRow room = RoomReps().GetByPK(room_id_)) target = room.Scene();
  } else if (zone_id_ > 0) {
    target = DistrictOfZone(zone_id_);
  } else if (scene_id_ > 0) {
    target = scene_id_;
    scene_item = true;
  }
  // A district item goes on without a question and with change_scene false, even when its district
  // is not the current one. A room or zone elsewhere asks first and passes true on a yes.
  if (target == GameDataManager::CurrentSceneID() || scene_item) return GotoTarget(false, target);
  const std::string_view text =
      cur_type_ == RoomCount ? "ProsperityLevelHelperItem_Tip1" : "ProsperityLevelHelperItem_Tip2";
  SecondConfirmUI::Instance()->InitUI(
      ConfirmMessageType::ConfirmCancel, Tr("Login_Title"), Tr(text), Tr("Common_Comfirm"),
      Tr("Common_Cancel"), [self = Ref<ProsperityLevelHelperItem>(this), target](bool yes) {
        if (yes && self) self->GotoTarget(true, target);
      });
}

void ProsperityLevelHelperItem::GotoTarget(bool change_scene, int target_scene_id) {
  // The manager outlives both panels, which close first.
  const int room = room_id_, zone = zone_id_, scene = scene_id_;
  // Copied before the closes, since closing may destroy this item; nothing after them reads a
  // member.
  const eProsperityCondition type = cur_type_;
  if (!ProsperityLevelUI::InstanceIsNull()) ProsperityLevelUI::Instance()->Close();
  if (!ProsperityLevelHelperUI::InstanceIsNull()) ProsperityLevelHelperUI::Instance()->Close();
  ProsperityLevelManager::Instance()->GotoProsperityLevelTarget(room, zone, scene, type,
                                                                target_scene_id, change_scene);
}

}  // namespace doorstep
