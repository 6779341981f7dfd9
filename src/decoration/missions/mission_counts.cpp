/*
 * Keeps running tallies of the pieces on a mission's map and answers the brief's questions from
 * them. Reset loads the brief's needs and empties the tallies; after that, Add and Remove must be
 * given the same description of a piece for the tallies to stay level. Entries that fall to zero
 * are erased, so an entry's presence means that something stands.
 */
#include "decoration/missions/mission_counts.h"

#include <algorithm>

namespace doorstep {

namespace {

// Gives what is left after taking one away. An absent key also gives 0, so a caller that must tell
// "just ran out" from "was never there" has to look before calling.
int Lower(std::map<int, int>& counts, int key) {
  const auto found = counts.find(key);
  if (found == counts.end()) return 0;
  if (--found->second <= 0) {
    counts.erase(found);
    return 0;
  }
  return found->second;
}

int Find(const std::map<int, int>& counts, int key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

}  // namespace

void MissionPlacedCounts::Reset(std::map<int, int> friends,
                                const std::vector<std::pair<int, int>>& base) {
  by_id_.clear();
  by_type_.clear();
  by_tag_.clear();
  friends_ = std::move(friends);
  base_.clear();
  for (const auto& [type, count] : base) base_.emplace(type, count);
  limit_count_ = 0;
}

void MissionPlacedCounts::Add(const MissionPiece& piece) {
  const bool was_there = by_id_.contains(piece.id);
  ++by_id_[piece.id];
  // A further copy of an unlimited piece stops here, with only its id count raised. Three copies
  // give 3 by id, but 1 by type, by tag and against the limit.
  if (was_there && piece.unlimited) return;
  if (!friends_.contains(piece.id)) ++limit_count_;
  ++by_type_[piece.type];
  for (const int tag : piece.tags) ++by_tag_[tag][piece.type];
}

void MissionPlacedCounts::Remove(const MissionPiece& piece) {
  const bool was_there = by_id_.contains(piece.id);
  // True only when the last copy goes. With three copies of an unlimited piece, the first two
  // removals end at the next line and the third takes back what the first Add counted.
  const bool dropped = was_there && Lower(by_id_, piece.id) == 0;
  if (!dropped && piece.unlimited) return;
  if (!friends_.contains(piece.id)) --limit_count_;
  Lower(by_type_, piece.type);
  for (const int tag : piece.tags) {
    const auto inner = by_tag_.find(tag);
    if (inner == by_tag_.end()) continue;
    Lower(inner->second, piece.type);
    if (inner->second.empty()) by_tag_.erase(inner);
  }
}

int MissionPlacedCounts::PlacedOfId(int id) const { return Find(by_id_, id); }

int MissionPlacedCounts::GetPlacedFurnitureTypeCount(int type) const {
  return Find(by_type_, type);
}

// A brief with no base needs is complete at once. A need of 0 pieces still wants one of its type
// standing, because the type must have an entry.
bool MissionPlacedCounts::IsCompleteBaseFurniture() const {
  return std::ranges::all_of(base_, [&](const auto& need) {
    return by_type_.contains(need.first) && Find(by_type_, need.first) >= need.second;
  });
}

bool MissionPlacedCounts::IsAllNeedTargetInvited() const {
  return std::ranges::all_of(
      friends_, [&](const auto& need) { return Find(by_id_, need.first) >= need.second; });
}

// A type the brief doesn't ask for gives 0, whatever the count.
int MissionPlacedCounts::GetMaxCountForFType(int type, int count) const {
  const auto need = base_.find(type);
  return need == base_.end() ? 0 : std::min(count, need->second);
}

int MissionPlacedCounts::Capped(int type, int count, bool avoid) const {
  return avoid ? count : GetMaxCountForFType(type, count);
}

// A tag or type of 0 or less means "any", but a need with neither matches nothing. If the brief
// needs 2 of a type and 3 stand, scoring gives 2 and the avoid count gives 3.
int MissionPlacedCounts::CheckSatisfyFurnitureTagType(const FurnitureTagType& need,
                                                      bool avoid) const {
  if (need.f_tag <= 0) {
    if (need.f_type <= 0) return 0;
    return Capped(need.f_type, Find(by_type_, need.f_type), avoid);
  }
  const auto tagged = by_tag_.find(need.f_tag);
  if (tagged == by_tag_.end()) return 0;
  if (need.f_type <= 0) {
    int sum = 0;
    // The cap applies to each type before summing, so a surplus of one type can't make up for
    // another.
    for (const auto& [type, count] : tagged->second) sum += Capped(type, count, avoid);
    return sum;
  }
  return Capped(need.f_type, Find(tagged->second, need.f_type), avoid);
}

std::map<int, int> MissionPlacedCounts::FriendsToLend() const {
  std::map<int, int> lend;
  for (const auto& [id, count] : friends_) {
    if (const int left = count - Find(by_id_, id); left > 0) lend.emplace(id, left);
  }
  return lend;
}

}  // namespace doorstep
