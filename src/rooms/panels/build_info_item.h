#pragma once

#include <cstdint>
#include <string>

#include "core/framework/guide_target.h"
#include "rooms/panels/build_price.h"

namespace doorstep {

class ManagementUI;

// What a row of the build list stands for. The texts are in the player's language.
struct BuildInfo {
  std::string build_name;
  int now_build_num = 0;  // How many of its group stand,
  int max_build_num = 0;  // of how many.
  int build_id = 0;       // A room, an amenity or a shop.
  std::string build_des;
  int build_time = 0;  // Seconds.
  BuildCost build_cost;
};

// The base of the build list's rows. It shows a building as on offer, under way or finished, and
// at the tap checks and takes the price; a subclass says how the work stands and starts it. The
// template is built on the theme's BuildRow.
class BuildInfoItem : public UIItemBase, public GuideTarget {
 public:
  enum class OpenState { unOpen, building, opened };

  const BuildInfo& CurBuildInfo() const { return cur_build_info_; }
  // Whether the list should scroll here for this id.
  virtual bool HaveThisID(int id) const = 0;

  // Does nothing unless the building is unlocked, not begun, and can be paid for.
  void OnBuildButtonClick();
  void OnGuideTargetClick(int /*step*/) override { OnBuildButtonClick(); }
  // A tap on the row, outside its buttons, closes the panel and shows its building or its site.
  void OnCardClick();

 protected:
  // An override calls this.
  void OnCreate() override;
  // May be called again, whatever the row showed.
  void InitBuildInfoItem(BuildInfo info, Ref<ManagementUI> manager_ui);
  Ref<ManagementUI> ManagerUI() const { return manager_ui_; }

  virtual int GetBuildTime() const { return cur_build_info_.build_time; }
  // Seconds left; 0 when finished, and -1 when not begun.
  virtual int64_t GetUpdateRemainTime() const = 0;
  virtual int NeedProsperityLv() const = 0;
  virtual Sprite GetIconSprite() const = 0;
  virtual std::string_view GetBuildReason() const = 0;
  // Where the camera goes as the work starts.
  virtual Ref<Object> GetBuildTransByBuildID() const = 0;
  // Starts the work, which has been paid for.
  virtual void OnBuildBtnClick() = 0;
  virtual void ExtraSetContentColor(Color) {}
  virtual void ExtraInitOpenState(OpenState) {}

 private:
  struct Colors;

  void OnUpdate() override;
  bool IsLocked() const;
  void ShowOffer();
  void ShowProgress(int64_t remaining);
  void Paint(const Colors& colors);

  Child<Image> bg_{this, "."};
  Child<Image> bg2_{this, "Plate"};
  Child<Image> room_icon_{this, "Plate/Picture"};
  Child<Text> room_count_{this, "Count/Value"};
  Child<Object> about_{this, "About"};
  Child<Text> room_name_{this, "About/Name"};
  Child<Text> room_des_{this, "About/Description"};
  Child<Object> build_time_{this, "About/Time"};
  Child<Text> room_build_time_{this, "About/Time/Value"};
  Child<Object> works_{this, "Works"};
  Child<Text> building_text_{this, "Works/Label"};
  Child<Image> build_progress_{this, "Works/Fill"};
  Child<Button> build_btn_{this, "Build"};
  Child<BuildPrice> price_{this, "Build"};
  Child<Object> lock_obj_{this, "Locked"};
  Child<Text> unlock_condition_text_{this, "Locked/Label"};
  Child<Object> build_finish_{this, "Finished"};

  BuildInfo cur_build_info_;
  Ref<ManagementUI> manager_ui_;
  OpenState state_ = OpenState::opened;
};

}  // namespace doorstep
