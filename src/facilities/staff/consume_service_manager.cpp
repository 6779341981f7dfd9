/*
 * Counts the open service points of a shop in the played scene and announces changes to the
 * queues. A row's id is translated into the group and key flag under which the count is saved.
 * Rows whose NeedUnlock is not 1 have no count that can change: all their points are open from the
 * start.
 */
#include "facilities/staff/consume_service_manager.h"
#include "facilities/queue/queue_messages.h"

#include "core/session/game_manager.h"
#include "economy/currency_reasons.h"
#include "facilities/building/facility_build.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"
#include "facilities/staff/daily_costs.h"
#include "platform/base/log.h"
#include "save/scene/facilities.h"
#include "tables/common_queue_consume.h"
#include "tables/facility.h"

namespace doorstep {
namespace {

CommonQueueConsumeRow PointRow(int id) {
  return id > 0 ? CommonQueueConsumeReps().GetByPK(id) : CommonQueueConsumeRow();
}

void Announce(int consume_id) {
  DispatchQueueEvent(ConsumePointChangeEvent{.ConsumePointId = consume_id});
}

// Adds by to the saved count, so 2 with a by of 1 becomes 3. A row that is missing or needs no
// unlocking is logged and refused, with nothing saved or announced.
bool Change(int facility_id, int consume_id, int by) {
  const CommonQueueConsumeRow row = PointRow(consume_id);
  if (!row || row.NeedUnlock() != 1) {
    LogError("按理这里不应该执行到，因为员工{}不需要解锁", consume_id);
    return false;
  }
  const bool origin_key = row.OriKey() == 1;
  // Reading and writing use the same origin_key; with different flags the sum would be stored
  // apart from the count it came from.
  ConsumeServiceManager::SaveConsumeCount(
      facility_id, row.Group(),
      ConsumeServiceManager::GetConsumeCount(facility_id, row.Group(), origin_key) + by,
      origin_key);
  // The event follows the save, so a listener that asks for the count gets the new one.
  Announce(consume_id);
  return true;
}

}  // namespace

REGISTER_COMPONENT(ConsumeServiceManager);

void ConsumeServiceManager::SaveConsumeCount(int facility_id, int group, int count,
                                             bool origin_key) {
  CommonSceneData::SaveConsumeCount(GameManager::PlayedSceneID(), facility_id, group, count,
                                    origin_key);
}

int ConsumeServiceManager::GetConsumeCount(int facility_id, int group, bool origin_key) {
  return CommonSceneData::GetConsumeCount(GameManager::PlayedSceneID(), facility_id, group,
                                          origin_key);
}

int ConsumeServiceManager::GetConsumeOpenCount(int facility_id, int consume_id) {
  const CommonQueueConsumeRow row = PointRow(consume_id);
  if (!row) return 0;
  // The cost list has one entry per point, so three costs mean three open points, whatever is
  // saved.
  if (row.NeedUnlock() != 1) return row.ConsumUnlockCost().size();
  return GetConsumeCount(facility_id, row.Group(), row.OriKey() == 1);
}

void ConsumeServiceManager::NotifyFacilityForInit(int facility_id) {
  const FacilityRow facility =
      facility_id > 0 ? FacilityReps().GetByPK(facility_id) : FacilityRow();
  if (!facility) return;
  // Nothing has changed here, but the events let listeners pick up the counts of a shop that has
  // just been placed.
  for (const int id : facility.ConsumeList()) Announce(id);
}

void ConsumeServiceManager::OnBuildOneConsumeServiceNew(int facility_id, int consume_id) {
  Change(facility_id, consume_id, 1);
}

void ConsumeServiceManager::OnRemoveConsumeServiceNew(int facility_id, int consume_id) {
  Change(facility_id, consume_id, -1);
}

float ConsumeServiceManager::PayMaintainCost() {
  // ChargeEveryShop has already taken the coins when it returns, so the sum is for information and
  // must not be charged again.
  return ChargeEveryShop(&FacilityBuild::GetMaintainPay);
}

}  // namespace doorstep
