#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/audio/audio.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "ui/base/pool.h"

namespace doorstep {

enum class BuildingCdShowType { Room, Facility, PublicService };

class FastBuildingUI;

// The countdown that floats over a room, a shop or an amenity while it is built, with the sound of
// the work. It lets itself go when the time is up.
class RoomBuildingCdShow : public CommonPoolObj {
 public:
  void Show(int building_id, BuildingCdShowType type);
  bool Shows(int building_id, BuildingCdShowType type) const;
  // Only the first call after Show counts.
  void Release() override;

  int64_t GetRemainTime() const;
  std::string GetRemainTimeText() const;
  void OpenFastBuildingUI();

  // Set by the owner: the seconds left, which a room need not give, and what paying to finish does.
  std::function<int64_t()> get_remain_time_callback;
  Action fast_complete_action;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  // Cut by the screen's edge or under a side button, it moves across over its site, or waits
  // unseen while the site is under a button.
  void KeepClearOfTheHud();
  void ChangeVol();
  void FollowMute();

  Child<Image> mask_img_{this, "Fill"};
  Child<Text> remain_time_text_{this, "Value"};

  Vec2 base_{0, 0};  // Where it was placed, before it moved clear of the HUD.
  int building_id_ = 0;
  BuildingCdShowType cur_show_type_ = BuildingCdShowType::Room;
  int build_total_time_ = 0;
  bool has_release_ = true;
  float last_check_time_ = 1;
  Ref<FastBuildingUI> fast_building_ui_;
  AudioInstance event_emitter_{"event:/UI/UI_construction_loop"};
};

class RoomBuildingCdShowPool : public AMonoPool<RoomBuildingCdShowPool, RoomBuildingCdShow> {
 public:
  Ref<RoomBuildingCdShow> ShowAtPos(Vec2 position, int building_id, BuildingCdShowType type);

 private:
  std::string PrefabPath() const override { return "Prefabs/UI/RoomBuildingCdShow"; }
};

}  // namespace doorstep
