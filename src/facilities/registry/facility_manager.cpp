/*
 * Answers questions about the district's shops by joining the plots kept by the shared venue
 * registry, the facility and furniture tables, and the saved stage and pieces in CommonSceneData.
 * A look-up goes from a kind or a facility id to a plot, and from the plot to the shop standing on
 * it. Either step can come back null, and the callers here turn that into a fallback such as 0, -1
 * or the unbuilt name. Stage queries also depend on InitStageData having run for the shop: until
 * then the saved stage is returned uncorrected and progress reads 0.
 */
#include "facilities/registry/facility_manager.h"

#include <algorithm>

#include "core/session/game_manager.h"
#include "core/session/supply_shares.h"
#include "events/festivals/christmas/activity_christmas_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/facility_types.h"
#include "facilities/registry/row_of_kind.h"
#include "facilities/slots/facility_slot.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "rooms/district_state.h"
#include "save/scene/facilities.h"
#include "tables/facility.h"
#include "tables/facility_furniture.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

// An id of 0 or less never reaches the table; it gives an empty row, which tests false like a
// missing one, so callers need a single check.
FacilityRow Row(int facility_id) {
  return facility_id > 0 ? FacilityReps().GetByPK(facility_id) : FacilityRow();
}

FacilityFurnitureRow Piece(int id) {
  return id > 0 ? FacilityFurnitureReps().GetByPK(id) : FacilityFurnitureRow();
}

// The kinds of piece whose cost a removal gives back; the festive and the extra speed piece do not.
constexpr int kRefundedPieces[] = {1, 2, 3};

}  // namespace

REGISTER_COMPONENT(FacilityManager);

// Shops draw on the supplies, so their use is entered negated: shops using 30 water contribute
// -30. Before the registry exists a default share is given.
DOORSTEP_SUPPLY_SHARE(Shops, [] {
  const Ref<FacilityManager> shops = FacilityManager::Instance();
  if (!shops) return SupplyShare{};
  return SupplyShare{.water = -shops->GetAllFacilityUseWater(),
                     .electric = -shops->GetAllFacilityUseElectric()};
});

std::string FurnitureListText(const std::vector<int>& ids) { return Join(ids, "|"); }

Ref<FacilitySlot> FacilityManager::GetFacilitySlotBySlotId(int slot_id) const {
  return SlotById(slot_id).As<FacilitySlot>();
}

Ref<FacilitySlot> FacilityManager::GetFacilitySlotByType(EFacilityType type) const {
  return SlotOfKind(static_cast<int>(type)).As<FacilitySlot>();
}

Ref<FacilitySlot> FacilityManager::GetFacilitySlotByFacilityId(int facility_id) const {
  return SlotOfVenue(facility_id).As<FacilitySlot>();
}

// Null has two causes that callers can't tell apart here: no plot holds the kind, or the plot has
// no finished shop yet.
Ref<FacilityBuild> FacilityManager::GetFacilityBuildByFacilityType(EFacilityType type) const {
  const Ref<FacilitySlot> slot = GetFacilitySlotByType(type);
  return slot ? slot->GetFacilityBuild() : nullptr;
}

Ref<FacilityBuild> FacilityManager::GetFacilityBuildByFacilityId(int facility_id) const {
  const Ref<FacilitySlot> slot = GetFacilitySlotByFacilityId(facility_id);
  return slot ? slot->GetFacilityBuild() : nullptr;
}

// A level of 0 also stands for a shop that is absent or still under construction.
int FacilityManager::GetFacilityFurnitureLevelByType(EFacilityType type, int furniture_type) const {
  const Ref<FacilityBuild> build = GetFacilityBuildByFacilityType(type);
  return build ? build->GetFurnitureLevelByUpdateType(furniture_type) : 0;
}

int64_t FacilityManager::GetFacilityUpdateRemainTime(EFacilityType type) const {
  const Ref<FacilitySlot> slot = GetFacilitySlotByType(type);
  return slot ? slot->GetRemainTime() : -1;
}

std::vector<Ref<FacilitySlot>> FacilityManager::BuiltSlots() const {
  std::vector<Ref<FacilitySlot>> slots;
  for (const Ref<VenueSlot>& slot : PresentSlots()) slots.push_back(slot.As<FacilitySlot>());
  return slots;
}

std::optional<VenueTerms> FacilityManager::Terms(int facility_id) const {
  const FacilityRow row = Row(facility_id);
  if (!row) return std::nullopt;
  // The price leaves the table's hundredths here, so a row holding 25000 gives 250.
  // GetFacilityBuildRefund scales the same column in the same way, and the two must stay in step.
  return VenueTerms{.kind = static_cast<int>(row.FType()),
                    .zone_level = row.ZoneLevel(),
                    .need_prosperity = row.NeedProsperityLv(),
                    .price = static_cast<float>(row.NeedMoney()) * 0.01f,
                    .water = row.NeedWater(),
                    .electric = row.NeedElectric()};
}

std::vector<int> FacilityManager::Candidates() const {
  std::vector<int> ids;
  const Ref<GameManager> game = GameManager::Instance();
  for (const FacilityRow& row : FacilityReps()) {
    // Without a game manager there is no open scene to compare with, so no row passes and the list
    // stays empty.
    if (row.MinSlotTyps() != ESlotType::Small && game && row.SceneId() == game->CurSceneID() &&
        row.Id() != 0) {
      ids.push_back(row.Id());
    }
  }
  return ids;
}

// Stages and pieces

void FacilityManager::InitStageData(int facility_id) {
  // A second run would only arrive at the same minima and maxima, so this return just spares the
  // walk. An id without a table row still gets an entry, an empty one, whose progress is 0.
  if (stage_data_dic_.contains(facility_id)) return;
  stage_data_dic_[facility_id].InitStageData(facility_id);
}

// The corrected stage is only returned; the saved one stays as it was until a caller stores the
// result.
int FacilityManager::CorrectFacilityStage(int facility_id,
                                          const std::vector<int>& furniture_id_list) const {
  const int saved = CommonSceneData::GetFacilityStageInfo(facility_id);
  const auto found = stage_data_dic_.find(facility_id);
  return found == stage_data_dic_.end()
             ? saved
             : found->second.CorrectFacilityStage(saved, furniture_id_list);
}

int FacilityManager::GetFacilityBuildProgress(int facility_id,
                                              const std::vector<int>& furniture_id_list) const {
  const auto found = stage_data_dic_.find(facility_id);
  if (found == stage_data_dic_.end()) return 0;
  return found->second.GetFacilityBuildProgress(CommonSceneData::GetFacilityStageInfo(facility_id),
                                                furniture_id_list);
}

void FacilityManager::SaveFacilityFurnitureInfo(const std::vector<int>& facility_furniture_list,
                                                int facility_id) {
  CommonSceneData::SetFacilityFurnitureInfo(facility_id,
                                            FurnitureListText(facility_furniture_list));
  // The save is written first and doesn't depend on a standing shop. When there is one, it is
  // handed the same list, so that its running figures follow the new pieces.
  if (const Ref<FacilityBuild> build = GetFacilityBuildByFacilityId(facility_id)) {
    build->RefreshFacilityAbilityData(facility_furniture_list);
  }
}

// Adds up the shop's own price, the cost of its refunded pieces level by level, and the activity's
// coins. An unknown id returns early with a zero refund, without the activity's part.
FacilityManager::Refund FacilityManager::GetFacilityBuildRefund(int facility_id) const {
  Refund refund;
  const FacilityRow facility = Row(facility_id);
  if (!facility) return refund;
  refund.coin = static_cast<float>(facility.NeedMoney()) * 0.01f;
  refund.water = facility.NeedWater();
  refund.electric = facility.NeedElectric();
  const Ref<FacilityBuild> build = GetFacilityBuildByFacilityId(facility_id);
  for (const int type : kRefundedPieces) {
    const int id = build ? build->GetFurnitureIdByUpdateType(type) : 0;
    // No piece of this kind, or no standing shop at all, skips just this kind; the shop's own
    // price counted above remains in the sum.
    if (id == 0) {
      LogError("没有找到这个附属设施家具类型对应的家具id");
      continue;
    }
    const FacilityFurnitureRow current = Piece(id);
    FacilityFurnitureRow piece;
    // The shop knows only the id of its present level, so the start of that chain is found among
    // the facility's first pieces by upgrade type. If none matches, `piece` stays empty and this
    // kind adds nothing.
    for (const int first : facility.FurnitureList()) {
      const FacilityFurnitureRow candidate = Piece(first);
      if (candidate && current &&
          candidate.FacilityUpgradeType() == current.FacilityUpgradeType()) {
        piece = candidate;
        break;
      }
    }
    // Every level of the chain up to the present one; a chain that never reaches it counts whole.
    std::vector<int> seen;
    // `seen` ends the walk on a chain that leads back to itself. With levels costing 100, 150 and
    // 200 and the second one present, 100 + 150 = 250 coins are added.
    for (; piece && std::ranges::find(seen, piece.Id()) == seen.end();
         piece = Piece(piece.NextLevel())) {
      seen.push_back(piece.Id());
      refund.coin += static_cast<float>(piece.NeedCoin());
      refund.water += piece.UseWater();
      refund.electric += piece.UseEnergy();
      // Tested after the sums, so that the present level's own cost is included.
      if (piece.Id() == id) break;
    }
  }
  // Added once, outside the loop over kinds, and to the coins alone; water and electric don't
  // change.
  refund.coin +=
      static_cast<float>(ActivityChristmasManager::Instance().GetFacilityBuildRefund(facility_id));
  return refund;
}

// Look-ups

FacilityRow FacilityManager::GetFacilityInfoFormType(EFacilityType type) {
  // Rows with a prosperity level of -1 are passed over, even in the current district. If that
  // district's only row of the kind has -1, another district's row is returned instead.
  return RowOfKind(
      FacilityReps(),
      [type](const FacilityRow& row) {
        return row.FType() == type && row.NeedProsperityLv() != -1;
      },
      [](const FacilityRow& row) { return row.SceneId(); });
}

// Unlike GetFacilityInfoFormType, this also accepts rows whose prosperity level is -1.
FacilityRow FacilityManager::GetFacilityCfgByFacilityType(EFacilityType type) {
  return RowOfKind(
      FacilityReps(), [type](const FacilityRow& row) { return row.FType() == type; },
      [](const FacilityRow& row) { return row.SceneId(); });
}

EFacilityType FacilityManager::GetFacilityTypeByDeliveryGood(int good_id) {
  for (const FacilityRow& row : FacilityReps()) {
    if (row.DeliveryGoods() == good_id) return row.FType();
  }
  // Food doubles as the answer for a good that no row delivers, so it doesn't prove that a match
  // was found.
  return EFacilityType::Food;
}

std::string FacilityManager::GetFacilityName(int facility_id) {
  const FacilityRow facility = Row(facility_id);
  return facility ? Tr(facility.Name()) : std::string();
}

std::string FacilityManager::GetFacilityNameByTypeName(EFacilityType type) const {
  // A standing shop supplies its own name; a kind that is absent or still being built gets the
  // registry's unbuilt name.
  if (const Ref<FacilityBuild> build = GetFacilityBuildByFacilityType(type)) {
    return build->GetFacilityName();
  }
  return GetUnbuiltFacilityName(static_cast<int>(type));
}

}  // namespace doorstep
