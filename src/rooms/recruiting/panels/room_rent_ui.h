#pragma once

#include <optional>
#include <vector>

#include "core/framework/guide_target.h"
#include "rooms/recruiting/contract.h"
#include "ui/framework/panel.h"

namespace doorstep {

class PetAttributeListUI;

class CareerDemands;
class ContractView;
class NeedList;
class RenterToggleBtn;
class RoomInfo;
class VideoOffer;
struct AreaInfo;

// Finds tenants for one room. The landlord picks an area on the map and one of its careers, and
// pays for a search; whoever answers goes on the contract. From there he signs, or goes back to
// search for a room-mate. Nothing is saved before the signature, and no search is refunded.
class RoomRentUI final : public ABaseSingletonFloatCanvas<RoomRentUI>, public GuideTarget {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/RoomRentUI", "Prefabs/UI/RoomRentUIForPet"};

  void InitUI(int room_id, Ref<RoomInfo> room);

  void OnClickZhaoMuBtn();
  void OnComfirmContract();
  void OnGuideTargetClick(int step) override;
  // Both leave the contract if it is shown, and otherwise close the panel.
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  // Choosing
  void InitArea();
  // The satisfaction chain runs once, on a room for one, while the first shop plot is empty.
  bool CanGuideSatisfy() const;
  void StartSatisfyGuide();
  void RefreshRenterTabs(const AreaInfo& area);
  void ShowAreaRenterInfo(int career);
  void SetRenterPetInfo(int career);
  void RefreshInfo();

  // Searching
  bool CanSearch() const;
  // The search that a video, or the right to skip it, has paid for.
  void AdsOver();
  void BeginSearch();
  Routine Search(int career);

  // The contract
  void ShowContract(bool shown);
  void DeleteChooseRenter(int place);
  void OnExitContract();
  void Sign();

  Child<Text> title_{this, "Title"};
  Child<Object> area_choose_go_{this, "Choose"};
  Child<Text> room_rent_coin_text_{this, "RoomRent"};
  Child<Object> area_parent_trans_{this, "Map"};
  Child<Text> area_des_{this, "AreaDescription"};
  Child<Object> renter_tab_rect_trans_{this, "Tabs"};
  Child<RenterToggleBtn> renter_tab_{this, "TabModel"};

  Child<Text> renter_name_{this, "Career/Name"};
  Child<Image> renter_head_icon_{this, "Career/Portrait/Icon"};
  Child<CareerDemands> demands_{this, "Career/Demands"};
  Child<NeedList> needs_{this, "Career/Needs"};
  Child<Object> amenity_note_{this, "Career/AmenityNote"};
  Child<Object> pet_go_{this, "Career/Pet"};
  Child<Image> pet_icon_{this, "Career/Pet/Portrait/Icon"};
  Child<Text> pet_type_{this, "Career/Pet/Type"};
  Child<PetAttributeListUI> pet_attribut_list_ui_{this, "Career/Pet/Traits"};
  Child<Object> lock_info_go_{this, "LockInfo"};
  Child<Text> lock_text_{this, "LockInfo/Text"};
  Child<Object> unlock_info_go_{this, "UnlockInfo"};
  Child<Button> zhao_mu_btn_{this, "Recruit"};
  Child<Text> zhao_mu_cost_{this, "Cost/Value"};
  Child<VideoOffer> video_{this, "UnlockInfo/Video"};

  Child<Object> ads_publish_go_{this, "Search"};
  Children<Image> search_faces_{this, "Search/Faces"};
  Child<Image> rect_progress_{this, "Search/Fill"};
  Child<Text> rect_progress_num_{this, "Search/Value"};

  Child<ContractView> contract_view_{this, "Contract"};

  int room_id_ = 0;
  int zone_id_ = 0;
  Ref<RoomInfo> room_info_;
  std::vector<Ref<RenterToggleBtn>> renter_tab_list_;
  int current_renter_id_ = 0;  // The chosen career; 0 until there is one.
  int zhao_mu_num_ = 0;        // Its price.
  // From the first search on. It lasts while a room-mate is looked for.
  std::optional<Contract> contract_;
};

}  // namespace doorstep
