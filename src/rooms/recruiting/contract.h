#pragma once

#include <optional>
#include <vector>

#include "platform/base/ref.h"
#include "rooms/tenants/renter_recruit_info.h"

namespace doorstep {

class RoomInfo;

// A lease that has not been signed yet: a candidate, or nobody, for each place in a room.
class Contract {
 public:
  using Places = std::vector<std::optional<RenterRecruitInfo>>;

  explicit Contract(Ref<RoomInfo> room);

  const Places& GetPlaces() const { return places_; }
  bool IsEmpty() const;
  bool IsFull() const;
  // In coins, however many move in.
  float Deposit() const;

  // Draws someone for the first free place. A couple is usually a woman and a man.
  void AddCandidate(int career);
  void RemoveCandidate(int place);

  // Takes the deposit, saves the tenants and sends the vehicle that brings them. The contract is
  // empty afterwards, and signing an empty one does nothing.
  void Sign();

 private:
  void GenerateOnePlayer() const;

  Ref<RoomInfo> room_;
  Places places_;
};

}  // namespace doorstep
