// What stands on a mission's map, counted as the mission judges it: by piece, by furniture type and
// by tag and type, and against the piece limit. A plain record, so that the rules are tested
// without a scene.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "tables/furniture_tag_type.h"

namespace doorstep {

// What the counts need of a piece's row.
struct MissionPiece {
  int id = 0;
  int type = 0;
  std::vector<int> tags;
  bool unlimited = false;  // bought once: further copies count by id only
};

class MissionPlacedCounts {
 public:
  // The mission's friends (figure id to figures) and base requirements (type to pieces; the first
  // entry of a type holds).
  void Reset(std::map<int, int> friends, const std::vector<std::pair<int, int>>& base);

  void Add(const MissionPiece& piece);
  void Remove(const MissionPiece& piece);

  // Counted pieces against the limit: friends never count.
  int LimitCount() const { return limit_count_; }
  int PlacedOfId(int id) const;
  int GetPlacedFurnitureTypeCount(int type) const;
  bool IsCompleteBaseFurniture() const;
  bool IsAllNeedTargetInvited() const;
  int GetMaxCountForFType(int type, int count) const;
  // Pieces that match a like or a dislike. For scoring (`avoid` false) each type counts only if the
  // brief needs it, and at most as many as it needs.
  int CheckSatisfyFurnitureTagType(const FurnitureTagType& need, bool avoid) const;
  // The client's figures still to be lent: friends less those standing.
  std::map<int, int> FriendsToLend() const;
  const std::map<int, int>& Friends() const { return friends_; }

 private:
  int Capped(int type, int count, bool avoid) const;

  std::map<int, int> friends_;
  std::map<int, int> base_;
  std::map<int, int> by_id_;
  std::map<int, int> by_type_;
  std::map<int, std::map<int, int>> by_tag_;
  int limit_count_ = 0;
};

}  // namespace doorstep
