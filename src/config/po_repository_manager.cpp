/*
 * Builds indexes over the tables, so that callers can ask by kind of building, profession, icon or
 * room. InitReps fills the maps of tutorial steps, upgrade names and professions, and must run
 * before those are asked for. The other maps and lists are filled when first needed. Translated
 * text goes stale with the language: a signal rebuilds the steps and upgrade names, while
 * GetFurnitureName compares languages when asked.
 */
#include "config/po_repository_manager.h"

#include <algorithm>

#include "config/guide_item.h"
#include "core/language/language_manager.h"
#include "platform/base/per_run.h"
#include "platform/base/random.h"
#include "tables/area.h"
#include "tables/building_system_furniture.h"
#include "tables/building_system_scheme.h"
#include "tables/facility.h"
#include "tables/facility_furniture.h"
#include "tables/furniture.h"
#include "tables/furniture_level_up.h"
#include "tables/guide.h"
#include "tables/pet.h"
#include "tables/profession.h"
#include "tables/public_service.h"
#include "tables/public_service_furniture.h"

namespace doorstep {
namespace {

// Unlike operator[], this adds no entry for an unknown key. It returns a copy because the fallback
// lives no longer than the call.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

// The catalogues go by id, from 1 to the number of rows: a row numbered beyond that is not listed.
template <class Row>
std::vector<Row> NumberedRows(PoRepository<Row> table) {
  std::vector<Row> rows;
  // Rows 1, 2 and 5 make a count of 3, so ids 1 to 3 are tried and rows 1 and 2 are listed.
  // Starting at 1 avoids id 0, which would find the first row.
  for (int id = 1; id <= table.Count(); ++id) {
    if (const Row row = table.GetByPK(id)) rows.push_back(row);
  }
  return rows;
}

// The furniture's ids, like every catalogue's, from 1 to the number of rows: the content keeps
// them without gaps, so that every piece and figure is listed.
std::vector<int> DecorationIds(bool (*keep)(BuildingSystemFurnitureRow)) {
  std::vector<int> ids;
  for (BuildingSystemFurnitureRow piece : NumberedRows(BuildingSystemFurnitureReps())) {
    if (keep(piece)) ids.push_back(piece.Id());
  }
  return ids;
}

// Names each upgrade type of each kind of building after the first piece that has it.
template <class Building, class Kind, class Piece>
auto UpgradeTypeNames(Kind (Building::*kind)() const, int (Piece::*upgrade_type)() const) {
  std::map<std::pair<Kind, int>, std::string> names;
  for (Building building : PoRepositoryManager::Get<Building>()) {
    for (int id : building.FurnitureList()) {
      if (const Piece piece = PoRepositoryManager::Get<Piece>().GetByPK(id)) {
        // try_emplace keeps the name already there, so the order of the buildings, then of each
        // one's furniture list, decides which piece names the type. The text is translated now and
        // stored, so the map holds for one language.
        names.try_emplace({(building.*kind)(), (piece.*upgrade_type)()}, Tr(piece.Name()));
      }
    }
  }
  return names;
}

// Equal levels must compare false, as the sort requires of its ordering.
bool SortByProsperity(PetFurnitureRow a, PetFurnitureRow b) {
  return a.NeedProsperityLv() < b.NeedProsperityLv();
}

}  // namespace

PoRepositoryManager& PoRepositoryManager::Instance() { return PerRun<PoRepositoryManager>(); }

void PoRepositoryManager::InitReps() {
  // The flag makes a repeated InitReps subscribe only once; otherwise each change of language
  // would rebuild the texts several times.
  if (!std::exchange(follows_language_, true)) {
    LanguageManager::Instance().on_language_change.Add(this, &PoRepositoryManager::InitTexts);
  }
  InitTexts();
  // The profession maps hold ids and icon names but no translated text, so they are left out of
  // InitTexts.
  InitProfessionArea();
  InitProfessionBodyIconId();
  InitProfessionPetMap();
}

void PoRepositoryManager::InitTexts() {
  InitGuide();
  InitFacilityFurnitureTypeName();
  InitPublicServiceFurnitureTypeName();
}

void PoRepositoryManager::InitGuide() {
  // Without this, try_emplace below would keep the steps in the former language. Anyone still
  // holding a step keeps the old object with its old text.
  guide_map_.clear();
  for (GuideRow row : GuideReps()) {
    GuideItem step{.guide_id = row.Id(),
                   .next_guide_id = row.NextID(),
                   .guide_string = Tr(row.GuideStr()),
                   .mask_percent = static_cast<float>(row.ImaskPercent()),
                   .show = row.Show() == 1,
                   .show_finger = row.ShowFinger() == 1,
                   .end_flag = row.EndFlag(),
                   .guide_finger_path = row.GuideFingerPath(),
                   .world_finger_obj = row.BWorldObj() == 1,
                   .guide_target_path = row.GuideTargetPath(),
                   .language_type = LanguageManager::Instance().CurLanguageType()};
    guide_map_.try_emplace(row.Id(), std::make_shared<GuideItem>(std::move(step)));
  }
}

void PoRepositoryManager::InitFacilityFurnitureTypeName() {
  // The map is replaced whole, so nothing of the former language stays.
  facility_furniture_type_name_ =
      UpgradeTypeNames(&FacilityRow::FType, &FacilityFurnitureRow::FacilityUpgradeType);
}

void PoRepositoryManager::InitPublicServiceFurnitureTypeName() {
  public_service_furniture_type_name_ =
      UpgradeTypeNames(&PublicServiceRow::PSType, &PublicServiceFurnitureRow::ServiceUpgradeType);
}

void PoRepositoryManager::InitProfessionArea() {
  profession_area_map_.clear();
  for (AreaRow area : AreaReps()) {
    // A career listed by two areas belongs to the one that comes first in the table.
    for (int career : area.AreaCarrer()) profession_area_map_.try_emplace(career, area.Id());
  }
}

void PoRepositoryManager::InitProfessionBodyIconId() {
  profession_body_icon_id_map_.clear();
  for (ProfessionRow career : ProfessionReps()) {
    int index = 0;
    for (const std::string& icon : career.BodyIconSprite()) {
      // Maps an icon to its profession and its position in that profession's list: the second icon
      // of profession 7 gives {7, 1}. The position advances even when an earlier profession
      // already has the icon, so it stays true to the list.
      profession_body_icon_id_map_.try_emplace(icon, career.Id(), index++);
    }
  }
}

void PoRepositoryManager::InitProfessionPetMap() {
  profession_pet_map_.clear();
  for (ProfessionRow career : ProfessionReps()) {
    // PetID 0 must not reach GetByPK, which would return the first pet and file the profession
    // under that pet's type.
    if (career.PetID() <= 0) continue;
    if (const PetRow pet = PetReps().GetByPK(career.PetID())) {
      profession_pet_map_[pet.PetType()].push_back(career.Id());
    }
  }
}

void PoRepositoryManager::InitFurnitureTypeNameMap() {
  furniture_type_name_map_.clear();
  for (FurnitureRow piece : FurnitureReps()) {
    // The first piece of a type names it, and the test spares translating the names of the rest.
    if (!furniture_type_name_map_.contains(piece.FurnitureType())) {
      furniture_type_name_map_[piece.FurnitureType()] = Tr(piece.FurnitureTypeName());
    }
  }
  // Marks which language the names are in; without it GetFurnitureName could not tell when to
  // rebuild them.
  language_type_ = LanguageManager::Instance().CurLanguageType();
}

void PoRepositoryManager::InitFurnitureLevelupMap() {
  for (FurnitureLevelUpRow row : FurnitureLevelUpReps()) {
    // Should two rows share a room and a piece, the first one counts.
    furniture_levelup_map_.try_emplace({row.RoomID(), row.FurnitureID()}, row.Id());
  }
}

void PoRepositoryManager::InitFurnitureAnimInfoCfgFindDic() {
  for (FurnitureAnimInfoRow row : FurnitureAnimInfoReps()) {
    for (int room_id : row.RoomIdList()) {
      // One row serves several rooms: rooms 3 and 4 with type 2 make the keys {3, 2} and {4, 2}.
      // The first row to claim a key keeps it.
      furniture_anim_info_cfg_find_dic_.try_emplace({room_id, row.FurnitureType()}, row);
    }
  }
}

std::string PoRepositoryManager::GetFacilityFurnitureTypeName(EFacilityType type,
                                                              int furniture_type) const {
  // Gives "" for a pair that no building has.
  return ValueOr(facility_furniture_type_name_, {type, furniture_type});
}

std::string PoRepositoryManager::GetPublicServiceFurnitureTypeName(EPublicServiceType type,
                                                                   int furniture_type) const {
  return ValueOr(public_service_furniture_type_name_, {type, furniture_type});
}

std::pair<int, int> PoRepositoryManager::GetProfessionIdByBodyIcon(const std::string& icon) const {
  // An unknown icon gives {0, 0}. Position 0 is also that of a first icon, so look at the id to
  // tell them apart.
  return ValueOr(profession_body_icon_id_map_, icon);
}

std::string PoRepositoryManager::GetFurnitureName(int furniture_type) {
  if (language_type_ != LanguageManager::Instance().CurLanguageType()) InitFurnitureTypeNameMap();
  return ValueOr(furniture_type_name_map_, furniture_type);
}

int PoRepositoryManager::GetFurnitureLevelUpTblID(int room_id, int furniture_id) {
  // An empty map means not built yet. It holds ids alone, so a change of language does not touch
  // it.
  if (furniture_levelup_map_.empty()) InitFurnitureLevelupMap();
  // The answer for none is -1 because 0, passed to GetByPK, would find the first row.
  return ValueOr(furniture_levelup_map_, {room_id, furniture_id}, -1);
}

FurnitureAnimInfoRow PoRepositoryManager::GetFurnitureAnimInfo(int room_id, int furniture_type) {
  if (furniture_anim_info_cfg_find_dic_.empty()) InitFurnitureAnimInfoCfgFindDic();
  // A pair without a row gives a default row, which tests false.
  return ValueOr(furniture_anim_info_cfg_find_dic_, {room_id, furniture_type});
}

int PoRepositoryManager::GetRichmanGenerousProbability_Diamond() const {
  // The list holds the diamond figure first and the coin figure second, and this method and the
  // next rely on that order.
  return Global().RichmanGenerousProbability()[0];
}

int PoRepositoryManager::GetRichmanGenerousProbability_Coin() const {
  return Global().RichmanGenerousProbability()[1];
}

// Never 0 for an empty pool: that id would find the first remark of the table.
int PoRepositoryManager::DrawRemark(FieldList<int> pool) {
  return pool.empty() ? -1 : Random::Pick(pool);
}

int PoRepositoryManager::GetFacilityUnSatisfyCommentId(
    FacilityUnSatisfyTalkingType talk_type) const {
  using enum FacilityUnSatisfyTalkingType;
  // With no default here, a compiler can warn when a new reason has no case.
  switch (talk_type) {
    case UnBuilt:
      return DrawRemark(Global().UnBuilt());
    case Closed:
      return DrawRemark(Global().Closed());
    case QueueFull:
      return DrawRemark(Global().Queue());
    case PowerCut:
      return DrawRemark(Global().PowerCut());
    case NoEmployeeState:
      return DrawRemark(Global().NoEmployeeState());
    case NotEnoughStock:
      return DrawRemark(Global().NotEnoughStock());
    case NotEnoughStaff:
      return DrawRemark(Global().NotEnoughStaff());
  }
  // Reached only by a value that is none of the enumerators.
  return -1;
}

int PoRepositoryManager::GetPublicServiceUnSatisfyCommentId(
    FacilityUnSatisfyTalkingType talk_type) const {
  using enum FacilityUnSatisfyTalkingType;
  switch (talk_type) {
    case UnBuilt:
      return DrawRemark(Global().UnBuiltPublicService());
    case QueueFull:
      return DrawRemark(Global().QueuePublicService());
    // Power cuts draw from the same pool as they do for facilities. The reasons without a case
    // here have no remark for a public service and give -1.
    case PowerCut:
      return DrawRemark(Global().PowerCut());
    default:
      return -1;
  }
}

std::vector<int> PoRepositoryManager::AllThemeFurnitureList() const {
  // The test captures nothing, which lets it convert to the plain function pointer that
  // DecorationIds takes.
  return DecorationIds([](BuildingSystemFurnitureRow piece) { return piece.ThemeType() > 0; });
}

std::vector<int> PoRepositoryManager::AllNormalFurnitureList() const {
  // Exactly 0 means no theme, so no piece is both in this list and in the themed one.
  return DecorationIds([](BuildingSystemFurnitureRow piece) { return piece.ThemeType() == 0; });
}

std::vector<int> PoRepositoryManager::AllFriendFurnitureList() const {
  // This goes by class and not by theme, so a piece listed here can also be in one of the two
  // lists above.
  return DecorationIds([](BuildingSystemFurnitureRow piece) {
    return piece.ClassType() == EBackpackFurnitureType::Renter ||
           piece.ClassType() == EBackpackFurnitureType::Pet;
  });
}

const std::map<int, std::vector<int>>& PoRepositoryManager::AllBuildingSchemeDic() {
  // Filled on the first call, with each room's schemes in table order. Callers get a reference to
  // the manager's own map, not a copy.
  if (all_building_scheme_dic_.empty()) {
    for (BuildingSystemSchemeRow scheme : BuildingSystemSchemeReps()) {
      all_building_scheme_dic_[scheme.BelongBuildingRoom()].push_back(scheme.Id());
    }
  }
  return all_building_scheme_dic_;
}

const std::vector<PetFurnitureRow>& PoRepositoryManager::GetPetFurnitureList() {
  if (pet_furniture_list_.empty()) {
    pet_furniture_list_ = NumberedRows(PetFurnitureReps());
    // A stable sort keeps pieces of equal level in id order: levels 3, 1 and 3 for ids 1, 2 and 3
    // give the order 2, 1, 3.
    std::ranges::stable_sort(pet_furniture_list_, SortByProsperity);
  }
  return pet_furniture_list_;
}

PetFurnitureAnimationRow PoRepositoryManager::GetPetFurnitureAnimationCfg(
    EPetType pet, EPetFurnitureType piece) const {
  // Scans the table on each call. The first row that matches both counts, and a pair without one
  // gives a row that tests false.
  return PetFurnitureAnimationReps().FindFirst([&](PetFurnitureAnimationRow row) {
    return row.PetType() == pet && row.FurnitureType() == piece;
  });
}

PetFurnitureNagativeCommentRow PoRepositoryManager::GetPetNagativeCommentCfg(
    EPetAttribute attribute, EScaleType scale) const {
  // Both the attribute and the scale must match; as above, no match gives a row that tests false.
  return PetNagativeCommentReps().FindFirst([&](PetFurnitureNagativeCommentRow row) {
    return row.PetAttribute() == attribute && row.PetScale() == scale;
  });
}

}  // namespace doorstep
