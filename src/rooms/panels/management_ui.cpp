/*
 * Fills the two pages of the management panel and moves between them. InitUI shows the build page,
 * whose zone rows are created on the first opening alone, resets the zone tabs, and then glides
 * the list to the row that the caller asked for. The statistics page is filled each time its tab
 * is chosen: first the income totals, then the chosen zone's occupancy, careers and ranking. Both
 * pages share ShowPage, and the zone figures depend on cur_tab_type_, which the zone tabs set.
 */
#include "rooms/panels/management_ui.h"

#include "core/framework/hud_buttons.h"
#include "facilities/panels/facility_item_ui.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"

#include <algorithm>

#include "characters/tenant/renter_state_data.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/android/analytics.h"
#include "platform/base/strings.h"
#include "platform/canvas/scroll_view.h"
#include "rooms/career_lookups.h"
#include "rooms/district_state.h"
#include "rooms/panels/room_build_info_item.h"
#include "rooms/panels/room_rank_item.h"
#include "rooms/panels/scroll_to_row.h"
#include "rooms/panels/zone_info_item.h"
#include "rooms/panels/zone_upgrade_info.h"
#include "rooms/remarks/satisfy_manager.h"
#include "rooms/room_manager.h"
#include "tables/public_service.h"

namespace doorstep {
namespace {

// The glide lasts longer the further down the list its target lies.
constexpr GlideSeconds kGlide{.near_top = 0.25f, .middle = 0.5f, .near_bottom = 1};

// Takes the first row of the given type that passes the test, in the order GetAllInChildren gives
// them. The result is null when none passes, and FindDestination hands that on as having no
// destination.
template <class Row, class Test>
Ref<Object> FirstRow(const Object& list, Test test) {
  for (const Ref<Row>& row : list.GetAllInChildren<Row>()) {
    if (test(*row)) return row->ObjectRef();
  }
  return nullptr;
}

// A zone holds units and a unit holds room ids, so the rooms come out in unit order. Rooms not yet
// opened are left out, which keeps them from both the career counts and the ranking.
std::vector<Ref<RoomInfo>> FinishedRooms(const BuildingZone& zone) {
  const Ref<RoomManager> registry = RoomManager::Instance();
  std::vector<Ref<RoomInfo>> rooms;
  for (const Ref<BuildingUnit>& unit : zone.UnitList()) {
    for (const int id : unit->IncludeRoomID()) {
      if (registry->GetRoomIsOpened(id)) rooms.push_back(registry->GetRoomByID(id));
    }
  }
  return rooms;
}

// A word joiner between every two characters, and no-break spaces: Chinese may otherwise break
// between any two of its characters, inside a career's name.
std::string Unbreakable(std::string_view text) {
  std::string joined;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // In UTF-8 every byte of a character after its first has the form 10xxxxxx. So 0xE5 starts a
    // character (masked, it gives 0xC0) and 0x8E continues one (0x80). Without this test a joiner
    // would land inside a character and corrupt the text.
    const bool starts_character = (byte & 0xC0) != 0x80;
    if (i > 0 && starts_character) joined += "\u2060";
    joined += text[i];
  }
  return Replace(joined, " ", "\u00A0");
}

// Each career with its number of tenants. Lines break only between careers.
std::string GetCarrerConstructStr(const std::vector<Ref<RoomInfo>>& rooms) {
  // Tenants are counted across all the rooms together: careers 3, 5 and 3 give two of career 3 and
  // one of career 5.
  OrderedMap<int, int> counts;
  for (const Ref<RoomInfo>& room : rooms) {
    for (const Ref<RenterStateData>& renter : room->Renters()) ++counts[renter->Career()];
  }
  std::string text;
  for (const auto& [career, count] : counts) {
    text += Unbreakable(Concat(LC_Helper::GetCareerNameByRenterType(career), " ", count));
    // These ordinary spaces are added after Unbreakable has run, so they stay the places where a
    // line may break.
    text += "   ";
  }
  return text;
}

std::string PerHour(float coins) { return ToString(coins, "N0") + Tr("ManagementUI_MXS"); }

}  // namespace

DOORSTEP_HUD_BUTTON(Management, "Management",
                    [] { ManagementUI::Instance()->InitUI(ManagementUI::EnterType::Null); });

REGISTER_COMPONENT(ManagementUI);

// The handlers act only on the toggle that turns on, so a switch of tabs fills one page and not
// both.
void ManagementUI::OnCreate() {
  build_tab_->OnChange(this, [this](bool on) {
    if (on) OnClickBuildButton();
  });
  statistics_tab_->OnChange(this, [this](bool on) {
    if (on) OnClickStatisticsButton();
  });
}

// InitBuildInfoPage must come first, because FindDestination searches the rows that it creates.
// InitZoneTabs only prepares the zone tabs; their figures are filled when the statistics page is
// shown.
void ManagementUI::InitUI(EnterType enter_type, int enter_id) {
  InitBuildInfoPage();
  InitZoneTabs();
  StartRoutine(ScrollToRow(scroll_rect_, FindDestination(enter_type, enter_id), kGlide));
  PlayClickSound();
}

// While a tutorial shows, the request to leave is dropped and the panel stays open.
void ManagementUI::OnPhysicsExitClick() {
  if (TutorialShowing()) return;
  OnClickCloseButton();
}

void ManagementUI::OnClickBuildButton() {
  InitBuildInfoPage();
  SoundManager::PlaySound("UI/UI_tab_switch");
}

void ManagementUI::OnClickStatisticsButton() {
  InitStatisticsInfoPage();
  SoundManager::PlaySound("UI/UI_tab_switch");
}

// The toggle is set quietly because a change event would run the tab's handler, which leads back
// to this method.
void ManagementUI::ShowPage(bool build) {
  (build ? build_tab_ : statistics_tab_)->SetOnQuietly(true);
  scroll_rect_->SetActive(build);
  statistics_go_->SetActive(!build);
  Analytics::NewDesignEvent(build ? "gameplay_screen:build" : "gameplay_screen:statistics");
}

// The icon goes by the room's type, so rooms of one type share it: type 3 loads "UI/Rooms/Room3".
Sprite ManagementUI::GetSpriteIconByRoomID(int room_id) {
  const RoomRow room = RoomReps().GetByPK(room_id);
  return room ? Sprite::Load(Concat("UI/Rooms/Room", room.RoomType())) : Sprite();
}

Sprite ManagementUI::GetSpriteIconByPublicServiceId(int public_service_id) {
  return PublicServiceReps().GetByPK(public_service_id) ? Sprite::Load("UI/Rooms/Amenity")
                                                        : Sprite();
}

// The build page

void ManagementUI::InitBuildInfoPage() {
  ShowPage(true);
  // The exchange gives true once and leaves false behind, so later visits show the rows already
  // there instead of adding a second set.
  if (!std::exchange(first_init_, false)) return;
  for (const Ref<BuildingZone>& zone : RoomManager::Instance()->ZoneList()) {
    // Zones beyond the newest opened one get no rows; zone_special_ is refreshed after the loop.
    if (zone->ZoneId() > OpenedZoneID()) continue;
    Instantiate<ZoneInfoItem>(ZoneInfoItem::kTemplate, zone_info_root_)->InitZone(*zone, this);
  }
  zone_special_->RefreshUI();
}

// Null leads to the first room row of the newest opened zone. The kinds that come with an id look
// only among rows of their own type, so a room and a shop with equal ids are not confused. The
// next zone's card counts only while it is active.
Ref<Object> ManagementUI::FindDestination(EnterType enter_type, int enter_id) const {
  const auto has_id = [=](const BuildInfoItem& row) { return row.HaveThisID(enter_id); };
  switch (enter_type) {
    case EnterType::Null:
      return FirstRow<RoomBuildInfoItem>(*zone_info_root_, [](const RoomBuildInfoItem& row) {
        return row.RoomCfg().Zone() == OpenedZoneID();
      });
    case EnterType::Room:
      return FirstRow<RoomBuildInfoItem>(*zone_info_root_, has_id);
    case EnterType::PublicServie:
      return FirstRow<PublicServiceBuildInfoItem>(*zone_info_root_, has_id);
    case EnterType::Facility:
      return FirstRow<FacilityItemUI>(*zone_info_root_, has_id);
    case EnterType::OpenZoneGuide:
      return zone_special_->GetObject().Active() ? zone_special_->ObjectRef() : nullptr;
    case EnterType::Guide:
      break;
  }
  return nullptr;
}

// Only a row of rooms is refreshed here; rows of other kinds are left as they are.
void ManagementUI::OnRoomUpdateFinished(BuildInfoItem& row) {
  if (const auto rooms = row.Get<RoomBuildInfoItem>()) rooms->RefreshRoomInfo();
}

// The statistics page

void ManagementUI::InitZoneTabs() {
  cur_tab_type_ = ZoneTab::Zone1;
  toggle_btns_.front()->Get<Toggle>()->SetOnQuietly(true);
  const int first_zone = GameManager::Instance()->GetFirstZoneIdForScene();
  for (int i = 0; i < std::ssize(toggle_btns_); ++i) {
    // Tabs stand for consecutive zones from the scene's first. If that is 4 and the newest opened
    // zone is 5, the tabs for 4 and 5 show and the one for 6 is hidden.
    toggle_btns_[i]->SetActive(first_zone + i <= OpenedZoneID());
    toggle_btns_[i]->InitBtn(first_zone + i, ZoneTab{i + 1},
                             [this](ZoneTab tab) { OnToggleBtnClick(tab); });
  }
}

void ManagementUI::InitStatisticsInfoPage() {
  ShowPage(false);
  const float rent = RoomManager::Instance()->GetRentCoin();
  const auto profit_factor = static_cast<float>(SatisfyManager::GetProfitFactor());
  // The factor is in per cent: a rent of 2000 with a factor of 15 adds 300, for a total of 2300.
  const float for_satisfaction = rent * profit_factor / 100;
  statistics_room_income_->SetContent(PerHour(rent));
  // The mood panel's own words and share, so that the two read as the one bonus that they are.
  statistics_room_satisfy_label_->SetContent(
      Concat(Tr("Satisfy_Add"), SatisfyManager::GetProfitFactor(), "%"));
  statistics_room_satisfy_income_->SetContent(PerHour(for_satisfaction));
  statistics_total_income_->SetContent(PerHour(rent + for_satisfaction));
  RefreshZoneTabInfo();
}

void ManagementUI::OnToggleBtnClick(ZoneTab tab) {
  cur_tab_type_ = tab;
  RefreshZoneTabInfo();
}

void ManagementUI::RefreshZoneTabInfo() {
  // Tab values start at 1, hence the subtraction: with a first zone of 4, the second tab gives
  // zone 5. InitZoneTabs numbers the tabs by the same rule, and the two must stay in step.
  const Ref<BuildingZone> zone = RoomManager::Instance()->GetZoneByZoneID(
      GameManager::Instance()->GetFirstZoneIdForScene() + static_cast<int>(cur_tab_type_) - 1);
  room_rented_rate_->SetContent(
      Concat(Tr("ManagementUI_RZL"), zone->GetZoneRealTimeOccupancyRate(), "%"));
  const std::vector<Ref<RoomInfo>> rooms = FinishedRooms(*zone);
  const std::string careers = GetCarrerConstructStr(rooms);
  carrer_construct_->SetContent(careers);
  carrer_construct_->SetActive(!careers.empty());
  empty_tip_->SetActive(careers.empty());
  InitRankList(rooms);
}

// The rooms are taken by value because the sort reorders them. Shops follow after all the rooms,
// in slot order, and take no part in the sort.
void ManagementUI::InitRankList(std::vector<Ref<RoomInfo>> rooms) {
  const Ref<Object> root = rank_list_->Content().ObjectRef();
  // The old rows are hidden before they are destroyed, so none shows beside the new ones whenever
  // the destruction takes effect.
  for (const Ref<Object>& row : root->Children()) row->SetActive(false);
  root->DestroyChildren();
  // A room that has been left still holds the figure of its last rent.
  std::ranges::stable_sort(rooms, std::greater(), [](const Ref<RoomInfo>& room) {
    return room->RoomIdle() ? 0 : room->total_daily_income;
  });
  for (const Ref<RoomInfo>& room : rooms) {
    Instantiate<RoomRankItem>(RoomRankItem::kTemplate, root)->InitItem(room, this);
  }
  if (const Ref<FacilityManager> shops = FacilityManager::Instance()) {
    const int zone =
        GameManager::Instance()->GetFirstZoneIdForScene() + static_cast<int>(cur_tab_type_) - 1;
    for (const Ref<FacilitySlot>& slot : shops->BuiltSlots()) {
      // A slot without a building is skipped, since the line is filled from the building itself.
      if (slot->BelongToZone() != zone || !slot->GetFacilityBuild()) continue;
      Instantiate<RoomRankItem>(RoomRankItem::kTemplate, root)
          ->InitItem(slot->GetFacilityBuild(), this);
    }
  }
  rank_list_->ScrollToStart();
}

}  // namespace doorstep
