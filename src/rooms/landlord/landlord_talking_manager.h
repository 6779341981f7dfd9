#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/parts.h"
#include "ui/base/singleton.h"

namespace doorstep {

class CommonTalking;
class LandlordRoomInfo;

// What the landlord says: a line when he is tapped, a greeting for the rich man, and once a minute
// the most urgent of the hints that the district has left with him. He keeps one hint of each kind,
// the first that he was given.
//
// Attributes: figure, and room.
class LandlordTalkingManager final : public SingletonNoNewScript<LandlordTalkingManager> {
 public:
  // Its child "emotion" is where a mark may hang.
  Ref<Object> LandlordTrans() const { return landlord_trans_; }

  void ShowClickTalking();
  void ShowVIPTalking();

  // These are cheap enough to call every frame.
  void AddFacilityCrowdedTalking(int facility_id);
  void AddPublicServiceCrowdedTalking(int public_service_id);
  void AddNoWorkerTalking(int facility_id);
  void AddUnrentedTalking(int room_id);
  void ShowAutomaticTalking();

  void RefreshAllAnim();
  void RefreshLandlordSkin();

 private:
  // The most urgent first.
  enum Hint { kCrowdedShop, kCrowdedAmenity, kNoWorker, kUnrented, kHintCount };

  void OnUpdate() override;
  template <class Row>
  void AddHint(Hint hint, int comment_id, std::string_view blank, const Row& subject);
  void Say(const std::string& text);
  void Hush();

  Link<Object> landlord_trans_{this, "figure"};
  Link<LandlordRoomInfo> bzp_room_info_{this, "room"};

  Ref<CommonTalking> last_click_talking_;
  std::array<std::string, kHintCount> hints_;  // Empty while free.
  float talking_timer_ = 5;
};

}  // namespace doorstep
