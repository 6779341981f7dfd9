#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace doorstep {

class VenueSlot;

// What a venue's row says of its place in the district, as the registry and the plots need it.
struct VenueTerms {
  int kind = 0;  // Its kind's enum, as a number.
  int zone_level = 0;
  // Below 0, none is needed.
  int need_prosperity = -1;
  // Whole coins.
  float price = 0;
  int water = 0;
  int electric = 0;
};

// The district's plots of one kind of venue, and what stands on them. At most one venue of each
// kind is present, from the first frame of its construction, and the first slot that registers an
// id or a kind keeps it. A kind reads its rows in `Terms` and says in `Candidates` what could be
// built; the rest is the same for shops, amenities and whatever else is built on a plot.
class VenueManager : public Component {
 public:
  void AddSlot(int slot_id, Ref<VenueSlot> slot);
  Ref<VenueSlot> SlotById(int slot_id) const;
  // Adding marks the kind present, and under construction unless `complete`.
  void ChangeBuiltTypeList(Ref<VenueSlot> slot, int venue_id, bool add, bool complete = true);
  // Standing or under construction.
  bool IsPresent(int kind) const { return present_.contains(kind); }
  bool IsBuiltComplete(int kind) const;
  Ref<VenueSlot> SlotOfKind(int kind) const;
  Ref<VenueSlot> SlotOfVenue(int venue_id) const;
  // The slots in use, in their kinds' order.
  std::vector<Ref<VenueSlot>> PresentSlots() const;
  // Venues under construction count too.
  int UsedElectric() const;
  int UsedWater() const;

  // Its district's zone is open and the prosperity it needs is reached.
  bool IsUnlocked(int venue_id) const;
  // Whether a venue that is not present could be bought now: the HUD's marker.
  bool CanBuildAny() const;

  // None for an id that no row knows.
  virtual std::optional<VenueTerms> Terms(int venue_id) const = 0;

 protected:
  // The venues the build list offers.
  virtual std::vector<int> Candidates() const = 0;

  const std::map<int, Ref<VenueSlot>>& AllSlots() const { return slots_; }

 private:
  std::map<int, Ref<VenueSlot>> slots_;
  std::map<int, Ref<VenueSlot>> present_;
  std::vector<int> under_construction_;
};

}  // namespace doorstep
