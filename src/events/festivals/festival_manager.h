#pragma once

#include <vector>

#include "platform/scene/parts.h"
#include "ui/base/singleton.h"

namespace doorstep {

// The festival of the server's today, if any, dresses the district: once a second it looks whether
// the day lies in the festival's days, and the first time that it does it puts up the district's
// scenery and switches the shops' and amenities' festive looks on; the first time that it does not,
// it takes them down. Each of the two happens at most once in a scene's life. It stands in each
// district.
class FestivalManager final : public SingletonNoNewScript<FestivalManager> {
 public:
  // The server's date is known and lies in the days of a festival row.
  static bool bFestivalTime();
  // A festival runs whose gift is not yet taken: the HUD's flag, and what a tap on the landlord
  // opens.
  static bool bShowFestivalTip();
  // The clock has been set from the server: the first check runs about a tenth of a second later.
  static void InitFestiveTime();
  // Tells the HUD whether to show its flag.
  static void RefreshMarker();

  void CheckFestivalTime();
  bool Loaded() const { return b_load_festival_; }
  bool Unloaded() const { return b_unload_festival_; }
  const std::vector<Ref<Object>>& FestivalObjs() const { return festival_objs_; }

 private:
  void OnUpdate() override { CheckFestivalTime(); }
  void Dress();
  void Undress();

  std::vector<Ref<Object>> festival_objs_;
  bool b_load_festival_ = false;
  bool b_unload_festival_ = false;
  double last_check_time_ = 0;
};

}  // namespace doorstep
