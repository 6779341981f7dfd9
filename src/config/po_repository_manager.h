#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/facility_un_satisfy_talking_type.h"
#include "config/po_repository.h"
#include "core/language/language_type.h"
#include "platform/base/ref.h"
#include "tables/enums.h"
#include "tables/furniture_anim_info.h"
#include "tables/global.h"
#include "tables/pet_furniture.h"
#include "tables/pet_furniture_animation.h"
#include "tables/pet_furniture_nagative_comment.h"

namespace doorstep {

struct GuideItem;

// The game's configuration: the tables, and the look-ups derived from them. Where two rows claim
// one key of a look-up, the first wins. Look-ups that hold texts follow the language.
//
// Code that only reads rows need not come here: RoomReps() of "tables/room.h" is Get<RoomRow>().
class PoRepositoryManager : public Tracked {
 public:
  static PoRepositoryManager& Instance();

  template <class Row>
  static PoRepository<Row> Get() {
    return PoRepository<Row>(Row::kTable);
  }
  static GlobalRow Global() { return GlobalReps().GetByPK(1); }

  // Builds the look-ups of the next two groups. Runs after the boot and at every scene start.
  void InitReps();

  // A rebuild makes new steps; those already handed out keep their lines.
  const std::map<int, std::shared_ptr<GuideItem>>& GuideMap() const { return guide_map_; }
  // The name of an upgrade type, or "".
  std::string GetFacilityFurnitureTypeName(EFacilityType type, int furniture_type) const;
  std::string GetPublicServiceFurnitureTypeName(EPublicServiceType type, int furniture_type) const;

  const std::map<int, int>& ProfessionAreaMap() const { return profession_area_map_; }
  const std::map<EPetType, std::vector<int>>& ProfessionPetMap() const {
    return profession_pet_map_;
  }
  // The career and the index of its skin, or (0, 0).
  std::pair<int, int> GetProfessionIdByBodyIcon(const std::string& icon) const;

  // Room furniture: a type's name or "", a FurnitureLevelUp id or -1, a row or none.
  std::string GetFurnitureName(int furniture_type);
  int GetFurnitureLevelUpTblID(int room_id, int furniture_id);
  FurnitureAnimInfoRow GetFurnitureAnimInfo(int room_id, int furniture_type);

  int GetRichmanGenerousProbability_Diamond() const;
  int GetRichmanGenerousProbability_Coin() const;
  std::string GetDiamondArray() const { return Global().DiamondArray(); }
  std::string GetFQADiretoryList() const { return Global().FQADiretoryList(); }
  std::string GetBlackFive2023Reward() const { return Global().BlackFive2023Reward(); }
  std::string GetBlackFive2023Time() const { return Global().BlackFive2023Time(); }

  // A remark at random, or -1 when there is nothing to say.
  static int DrawRemark(FieldList<int> pool);
  int GetFacilityUnSatisfyCommentId(FacilityUnSatisfyTalkingType talk_type) const;
  int GetPublicServiceUnSatisfyCommentId(FacilityUnSatisfyTalkingType talk_type) const;
  int GetLandlordClickTalk() const { return DrawRemark(Global().ClickLandlord()); }
  int GetLandlordVIPTalk() const { return DrawRemark(Global().VipLandlord()); }
  int GetLandlordCrowedTalk() const { return DrawRemark(Global().CrowdedLandlord()); }
  int GetLandlordNoWorkerTalk() const { return DrawRemark(Global().NoworkerLandlord()); }
  int GetLandlordUnrentedTalk() const { return DrawRemark(Global().UnrentedLandlord()); }

  // Ids of decoration furniture. Friends are the figures of tenants and pets.
  std::vector<int> AllThemeFurnitureList() const;
  std::vector<int> AllNormalFurnitureList() const;
  std::vector<int> AllFriendFurnitureList() const;
  // Scheme ids by decoration room.
  const std::map<int, std::vector<int>>& AllBuildingSchemeDic();

  // In the order in which prosperity unlocks it.
  const std::vector<PetFurnitureRow>& GetPetFurnitureList();
  PetFurnitureAnimationRow GetPetFurnitureAnimationCfg(EPetType pet, EPetFurnitureType piece) const;
  PetFurnitureNagativeCommentRow GetPetNagativeCommentCfg(EPetAttribute attribute,
                                                          EScaleType scale) const;

 private:
  void InitTexts();
  void InitGuide();
  void InitFacilityFurnitureTypeName();
  void InitPublicServiceFurnitureTypeName();
  void InitProfessionArea();
  void InitProfessionBodyIconId();
  void InitProfessionPetMap();
  void InitFurnitureTypeNameMap();
  void InitFurnitureLevelupMap();
  void InitFurnitureAnimInfoCfgFindDic();

  bool follows_language_ = false;
  std::map<int, std::shared_ptr<GuideItem>> guide_map_;
  std::map<std::pair<EFacilityType, int>, std::string> facility_furniture_type_name_;
  std::map<std::pair<EPublicServiceType, int>, std::string> public_service_furniture_type_name_;
  std::map<int, int> profession_area_map_;
  std::map<std::string, std::pair<int, int>> profession_body_icon_id_map_;
  std::map<EPetType, std::vector<int>> profession_pet_map_;

  // These are built when first needed.
  std::map<int, std::string> furniture_type_name_map_;
  std::optional<LanguageType> language_type_;  // Of those names.
  std::map<std::pair<int, int>, int> furniture_levelup_map_;
  std::map<std::pair<int, int>, FurnitureAnimInfoRow> furniture_anim_info_cfg_find_dic_;
  std::map<int, std::vector<int>> all_building_scheme_dic_;
  std::vector<PetFurnitureRow> pet_furniture_list_;
};

}  // namespace doorstep
