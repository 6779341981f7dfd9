// The room panel's pages of the districts with pets: a card for each place's pet, and the pet
// furniture's slots, with their shop and resale.

#include "characters/pet/pet_state_data.h"
#include "characters/tenant/renter_state_data.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "config/po_repository_manager.h"
#include "core/camera/camera_move_controller.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/currency_reasons.h"
#include "platform/canvas/toggle.h"
#include "rooms/panels/room_update_ui.h"
#include "rooms/pets/panels/pet_attribute_list_ui.h"
#include "rooms/pets/panels/pet_furniture_item.h"
#include "rooms/pets/panels/pet_furniture_shop_item_ui.h"
#include "rooms/pets/panels/pet_furniture_shop_ui.h"
#include "rooms/pets/panels/pet_info_item_ui.h"
#include "rooms/pets/pet_furniture_slot.h"
#include "rooms/room_info.h"
#include "save/values/game.h"
#include "tables/pet_furniture.h"
#include "tables/room.h"
#include "ui/dialogs/second_confirm_ui.h"

namespace doorstep {
namespace {

// The trait list takes a vector, while a table row gives its own list type, so the values are
// copied over in their order.
template <class List>
std::vector<EPetAttribute> ToList(const List& list) {
  return {list.begin(), list.end()};
}

}  // namespace

// A toggle reports going off as well as coming on. Each handler acts only on coming on, or the tab
// being left would also call SwitchTab and compete with the one being entered.
void RoomUpdateUI::WirePetParts() {
  pet_tab_btn_->OnChange(this, [this](bool on) {
    if (on) OnPetTabClick();
  });
  pet_furniture_tab_btn_->OnChange(this, [this](bool on) {
    if (on) OnPetFurnitureTabClick();
  });
  go_shop_btn_->OnClick(this, &RoomUpdateUI::OnGoShopBtnClick);
  sell_btn_->OnClick(this, &RoomUpdateUI::OnSellPetFurnitureBtnClick);
}

// The districts without pets stop here, before any card or slot is read.
void RoomUpdateUI::InitPetParts() {
  if (!GameDataManager::IsPetScene()) return;
  RefreshPetState();
  RefreshPetFurniture();
}

// Shows the page first, then redraws the traits on its cards. Which pet a card holds is not
// settled here but in RefreshPetState, which has to run again when the tenants change.
void RoomUpdateUI::OnPetTabClick() {
  SwitchTab(TabType::Pet);
  RefreshPetItemUIAttribute();
}

void RoomUpdateUI::RefreshPetState() {
  const Ref<RoomInfo> room = CurRoomInfo();
  for (int place = 0; place < std::ssize(pet_info_item_list_); ++place) {
    const Ref<PetInfoItemUI> card = pet_info_item_list_[place];
    // Cards beyond the room's places are hidden and passed over, so GetRenter is asked only for
    // places the room has. With four cards and room for two tenants, places 0 and 1 are filled in
    // and 2 and 3 disappear.
    card->SetActive(place < room->max_renter_num);
    if (place >= room->max_renter_num) continue;
    const Ref<RenterStateData> renter = room->GetRenter(place);
    // A vacant place keeps its card and hands it a null pet.
    card->SetPetBaseInfo(renter ? renter->renter_pet : nullptr);
  }
}

void RoomUpdateUI::RefreshPetItemUIAttribute() {
  for (const Ref<PetInfoItemUI>& card : pet_info_item_list_) card->RefreshPetAttribute();
}

// Slots

Ref<PetFurnitureSlot> RoomUpdateUI::SelectedSlot() const {
  // The slot is looked up in the current room on each call rather than kept. An id without a slot,
  // such as the -1 of no selection, gives null, which the callers test for.
  const auto& slots = CurRoomInfo()->AllPetFurnitureSlotDic();
  const auto found = slots.find(cur_select_slot_id_);
  return found == slots.end() ? nullptr : found->second;
}

// Rebuilds the row of slots from the room and selects the first one, so an earlier selection does
// not survive a call.
void RoomUpdateUI::RefreshPetFurniture() {
  for (const Ref<PetFurnitureItem>& item : slot_items_) {
    if (item) item->DestroyObject();
  }
  slot_items_.clear();
  // The old item has just been destroyed and the old id may belong to another room, so both are
  // forgotten before the new slots are read.
  cur_select_item_ = nullptr;
  cur_select_slot_id_ = -1;
  for (const auto& [slot_id, slot] : CurRoomInfo()->AllPetFurnitureSlotDic()) {
    const Ref<Object> made = pet_furniture_item_->Instantiate(pet_furniture_trans_);
    made->SetLocalScale(1);
    const Ref<PetFurnitureItem> item = made->Get<PetFurnitureItem>();
    // Must be read before the item is added below, since the list is empty only for the first
    // slot.
    const bool first = slot_items_.empty();
    if (first) {
      cur_select_item_ = item;
      cur_select_slot_id_ = slot_id;
    }
    item->SelectedCallBack = [this](Ref<PetFurnitureItem> chosen) { SetChooseItem(chosen); };
    // An item is told its own slot and the selected one. For slots 1, 2 and 3 the pairs are 1 and
    // 1, 2 and 1, 3 and 1, so only the first shows as selected.
    item->RefreshItem(slot_id, slot->NeedProsperityLevel(), cur_select_slot_id_,
                      slot->CurSlotPetFurnitureId());
    slot_items_.push_back(item);
    // Comes after the selection is set and the item refreshed, because the details read the needed
    // level from the selected item.
    if (first) ShowPetFurnitureInfo(slot->CurSlotPetFurnitureId());
  }
  // A room without slots shows the empty state, and with no item selected the way to the shop
  // stays hidden.
  if (slot_items_.empty()) ShowPetFurnitureInfo(0);
}

// Shows the details of the selected slot, where an id of zero or less means that it is empty. The
// selected item and slot id must be set before the call, as the lock, the shop button and the
// camera depend on them.
void RoomUpdateUI::ShowPetFurnitureInfo(int pet_furniture_id) {
  null_pet_furniture_state_->SetActive(pet_furniture_id <= 0);
  pet_furniture_state_->SetActive(pet_furniture_id > 0);
  const int need = cur_select_item_ ? cur_select_item_->NeedProsperityLevel() : 0;
  const bool locked = ProsperityLevelManager::Instance()->CurProsperityLevel() < need;
  const auto levels = RoomReps().GetByPK(CurRoomInfo()->RoomID()).PetFunitureSlot();
  restrict_btn_->SetActive(locked);
  // Slot ids count from 1 and the table's levels from 0, so slot 3 reads levels[2]. An id outside
  // the table, including -1, leaves the text as it was.
  if (cur_select_slot_id_ >= 1 && cur_select_slot_id_ <= std::ssize(levels)) {
    pet_restrict_level_->SetContent(Tr("Common_Prosperity_Lock", levels[cur_select_slot_id_ - 1]));
  }
  go_shop_btn_->SetActive(pet_furniture_id <= 0 && !locked && cur_select_item_);
  if (const PetFurnitureRow row = PetFurnitureReps().GetByPK(pet_furniture_id);
      pet_furniture_id > 0 && row) {
    pet_furniture_des_->SetContent(Tr(row.Describe()));
    pet_furniture_name_->SetContent(Tr(row.Name()));
    pet_furniture_recyle_txt_->SetContent(ToString(row.RecyclePrice(), "N0"));
    pet_furniture_icon_->SetSprite(Concat("Common/PetFurnitureIcon/", row.ImageIcon()));
    pet_furniture_tag_list_->RefreshPetAttributeList(ToList(row.FurnitureAttribute()),
                                                     row.FurnitureScale(), CurRoomInfo(), true);
  }
  // Runs on every call, so a slot is also followed and marked again after a purchase or a sale.
  if (const Ref<PetFurnitureSlot> slot = SelectedSlot()) {
    if (const auto camera = CameraMoveController::Instance()) {
      camera->Follow(slot->GetObject().Position(), 0.3f);
    }
    slot->SetSelectState();
  }
}

void RoomUpdateUI::SetChooseItem(Ref<PetFurnitureItem> item) {
  // A second tap on the selected slot does nothing, not even a sound.
  if (cur_select_slot_id_ >= 0 && cur_select_slot_id_ == item->CurSlotID()) return;
  SoundManager::PlaySound("UI/UI_click_normal");
  // The old item is redrawn with the new slot as the selected one, which clears its mark. Going
  // from slot 1 to slot 3, it gets 1 and 3, and the new item gets 3 and 3.
  if (cur_select_item_) {
    cur_select_item_->RefreshItem(cur_select_item_->CurSlotID(),
                                  cur_select_item_->NeedProsperityLevel(), item->CurSlotID(),
                                  cur_select_item_->PetFurnitureID());
  }
  // SelectedSlot goes by the stored id, so the old slot's material has to be restored before that
  // id changes below.
  if (const Ref<PetFurnitureSlot> old = SelectedSlot()) old->ResetOriMat();
  cur_select_item_ = item;
  cur_select_slot_id_ = item->CurSlotID();
  item->RefreshItem(item->CurSlotID(), item->NeedProsperityLevel(), cur_select_slot_id_,
                    item->PetFurnitureID());
  ShowPetFurnitureInfo(item->PetFurnitureID());
}

// The shop

// The rows are made in the shop's frame while it is open; with it closed there are none to make.
void RoomUpdateUI::RefreshPetFurnitureShopInfo() {
  // The old rows go before the test for an open shop, so a call with the shop closed still leaves
  // the list empty.
  for (const Ref<PetFurnitureShopItemUI>& row : shop_item_list_) {
    if (row) row->DestroyObject();
  }
  shop_item_list_.clear();
  if (!PetFurnitureShopUI::IsOpen()) return;
  const Ref<PetFurnitureShopUI> shop = PetFurnitureShopUI::Instance();
  const Ref<RoomInfo> room = CurRoomInfo();
  for (const PetFurnitureRow& piece : PoRepositoryManager::Instance().GetPetFurnitureList()) {
    // A piece that names no zone is sold in all of them.
    bool in_zone = piece.ZoneRestrict().size() == 0;
    // One matching zone is enough: for a room in zone 3, a piece for zones 2 and 3 goes from false
    // to true and stays so.
    for (const int zone : piece.ZoneRestrict()) in_zone = in_zone || zone == room->belong_zone_id;
    if (!in_zone) continue;
    const Ref<Object> made =
        shop->PetFurnitureShopItem().Instantiate(shop->PetFurnitureRectTrans());
    // Named by its piece, so that the tutorial's finger finds the one row.
    made->SetName(Concat("PetFurnitureShopItem", piece.Id()));
    const Ref<PetFurnitureShopItemUI> row = made->Get<PetFurnitureShopItemUI>();
    row->Init(piece, room);
    shop_item_list_.push_back(row);
  }
}

std::vector<Ref<PetFurnitureShopItemUI>> RoomUpdateUI::ShopItems() const {
  std::vector<Ref<PetFurnitureShopItemUI>> rows;
  // Closing the shop does not clear the list, so rows already gone or about to be destroyed are
  // left out here.
  for (const Ref<PetFurnitureShopItemUI>& row : shop_item_list_) {
    if (row && !row->GetObject().Doomed()) rows.push_back(row);
  }
  return rows;
}

void RoomUpdateUI::RefreshShopItemList() {
  for (const Ref<PetFurnitureShopItemUI>& row : ShopItems()) row->RefreshUI(false);
}

void RoomUpdateUI::OnGoShopBtnClick() {
  // The shop is set up before its rows, which are made only while it is open.
  PetFurnitureShopUI::Instance()->InitUI();
  RefreshPetFurnitureShopInfo();
  SoundManager::PlaySound("UI/UI_click_normal");
}

void RoomUpdateUI::OnCloseShopBtnClick() {
  // Takes the shop's own click handler, where CloseShop closes the frame directly.
  if (PetFurnitureShopUI::IsOpen())
    PetFurnitureShopUI::Instance()->OnClosePetFurnitureShopUIClick();
}

void RoomUpdateUI::CloseShop() {
  if (PetFurnitureShopUI::IsOpen()) PetFurnitureShopUI::Instance()->Close();
}

bool RoomUpdateUI::CanPlacePetFurniture() const {
  const Ref<PetFurnitureSlot> slot = SelectedSlot();
  // Reaching the needed level exactly is enough, which agrees with the lock in
  // ShowPetFurnitureInfo: a slot for level 5 is refused at 4 and open at 5.
  return slot && slot->GetPetFurnitureId() <= 0 &&
         ProsperityLevelManager::Instance()->CurProsperityLevel() >= slot->NeedProsperityLevel();
}

// The price is already paid, so whether the slot is free and unlocked has to be asked through
// CanPlacePetFurniture beforehand.
void RoomUpdateUI::BuyPetFurnitureBack(int pet_furniture_id) {
  const Ref<PetFurnitureSlot> slot = SelectedSlot();
  if (!slot) return;
  slot->OnPlacePetFurniture(pet_furniture_id);
  if (cur_select_item_) {
    cur_select_item_->RefreshItem(cur_select_slot_id_, cur_select_item_->NeedProsperityLevel(),
                                  cur_select_slot_id_, pet_furniture_id);
    OnCloseShopBtnClick();
    ShowPetFurnitureInfo(pet_furniture_id);
  }
}

void RoomUpdateUI::OnSellPetFurnitureBtnClick() {
  SecondConfirmUI::Instance()->InitUI(ConfirmMessageType::ConfirmCancel, Tr("Login_Title"),
                                      Tr("SecondConfirm_SellPetFurniture"), Tr("Common_Comfirm"),
                                      Tr("Common_Cancel"), [this](bool confirm) {
                                        // The answer comes later through this callback, and until
                                        // it is a yes the piece stays in its slot.
                                        if (!confirm) return;
                                        SellPetFurniture();
                                        SoundManager::PlaySound("UI/UI_furniture_purchase");
                                      });
  SoundManager::PlaySound("UI/UI_click_normal");
}

// Pays for the piece that is taken out, and nothing for an empty slot.
void RoomUpdateUI::SellPetFurniture() {
  const Ref<PetFurnitureSlot> slot = SelectedSlot();
  if (!slot) return;
  // Read before the removal, which empties the slot; the id is still needed to find the price.
  const int sold = slot->GetPetFurnitureId();
  if (sold <= 0) return;
  slot->OnRemovePetFurniture();
  if (const PetFurnitureRow row = PetFurnitureReps().GetByPK(sold)) {
    GameManager::Instance()->RefreshCoin(static_cast<float>(row.RecyclePrice()),
                                         GoldReason::SellPetFurniture);
  }
  if (cur_select_item_) {
    cur_select_item_->RefreshItem(cur_select_slot_id_, cur_select_item_->NeedProsperityLevel(),
                                  cur_select_slot_id_, 0);
  }
  // The selected item keeps its needed level, so an unlocked slot offers the shop again at once.
  ShowPetFurnitureInfo(0);
  RefreshShopItemList();
}

void RoomUpdateUI::OnGuide14010Click() {
  // Goes through the row's own buy handler, as a tap would. The loop runs over a copy of the list
  // and ends at the first match, so a purchase that changes the rows does not disturb it.
  for (const Ref<PetFurnitureShopItemUI>& row : ShopItems()) {
    if (row->Row().Name() == kGuidedPetFurniture) return row->OnBuyPetFurnitureBtnClick();
  }
}

void RoomUpdateUI::OnRoomUIClose() {
  CloseShop();
  // The slot belongs to the room and outlasts the panel, so its selected look has to be taken off
  // here.
  if (const Ref<PetFurnitureSlot> slot = SelectedSlot()) slot->ResetOriMat();
}

}  // namespace doorstep
