/*
 * Moves the gym's machines in step with the tenants who use them. Clip events arrive through the
 * queue message center, are narrowed to this gym's own queue, and are matched against two name
 * lists. A sandbag event goes to the one sandbag, a bike event to the bike at the tenant's point.
 */
#include "facilities/queue/gym_furniture_item.h"

#include <array>

#include "facilities/points/consume_point_base.h"
#include "facilities/queue/interaction_service.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/queue/queue_messages.h"
#include "platform/animation/skeleton_animation.h"

namespace doorstep {
namespace {

// Each name serves twice: as the tenant's event and as the machine's clip, so an entry needs a
// clip of the same name to have an effect.
constexpr std::array kSandbagEvents{"ss_sd_sj1", "ss_sd_sj2", "ss_sd_sj3",
                                    "ss_sd_sj4", "ss_sd_sj5", "ss_sd_xh"};
constexpr std::array kBikeEvents{"zxc_jt1", "zxc_jt2", "zxc_jt3", "zxc_jt4", "zxc_jt5", "zxc_xh"};

bool IsOneOf(const auto& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

void GymFurnitureItem::OnCreate() {
  EventDispatchers::AddEventListener<RenterAnimEventEvent>(NewQueueMessageCenter::Instance(), this,
                                                           &GymFurnitureItem::OnRenterAnimEvent);
}

void GymFurnitureItem::OnDestroy() {
  EventDispatchers::RemoveEventListener<RenterAnimEventEvent>(
      NewQueueMessageCenter::Instance(), this, &GymFurnitureItem::OnRenterAnimEvent);
}

void GymFurnitureItem::OnRenterAnimEvent(const RenterAnimEventEvent& event) {
  if (!event.ServiceBase || !event.ConsumePoint) return;
  // Only its own amenity's visitors: the machines stand under its building.
  const Ref<NewCommonPointsQueue> own = GetObject().GetInParent<NewCommonPointsQueue>();
  // Compares the queue objects themselves, so a second gym with the same events does not move
  // these machines.
  if (!own || own.Get() != &event.ServiceBase->CommonPointsQueue()) return;
  if (IsOneOf(kSandbagEvents, event.EventName)) return Play(sha_bao_, event.EventName);
  if (!IsOneOf(kBikeEvents, event.EventName)) return;
  switch (event.ConsumePoint->Index()) {
    case 0:
      return Play(bike1_, event.EventName);
    case 1:
      return Play(bike2_, event.EventName);
    case 2:
      return Play(bike3_, event.EventName);
    default:
      return;
  }
}

void GymFurnitureItem::Play(const Ref<SkeletonAnimation>& machine, const std::string& name) {
  if (!machine || !machine->HasAnimation(name)) return;
  // The same event can come again on each lap; setting the clip anew would jump it back to its
  // start.
  if (machine->AnimationName() == name && machine->IsLooping()) return;
  machine->SetAnimation(0, name, true);
  machine->SetScaleX(1);
}

REGISTER_COMPONENT(GymFurnitureItem);

}  // namespace doorstep
