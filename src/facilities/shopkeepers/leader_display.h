// The shopkeepers' figures at their shops: who stands where, their walks on and off, and what they
// say. It lasts for the run with the feature's root, so a figure whose district is gone counts as
// absent, and its spells of walking end by the clock rather than by a delay that a switch drops.
#pragma once

#include <map>
#include <string>

#include "config/table_record.h"
#include "core/framework/manager.h"
#include "facilities/shopkeepers/leader_view.h"

namespace doorstep {

class FacilityBuild;
class LeaderModel;
struct LeaderConfig;

enum class LeaderSpeakTrigger {
  paidui0 = 0,    // nobody is waiting
  paidui50 = 1,   // the queue is half full
  paidui95 = 2,   // the queue is nearly full
  jiesuan = 3,    // a guest pays
  zhuangbei = 4,  // put to work here
  shangban = 5,   // the shop opens
  xiaban = 6,     // the shop closes
};

class LeaderDisplaySystem final : public AbstractSystem {
 public:
  static constexpr const char* kPrefab = "Prefabs/Leader/LeaderPrefab";

  const LeaderConfig& DisplayConfig() const;
  // A shop has been set up: the one that works there walks on.
  void SpawnLeader(Ref<FacilityBuild> facility_build);
  // Shows `leader_id` at the shop, after `old_leader_id` has walked off it.
  void SpawnLeader(int leader_id, Ref<FacilityBuild> facility_build, int old_leader_id);
  void DischargeLeader(int old_leader_id);

  // Seconds the phase takes; 0 when the shopkeeper has no figure here.
  float TriggerAnimation(LeaderAnimationTrigger type, int leader_id);
  float TriggerAnimationByFacility(LeaderAnimationTrigger type, int facility_id);
  void TriggerSpeak(LeaderSpeakTrigger type, int leader_id);
  void TriggerSpeakByFacility(LeaderSpeakTrigger type, int facility_id);
  // A line of those ids: LeaderComment's, or RenterComment's; empty when there is none.
  static std::string GetRandomEmotionName(const FieldList<int>& comments,
                                          bool is_leader_config_not_renter_config);
  Ref<FacilityBuild> GetMyFacilityBuild(int leader_id) const;
  Ref<LeaderView> GetView(int leader_id) const;

  // While a figure walks on or off, the choose cards ignore taps.
  bool IsShowingAnim() const;

 protected:
  void OnInit() override;

 private:
  void RealSpawnLeader(int leader_id, Ref<FacilityBuild> facility_build);
  void ShowAnimFor(float seconds);
  void PlayChangeEffect(LeaderAnimationTrigger type, const Ref<LeaderView>& view);

  std::map<int, Ref<LeaderView>> mLeaders;
  Ref<LeaderModel> myModel;
  double showing_anim_until_ = 0;  // on the game's clock, which a district switch keeps
};

}  // namespace doorstep
