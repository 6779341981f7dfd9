/*
 * Keeps a district's plots in two maps, by slot id and by the kind of the venue on them, with a
 * list of the kinds whose construction still runs. ChangeBuiltTypeList alone changes the second
 * map and the list, and the other queries read them. Prices, needs and consumption are not stored
 * here: they come from Terms at each call.
 */
#include "facilities/venues/venue_manager.h"

#include <algorithm>

#include "city/prosperity/prosperity_level_manager.h"
#include "core/session/game_manager.h"
#include "facilities/venues/venue_slot.h"
#include "rooms/district_state.h"

namespace doorstep {

void VenueManager::AddSlot(int slot_id, Ref<VenueSlot> slot) { slots_.try_emplace(slot_id, slot); }

Ref<VenueSlot> VenueManager::SlotById(int slot_id) const {
  const auto found = slots_.find(slot_id);
  return found == slots_.end() ? nullptr : found->second;
}

// A construction adds its kind twice: with `complete` false it enters the map and the list, with
// true it leaves only the list. Repeating either call changes nothing, since the map keeps its
// first slot and the list is searched before a kind is pushed. An id without a row is ignored.
void VenueManager::ChangeBuiltTypeList(Ref<VenueSlot> slot, int venue_id, bool add, bool complete) {
  const std::optional<VenueTerms> terms = Terms(venue_id);
  if (!terms) return;
  const int kind = terms->kind;
  const auto listed = std::ranges::find(under_construction_, kind);
  if (!add) {
    present_.erase(kind);
    if (listed != under_construction_.end()) under_construction_.erase(listed);
    return;
  }
  present_.try_emplace(kind, slot);
  if (!complete && listed == under_construction_.end()) under_construction_.push_back(kind);
  if (complete && listed != under_construction_.end()) under_construction_.erase(listed);
}

bool VenueManager::IsBuiltComplete(int kind) const {
  return IsPresent(kind) &&
         std::ranges::find(under_construction_, kind) == under_construction_.end();
}

Ref<VenueSlot> VenueManager::SlotOfKind(int kind) const {
  const auto found = present_.find(kind);
  return found == present_.end() ? nullptr : found->second;
}

Ref<VenueSlot> VenueManager::SlotOfVenue(int venue_id) const {
  const std::optional<VenueTerms> terms = Terms(venue_id);
  return terms ? SlotOfKind(terms->kind) : nullptr;
}

std::vector<Ref<VenueSlot>> VenueManager::PresentSlots() const {
  std::vector<Ref<VenueSlot>> slots;
  for (const auto& [kind, slot] : present_) {
    if (slot) slots.push_back(slot);
  }
  return slots;
}

// Goes by the venue that each slot names now, so a slot that is null or whose id has no row adds
// nothing.
int VenueManager::UsedElectric() const {
  int sum = 0;
  for (const auto& [kind, slot] : present_) {
    if (const auto terms = slot ? Terms(slot->VenueId()) : std::nullopt) sum += terms->electric;
  }
  return sum;
}

int VenueManager::UsedWater() const {
  int sum = 0;
  for (const auto& [kind, slot] : present_) {
    if (const auto terms = slot ? Terms(slot->VenueId()) : std::nullopt) sum += terms->water;
  }
  return sum;
}

bool VenueManager::IsUnlocked(int venue_id) const {
  const std::optional<VenueTerms> terms = Terms(venue_id);
  if (!terms || OpenedZoneID() < terms->zone_level) return false;
  // Returning here lets a venue without a prosperity need unlock even when there is no prosperity
  // manager.
  if (terms->need_prosperity < 0) return true;
  const Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
  return prosperity && prosperity->CurProsperityLevel() >= terms->need_prosperity;
}

bool VenueManager::CanBuildAny() const {
  const Ref<GameManager> game = GameManager::Instance();
  if (!game) return false;
  for (const int id : Candidates()) {
    const std::optional<VenueTerms> terms = Terms(id);
    if (!terms || !IsUnlocked(id) || IsPresent(terms->kind)) continue;
    // One venue must meet all three conditions by itself: with 500 coins, a price of 400 does not
    // help if its water need is not met. Equal amounts suffice.
    if (game->GetCoin() >= terms->price && game->GetElectric() >= terms->electric &&
        game->GetWater() >= terms->water) {
      return true;
    }
  }
  return false;
}

}  // namespace doorstep
