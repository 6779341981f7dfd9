/*
 * Draws one card of the list of places to decorate, either a room that can be bought or a
 * commission's map, and acts on its buttons. InitItem picks the kind and fills the fixed texts;
 * the two refresh methods then choose which state the card shows. Buying changes the saved room
 * and the wallet and refreshes the card, while changing scene closes the list and starts the
 * loading screen. b_mission_item_ decides which of the two ids counts.
 */
#include "decoration/panels/building_system_room_info_item.h"

#include "city/prosperity/prosperity_level_manager.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/missions/mission_grid_building_system.h"
#include "decoration/panels/change_building_system_room_ui.h"
#include "decoration/schemes/building_system_local_data.h"
#include "economy/currency_reasons.h"
#include "platform/base/strings.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "save/values/decoration.h"
#include "scenes/loading_ui.h"
#include "tables/building_mission.h"
#include "tables/building_system_room.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(BuildingSystemRoomInfoItem);

namespace {

constexpr Color kColorRed{197 / 255.f, 0, 0, 1};
constexpr Color kColorGreen{88 / 255.f, 175 / 255.f, 15 / 255.f, 1};

// A room missing from the table costs 0.
int PriceOf(int landlord_id) {
  const BuildingSystemRoomRow room = BuildingSystemRoomReps().GetByPK(landlord_id);
  return room ? room.NeedDecoration() : 0;
}

// The commission whose map is open, or 0 in the house.
int MapMissionId() {
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  return map ? map->BuildingSystemId() : 0;
}

}  // namespace

void BuildingSystemRoomInfoItem::OnCreate() {
  buy_landlord_btn_->OnClick(this, &BuildingSystemRoomInfoItem::OnBuyButtonClick);
  change_scene_btn_->OnClick(this, &BuildingSystemRoomInfoItem::OnChangeSceneClick);
}

// The kind is settled again on each call, so one card can be given a room first and a commission
// later.
void BuildingSystemRoomInfoItem::InitItem(int param_id) {
  // Rooms are numbered from 1 and commissions from 101, so an id names one or the other.
  b_mission_item_ = bool(BuildingMissionReps().GetByPK(param_id));
  if (b_mission_item_) {
    mission_id_ = param_id;
    InitBuildingMissionItem();
  } else {
    landlord_id_ = param_id;
    InitLandlordItem();
  }
}

// Switches between the filled card and the empty one, and returns false when there is no row so
// that the caller stops before reading it. The show flag is for the details only rooms have;
// commissions pass false and hide them.
bool BuildingSystemRoomInfoItem::ShowCard(bool found, bool show) {
  normal_part_->SetActive(found);
  null_part_->SetActive(!found);
  if (!found) return false;
  landlord_des_->SetActive(show);
  landlord_square_meters_->SetActive(show);
  for (const std::string_view row : {"LayoutRow", "BrightSpotRow"}) {
    // A card without these rows is accepted, so the layout may leave them out.
    if (const Ref<Object> details = GetObject().Search(row)) details->SetActive(show);
  }
  return true;
}

void BuildingSystemRoomInfoItem::InitLandlordItem() {
  const BuildingSystemRoomRow room = BuildingSystemRoomReps().GetByPK(landlord_id_);
  if (!ShowCard(bool(room), true)) return;
  landlord_name_->SetContent(Tr(room.Name()) + ":");
  landlord_des_->SetContent(Tr(room.Describe()));
  landlord_square_meters_->SetContent(Tr(room.SquareMeters()));
  landlord_layout_->SetContent(Tr(room.Layout()));
  landlord_bright_spot_->SetContent(Tr(room.BrightSpot()));
  landlord_icon_->SetSprite(Concat("Common/LandlordIcon/", room.LandlordIcon()));
  // Both commission marks are switched off in case the card showed a commission before.
  building_mission_obj_->SetActive(false);
  festival_building_mission_obj_->SetActive(false);
  // The free room has no level to reach, so the lock texts are written just for the rooms numbered
  // after it.
  if (landlord_id_ > BuildingSystemLocalData::kFreeRoomId) {
    buy_condition1_->SetContent(Concat(Tr("Common_Prosperity"), "<color=#d61900>Lv",
                                       room.NeedProsperityLv(), "</color>", Tr("Common_Lock")));
    // Beside the buy button the level is reached: it no longer reads as a lock.
    buy_condition2_->SetContent(Concat(Tr("Common_Prosperity"), "<color=#57AF0E>Lv",
                                       room.NeedProsperityLv(), "</color>", Tr("Common_Reached")));
  }
  stay_scene_text_->SetContent(Tr("Build_Owend"));
  level_scene_text_->SetContent(Tr("Build_Owend"));
  RefreshInfoItem();
}

// Works out the card's state afresh from the saved data, so it can be called after any change. A
// room not owned shows either the lock or the price, depending on the level; an owned one shows
// the way in, or the mark of the current place if the player is there.
void BuildingSystemRoomInfoItem::RefreshInfoItem() {
  const BuildingSystemRoomRow room = BuildingSystemRoomReps().GetByPK(landlord_id_);
  if (!room) return;
  const bool owned = GameDataManager::GetBuildingLocalData(landlord_id_).HasBuy();
  const bool reached =
      ProsperityLevelManager::Instance()->CurProsperityLevel() >= room.NeedProsperityLv();
  // On a commission's map no room is the one the player is in, the last entered included.
  const bool here = MapMissionId() == 0 && GameDataManager::CurrentLandlordID() == landlord_id_;
  cant_buy_go_->SetActive(!owned && !reached);
  can_buy_go_->SetActive(!owned && reached);
  stay_scene_go_->SetActive(here);
  leave_scene_go_->SetActive(owned && !here);

  // An exact balance is enough: 500 coins cover a price of 500, and 499 turn the figure red and
  // disable the button.
  const bool affordable = BackpackLocalData::DecorationCoin() >= room.NeedDecoration();
  buy_need_decoration_->SetContent(std::to_string(room.NeedDecoration()));
  // The figure says whether the balance covers it; the coin, a coloured picture, keeps its colours.
  buy_need_decoration_->SetColor(affordable ? kColorGreen : kColorRed);
  buy_landlord_btn_->SetInteractable(affordable);
}

void BuildingSystemRoomInfoItem::InitBuildingMissionItem() {
  const BuildingMissionRow mission = BuildingMissionReps().GetByPK(mission_id_);
  if (!ShowCard(bool(mission), false)) return;
  // The map's pair holds the name shown to the player first and the scene to load second;
  // OnChangeSceneClick takes the second.
  landlord_name_->SetContent(
      BuildingMissionManager::GetBuildingMissionMapName(mission.MapID()).first + ":");
  landlord_icon_->SetSprite(Concat(
      "Common/LandlordIcon/", BuildingMissionManager::GetBuildingMissionMapIcon(mission.MapID())));
  RefreshBuildingMissionInfoItem();
  stay_scene_text_->SetContent(Tr("CommonTip_BuildingMissionPosition"));
  level_scene_text_->SetContent(Tr("CommonTip_BuildingMissionPosition"));
  building_mission_obj_->SetActive(true);
  // Shown in addition to the common mark, for commissions that are not daily ones.
  festival_building_mission_obj_->SetActive(mission.IsDailyMission() == 0);
}

// A commission is not bought, so both buying parts stay off and the card shows either the current
// place or the way there. In the house MapMissionId gives 0, which matches no commission.
void BuildingSystemRoomInfoItem::RefreshBuildingMissionInfoItem() {
  cant_buy_go_->SetActive(false);
  can_buy_go_->SetActive(false);
  const bool here = MapMissionId() == mission_id_;
  stay_scene_go_->SetActive(here);
  leave_scene_go_->SetActive(!here);
}

void BuildingSystemRoomInfoItem::OnBuyButtonClick() {
  // Another page, or the bank, may have changed the balance since this card was drawn.
  const int balance = BackpackLocalData::DecorationCoin();
  const int price = PriceOf(landlord_id_);
  BuildingSystemLocalData& room = GameDataManager::GetBuildingLocalData(landlord_id_);
  // A room already owned is not charged again on a second press, and a balance that no longer
  // covers the price stops the purchase; the card is redrawn to show why.
  if (balance < price || room.HasBuy()) return RefreshInfoItem();
  // The room is marked as owned and current before the card is refreshed, so in the house it goes
  // straight from the price to the mark of the current place. No scene is loaded here.
  room.SetHasBuy(true);
  GameDataManager::CurrentLandlordID.Set(landlord_id_);
  // The price goes in as a negative change to the balance.
  Wallet::Instance().RefreshDecorationCoin(-price, GoldReason::BuyHouseRoom);
  RefreshInfoItem();
  ChangeBuildingSystemRoomUI::Instance()->ShowBuyUI(landlord_id_);
}

void BuildingSystemRoomInfoItem::OnChangeSceneClick() {
  ChangeBuildingSystemRoomUI::Instance()->CloseUI();
  if (b_mission_item_) {
    const BuildingMissionRow mission = BuildingMissionReps().GetByPK(mission_id_);
    if (!mission) return;
    const std::string scene =
        BuildingMissionManager::GetBuildingMissionMapName(mission.MapID()).second;
    // Sets the coins' price of a minute too, as every way onto a map does.
    BuildingMissionManager::Instance()->ChangeCurrentMissionInfo(mission_id_);
    LoadingUI::Instance()->Init(scene, SceneSwitchType::goBuildingSystemMission);
    GameDataManager::LastGoMapMissionId.Set(mission_id_);
    return;
  }
  // Set first, because the scene name on the next line is asked for without an id and follows the
  // current room.
  GameDataManager::CurrentLandlordID.Set(landlord_id_);
  LoadingUI::Instance()->Init(GameDataManager::GetCurrentLandlordSceneName(),
                              SceneSwitchType::goLandLord);
}

}  // namespace doorstep
