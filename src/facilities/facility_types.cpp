/*
 * Looks up the names and icons of shops and amenities in two constant tables, indexed by type
 * number. The public functions check the number with Has before they read a row, so an unknown
 * type gives a fallback instead of a read past the table. Names are kept as keys that Tr turns
 * into text at the time of the call, and sprites go through Icon, which builds a path for the
 * current district.
 */
#include "facilities/facility_types.h"

#include <span>

#include "rooms/district_state.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

// One row of either table. The name fields are keys for Tr, icon and title_icon are file names
// that Icon puts a district folder before, and bubble_icon is handed out as it stands. Amenities
// leave unbuilt_name_key empty, which is harmless because GetUnbuiltFacilityName reads shops only.
struct Kind {
  std::string_view name_key;
  std::string_view icon;
  std::string_view title_icon;
  std::string_view bubble_icon;
  std::string_view unbuilt_name_key = {};
};

// Both are in the order of their enumerations.
constexpr Kind kShops[] = {
    {"Common_Facility_Food", "tb_cy", "ss_t_ct", "qp_cy", "Facility_1_2_Name_Food"},
    {"Common_Facility_Delivery", "tb_kd", "ss_t_kd", "qp_kd", "Facility_1_2_Name_Delivery"},
    {"Common_Facility_Grocery", "tb_ry", "ss_t_ry", "qp_ry", "Facility_1_2_Name_Grocery"},
    {"Common_Facility_Hospital", "tb_yl", "ss_t_yl", "qp_yl", "Facility_1_2_Name_Hospital"},
    {"Common_Facility_Veg", "tb_mc", "ss_t_cs", "qp_cs", "Facility_1_2_Name_Veg"},
    {"Common_Facility_Child", "uitb_tzd", "ss_t_tzd", "qp_tzd",
     "Facility_1_3_Name_ChildClothStore"},
    {"Common_Facility_BookStore", "uitb_sd", "ss_t_sd", "qp_sd", "Facility_1_3_Name_BookStore"},
    {"Common_Facility_BBQ", "tb_skd_0", "ss_t_skd", "qp_skd", "Facility_2_1_Name_BBQ"},
    {"Common_Facility_Store", "tb_bld_0", "ss_t_bld", "qp_bld",
     "Facility_2_1_Name_ConvenienceStore"},
    {"Common_Facility_EsportNetBar", "tb_wb_0", "ss_t_wb", "qp_wb",
     "Facility_2_2_Name_EsportNetBar"},
    {"Common_Facility_KTV", "tb_ktv_0", "ss_t_ktv", "qp_ktv", "Facility_2_3_Name_KTV"},
    {"Common_Facility_Club", "tb_wt_0", "ss_t_wt", "qp_wt", "Facility_2_3_Name_Club"},
    {"Common_Facility_PetShop", "tb_cwd_0", "ss_t_cwd", "qp_cwd", "Facility_3_1_Name_PetShop"},
    {"Common_Facility_DogBathing", "tb_xzd_0", "ss_t_xzd", "qp_xzd",
     "Facility_3_1_Name_DogBathing"},
    {"Common_Facility_PetCakeShop", "tb_dgd", "ss_t_dgd", "qp_dgd",
     "Facility_3_2_Name_PetCakeShop"},
    {"Common_Facility_PhotoStudio", "tb_zx_0", "ss_t_zx", "qp_zx", "Facility_3_2_Name_PhotoStudio"},
    {"Common_Facility_LuxuryStore", "tb_qsd_0", "ss_t_qsd", "qp_qsd",
     "Facility_3_3_Name_LuxuryStore"},
    {"Common_Facility_Spa", "tb_spa_0", "ss_t_spa", "qp_spa", "Facility_3_3_Name_Spa"},
    {"Common_Facility_MilkTea", "tb_ncd_0", "ss_t_ncd", "qp_ncd", "Facility_4_1_Name_MilkTea"},
    {"Common_Facility_Noodles", "tb_lmd_0", "ss_t_lmd", "qp_lmd", "Facility_4_2_Name_Noodles"},
};
// The position of a row is its type number, so a row put in the middle would shift the name and
// icons of those after it.
constexpr Kind kAmenities[] = {
    {"Facilities_SquareDance", "tb_gc_0", "ss_gc", "qp_gcw"},
    {"Facilities_Gym", "tb_js_0", "ss_js", "qp_js"},
    {"Facilities_Park", "tb_hy_0", "ss_hy", "qp_hy"},
    {"Facilities_SwimmingPool", "uitb_sqyc", "ss_t_sqyc", "qp_yc"},
    {"Facilities_SecretBase", "tb_mmjd_0", "ss_t_mmjd", "qp_mmjd"},
    {"Facilities_Cinema", "tb_ddy_0", "ss_t_dyy", "qp_dyy"},
    {"Facilities_Fishing", "tb_dy_0", "ss_t_dy", "qp_dy"},
    {"Facilities_Cafe", "tb_kft_0", "ss_t_kft", "qp_kft"},
    {"Facilities_OutdoorConcert", "tb_yyt_0", "ss_t_yyt", "qp_yyt"},
    {"PublicService_4_1_Name_SeagullPark", "tb_hogy_0", "ss_t_hogy", "qp_hogy"},
};

// The upper bound is exclusive: of the ten amenities, 9 passes and 10 does not.
bool Has(std::span<const Kind> kinds, int type) { return type >= 0 && type < std::ssize(kinds); }

// Shop type 0 in district 1 gives Scene1/FacilityIcon/tb_cy, or Scene1/FacilityIcon/ss_t_ct for a
// title. The district is read on each call, so the same type can give another picture after a
// move. An unknown type gives an empty sprite.
Sprite Icon(std::span<const Kind> kinds, int type, bool title) {
  if (!Has(kinds, type)) return {};
  return Sprite::Load(Concat("Scene", CurrentDistrictID(), "/FacilityIcon/",
                             title ? kinds[type].title_icon : kinds[type].icon));
}

}  // namespace

std::string GetFacilityTypeName(int type) {
  return Has(kShops, type) ? Tr(kShops[type].name_key) : "Unknow";
}

// An unknown type takes row 0, the food shop, whereas GetFacilityTypeName answers with a fixed
// word that is not translated.
std::string GetUnbuiltFacilityName(int type) {
  return Tr(kShops[Has(kShops, type) ? type : 0].unbuilt_name_key);
}

Sprite GetFacilityTypeSmallIcon(int type, bool title) { return Icon(kShops, type, title); }

// The view points at a string literal, so the caller may keep it.
std::string_view GetFacilityIconName(int type) {
  return Has(kShops, type) ? kShops[type].bubble_icon : "";
}

// An unknown type is named as row 0, the square dance.
std::string GetPublicServiceTypeName(int type) {
  return Tr(kAmenities[Has(kAmenities, type) ? type : 0].name_key);
}

Sprite GetPublicServiceTypeSmallIcon(int type, bool title) { return Icon(kAmenities, type, title); }

std::string_view GetPublicServiceIconName(int type) {
  return Has(kAmenities, type) ? kAmenities[type].bubble_icon : "";
}

}  // namespace doorstep
