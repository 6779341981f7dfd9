/*
 * Keeps a room's furniture in two forms: an ordered list of entries, saved as text joined with
 * '|', and a map of live pieces whose figures feed the totals. Loading and upgrading both go
 * through RefreshOneFurniture, which swaps the piece, its entry and its share of the totals
 * together. An entry can exist without a live piece, so id and level are looked up in the list,
 * and what stands in the room in the map. RefreshOneFurniture does not save: UpgradeFurniture and
 * RecycleSpecialFurniture write the list afterwards. Previews stay out of both list and map.
 */
#include <algorithm>

#include "city/prosperity/prosperity_level_manager.h"
#include "config/po_repository_manager.h"
#include "core/session/game_manager.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/template.h"
#include "rooms/district_state.h"
#include "rooms/furniture/furniture_list.h"
#include "rooms/room_events.h"
#include "rooms/upgradable.h"
#include "save/scene/rooms.h"
#include "tables/furniture_level_up.h"
#include "tables/room.h"
#include "ui/feedback/effect_obj_show.h"

namespace doorstep {
namespace {

// By room and the name of the special furniture type.
constexpr SavedFor<int, int, std::string> kSpecialFurnitureSlot{"{0}_{1}", kFurniturePlaceholder};

}  // namespace

// Loading and saving

void Upgradable::RoomInit() {
  const RoomRow room = RoomReps().GetByPK(room_id_);
  if (!room) return;
  cur_room_type_ = RoomType{room.RoomType()};
  RefreshRoomBuildInfo();

  const std::string saved = FurnitureListOf(room_id_);
  const std::string list = AlignFurnitureList(saved, room.FurnitureList());
  const Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
  prosperity->GetRoomCurUpdateInfo(room_id_, now_total_furniture_level, max_total_furniture_level);
  // When both sums come back as zero, they are counted from the list instead, against the present
  // prosperity level.
  if (now_total_furniture_level == 0 && max_total_furniture_level == 0) {
    const FurnitureLevels levels = CountFurnitureLevels(list, prosperity->CurProsperityLevel());
    now_total_furniture_level = levels.now;
    max_total_furniture_level = levels.reachable;
  }
  if (list != "null") LoadFurniture(list);
  RefreshBuildProgress();
  prosperity->OnLevelChangedHandles.Add(this, &Upgradable::RefreshProgressCallback);

  // A saved text with unknown furniture is not overwritten at start. Otherwise the aligned list is
  // written back, so that the save matches what the room now holds.
  if (HasUnknownFurniture(saved)) {
    LogError("Room {} has furniture that cannot be read: \"{}\"", RoomID(), saved);
  } else {
    SaveCurRoomFurnitureInfo();
  }
}

void Upgradable::LoadFurniture(const std::string& list) {
  for (const std::string& entry : Split(list, '|')) {
    const int id = TryParseInt(entry).value_or(0);
    if (id == kFurniturePlaceholder || FindFurniture(id)) {
      RefreshOneFurniture(id, false);
    } else {
      // Pushed directly, because SetEntry keeps one entry per type and would merge several
      // unreadable ones. The text stays so that a later save writes it back.
      furniture_id_map_.push_back({FurnitureType::Null2, 0, entry});
    }
  }
}

std::string Upgradable::GetRoomFurnitureInfo() const {
  return CommonSceneData::GetRoomFurnitureInfo(room_id_);
}

void Upgradable::SaveRoomFurnitureInfo(std::string_view furniture_info) const {
  CommonSceneData::SaveRoomFurnitureInfo(room_id_, furniture_info);
}

void Upgradable::SaveCurRoomFurnitureInfo() const {
  std::vector<std::string> texts;
  for (const Entry& entry : furniture_id_map_) {
    texts.push_back(entry.type == FurnitureType::Null2 ? entry.unread : ToString(entry.id));
  }
  CommonSceneData::GetRoomFurnitureInfo.Set(room_id_, Join(texts, '|'));
}

// The record

const Upgradable::Entry* Upgradable::FindEntry(FurnitureType type) const {
  const auto found = std::ranges::find(furniture_id_map_, type, &Entry::type);
  return found == furniture_id_map_.end() ? nullptr : &*found;
}

void Upgradable::SetEntry(FurnitureType type, int id) {
  const auto found = std::ranges::find(furniture_id_map_, type, &Entry::type);
  if (found != furniture_id_map_.end()) {
    found->id = id;
    return;
  }
  // A new type takes the place freed last, once. With A, B, C listed, removing B frees place 1,
  // and a new D gives A, D, C. With no freed place, SIZE_MAX is cut down to the list's size, which
  // appends.
  const size_t place = std::min(std::exchange(freed_entry_, SIZE_MAX), furniture_id_map_.size());
  furniture_id_map_.insert(furniture_id_map_.begin() + static_cast<int>(place), {type, id, {}});
}

void Upgradable::RemoveEntry(FurnitureType type) {
  const auto found = std::ranges::find(furniture_id_map_, type, &Entry::type);
  if (found == furniture_id_map_.end()) return;
  freed_entry_ = found - furniture_id_map_.begin();
  furniture_id_map_.erase(found);
}

std::vector<int> Upgradable::FurnitureIDs() const {
  std::vector<int> ids;
  for (const Entry& entry : furniture_id_map_) {
    // Unread entries and others without a table row are left out, so GetOneCanUpgradeFurnitureType
    // can use each row unchecked.
    if (FindFurniture(entry.id)) ids.push_back(entry.id);
  }
  return ids;
}

int Upgradable::GetFurnitureIDByType(FurnitureType type) const {
  const Entry* entry = FindEntry(type);
  return entry ? entry->id : -1;
}

int Upgradable::GetFurnitureLevel(FurnitureType type) const {
  const FurnitureRow row = FindFurniture(GetFurnitureIDByType(type));
  return row ? row.Level() : -1;
}

int Upgradable::GetFurnitureNextLevelID(FurnitureType type, int furniture_id) const {
  const Entry* entry = FindEntry(type);
  const FurnitureRow row = FindFurniture(entry ? entry->id : furniture_id);
  // The listed id wins over the one passed in. The passed id counts only for a type with no entry,
  // and then only for a special piece, which is how its first purchase finds a level.
  return row && (entry || IsSpecial(row)) ? row.NextLevel() : -1;
}

FurnitureType Upgradable::GetOneCanUpgradeFurnitureType() const {
  for (const int id : FurnitureIDs()) {
    const FurnitureRow next = FindFurniture(FindFurniture(id).NextLevel());
    if (next && next.NeedProsperityLv() <= CurrentProsperityLevel()) return TypeOf(next);
  }
  return FurnitureType::Null1;
}

// The pieces

Ref<FurnitureInfo> Upgradable::GetFurniture(FurnitureType type) const {
  const auto found = furniture_map_.find(type);
  return found == furniture_map_.end() ? nullptr : found->second;
}

bool Upgradable::IsFurnitureOpen(FurnitureType type) const {
  const Ref<FurnitureInfo> piece = GetFurniture(type);
  return piece && piece->cur_furniture_level > 0;
}

Ref<Object> Upgradable::GetFurnitureInteractionTrans(FurnitureType type) const {
  const Ref<FurnitureInfo> piece = GetFurniture(type);
  return piece ? piece->GetInteractionTrans() : nullptr;
}

int Upgradable::UpgradeFurniture(FurnitureType type, int furniture_id) {
  // The preview goes first: this shows the hidden piece again, and RetirePiece would take an
  // inactive old piece for one still waiting its turn.
  DestroyPreviewObj();
  const int next = GetFurnitureNextLevelID(type, furniture_id);
  if (next > 0) {
    RefreshOneFurniture(next, true);
    // Saved before the signal, so that a listener reading the saved list finds the new id.
    SaveCurRoomFurnitureInfo();
    RoomEvents::BuildStateChanged().Emit();
  }
  return next;
}

void Upgradable::RefreshOneFurniture(int furniture_id, bool is_upgrade) {
  if (furniture_id == kFurniturePlaceholder) SetEntry(FurnitureType::Null1, furniture_id);
  const FurnitureRow row = FindFurniture(furniture_id);
  if (!row) return;

  // The old piece's figures leave the totals here, before the new ones are added, so that nothing
  // counts twice.
  const Ref<FurnitureInfo> old_piece = TakePiece(TypeOf(row));
  const int old_supply = old_piece ? old_piece->supply_water_or_electric : 0;
  SetEntry(TypeOf(row), furniture_id);
  const Ref<FurnitureInfo> piece = CreatePiece(row);
  RetirePiece(old_piece, piece);
  // Without a prefab or a place to stand there is no live piece; the entry stays listed, but adds
  // nothing to the totals.
  if (!piece) return;

  furniture_map_[TypeOf(row)] = piece;
  FillPiece(*piece, row);
  // Must follow FillPiece, since the sums are taken from the figures it writes into the piece.
  AddToTotals(*piece, +1);
  if (is_upgrade) AnnounceUpgrade(*piece, old_supply);
  OnRefreshOneFurniture(*piece);
}

Ref<FurnitureInfo> Upgradable::CreatePiece(FurnitureRow row) const {
  const Ref<Object> parent = generate_parent_->Find(EnumName(TypeOf(row)));
  if (row.PrefabName() == "null" || !parent) return nullptr;
  const auto piece =
      Instantiate<FurnitureInfo>(Concat("Scene", SceneID(), "/Upgrade/", row.PrefabName()), parent);
  if (piece) piece->RefreshFurnitureSortingLayer(room_layer_, room_base_layer_offset_);
  return piece;
}

// Takes the piece out of the map and the totals, but not out of the list. The object still exists,
// and the caller must destroy it.
Ref<FurnitureInfo> Upgradable::TakePiece(FurnitureType type) {
  const Ref<FurnitureInfo> piece = GetFurniture(type);
  if (piece) AddToTotals(*piece, -1);
  furniture_map_.erase(type);
  return piece;
}

// The old piece lifts out, and only then does its successor drop in. Either may be none.
void Upgradable::RetirePiece(Ref<FurnitureInfo> old_piece, Ref<FurnitureInfo> successor) {
  // After quick taps the old piece is itself still waiting for its turn, which passes on.
  const bool waiting = old_piece && !old_piece->GetObject().ActiveSelf();
  const bool lifts_out = old_piece && old_piece->NeedExitAnim() && !waiting;
  if (successor && (waiting || lifts_out)) {
    successor->SetActive(false);
  } else if (successor && init_) {
    successor->OnEnter();
  }
  if (!old_piece) return;
  if (!lifts_out) return old_piece->DestroyObject();

  old_piece->OnExit([this, old_piece] {
    old_piece->DestroyObject();
    // The map is asked only when the exit ends, since the successor may have changed. If levels 2
    // and 3 are bought while level 1 lifts out, 2 is destroyed unseen and 3 drops in. If the type
    // is gone by then, nothing enters.
    if (const Ref<FurnitureInfo> latest = GetFurniture(old_piece->cur_furniture_type)) {
      latest->SetActive(true);
      latest->OnEnter();
    }
  });
}

void Upgradable::FillPiece(FurnitureInfo& piece, FurnitureRow row) const {
  piece.cur_furniture_id = row.Id();
  piece.cur_furniture_level = row.Level();
  piece.cur_furniture_type = TypeOf(row);
  piece.next_furniture_id = row.NextLevel();
  piece.special = IsSpecial(row);

  // The figures are looked up by room and piece together. Without a row the piece keeps those it
  // was created with.
  const FurnitureLevelUpRow values = FurnitureLevelUpReps().GetByPK(
      PoRepositoryManager::Instance().GetFurnitureLevelUpTblID(room_id_, row.Id()));
  if (!values) return;
  piece.use_energy = values.UseEnergy();
  piece.use_water = values.UseWater();
  piece.coin_earnings = values.CoinEarnings();
  piece.supply_water_or_electric = values.SupplyWaterOrElectric();
  piece.function_data = values.FunctionData();
}

// A special piece counts in both sums: 30 from a normal piece and 20 from a special one give a
// total of 50, of which 20 is special. Taking a piece out gives the right sums only if its figures
// are the ones that were added.
void Upgradable::AddToTotals(const FurnitureInfo& piece, int sign) {
  total_used_energy_ += sign * piece.use_energy;
  total_used_water_ += sign * piece.use_water;
  total_supply_water_or_electric_ += sign * piece.supply_water_or_electric;
  const auto earning = static_cast<float>(sign * piece.coin_earnings);
  total_earning_ += earning;
  if (piece.special) special_earning_ += earning;
}

// Sums the earnings afresh from the live pieces, for when their coin_earnings have changed since
// they were added. The water and energy totals are left alone.
void Upgradable::RefreshTotalEarning() {
  total_earning_ = special_earning_ = 0;
  for (const auto& [type, piece] : furniture_map_) {
    total_earning_ += static_cast<float>(piece->coin_earnings);
    if (piece->special) special_earning_ += static_cast<float>(piece->coin_earnings);
  }
}

void Upgradable::AnnounceUpgrade(const FurnitureInfo& piece, int old_supply) const {
  // Only the difference is passed on: a supply that goes from 40 to 60 adds 20. Loading skips this
  // method altogether.
  const int gain = piece.supply_water_or_electric - old_supply;
  if (SuppliesWater(piece.cur_furniture_type)) GameManager::Instance()->RefreshWater(gain);
  if (SuppliesElectric(piece.cur_furniture_type)) GameManager::Instance()->RefreshElectric(gain);
  if (const Ref<Object> anchor = piece.GetUpdateEffectTrans()) {
    ShowEffect(anchor->Position(), "EffectUpdateFurniture");
  }
}

// Selection

Ref<Object> Upgradable::GetFurnitureFollowTarget(FurnitureType type, int furniture_id) {
  // Ends the earlier selection or preview, so that at most one is held at a time.
  DestroyPreviewObj();
  const Ref<FurnitureInfo> piece = GetFurniture(type);
  const Ref<Object> target = piece ? piece->FollowTarget() : nullptr;
  if (piece && piece->cur_furniture_level != 0) {
    piece->SetSelectedState();
    cur_selected_furniture_ = piece;
    return target;
  }

  // A piece at level 0 is not built yet. It is hidden to make room for the preview, and remembered
  // so that DestroyPreviewObj can show it again.
  cur_hide_game_obj_ = target;
  if (target) target->SetActive(false);
  const FurnitureRow next = FindFurniture(GetFurnitureNextLevelID(type, furniture_id));
  // The preview is made by CreatePiece alone, so it never reaches the map, the list or the totals.
  const Ref<FurnitureInfo> preview = next ? CreatePiece(next) : nullptr;
  if (!preview) return target;
  preview->SetPreviewState();
  preview_game_obj_ = preview->ObjectRef();
  return preview_game_obj_;
}

void Upgradable::DestroyPreviewObj() {
  // Each reference is cleared as it is taken, so a second call does nothing.
  if (const auto preview = std::exchange(preview_game_obj_, nullptr)) preview->Destroy();
  if (const auto hidden = std::exchange(cur_hide_game_obj_, nullptr)) hidden->SetActive(true);
  if (const auto selected = std::exchange(cur_selected_furniture_, nullptr)) {
    selected->ResetOriMat();
  }
}

// Progress

void Upgradable::RefreshBuildProgress() {
  build_progress_ = FurnishingProgress({now_total_furniture_level, max_total_furniture_level});
}

void Upgradable::RefreshProgressCallback() {
  // A new prosperity level moves only the levels within reach; those already gained are kept as
  // they are.
  max_total_furniture_level = ProsperityLevelManager::Instance()->GetRoomFurnitureTotalLevel(
      CurrentProsperityLevel(), room_id_);
  RefreshBuildProgress();
}

// Special pieces

int Upgradable::GetSpecialFurnitureSlot(FurnitureType special_type) const {
  // Gives kFurniturePlaceholder when no slot has been saved for this type in this room.
  return kSpecialFurnitureSlot(room_id_, EnumName(special_type));
}

void Upgradable::ReplaceSpecialFurnitureSlot(int slot, FurnitureType special_type) {
  // Frees the entry's place, which the special piece takes when it is listed next. The list is not
  // saved here; UpgradeFurniture does so once the piece is placed.
  RemoveEntry(FurnitureType{slot});
  kSpecialFurnitureSlot.Set(room_id_, EnumName(special_type), slot);
}

int Upgradable::RecycleSpecialFurniture(FurnitureType special_type) {
  if (const Ref<FurnitureInfo> piece = TakePiece(special_type)) {
    RemoveEntry(special_type);
    piece->DestroyObject();
  }
  // Read before the saved slot is deleted below, after which only the default would come back.
  const int slot = GetSpecialFurnitureSlot(special_type);
  // The slot's number serves as both type and id. The entry returns to the place that the special
  // piece has just freed, so the list keeps its order.
  SetEntry(FurnitureType{slot}, slot);
  kSpecialFurnitureSlot.Delete(room_id_, EnumName(special_type));
  SaveCurRoomFurnitureInfo();
  return slot;
}

}  // namespace doorstep
