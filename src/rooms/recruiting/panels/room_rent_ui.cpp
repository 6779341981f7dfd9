/*
 * Runs the recruiting of tenants for one room, from choosing a career to signing the lease. The
 * area map picks an area, RefreshRenterTabs builds its career tabs, and ShowAreaRenterInfo sets
 * the career and the price that a search works with. A search, started with coins or a video,
 * plays a progress bar and then adds a candidate to contract_, which the first search creates and
 * OnExitContract drops. ShowContract switches between the choosing view and the contract. InitUI
 * has to come first, as it supplies the room and its zone.
 */
#include "rooms/recruiting/panels/room_rent_ui.h"

#include "rooms/pets/panels/pet_attribute_list_ui.h"
#include "save/values/game.h"
#include "tables/pet.h"

#include <cmath>

#include "city/prosperity/prosperity_level_manager.h"
#include "config/districts.h"
#include "config/guide_moments.h"
#include "core/camera/camera_move_controller.h"
#include "core/framework/guide_answers.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/util/ut_helper.h"
#include "economy/ads/orv_ads_manager.h"
#include "economy/ads/video_offer.h"
#include "economy/ads_placement_id_type.h"
#include "economy/currency_reasons.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/routine.h"
#include "platform/scene/template.h"
#include "rooms/career_lookups.h"
#include "rooms/recruiting/panels/area_map_ui.h"
#include "rooms/recruiting/panels/contract_view.h"
#include "rooms/recruiting/panels/renter_toggle_btn.h"
#include "rooms/room_info.h"
#include "rooms/tenants/renter_manager.h"
#include "save/values/daily.h"
#include "save/values/game.h"
#include "save/values/tutorial.h"
#include "tables/area.h"
#include "tables/profession.h"
#include "tables/room.h"
#include "tables/scene.h"
#include "ui/dialogs/second_confirm_ui.h"

namespace doorstep {
namespace {

// The area whose first career must be open for the satisfaction chain.
constexpr int kSatisfyGuideArea = 3;
constexpr Color kAffordable = Color::Rgb(0x58B011);
constexpr Color kUnaffordable = Color::Rgb(0xC32B30);

// The search bar, in canvas units a frame. It must fill within the second that the tutorial waits.
constexpr float kBarLength = 860;
// Of 860 units, 60 reads as 7% and 850 as 99%; Search draws the full 100% itself. A frame adds 10
// to 20 units, 15 on average, so the 790 between take about 53 frames.
constexpr float kBarStart = 60;
constexpr float kBarEnd = 850;
constexpr float kBarStep = 15;
constexpr float kBarJitter = 5;

bool CanPay(int coins) { return GameManager::Instance()->GetCoin() >= static_cast<float>(coins); }

}  // namespace

void RoomRentUI::OnCreate() {
  zhao_mu_btn_->OnClick(this, &RoomRentUI::OnClickZhaoMuBtn);
  contract_view_->sign_btn->OnClick(this, &RoomRentUI::OnComfirmContract);
  for (int i = 0; i < std::ssize(contract_view_->places); ++i) {
    UIContractRenterInfo& place = *contract_view_->places[i];
    // Returns to choosing but keeps contract_, so the next search adds to the candidates already
    // found.
    place.choose_btn->OnClick(this, [this] {
      ShowContract(false);
      PlayClickSound();
    });
    // The index is captured by value, since the handler runs long after the loop; it is also the
    // place's index in the contract.
    place.remove_btn->OnClick(this, [this, i] { DeleteChooseRenter(i); });
  }
  // Rent comes in while the panel is open.
  GameManager::Instance()->OnCoinChangedHandles.Add(this, &RoomRentUI::RefreshInfo);
}

void RoomRentUI::OnDestroy() {
  const auto camera = FindOfType<CameraMoveController>();
  // While a tutorial shows, the follower is left alone: signing may just have set the camera to
  // follow the arriving car, and this runs as the panel closes after it.
  if (camera && !TutorialShowing()) camera->SetFollower(nullptr);
  PlayClickSound();
}

void RoomRentUI::InitUI(int room_id, Ref<RoomInfo> room) {
  PlayClickSound();
  room_id_ = room_id;
  room_info_ = room;
  room_rent_coin_text_->SetContent(
      Tr("RoomRentUI_Des", ToString(UT_Helper::CM2M(room->TotalEarning()), "N0")));
  const RoomRow row = RoomReps().GetByPK(room_id);
  if (!row) {
    LogError("RoomID为 {} 的表找不到", room_id);
    return;
  }
  // The room and zone must be set before InitArea, because the map chooses an area during its
  // set-up, and that already builds the tabs and shows the first career.
  zone_id_ = row.Zone();
  InitArea();
  if (CanGuideSatisfy()) {
    StartSatisfyGuide();
    // The career on show was priced before the lesson began, and its search is on the house.
    if (current_renter_id_ > 0) ShowAreaRenterInfo(current_renter_id_);
  }
  video_->Init(
      AdsPlacementIdType::FreeRecruit, [this] { AdsOver(); },
      [this] { return !GetObject().Doomed(); });
  OrvADSManager::OnAdsPanelOpen(AdsPlacementIdType::FreeRecruit);
}

bool RoomRentUI::CanGuideSatisfy() const {
  // The lesson starts only if it has not begun before and no other tutorial is on show.
  if (GameDataManager::SatisfyGuideInfo() != 0 || TutorialShowing()) return false;
  const AreaRow area = AreaReps().GetByPK(kSatisfyGuideArea);
  const int career = area && !area.AreaCarrer().empty() ? area.AreaCarrer()[0] : 0;
  const ProfessionRow first = career > 0 ? ProfessionReps().GetByPK(career) : ProfessionRow();
  // Without a row for the area or its career, level 1 is asked for.
  const int level = first ? first.NeedProsperityLv() : 1;
  if (ProsperityLevelManager::Instance()->CurProsperityLevel() < level) return false;
  // In a room for one, a single search fills the contract, so OnComfirmContract signs it without a
  // dialog.
  if (!room_info_ || room_info_->max_renter_num != 1) return false;
  // The lesson belongs to the first district's tutorial.
  const int tutorial = FirstDistrictId();
  if (GameDataManager::CurrentSceneID() != tutorial ||
      GameManager::Instance()->CurSceneID() != tutorial) {
    return false;
  }
  const auto facilities = FacilityManager::Instance();
  const Ref<FacilitySlot> slot = facilities ? facilities->GetFacilitySlotBySlotId(1) : nullptr;
  // Facility slot 1 must exist and still be empty.
  return slot && !slot->bHasFacilityBuild();
}

void RoomRentUI::StartSatisfyGuide() {
  // Saved at the start rather than the end, so CanGuideSatisfy refuses a second start even if the
  // lesson is left halfway.
  GameDataManager::SatisfyGuideInfo.Set(1);
  StartSatisfactionTutorial(GuideMomentStart("SatisfactionLesson"), room_id_);
}

void RoomRentUI::OnGuideTargetClick(int step) {
  // A guided tap runs the same handlers as the buttons, with the same checks on coins and state.
  if (IsGuideMoment("TapRecruit", step)) OnClickZhaoMuBtn();
  if (IsGuideMoment("TapSignContract", step)) OnComfirmContract();
}

void RoomRentUI::OnCloseButtonClick() {
  // Closing goes back one view at a time: from the contract to choosing, and from choosing out of
  // the panel.
  if (contract_view_->GetObject().Active()) {
    OnExitContract();
  } else {
    Close();
  }
}

void RoomRentUI::OnPhysicsExitClick() {
  if (!TutorialShowing()) OnCloseButtonClick();
}

// Choosing

void RoomRentUI::InitArea() {
  const SceneRow zone = SceneReps().GetByPK(zone_id_);
  // A zone can name its prefab with the text "null", which means that it has no map; then no tabs
  // are built either.
  if (!zone || zone.Prefab() == "null") return;
  const auto map =
      Instantiate<AreaMapUI>(Concat("Scene1/Area/", zone.Prefab()), area_parent_trans_);
  if (!map) return;
  map->Init(AreasOfZone(zone), room_id_, [this](const AreaInfo& area) { RefreshRenterTabs(area); });
}

void RoomRentUI::RefreshRenterTabs(const AreaInfo& area) {
  // No career is on show yet when the panel opens, so the first fill makes no sound.
  if (current_renter_id_ != 0) SoundManager::PlaySound("UI/UI_tab_switch");
  area_des_->SetContent(area.area_des);
  // The list is emptied before the new tabs are made, because its being empty is what marks the
  // first of them. Old tabs are hidden as well as destroyed, so they cannot show beside the new
  // ones.
  for (const Ref<RenterToggleBtn>& tab : std::exchange(renter_tab_list_, {})) {
    tab->SetActive(false);
    tab->DestroyObject();
  }
  for (const int career : CareersOnOffer(area.area_renter_list, zone_id_)) {
    const bool first = renter_tab_list_.empty();
    const auto tab = renter_tab_list_.emplace_back(Clone(renter_tab_, renter_tab_rect_trans_));
    tab->GetObject().SetName(Concat("Career", career));
    tab->SetActive(true);
    tab->InitBtn(career, first, [this](int chosen) { ShowAreaRenterInfo(chosen); });
    if (first) ShowAreaRenterInfo(career);
  }
}

void RoomRentUI::ShowAreaRenterInfo(int career) {
  const ProfessionRow row = ProfessionReps().GetByPK(career);
  // The career that CanSearch tests and BeginSearch looks for; it changes together with the price
  // below.
  current_renter_id_ = career;
  renter_name_->SetContent(Tr(row.Name()));
  renter_head_icon_->SetSprite(RenterManager::GetRenterIconSprite(career, "1"));
  demands_->Show(row);
  needs_->ShowVisits(row);
  // The amenity is drawn for each tenant when the lease is drawn up, so only the lease names it.
  amenity_note_->SetActive(LC_Helper::ZoneHasAmenities(RoomReps().GetByPK(room_id_).Zone()));
  SetRenterPetInfo(career);

  const bool unlocked = CanRentForCurProsperity(row);
  lock_text_->SetContent(Tr("Common_Prosperity_Lock", row.NeedProsperityLv()));
  lock_info_go_->SetActive(!unlocked);
  unlock_info_go_->SetActive(unlocked);

  // The satisfaction chain's search is on the house.
  const bool free = TutorialOnSatisfactionChain();
  // The price depends on the career's own factor and on how many of that career have been
  // recruited. Contract::Sign adds to that count, so a candidate who is dropped before signing
  // does not.
  zhao_mu_num_ =
      free ? 0 : RecruitPrice(row.ZhaoMuPriceFactor(), RenterManager::GetZhaoMuTotalNum(career));
  zhao_mu_cost_->SetContent(ToString(zhao_mu_num_, "N0"));
  RefreshInfo();
}

void RoomRentUI::SetRenterPetInfo(int career) {
  const PetRow pet = RenterManager::GetRenterPetConfig(career);
  pet_go_->SetActive(pet && GameDataManager::IsPetScene());
  // Checked before the first skin is read, as a career may have no pet.
  if (!pet) return;
  pet_icon_->SetSprite(RenterManager::GetPetIconSprite(pet.Id(), pet.PetSkins()[0]));
  pet_type_->SetContent(Tr("Pet_RentUI_PetType", Tr(pet.PetTypeName())));
  pet_attribut_list_ui_->SetRenterPetInfo(pet, nullptr, false, false);
}

void RoomRentUI::RefreshInfo() {
  // Runs after a change of career and after a change of coins, since either can tip the balance. A
  // price of 0 is affordable with no coins at all.
  const bool affordable = CanPay(zhao_mu_num_);
  zhao_mu_btn_->SetInteractable(affordable);
  zhao_mu_cost_->SetColor(affordable ? kAffordable : kUnaffordable);
}

// Searching

bool RoomRentUI::CanSearch() const {
  // One search runs at a time: ads_publish_go_ is active from BeginSearch until the bar is full. A
  // career must be chosen before its row is looked up, which is why that test comes first.
  return current_renter_id_ > 0 && area_choose_go_->Active() && !ads_publish_go_->Active() &&
         CanRentForCurProsperity(ProfessionReps().GetByPK(current_renter_id_));
}

void RoomRentUI::OnClickZhaoMuBtn() {
  // Tested again here, because a guided tap reaches this without the button. Nothing is charged
  // unless the search can start: a price of 300 with 200 coins changes nothing.
  if (!CanSearch() || !CanPay(zhao_mu_num_)) return;
  GameManager::Instance()->RefreshCoin(static_cast<float>(-zhao_mu_num_),
                                       GoldReason::RecruitRenter);
  BeginSearch();
}

void RoomRentUI::AdsOver() {
  // The video takes the place of the price, so no coins are charged, but the panel's state is
  // tested anew once it is over.
  if (CanSearch()) BeginSearch();
}

void RoomRentUI::BeginSearch() {
  const int looks = ProfessionReps().GetByPK(current_renter_id_).SkinName().size();
  for (int i = 0; i < std::ssize(search_faces_); ++i) {
    // Faces repeat when there are more of them than looks: three looks on five faces give 0, 1, 2,
    // 0, 1. The career needs at least one look.
    search_faces_[i]->SetSprite(RenterManager::GetRenterBodySprite(current_renter_id_, i % looks));
  }
  ads_publish_go_->SetActive(true);
  // The career is passed by value, so the search ends with the one it was started for.
  StartRoutine(Search(current_renter_id_));
  PlayClickSound();
}

Routine RoomRentUI::Search(int career) {
  SoundManager::PlaySound("UI/UI_recruit_adtime");
  for (float done = kBarStart; done <= kBarEnd;
       done += kBarStep + Random::Range(-kBarJitter, kBarJitter)) {
    rect_progress_->SetFillAmount(done / kBarLength);
    rect_progress_num_->SetContent(
        Concat(static_cast<int>(std::ceil(done * 100 / kBarLength)), "%"));
    co_await NextFrame();
  }
  rect_progress_->SetFillAmount(1);
  rect_progress_num_->SetContent("100%");
  // Waits a frame so that the full bar is seen before it is hidden.
  co_await NextFrame();

  ads_publish_go_->SetActive(false);
  // Only the first search makes a contract; a later one fills the next free place of the same one,
  // so a room for two takes two searches.
  if (!contract_) contract_.emplace(room_info_);
  contract_->AddCandidate(career);
  ShowContract(true);
}

// The contract

void RoomRentUI::ShowContract(bool shown) {
  title_->SetContent(Tr(shown ? "RoomRentUI_ContractTitle" : "RoomRentUI_Title"));
  area_choose_go_->SetActive(!shown);
  contract_view_->SetActive(shown);
  // contract_ must exist when the contract is shown; hiding it does not read it.
  if (shown) contract_view_->SetContractInfo(*contract_);
}

void RoomRentUI::DeleteChooseRenter(int place) {
  // The contract stays open even when this empties it, with signing disabled, and the cost of the
  // search is not returned.
  contract_->RemoveCandidate(place);
  contract_view_->SetContractInfo(*contract_);
  PlayClickSound();
}

void RoomRentUI::OnExitContract() {
  // Drops all the candidates found so far; nothing about them has been registered, since that
  // happens on signing.
  contract_.reset();
  ShowContract(false);
  PlayClickSound();
}

void RoomRentUI::OnComfirmContract() {
  if (!contract_ || contract_->IsEmpty()) return;
  if (contract_->IsFull()) {
    Sign();
    return;
  }
  // The first answer is to go on looking, so it is the second that signs.
  const Ref<SecondConfirmUI> dialog = SecondConfirmUI::Instance();
  dialog->InitUI(ConfirmMessageType::ConfirmCancel, Tr("Login_Title"),
                 Tr("RoomRentUI_SecondConfirmContent"), Tr("RoomRentUI_GoontoRent"),
                 Tr("Common_Comfirm"), Bind(this, [this](bool go_on) {
                   // The answer comes later than the question, so the contract is checked again
                   // before it is signed.
                   if (!go_on && contract_) Sign();
                 }));
  dialog->SetBackAnswers(false);
  PlayClickSound();
}

void RoomRentUI::Sign() {
  // Signing comes first, while the panel still holds the contract; closing then leads to
  // OnDestroy.
  contract_->Sign();
  Close();
}

REGISTER_COMPONENT(RoomRentUI);

}  // namespace doorstep
