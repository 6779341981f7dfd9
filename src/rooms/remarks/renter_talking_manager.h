#pragma once

#include <string>
#include <vector>

#include "config/facility_un_satisfy_talking_type.h"
#include "rooms/remarks/talking_comment_info.h"
#include "tables/enums.h"
#include "ui/base/singleton.h"

namespace doorstep {

class CommonTalking;
class PetFurnitureRow;
class PublicServiceBuild;
class RenterStateData;

// What talking needs to know of a pet.
struct PetSpeaker {
  Ref<Object> figure;
  int pet_id = 0;
  std::string skin_name;
  std::string pet_name;
  int room_id = 0;
};

// Decides whether a tenant or a pet speaks, finds the line and shows its bubble; each Show gives
// the bubble, or none if nothing was said. Praise and complaints also go into the district's
// comment log, the last thirty of which make its satisfaction.
class RenterTalkingManager final : public SingletonNoNewScript<RenterTalkingManager> {
 public:
  using Tenant = Ref<RenterStateData>;
  using Bubble = Ref<CommonTalking>;
  using TalkType = FacilityUnSatisfyTalkingType;

  static constexpr int kMaxCommentCount = 30;

  Bubble ShowRoomTalking(Tenant renter, Ref<Object> follow_target, int furniture_id);

  // Shops, amenities and deliveries

  Bubble ShowFacilityServingTalking(Tenant renter, EFacilityType type);
  Bubble ShowPublicServingTalking(Tenant renter, Ref<PublicServiceBuild> service);
  Bubble ShowFacilityUnSatisfyTalking(Tenant renter, EFacilityType type, TalkType talk_type);
  Bubble ShowPublicServiceUnSatisfyTalking(Tenant renter, EPublicServiceType type,
                                           TalkType talk_type);
  Bubble ShowDeliveryFailTalking(Tenant renter, EFacilityType type, TalkType talk_type);
  Bubble ShowDeliverySuccessTalking(Tenant renter, EFacilityType type);
  // What a tenant says of a shopkeeper: logged as praise, though the bubble shows no face.
  Bubble ShowLeaderTalking(Tenant renter, int leader_id);

  // These two are not logged.
  Bubble ShowStrollTalking(Tenant renter);
  Bubble ShowPowerCutTalking(Tenant renter);

  Bubble ShowPetFurnitureNagativeTalking(const PetSpeaker& pet, EPetAttribute attribute);
  Bubble ShowPetFurniturePositiveTalking(const PetSpeaker& pet, const PetFurnitureRow& furniture);

  // The log

  // Gives the entry its slot, and counts it if it is praise.
  void AddOneComment(TalkingCommentInfo comment);
  // Oldest first, except that a log read back from the store is in the order of its slots.
  const std::vector<TalkingCommentInfo>& GetTalkingCommentList();
  // All the praise that this district's tenants have ever given.
  static int TotalPositiveCommentCount();

 private:
  // These log the line and show it, unless it is empty.
  Bubble Comment(Tenant renter, std::string text, bool positive, std::optional<int> buff_rate = {},
                 Ref<Object> follow_target = {});
  // Logs the line as the tenant's and gives it with its pet's name filled in.
  std::string Log(Tenant renter, std::string text, bool positive, std::optional<int> buff_rate);
  Bubble Comment(const PetSpeaker& pet, int comment_id, bool positive);
  Bubble CommentOnDelivery(Tenant renter, EFacilityType type, int comment_id, bool positive);

  std::vector<TalkingCommentInfo> talking_comment_info_list_;
  bool have_init_ = false;
};

}  // namespace doorstep
