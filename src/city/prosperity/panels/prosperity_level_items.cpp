/*
 * Turns an unlock, given as an id and a type, into a name, a picture and tip texts, and shows them
 * on a small or a big cell. The two look functions do the lookup without touching any cell: they
 * read the game tables, or the fixed lists here for unlocks that have no row of their own.
 * InitItem then applies the look and keeps the tip texts, which a press hands to the one shared
 * tip panel and a release takes away. InitItem must therefore run before a cell can show a useful
 * tip.
 */
#include "city/prosperity/panels/prosperity_level_items.h"

#include "city/prosperity/panels/prosperity_unlock_tip_ui.h"
#include "config/districts.h"
#include "config/po_repository_manager.h"
#include "core/lc_helper.h"
#include "facilities/facility_types.h"
#include "rooms/tenants/renter_manager.h"
#include "tables/area.h"
#include "tables/building_system_room.h"
#include "tables/facility.h"
#include "tables/profession.h"
#include "tables/public_service.h"
#include "tables/scene.h"

namespace doorstep {

REGISTER_COMPONENT(NormalProsperityLevelItem);
REGISTER_COMPONENT(SpecialProsperityLevelItem);

namespace {

using enum ProsperityLevelUnlockType;

// The name's background is orange on a small cell and purple on a big one; grey replaces either
// while the unlock is locked.
constexpr Color kColorOrange = Color::Rgb(0xF4A72C);
constexpr Color kColorGrey = Color::Rgb(0x8B8E8F);
constexpr Color kColorPurple = Color::Rgb(0x975FCC);

std::string ZoneName(int zone_id) {
  const SceneRow zone = SceneReps().GetByPK(zone_id);
  return zone ? Tr(zone.ZoneBuildingName()) : "";
}

Sprite UnlockIcon(std::string_view name) {
  return Sprite::Find("ProsperityLevelIcon/" + std::string(name));
}

// A tenant moves in to the zone it comes from first, and to its neighbourhood there.
std::string WhereTheyLive(ProfessionRow career) {
  std::string zone;
  // Only the first zone of the restriction is named, however many there are. A profession without
  // a zone or an area still gets its sentence, with an empty string in that place.
  if (!career.ZoneRestrict().empty()) zone = ZoneName(career.ZoneRestrict()[0]);
  std::string area;
  const auto& areas = PoRepositoryManager::Instance().ProfessionAreaMap();
  if (const auto found = areas.find(career.Id()); found != areas.end()) {
    if (const AreaRow row = AreaReps().GetByPK(found->second)) area = Tr(row.Name());
  }
  return Tr("ProsperityLevelItem_Format1", zone, area);
}

// An unlock described by its type alone. The name field also decides how the id is read: without a
// name, the id is taken as a zone and that zone's name is passed to content; with one, the id is
// ignored.
struct FixedUnlock {
  ProsperityLevelUnlockType type;
  std::string_view icon;
  std::string_view title;
  std::string_view content;  // Given the zone's name where there is one.
  std::string_view name;     // Or the title.
};

// Each type may appear once: NormalUnlockLook does not stop at the first match, so a second row of
// the same type would overwrite the first.
constexpr FixedUnlock kFixedUnlocks[] = {
    {NewRoomFurniture, "ui_tb_xjj", "ProsperityLevelItem_XJJ", "ProsperityLevelItem_Format3", ""},
    {NewTreeHole, "ui_tb_sd", "ProsperityLevelItem_XSD", "ProsperityLevelItem_Format5",
     "ProsperityLevelItem_XSD"},
    {NewMission, "ui_tb_rw", "ProsperityLevelItem_XRW", "ProsperityLevelItem_Format4", ""},
    {NewBuildingSystemFurniture, "ui_tb_fddjjj", "ProsperityLevelItem_FDDJ",
     "ProsperityLevelItem_Format6", "FurnitureShopUI_Normal"},
    {NewScheme, "ui_tb_fa", "ProsperityLevelItem_FDDJ", "ProsperityLevelItem_Format7",
     "FurnitureShopUI_Scheme"},
    {NewRoom, "ui_tb_jsxfj", "ProsperityLevelItem_NewRoom", "ProsperityLevelItem_Format8", ""},
};

struct SystemUnlock {
  ESystemType system;
  std::string_view icon;
  std::string_view name;
  std::string_view content;
};

// Matched by the number of the enum value, which the unlock carries as its id. A system that is
// not listed here gets an empty look.
constexpr SystemUnlock kSystemUnlocks[] = {
    {ESystemType::Mission, "bj_JieSuo06", "ProsperityLevelItem_RWXT",
     "ProsperityLevelItem_RWXTDes"},
    {ESystemType::TreeHole, "bj_JieSuo05", "ProsperityLevelItem_SDXT",
     "ProsperityLevelItem_SDXTDes"},
    {ESystemType::BuildingSystem, "bj_JieSuo01", "ProsperityLevelItem_FDDJ",
     "ProsperityLevelItem_FDDJDes"},
    {ESystemType::Leader, "bj_JieSuo11", "CollectionUI_TabLeader", "ProsperityLevelItem_LeaderDes"},
};

std::string SceneIcon(int scene_id) {
  const BigSceneRow district = FindDistrict(scene_id);
  return district ? district.UnlockIcon() : "";
}

// A zone needs a case here to have a picture of its own; the others get an empty icon name.
std::string_view ZoneIcon(int zone_id) {
  switch (zone_id) {
    case 2:
      return "bj_JieSuo02";
    case 3:
      return "bj_JieSuo03";
    case 5:
      return "bj_JieSuo07";
    case 6:
      return "bj_JieSuo09";
    case 8:
      return "bj_JieSuo12";
    case 9:
      return "bj_JieSuo13";
    default:
      return "";
  }
}

// Name and picture are judged apart, so a look with a name but no sprite changes the text and
// keeps the old picture.
void Show(const UnlockLook& look, Ref<Image> icon, Ref<Text> name) {
  if (!look.name.empty()) name->SetContent(look.name);
  if (look.icon) icon->SetSprite(look.icon);
}

// The card reaches from the finger towards the middle of the screen: an unlock at the right of the
// page has its card mirrored, so that its words stay whole on the screen.
void ShowTip(Ref<RectTransform> at, const std::string& title, const std::string& content) {
  const Ref<ProsperityUnlockTipUI> tip = ProsperityUnlockTipUI::Instance();
  const Vec2 pos = at->Position();
  // The two x values are compared directly, so both must be in the same space. With the centre at
  // 960, an anchor at 1200 mirrors the card, while one at 700 or exactly 960 does not.
  const bool right_half = pos.x > tip->GetObject().Get<RectTransform>()->WorldRect().Center().x;
  tip->Init(pos, title, content, right_half);
}

void HideTip() {
  // The test matters because a release can come without a tip: a big cell for a district or a zone
  // shows none on a press, yet still calls this on release.
  if (!ProsperityUnlockTipUI::InstanceIsNull()) ProsperityUnlockTipUI::Instance()->Destroy();
}

}  // namespace

// Fills a look for a small cell. When the id has no row, the look comes back empty with no sprite,
// which InitItem takes as a sign to leave the texts and picture alone.
UnlockLook NormalUnlockLook(int id, ProsperityLevelUnlockType type) {
  UnlockLook look;
  switch (type) {
    case NewRenter:
      if (const ProfessionRow career = ProfessionReps().GetByPK(id)) {
        look.name = look.tip_title = Tr(career.Name());
        look.tip_content = WhereTheyLive(career);
        look.icon = RenterManager::GetRenterIconSprite(id, "1");
      }
      break;
    case NewFacility:
    case UpgradeFacility:
      if (const FacilityRow shop = FacilityReps().GetByPK(id)) {
        look.name = look.tip_title = Tr(shop.Name());
        // Uses look.name as the argument of the upgrade text, so the name has to be set first. A
        // new shop shows its own description instead.
        look.tip_content = type == NewFacility ? Tr(shop.Describe())
                                               : Tr("ProsperityLevelItem_Format2", look.name);
        const int kind = static_cast<int>(shop.FType());
        look.icon = Sprite::Find("Emotion/" + std::string(GetFacilityIconName(kind)));
      }
      break;
    case NewPublicService:
    case UpgradePublicService:
      if (const PublicServiceRow amenity = PublicServiceReps().GetByPK(id)) {
        look.name = look.tip_title = Tr(amenity.Name());
        look.tip_content = type == NewPublicService ? Tr(amenity.Describe())
                                                    : Tr("ProsperityLevelItem_Format2", look.name);
        const int kind = static_cast<int>(amenity.PSType());
        look.icon = Sprite::Find("Emotion/" + std::string(GetPublicServiceIconName(kind)));
      }
      break;
    default:
      for (const FixedUnlock& fixed : kFixedUnlocks) {
        if (fixed.type != type) continue;
        // The zone is looked up only for rows that will use it, as the id need not be a zone for
        // the others.
        const std::string zone = fixed.name.empty() ? ZoneName(id) : "";
        // Two unlocks of one zone would both read as its name: each says what it is, and its
        // tip says where.
        look.name = fixed.name.empty() ? Tr(fixed.title) : Tr(fixed.name);
        look.tip_title = Tr(fixed.title);
        look.tip_content = fixed.name.empty() ? Tr(fixed.content, zone) : Tr(fixed.content);
        look.icon = UnlockIcon(fixed.icon);
      }
      break;
  }
  return look;
}

// Fills a look for a big cell. Districts and zones get a name and a picture but no tip texts,
// which is why OnPointerDown leaves those types out.
UnlockLook SpecialUnlockLook(int id, ProsperityLevelUnlockType type) {
  UnlockLook look;
  switch (type) {
    case NewScene:
      look.name = Tr("ProsperityLevelUI_Lock", LC_Helper::GetSceneName(id));
      look.icon = UnlockIcon(SceneIcon(id));
      break;
    case NewZone:
      look.name = Tr("ProsperityLevelUI_Lock", ZoneName(id));
      look.icon = UnlockIcon(ZoneIcon(id));
      break;
    case NewSystem:
      for (const SystemUnlock& system : kSystemUnlocks) {
        if (static_cast<int>(system.system) != id) continue;
        look.name = look.tip_title = Tr(system.name);
        look.tip_content = Tr(system.content);
        look.icon = UnlockIcon(system.icon);
      }
      break;
    case NewLandlord:
      if (const BuildingSystemRoomRow room = BuildingSystemRoomReps().GetByPK(id)) {
        look.name = look.tip_title = Tr(room.Name());
        look.tip_content = Tr(room.Describe());
        look.icon = UnlockIcon(room.ProsperityLevelIcon());
      }
      break;
    default:
      break;
  }
  return look;
}

void NormalProsperityLevelItem::InitItem(int id, ProsperityLevelUnlockType type, bool locked,
                                         float scaler, bool outline) {
  type_ = type;
  pressed_ = false;
  GetObject().SetLocalScale(scaler);
  lock_->SetActive(locked);
  name_bg_->SetColor(locked ? kColorGrey : kColorOrange);
  outline_->SetActive(outline);
  const UnlockLook look = NormalUnlockLook(id, type);
  Show(look, icon_, name_);
  // Title and content are replaced together as soon as either is filled, so a tip never mixes the
  // texts of two unlocks.
  if (!look.tip_title.empty() || !look.tip_content.empty()) {
    tip_title_ = look.tip_title;
    tip_content_ = look.tip_content;
  }
}

void NormalProsperityLevelItem::OnPointerDown(const PointerEvent&) {
  pressed_ = true;
  ShowTip(tip_at_, tip_title_, tip_content_);
}

void NormalProsperityLevelItem::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  HideTip();
}

void SpecialProsperityLevelItem::InitItem(int id, ProsperityLevelUnlockType type, bool locked,
                                          float scaler) {
  type_ = type;
  GetObject().SetLocalScale(scaler);
  lock_->SetActive(locked);
  name_bg_->SetColor(locked ? kColorGrey : kColorPurple);
  const UnlockLook look = SpecialUnlockLook(id, type);
  Show(look, icon_, name_);
  // Cells are reused by the page, so one that now holds a district or a zone can still carry the
  // tip of an earlier system.
  if (!look.tip_title.empty() || !look.tip_content.empty()) {
    tip_title_ = look.tip_title;
    tip_content_ = look.tip_content;
  }
}

void SpecialProsperityLevelItem::OnPointerDown(const PointerEvent&) {
  // Goes by the type rather than by whether the texts are empty, since a reused cell may hold old
  // ones.
  if (type_ == NewSystem || type_ == NewLandlord) ShowTip(tip_at_, tip_title_, tip_content_);
}

void SpecialProsperityLevelItem::OnPointerUp(const PointerEvent&) { HideTip(); }

}  // namespace doorstep
