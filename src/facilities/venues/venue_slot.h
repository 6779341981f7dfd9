#pragma once

#include <cstdint>
#include <string_view>

#include "platform/render/collider.h"
#include "platform/scene/parts.h"

namespace doorstep {

class RoomBuildingCdShow;
class Template;
class VenueManager;
enum class BuildingCdShowType;

// A plot on which a venue is built: a shop, an amenity, or any other kind with a plot of its own.
// It shows the empty plot, the countdown of a construction, or the building; a construction is
// done when its server time has passed, also while the game was closed and also when its
// countdown never showed. A tap on the empty plot opens the kind's build list. A kind says what it
// saves, which building it places, what a tap opens and what a completion does; the plot never
// touches the coins, for the panels charge first.
//
// Attributes: SlotId, BelongToZone, and the objects SlotObj, CDShowPos, RenterEnterQueueTrans and
// EmployeeHomeTrans; the kind names the attribute of its building's parent.
class VenueSlot : public Component {
 public:
  int SlotId() const { return slot_id_; }
  int BelongToZone() const { return belong_to_zone_; }
  Ref<Object> EmployeeHomeTrans() const { return employee_home_trans_; }
  Ref<Object> RenterEnterQueueTrans() const { return renter_enter_queue_trans_; }
  Ref<Object> CDShowPos() const { return cd_show_pos_; }
  Ref<Object> GetSlotTrans() const { return slot_obj_; }
  Ref<RoomBuildingCdShow> BuildingCd() const { return building_cd_; }

  // The venue that stands here or is being built; 0 for none.
  virtual int VenueId() const = 0;
  // Seconds of server time; 0 when nothing is being built or the time is up. A kind may say more
  // of a plot on which nothing was ever begun.
  virtual int64_t GetRemainTime() const;
  void RefreshBuildInfo();
  // A watched video takes ten minutes off.
  void ReduceBuildTime();

 protected:
  explicit VenueSlot(std::string_view parent_attribute)
      : building_parent_{this, parent_attribute} {}

  // The venue whose construction runs, or 0.
  virtual int ConstructionId() const = 0;
  virtual BuildingCdShowType BadgeType() const = 0;
  virtual Ref<VenueManager> Registry() const = 0;
  // Reads the saved state and shows it.
  virtual void Restore() = 0;
  virtual void OnCompleteBuild() = 0;
  virtual void SaveBuildEnd() const = 0;
  virtual void OnTap() const = 0;
  // Just before the countdown shows.
  virtual void OnCountdownShown() {}

  // The plot's look for a venue id: the empty plot for 0, else the building's parent.
  void ShowPlot(int venue_id);
  Ref<Object> BuildingParent() const { return building_parent_; }
  // The building's template, placed under its parent.
  Ref<Object> PlaceBuilding(const Template& building);
  // The effect and the sound of a finished construction.
  void Celebrate() const;
  static int SceneId();

  int64_t build_end_time_ = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override { RefreshBuildInfo(); }
  void FinishBuild();
  void OnPress();
  void OnRelease();
  bool CanTap() const;

  Value<int> slot_id_{this, "SlotId"};
  Value<int> belong_to_zone_{this, "BelongToZone", 1};
  Link<Object> slot_obj_{this, "SlotObj"};
  Link<Object> building_parent_;
  Link<Object> cd_show_pos_{this, "CDShowPos"};
  Link<Object> employee_home_trans_{this, "EmployeeHomeTrans"};
  Link<Object> renter_enter_queue_trans_{this, "RenterEnterQueueTrans"};
  Child<Collider> collider2d_{this, "."};

  Ref<RoomBuildingCdShow> building_cd_;
  Vec2 mouse_position_{0};
};

// Whole seconds of the server's clock, in which constructions are timed.
int64_t ServerSecondsNow();

}  // namespace doorstep
