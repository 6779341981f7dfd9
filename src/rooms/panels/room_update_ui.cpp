/*
 * Runs the panel of a single room: its furniture, its tenants and, in pet scenes, their pets.
 * OpenAt and OpenOnTenants lead into InitUI, which fills the tenant cards, the totals and the pet
 * parts before it shows a tab. Filling the cards also gathers the rent cap in
 * room_rent_coin_restrict_, which the totals read, so the cards must come first.
 * RefreshRenterState repeats those steps when tenants change, and ReleaseRoomState takes back the
 * state that opening set on the room.
 */
#include "rooms/panels/room_update_ui.h"

#include "characters/path_finding.h"
#include "characters/pet/pet_state_data.h"
#include "characters/tenant/renter_state_data.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "config/guide_moments.h"
#include "core/framework/guide_answers.h"
#include "core/framework/hud_answers.h"
#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "economy/currency_reasons.h"
#include "events/activities/up/up_activity_model.h"
#include "platform/base/random.h"
#include "platform/canvas/toggle.h"
#include "platform/storage/saved.h"
#include "rooms/gm_scene_data.h"
#include "rooms/pets/panels/pet_attribute_list_ui.h"
#include "rooms/pets/panels/pet_furniture_item.h"
#include "rooms/pets/panels/pet_furniture_shop_item_ui.h"
#include "rooms/pets/panels/pet_info_item_ui.h"
#include "rooms/pets/pet_furniture_slot.h"
#include "rooms/recruiting/panels/room_rent_ui.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/panels/rent_info_item_ui.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_spawn_data.h"
#include "save/values/game.h"
#include "save/values/tutorial.h"
#include "tables/profession.h"
#include "tables/room.h"
#include "ui/dialogs/normal_notice_ui.h"

namespace doorstep {
namespace {

// 1 once the player has been told that rent can outgrow a tenant's purse.
constexpr SavedInt kRenterCannotAffordTips{"RenterCannotAffordTips"};

// The flag is saved before the notice opens, so later refreshes of a capped rent do not bring it
// up again. The lesson starts from the notice's callback.
void ExplainRentCapOnce() {
  if (kRenterCannotAffordTips() != 0) return;
  kRenterCannotAffordTips.Set(1);
  NormalNoticeUI::Instance()->InitUI(Tr("NormalNoticeUI_Title2"), Tr("NormalNoticeUI_Content2"),
                                     [] { StartTutorial(GuideMomentStart("RentCapLesson")); });
}

// What a piece earns, and in green what its next level adds.
std::string EarningLine(FurnitureLevelUpRow level, FurnitureLevelUpRow next_level,
                        std::string_view unit) {
  // Earnings are in hundredths: 250 now and 400 at the next level read as 2.5 and a green +1.5. A
  // piece that earns nothing yet shows the gain alone, and one with no next level shows only what
  // it earns now.
  const float now = level.CoinEarnings() / 100.f;
  if (!next_level) return Concat(now, unit);
  const float gain = (next_level.CoinEarnings() - level.CoinEarnings()) / 100.f;
  return Format("{0}<color=#6AB814>+{1}</color>{2}", now != 0 ? ToString(now) : "", gain, unit);
}

}  // namespace

REGISTER_COMPONENT(RoomUpdateUI);

// The piece is set before InitUI, so that it is already in place while the panel is filled.
void RoomUpdateUI::OpenAt(Ref<RoomInfo> room, FurnitureType piece) {
  const Ref<RoomUpdateUI> panel = Instance();
  panel->first_select_type = piece;
  panel->InitUI(room->RoomID(), room, true);
  room->SetLightState(true, false);
  room->SetWaitForRenterState();
}

// The tab is chosen after InitUI, which ends by showing the remembered tab and would undo an
// earlier choice. For a room not yet opened that remembered tab stays.
void RoomUpdateUI::OpenOnTenants(Ref<RoomInfo> room) {
  const Ref<RoomUpdateUI> panel = Instance();
  panel->InitUI(room->RoomID(), room, false);
  if (RoomManager::Instance()->GetRoomIsOpened(room->RoomID())) panel->RefreshTab(TabType::Renter);
}

// Instance() is what brings the panel up, so the test comes first: asking which room is shown must
// not open anything.
Ref<RoomInfo> RoomUpdateUI::ShownRoom() {
  return InstanceIsNull() ? nullptr : Instance()->CurRoomInfo();
}

// The base class holds its subject as an Upgradable. Most callers here use the result without a
// check, so this panel must be given a RoomInfo.
Ref<RoomInfo> RoomUpdateUI::CurRoomInfo() const { return Room().As<RoomInfo>(); }

// As each handler ignores the toggle that turns off, one switch of tabs runs one handler.
void RoomUpdateUI::OnCreate() {
  UpdatableUI::OnCreate();
  furniture_tab_btn_->OnChange(this, [this](bool on) {
    if (on) OnFurnitureTabClick();
  });
  renter_tab_btn_->OnChange(this, [this](bool on) {
    if (on) OnRenterTabClick();
  });
  recruit_btn_->OnClick(this, &RoomUpdateUI::OnClickRentRoom);
  let_leave_btn_->OnClick(this, &RoomUpdateUI::OnClickLetRenterLevel);
  confirm_leave_->OnClick(this, &RoomUpdateUI::OnComfirmRenterLevel);
  cancel_leave_->OnClick(this, &RoomUpdateUI::OnCancelRenterLevel);
  previous_->OnClick(this, &RoomUpdateUI::OnPreButtonClick);
  next_->OnClick(this, &RoomUpdateUI::OnNextButtonClick);
  fast_up_debug_btn_->OnClick(this, &RoomUpdateUI::OnFastUpDebugBtnClick);
  WirePetParts();
}

// Levels feed the pieces, the totals and the cards alike, so the whole panel is filled again.
void RoomUpdateUI::OnFastUpDebugBtnClick() {
  const Ref<Upgradable> room = Room();
  GMSceneData::LevelUpRoomFast(room->RoomID());
  InitUI(room->RoomID(), room, false);
}

void RoomUpdateUI::InitUI(int room_id, Ref<Upgradable> room_info, bool conduct) {
  UpdatableUI::InitUI(room_id, room_info, conduct);
  // The tutorial is about to ask for an upgrade: a piece that cannot have one would leave the
  // player tapping a locked button.
  if (TutorialAt("UpgradeLesson")) {
    ChooseUpgradablePiece();
  }
  fast_up_debug_btn_->SetActive(Vals::Instance().ShowsDebugControls());
  // The cards only ever raise the cap, so it must start from 0 here; otherwise a higher cap from
  // the room shown before would carry over.
  room_rent_coin_restrict_ = 0;
  RefreshRenterCards();
  RefreshRoomTotalInfo();
  InitPetParts();
  CurRoomInfo()->SetRoomUpdateUIOpen(true);
  PlayHomeSounds();
  // The tab survives from one room to the next. RefreshTab replaces a pet tab when the scene has
  // no pets.
  RefreshTab(cur_selected_type_);
  SetRoomWaterAndElectricInfo(room_id);
  UpActivityModel::ShowUpActivitySchedule(true);
  PlayClickSound();
}

// An idle room is silent. The pet's owner is drawn separately from the tenant, so the two sounds
// can come from different tenants of the room.
void RoomUpdateUI::PlayHomeSounds() const {
  const Ref<RoomInfo> room = CurRoomInfo();
  if (room->RoomIdle()) return;
  const Ref<RenterStateData> renter = Random::Pick(room->Renters());
  if (renter && renter->CurrentState()) renter->CurrentState()->PlayInteractSound();
  // Drawn only where there are pets, so that other districts' runs draw as they always have.
  if (!GameDataManager::IsPetScene()) return;
  const Ref<RenterStateData> owner = Random::Pick(room->Renters());
  if (owner && owner->renter_pet && owner->renter_pet->CurrentState()) {
    owner->renter_pet->CurrentState()->PlayPetInteractSound();
  }
}

void RoomUpdateUI::SetRoomWaterAndElectricInfo(int room_id) {
  const RoomRow row = RoomReps().GetByPK(room_id);
  water_consume_->SetContent(ToString(row.OpenWater()));
  electric_consume_->SetContent(ToString(row.OpenElectric()));
}

// Adds the sound of a tab switch to RefreshTab, which InitUI calls directly to show a tab without
// it.
void RoomUpdateUI::SwitchTab(TabType tab) {
  RefreshTab(tab);
  SoundManager::PlaySound("UI/UI_tab_switch");
}

void RoomUpdateUI::RefreshTab(TabType tab) {
  const bool pets = GameDataManager::IsPetScene();
  // Outside pet scenes the pet tabs are hidden, so a request for one falls back to furniture and
  // the player is not left on a page with no tab.
  if (!pets && (tab == TabType::Pet || tab == TabType::PetFurniture)) tab = TabType::Furniture;
  cur_selected_type_ = tab;
  // The tab's value is the index into this array, so its order must match that of TabType.
  const Ref<Toggle> tabs[] = {furniture_tab_btn_, renter_tab_btn_, pet_tab_btn_,
                              pet_furniture_tab_btn_};
  tabs[static_cast<int>(tab)]->SetOnQuietly(true);
  pet_tab_btn_->SetActive(pets);
  pet_furniture_tab_btn_->SetActive(pets);
  furniture_go_->SetActive(tab == TabType::Furniture);
  renter_go_->SetActive(tab == TabType::Renter);
  pet_go_->SetActive(tab == TabType::Pet);
  pet_furniture_go_->SetActive(tab == TabType::PetFurniture);
  // Any change of tab closes the shop, even when the same tab is shown again.
  CloseShop();
}

// Furniture and rent

std::string_view RoomUpdateUI::UpgradeReason() const { return GoldReason::RoomUpdate; }

FurnitureLevels RoomUpdateUI::CountLevels() const {
  FurnitureLevels levels;
  ProsperityLevelManager::Instance()->GetRoomCurUpdateInfo(Room()->RoomID(), levels.now,
                                                           levels.reachable);
  // Prosperity counts the newest zone alone.
  return levels.now == 0 && levels.reachable == 0 ? UpdatableUI::CountLevels() : levels;
}

// Without a level row the earnings text keeps its last content, while the bonus and the
// satisfaction are still refreshed for the piece.
void RoomUpdateUI::InitAttribute(FurnitureRow piece, FurnitureLevelUpRow level,
                                 FurnitureLevelUpRow next_level) {
  if (level) {
    const bool hourly = RoomReps().GetByPK(Room()->RoomID()).BalanceType() != 0;
    cur_furniture_earning_text_->SetContent(EarningLine(
        level, next_level, Tr(hourly ? "RoomUpdateUI_PerHour" : "RoomUpdateUI_Perpeople")));
  }
  const int bonus = CurRoomInfo()->GetRenterFurnitureAddition(TypeOf(piece));
  cur_furniture_addition_earning_text_->SetContent(Tr("RoomUpdateUI_PerHour1", bonus));
  cur_furniture_addition_earning_text_->SetActive(bonus > 0);
  ShowSatisfaction(piece);
}

void RoomUpdateUI::ShowSatisfaction(FurnitureRow piece) {
  const Ref<RoomInfo> room = CurRoomInfo();
  furniture_satisfy_group_->SetActive(!room->RoomIdle());
  // Leaving here also keeps an idle room away from the division by the number of tenants below.
  if (room->RoomIdle()) return;
  int sum = 0;
  for (const Ref<RenterStateData>& renter : room->Renters()) {
    const ProfessionRow career =
        renter ? ProfessionReps().GetByPK(renter->Career()) : ProfessionRow();
    // Each career names one requirement, which picks the piece's rate from CommentRate. The rates
    // are summed and shared among the tenants: 10 and 20 for two tenants show 15.
    if (career) sum += piece.CommentRate()[static_cast<int>(career.FurnitureRequire())];
  }
  furniture_satisfy_text_->SetContent(Tr("RoomUpdateUI_Myd", sum / room->GetRenterCount()));
}

void RoomUpdateUI::RefreshRoomTotalInfo() {
  const Ref<RoomInfo> room = CurRoomInfo();
  const int cap = room_rent_coin_restrict_;
  const int bonus = room->GetRenterFurnitureAddition();
  const float earning = RoundHalfEven(room->TotalEarning() * 0.01f, 2);
  // A cap of 0 means that no card has given one, so nothing is limited. Earnings of 60000 are a
  // rent of 600; with a cap of 500 and a bonus of 20 the text reads "500+20" and the notice about
  // the cap appears.
  const bool capped = cap > 0 && earning >= static_cast<float>(cap);

  // The favourite pieces' bonus is paid on top of a capped rent too, so it is shown either way.
  std::string rent = ToString(capped ? static_cast<float>(cap) : earning, "N0");
  if (bonus > 0) rent += "+" + ToString(bonus, "N0");
  room_total_earning_text_->SetContent(capped ? Tr("RoomUpdateUI_Time", rent)
                                              : Tr("RoomRentUI_Des", rent));
  addition_coin_tag_->SetActive(bonus > 0);
  room_rent_coin_restrict_text_->SetContent(Tr("RoomUpdateUI_Rent", ToString(cap, "N0")));
  room_rent_coin_restrict_text_->SetActive(cap > 0);
  restric_tips_->SetActive(capped);
  if (capped) ExplainRentCapOnce();
}

// Tenants

void RoomUpdateUI::RefreshRenterState(int room_id) {
  // A change of tenants can be reported when the panel has no room or is about to be destroyed,
  // and there is then nothing to refresh.
  if (!Room() || GetObject().Doomed()) return;
  // The cards and pieces are refreshed only if the change was in the room on show. They come
  // before the totals, which need the cap from the cards.
  if (Room()->RoomID() == room_id) {
    RefreshRenterCards();
    RefreshShownFurniture();
  }
  RefreshRoomTotalInfo();
}

void RoomUpdateUI::RefreshRenterCards() {
  const Ref<RoomInfo> room = CurRoomInfo();
  // With nobody living here there is no purse to limit the rent and nobody to send away, so the
  // cap is cleared and the question about leaving is closed.
  if (room->RoomIdle()) {
    room_rent_coin_restrict_ = 0;
    comfirm_leave_go_->SetActive(false);
  }
  if (GameDataManager::IsPetScene()) RefreshPetState();
  recruit_btn_->SetActive(room->RoomIdle());
  let_leave_btn_->SetActive(!room->RoomIdle());
  // One place number picks the tenant, the card and the entry in the leaving question, so the
  // lists must agree in order. Cards from max_renter_num on are hidden: with a value of 2, places
  // 0 and 1 show. A free place shows its card without a tenant.
  for (int place = 0; place < std::ssize(renters_info_); ++place) {
    const Ref<RenterStateData> renter = room->GetRenter(place);
    renters_info_[place]->SetActive(place < room->max_renter_num);
    renters_info_[place]->RefreshHasRenterState(static_cast<bool>(renter));
    leavers_.at(place)->SetActive(static_cast<bool>(renter));
    if (renter) SetRenterBaseInfo(renter, place);
  }
}

void RoomUpdateUI::SetRenterBaseInfo(Ref<RenterStateData> renter, int room_index) {
  const Ref<Object> leaver = leavers_.at(room_index);
  leaver->Search("Name")->Get<Text>()->SetContent(renter->RenterName());
  leaver->Search("Icon")->Get<Image>()->SetSprite(RenterManager::GetRenterIconSprite(
      renter->Career(), renter->CurRenterSpawnData()->skin_name));
  // The pet leaves with its tenant.
  const Ref<Image> pet_icon = leaver->Search("Pet")->Get<Image>();
  const Ref<PetStateData> pet = renter->renter_pet;
  pet_icon->SetActive(pet && GameDataManager::IsPetScene());
  if (pet && pet->CurPetCfg) {
    pet_icon->SetSprite(
        RenterManager::GetPetIconSprite(pet->CurPetCfg.Id(), pet->PetData().pet_skin_name));
  }
  const Ref<RentInfoItemUI> card = renters_info_.at(room_index);
  card->SetRenterBaseInfo(renter);
  // The highest limit among the cards counts: 300, 500 and 400 leave 500. It is a running maximum,
  // which starts again only in InitUI or when the room is idle.
  room_rent_coin_restrict_ = std::max(room_rent_coin_restrict_, card->GetRentCoinRestrict());
}

// The room is handed to the rent panel before this one closes and releases it.
void RoomUpdateUI::OnClickRentRoom() {
  RoomRentUI::Instance()->InitUI(Room()->RoomID(), CurRoomInfo());
  CloseUpdatableUI(false);
}

void RoomUpdateUI::AskAboutLeaving(bool ask) {
  comfirm_leave_go_->SetActive(ask);
  PlayClickSound();
}

// The question is hidden first, then the tenants are told to leave.
void RoomUpdateUI::OnComfirmRenterLevel() {
  AskAboutLeaving(false);
  CurRoomInfo()->LetRoomRenterLeave();
}

// Leaving the room

void RoomUpdateUI::ReleaseRoomState() {
  // The steps undo what opening did: the open flag from InitUI and the light from OpenAt. The room
  // is read after the base class has released its own state, so the base must still hold it at
  // that point.
  OnRoomUIClose();
  UpdatableUI::ReleaseRoomState();
  const Ref<RoomInfo> room = CurRoomInfo();
  room->SetRoomUpdateUIOpen(false);
  room->SetWaitForRenterState();
  room->SetLightState(false, false);
}

// The room manager works out the neighbour from the id of the room on show; the same goes for the
// next button.
void RoomUpdateUI::OnPreButtonClick() {
  RoomManager::Instance()->SkipToPreRoomUpdateUI(Room()->RoomID());
}

void RoomUpdateUI::OnNextButtonClick() {
  RoomManager::Instance()->SkipToNextRoomUpdateUI(Room()->RoomID());
}

// The first press with the leaving question open only cancels the question, and another is needed
// to close the panel. During a tutorial both are ignored.
void RoomUpdateUI::OnPhysicsExitClick() {
  if (TutorialShowing()) return;
  comfirm_leave_go_->ActiveSelf() ? OnCancelRenterLevel() : CloseUpdatableUI(true);
}

// Maps a step of the guide to the handler that the matching button would run; the first match wins
// and an unknown id does nothing. The guided purchase also stores its progress in
// Sunset_CityGuide, once the purchase handler has returned.
void RoomUpdateUI::OnGuideTargetClick(int guide_id) {
  if (IsGuideMoment("TapRentRoom", guide_id)) return OnClickRentRoom();
  if (IsGuideMoment("TapUpgrade", guide_id)) return OnUpdateButtonClick();
  if (IsGuideMoment("TapTenantTab", guide_id)) return OnRenterTabClick();
  if (IsGuideMoment("TapPetTab", guide_id)) return OnPetTabClick();
  if (IsGuideMoment("TapPetFurnitureTab", guide_id)) return OnPetFurnitureTabClick();
  if (IsGuideMoment("TapPetFurnitureShop", guide_id)) return OnGoShopBtnClick();
  if (IsGuideMoment("BuyGuidedPetFurniture", guide_id)) {
    OnGuide14010Click();
    GameDataManager::Sunset_CityGuide.Set(1);
  }
}

}  // namespace doorstep
