#pragma once

#include "platform/base/ordered_map.h"
#include "platform/base/ref.h"

namespace doorstep {

// A stock of decoration furniture: how many pieces of each id, in the order the ids came in. An
// unlimited piece is a single entry that never grows and that placing never uses up.
class BackPackBase : public Tracked {
 public:
  const OrderedMap<int, int>& AllBackpackFurniture() const { return furniture_; }

  void AddFurnitureIntoBackPack(int furniture_id, int count);
  // Takes one piece out to place it. False when none is held, or the piece is unlimited.
  bool RemoveFurnitureFromBackPack(int furniture_id);
  // Throws pieces away, unlimited ones too. False when none is held.
  bool DeleteFurnitureFromBackPack(int furniture_id, int count);
  void ClearAllBackpack();

 protected:
  virtual void OnCountChanged(int /*furniture_id*/, int /*count*/) {}
  // Whether the stock holds the piece without limit: a piece bought once.
  virtual bool Unlimited(int furniture_id) const;

  OrderedMap<int, int> furniture_;
};

// The figures that one building mission lends the player. It is never saved. Each lent figure is
// counted, bought once or not: placing one uses it up, so that the map holds no more than it lends.
class TempBackPackData : public BackPackBase {
 protected:
  bool Unlimited(int /*furniture_id*/) const override { return false; }
};

}  // namespace doorstep
