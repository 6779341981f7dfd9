// A landmark's place in a district, the landmark that stands there, and the bubble of coins that
// its visitors leave.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/text.h"
#include "platform/render/collider.h"
#include "platform/scene/parts.h"
#include "tables/land_mark.h"
#include "ui/base/pool.h"

namespace doorstep {

class RenterStateData;
class SkeletonGraphic;

// The coins waiting at a landmark. Red when the pool is full.
class LandMarkCoinShow final : public CommonPoolObj {
 public:
  void Show(int coin, bool change, bool full);
  void Release() override;

 private:
  Child<Text> coin_text_{this, "CoinText"};
  OptionalChild<SkeletonGraphic> anim_{this, "Anim"};
  bool has_rlease_ = false;
};

class LandMarkCoinShowPool final : public AMonoPool<LandMarkCoinShowPool, LandMarkCoinShow> {
 public:
  Ref<LandMarkCoinShow> ShowAtPos(Vec2 world, int coin, bool full);

 private:
  std::string PrefabPath() const override { return "Prefabs/UI/LandMarkCointShow"; }
};

class LandMarkSlot;

// A placed landmark. Its template sets RenterStrollTrans (the parent of its stroll points),
// CameraFollowTargetTrans, MaskLight and ShowCoinTrans.
class LandMarkBuild final : public Component {
 public:
  void InitLandMarkBuild(Ref<LandMarkSlot> slot, int land_mark_id);
  // A strolling tenant of its zone has come.
  void OnRenterArriveLandMark(Ref<RenterStateData> renter);
  const std::vector<Ref<Object>>& RenterStrollTransList() const { return stroll_points_; }
  Ref<LandMarkSlot> OwnerSlot() const { return owner_slot_; }
  int LandMarkId() const { return land_mark_id_; }
  int CurCoin() const { return cur_coin_; }
  Ref<LandMarkCoinShow> LandMarkCoinItem() const { return coin_item_; }
  Ref<Object> CameraFollowTargetTrans() const;
  void OnTap();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnPress();
  void OnRelease();
  void PowerSystemChange(bool has_power);

  OptionalChild<Collider> collider_{this, "."};
  Link<Object> renter_stroll_trans_{this, "RenterStrollTrans"};
  Link<Object> camera_follow_target_{this, "CameraFollowTargetTrans"};
  Link<Object> mask_light_{this, "MaskLight"};
  Link<Object> show_coin_trans_{this, "ShowCoinTrans"};

  Ref<LandMarkSlot> owner_slot_;
  int land_mark_id_ = 0;
  LandMarkRow cfg_;
  int capacity_ = 0;
  int cur_coin_ = 0;
  std::vector<Ref<Object>> stroll_points_;
  Ref<LandMarkCoinShow> coin_item_;
  Vec2 press_position_{0};
};

// A place for a landmark. Attributes: SlotId, Parent (shown only while one stands) and CDShowPos.
class LandMarkSlot final : public Component {
 public:
  int SlotId() const { return *slot_id_; }
  int LandMarkID() const { return land_mark_id_; }
  Ref<LandMarkBuild> CurLandMarkBuild() const { return cur_build_; }
  Vec2 ParentPosition() const;

  void OnPlaceLandMark(int land_mark_id);
  void OnCancelPlaceLandMark();
  void ShowPlacedEffect() const;
  void InitSlot() { RefreshSlotUI(); }

 private:
  void OnStart() override;
  void RefreshSlotUI();
  void SaveSlotBuildInfo() const;

  Value<int> slot_id_{this, "SlotId"};
  Link<Object> parent_{this, "Parent"};
  Link<Object> cd_show_pos_{this, "CDShowPos"};
  int land_mark_id_ = 0;
  Ref<LandMarkBuild> cur_build_;
};

}  // namespace doorstep
