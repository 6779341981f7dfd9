/*
 * Turns a room's decoration into a cloud payload and back. The payload gathers the saved layouts,
 * names and settings, converts them to and from JSON, and WriteLocalData writes them into the
 * saved game slot by slot over several frames. Layouts and names are optional, so that a slot
 * never loaded stays distinct from an empty one. The constructor takes the room's change callback,
 * so that local edits reach this object.
 */
#include "decoration/schemes/building_server_data.h"

#include <algorithm>
#include <array>

#include "decoration/schemes/building_system_local_data.h"
#include "platform/base/json.h"
#include "save/records/synced_stamps.h"
#include "save/values/decoration.h"

namespace doorstep {
namespace {

constexpr int kSchemeCount = BuildingSystemLocalData::kMaxSchemeCount;
constexpr int kPiecesPerFrame = 500;

// The first layout's member has no digit, though the first name's has.
std::string LayoutMember(int scheme) {
  return Concat("PlacedBuilding", scheme > 0 ? ToString(scheme) : "");
}
std::string NameMember(int scheme) { return Concat("SchemeName", scheme); }

struct RoomPayload : ServerDataBase {
  // The free room counts as bought from the start, which is the value that stays if the JSON has
  // no HasBuy.
  explicit RoomPayload(BuildingSystemLocalData& owner)
      : room(owner), has_buy(owner.LandlordId() == BuildingSystemLocalData::kFreeRoomId) {}

  // From the saved game and not from memory: a slot may still be loading.
  void FillSaveData() override {
    room.InitBuildingSchemeData(false);
    for (int i = 0; i < kSchemeCount; ++i) {
      const Ref<BuildingSchemeData> scheme = room.GetTargetBuildingSchemeData(i);
      // A slot never loaded is left out and not sent as an empty list, so that restoring it gives
      // the default layout and not a bare room.
      if (scheme->MaxIdx() != BuildingSchemeData::kNeverLoaded)
        layouts[i] = scheme->ReadSavedLayout();
      names[i] = scheme->SchemeName();
    }
    has_buy = room.HasBuy();
    use_scheme_index = room.UseSchemeIndex();
    unlocked_scheme_count = room.UnLockedSchemeCount();
  }

  void OnGetGameData(Json& object) const override {
    for (int i = 0; i < kSchemeCount; ++i) {
      if (layouts[i]) object.Set(LayoutMember(i), WriteLayout(*layouts[i]));
    }
    for (int i = 0; i < kSchemeCount; ++i) {
      if (names[i]) object.Set(NameMember(i), *names[i]);
    }
    object.Set("HasBuy", has_buy);
    object.Set("UseScheme", use_scheme_index);
    object.Set("OpenSchemeCount", unlocked_scheme_count);
  }

  void OnParseGameData(const Json& object) override {
    for (int i = 0; i < kSchemeCount; ++i) {
      if (const Json* text = object.Find(LayoutMember(i))) {
        layouts[i] = ParseLayout(text->AsString(), room.LandlordId(), i);
        // A missing layout is accepted, but an unreadable one stops the parse, as leaving it unset
        // would replace the player's slot with the default.
        if (!layouts[i]) throw JsonError(LayoutMember(i) + " is not a layout");
      }
      names[i] = object.Get(NameMember(i), names[i]);
    }
    has_buy = object.Get("HasBuy", has_buy);
    use_scheme_index = object.Get("UseScheme", 0);
    // A count of 0 is treated like a missing one and leaves the number of free slots in place.
    if (const int count = object.Get("OpenSchemeCount", 0); count != 0)
      unlocked_scheme_count = count;
  }

  BuildingSystemLocalData& room;
  std::array<std::optional<DecorationLayout>, kSchemeCount> layouts;
  std::array<std::optional<std::string>, kSchemeCount> names;
  int has_buy;
  int use_scheme_index = 0;
  int unlocked_scheme_count = GameDataManager::kFreeSchemeCount;
};

// A slot that is given no layout starts again from the room's default one.
Routine ReplaceLayout(Ref<BuildingSchemeData> scheme, const DecorationLayout* layout) {
  // Passing true leaves the backpack alone and reports no change. The layout is held by pointer
  // across frames, so the caller must keep it alive until the routine ends.
  co_await scheme->OnRemoveAllPlacedObject(true);
  if (!layout) {
    // Emptying has left the highest index at 0, which would load as a bare room. This value makes
    // the next load copy the default.
    scheme->SetMaxIdx(BuildingSchemeData::kNeverLoaded);
    co_return;
  }
  int max_idx = 0;
  for (int done = 0; const BuildingSaveData& record : *layout) {
    // Indexes may have gaps, so the highest is tracked and not the count: records 1, 2 and 7 give
    // 7.
    max_idx = std::max(max_idx, record.idx);
    record.Save();
    if (++done % kPiecesPerFrame == 0) co_await NextFrame();
  }
  // Written after the last record. Until then the saved value is 0, so a slot written only in part
  // reads as empty.
  scheme->SetMaxIdx(max_idx);
}

}  // namespace

BuildingServerData::BuildingServerData(BuildingSystemLocalData& room)
    : ServerSaveDataBase(GameDataManager::GetBuildingServerSaveKey(room.LandlordId())),
      room_(room) {
  room_.SetDataChangedCallback(Bind(this, &BuildingServerData::LocalDataChanged));
}

int BuildingServerData::LandlordId() const { return room_.LandlordId(); }

std::unique_ptr<ServerDataBase> BuildingServerData::GetServerData() {
  return std::make_unique<RoomPayload>(room_);
}

// The slots in memory are left empty: the game restarts after a cloud load, and the boot loads
// them.
Routine BuildingServerData::WriteLocalData(const ServerDataBase& payload) {
  // The cast is unchecked, so the payload must be of the type that GetServerData creates.
  const auto& data = static_cast<const RoomPayload&>(payload);
  room_.InitBuildingSchemeData(false);
  for (int i = 0; i < kSchemeCount; ++i) {
    // A room that was not bought gets no layout, whatever the payload holds, and so starts again
    // from its default.
    const DecorationLayout* layout =
        data.has_buy != 0 && data.layouts[i] ? &*data.layouts[i] : nullptr;
    co_await ReplaceLayout(room_.GetTargetBuildingSchemeData(i), layout);
    // A name absent from the payload leaves the slot's present name as it is.
    if (data.names[i]) room_.SetBuildingSchemeName(i, *data.names[i]);
  }
  room_.SetHasBuy(data.has_buy != 0);
  room_.ChangeUseSchemeIndex(data.use_scheme_index);
  room_.SetUnLockedSchemeCount(data.unlocked_scheme_count);
  // The unlocked count is passed to both the room and GameDataManager, so a change to one call
  // needs the same in the other.
  GameDataManager::SetUnlockedSchemeCount(LandlordId(), data.unlocked_scheme_count);
}

}  // namespace doorstep
