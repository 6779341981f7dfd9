// A tenant's visit to a shop or an amenity, and back.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "characters/activities/sub_state.h"
#include "config/facility_un_satisfy_talking_type.h"

namespace doorstep {

// What a visit needs to know of the building that it goes to.
struct VisitVenue {
  Ref<NewCommonPointsQueue> queue;
  Ref<Object> entrance;  // Where visitors join; there while the building is being built, too.
  int row_id = 0;        // Its Facility or PublicService row, for the waiting clips.
  bool built = false;    // Finished, and not being built or rebuilt.
  bool no_employee = false;
  bool open = true;
  bool use_new_queue = true;
};

// The district's shop or amenity of a kind; none when it has no slot for one. A test may stand in
// for the registries with SetVenueFinder.
std::optional<VisitVenue> FindShop(EFacilityType type);
std::optional<VisitVenue> FindAmenity(EPublicServiceType type);
// Stands in for the district's registries, until the end of the run or the next call.
using VenueFinder = std::function<std::optional<VisitVenue>(bool shop, int type)>;
void SetVenueFinder(VenueFinder finder);

// The steps that both kinds of visit share: fetch the pet, walk to the entrance, join the queue or
// give up, wait while the queue moves it, and bring the pet home once the queue lets it go.
class SubStateVisit : public ISubState {
 public:
  void BeginSubState(PathFinding& state) override;
  bool CheckCanEnterState() override;
  void OnPathFindingFinish() override;
  void ForceExitState() override;
  void ExitState() override;
  bool IsVisitOf(const NewCommonPointsQueue& queue) const override;
  OutHouseActionType CurActionType() const { return cur_action_type_; }

 protected:
  virtual bool IsShop() const = 0;
  virtual std::optional<VisitVenue> Venue() const = 0;
  virtual std::string_view IconName() const = 0;
  virtual void ShowUnSatisfy(FacilityUnSatisfyTalkingType kind) = 0;
  // Arrived at the entrance of a finished building: joins, or gives up.
  virtual void ArriveAtEntrance(const VisitVenue& venue) = 0;
  // Before it sets off: a shop's outing may become a delivery.
  virtual bool StaysHome() { return false; }

  void ExecuteGotoTargetPos() override;
  void AngryAndLeave() override;
  void TriggerPowerCutEvent() override;
  void JoinQueue(const VisitVenue& venue);
  void GetReady();

  OutHouseActionType cur_action_type_ = OutHouseActionType::Begin;
  Ref<NewCommonPointsQueue> joined_;

 private:
  void PlayWaitingClip(const VisitVenue& venue);
  void Refuse(bool built);
};

// A visit to the shop of one kind.
class SubStateGoFacility final : public SubStateVisit {
 public:
  explicit SubStateGoFacility(EFacilityType type) : type_(type) {}
  EFacilityType FType() const { return type_; }

 private:
  bool IsShop() const override { return true; }
  std::optional<VisitVenue> Venue() const override { return FindShop(type_); }
  std::string_view IconName() const override;
  void ShowUnSatisfy(FacilityUnSatisfyTalkingType kind) override;
  void ArriveAtEntrance(const VisitVenue& venue) override;
  bool StaysHome() override;

  EFacilityType type_;
};

// A visit to the amenity of one kind.
class SubStateGoPublicService final : public SubStateVisit {
 public:
  explicit SubStateGoPublicService(EPublicServiceType type) : type_(type) {}
  EPublicServiceType PsType() const { return type_; }

 private:
  bool IsShop() const override { return false; }
  std::optional<VisitVenue> Venue() const override { return FindAmenity(type_); }
  std::string_view IconName() const override;
  void ShowUnSatisfy(FacilityUnSatisfyTalkingType kind) override;
  void ArriveAtEntrance(const VisitVenue& venue) override;

  EPublicServiceType type_;
};

}  // namespace doorstep
