#pragma once

#include <vector>

#include "core/framework/guide_target.h"
#include "platform/scene/template.h"
#include "rooms/panels/updatable_ui.h"

namespace doorstep {

class PetAttributeListUI;
class PetFurnitureItem;
class PetFurnitureShopItemUI;
class PetFurnitureSlot;
class PetInfoItemUI;
class RentInfoItemUI;
class RenterStateData;
class RoomInfo;
class Toggle;

// The panel of a rentable room. To the furniture it adds the rent, the tenants with the ways to
// find them and to give them notice, and arrows to the neighbouring rooms.
class RoomUpdateUI final : public ABaseSingletonFloatCanvas<RoomUpdateUI, UpdatableUI>,
                           public GuideTarget {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/RoomUpdateUI", "Prefabs/UI/RoomUpdateUIForPet"};
  enum class TabType { Furniture, Renter, Pet, PetFurniture };

  // Opens on a piece of the room, with the room lit: where missions and advice lead.
  static void OpenAt(Ref<RoomInfo> room, FurnitureType piece);
  // Opens on the tenants, where a mission to find one leads; a room not yet open shows its
  // furniture, which comes first.
  static void OpenOnTenants(Ref<RoomInfo> room);
  // The room of the open panel, or none.
  static Ref<RoomInfo> ShownRoom();

  void InitUI(int room_id, Ref<Upgradable> room_info, bool conduct) override;
  Ref<RoomInfo> CurRoomInfo() const;
  // For a room whose tenants have changed.
  void RefreshRenterState(int room_id);

  void OnFurnitureTabClick() { SwitchTab(TabType::Furniture); }
  void OnRenterTabClick() { SwitchTab(TabType::Renter); }
  void OnClickRentRoom();
  void OnClickLetRenterLevel() { AskAboutLeaving(true); }
  void OnCancelRenterLevel() { AskAboutLeaving(false); }
  void OnComfirmRenterLevel();
  void OnPreButtonClick();
  void OnNextButtonClick();
  // Only with the debug controls.
  void OnFastUpDebugBtnClick();
  void OnGuideTargetClick(int guide_id) override;
  void OnPhysicsExitClick() override;

  // Pets and their furniture, in the districts with pets (room_update_ui_pets.cpp)
  void OnPetTabClick();
  void OnPetFurnitureTabClick() { SwitchTab(TabType::PetFurniture); }
  void RefreshPetState();
  void RefreshPetItemUIAttribute();
  void RefreshPetFurniture();
  void ShowPetFurnitureInfo(int pet_furniture_id);
  void SetChooseItem(Ref<PetFurnitureItem> item);
  void RefreshPetFurnitureShopInfo();
  void RefreshShopItemList();
  void OnGoShopBtnClick();
  void OnCloseShopBtnClick();
  // Closes the shop's frame, if open, without a sound: on another tab, room or on leaving.
  static void CloseShop();
  // Whether a piece bought now has a place: a selected slot of the room, and an empty one.
  bool CanPlacePetFurniture() const;
  // After a shop row has taken the price.
  void BuyPetFurnitureBack(int pet_furniture_id);
  void OnSellPetFurnitureBtnClick();
  void SellPetFurniture();
  void OnRoomUIClose();
  // The tutorial buys the piece that it teaches with.
  void OnGuide14010Click();
  static constexpr std::string_view kGuidedPetFurniture = "PetFurniture_3_1_Name_2";
  int CurSelectSlotID() const { return cur_select_slot_id_; }
  // The rows of the open shop; none while it is closed.
  std::vector<Ref<PetFurnitureShopItemUI>> ShopItems() const;

 private:
  void OnCreate() override;
  void InitAttribute(FurnitureRow piece, FurnitureLevelUpRow level,
                     FurnitureLevelUpRow next_level) override;
  void RefreshRoomTotalInfo() override;
  std::string_view UpgradeReason() const override;
  FurnitureLevels CountLevels() const override;
  void ReleaseRoomState() override;

  void SwitchTab(TabType tab);
  void RefreshTab(TabType tab);
  void RefreshRenterCards();
  void SetRenterBaseInfo(Ref<RenterStateData> renter, int room_index);
  void SetRoomWaterAndElectricInfo(int room_id);
  void ShowSatisfaction(FurnitureRow piece);
  void PlayHomeSounds() const;
  void AskAboutLeaving(bool ask);
  void WirePetParts();
  void InitPetParts();
  Ref<PetFurnitureSlot> SelectedSlot() const;

  Child<Text> room_total_earning_text_{this, "Summary/Rent"};
  Child<Object> addition_coin_tag_{this, "Summary/BonusTag"};
  Child<Text> room_rent_coin_restrict_text_{this, "Summary/Cap"};
  Child<Object> restric_tips_{this, "Summary/CapWarning"};
  Child<Text> water_consume_{this, "Summary/Water/Value"};
  Child<Text> electric_consume_{this, "Summary/Power/Value"};

  Child<Toggle> furniture_tab_btn_{this, "FurnitureTab"};
  Child<Object> furniture_go_{this, "FurniturePage"};
  Child<Text> cur_furniture_earning_text_{this, "Piece/Earning"};
  Child<Text> cur_furniture_addition_earning_text_{this, "Piece/Bonus"};
  Child<Object> furniture_satisfy_group_{this, "Piece/Satisfaction"};
  Child<Text> furniture_satisfy_text_{this, "Piece/Satisfaction/Value"};

  Child<Toggle> renter_tab_btn_{this, "TenantTab"};
  Child<Object> renter_go_{this, "TenantPage"};
  Children<RentInfoItemUI> renters_info_{this, "Tenants/Content"};
  Child<Button> recruit_btn_{this, "Recruit"};
  Child<Button> let_leave_btn_{this, "Evict"};
  Child<Object> comfirm_leave_go_{this, "Notice"};
  Children<Object> leavers_{this, "Notice/Leavers"};
  Child<Button> confirm_leave_{this, "Notice/Confirm"};
  Child<Button> cancel_leave_{this, "Notice/Cancel"};

  Child<Toggle> pet_tab_btn_{this, "PetTab"};
  Child<Toggle> pet_furniture_tab_btn_{this, "PetFurnitureTab"};
  Child<Object> pet_go_{this, "PetPage"};
  Children<PetInfoItemUI> pet_info_item_list_{this, "Pets/Content"};
  Child<Object> pet_furniture_go_{this, "PetFurniturePage"};
  Child<Object> pet_furniture_trans_{this, "PetFurniturePage/Slots"};
  Value<Template> pet_furniture_item_{this, "petFurnitureItem"};
  Child<Object> null_pet_furniture_state_{this, "PetFurniturePage/Piece/Empty"};
  Child<Object> pet_furniture_state_{this, "PetFurniturePage/Piece/Placed"};
  Child<Text> pet_furniture_name_{this, "PetFurniturePage/Piece/Placed/About/Name"};
  Child<Text> pet_furniture_des_{this, "PetFurniturePage/Piece/Placed/About/Describe"};
  Child<Text> pet_furniture_recyle_txt_{this, "PetFurniturePage/Piece/Placed/Sell/Price"};
  Child<Image> pet_furniture_icon_{this, "PetFurniturePage/Piece/Placed/Portrait/Icon"};
  Child<Button> sell_btn_{this, "PetFurniturePage/Piece/Placed/Sell"};
  Child<PetAttributeListUI> pet_furniture_tag_list_{this,
                                                    "PetFurniturePage/Piece/Placed/About/Traits"};
  Child<Object> restrict_btn_{this, "PetFurniturePage/Piece/Empty/Locked"};
  Child<Text> pet_restrict_level_{this, "PetFurniturePage/Piece/Empty/Locked/Level"};
  Child<Button> go_shop_btn_{this, "PetFurniturePage/Piece/Empty/GoShop"};
  Ref<PetFurnitureItem> cur_select_item_;
  int cur_select_slot_id_ = -1;
  std::vector<Ref<PetFurnitureItem>> slot_items_;
  std::vector<Ref<PetFurnitureShopItemUI>> shop_item_list_;

  Child<Button> previous_{this, "Previous"};
  Child<Button> next_{this, "Next"};
  Child<Button> fast_up_debug_btn_{this, "FastUpDebugBtn"};

  TabType cur_selected_type_ = TabType::Furniture;
  // The most that any tenant seen in this room will pay, in coins a game hour.
  int room_rent_coin_restrict_ = 0;
};

}  // namespace doorstep
