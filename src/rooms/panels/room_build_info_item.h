#pragma once

#include <vector>

#include "rooms/panels/build_info_item.h"
#include "tables/room.h"

namespace doorstep {

// The build list's row for a block of rooms. It offers them one at a time, in order.
class RoomBuildInfoItem final : public BuildInfoItem {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/RoomBuildInfoItem";

  void InitItem(Ref<ManagementUI> manager_ui, std::vector<int> room_list);
  // Moves on to the first room that is not finished.
  void RefreshRoomInfo() { InitItem(ManagerUI(), room_list_); }
  RoomRow RoomCfg() const { return room_cfg_; }
  bool HaveThisID(int room_id) const override;
  void OnClickAddSpeedFinish();

 private:
  void OnCreate() override;
  int64_t GetUpdateRemainTime() const override;
  int NeedProsperityLv() const override { return room_cfg_.NeedProsperityLv(); }
  Sprite GetIconSprite() const override;
  std::string_view GetBuildReason() const override;
  Ref<Object> GetBuildTransByBuildID() const override;
  void OnBuildBtnClick() override;

  Child<Button> add_speed_btn_{this, "Works/SpeedUp"};
  RoomRow room_cfg_;
  std::vector<int> room_list_;
};

}  // namespace doorstep
