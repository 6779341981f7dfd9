#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/framework/guide_target.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "rooms/upgradable.h"
#include "tables/enums.h"

namespace doorstep {

class CarStateData;
class PetFurnitureInfo;
class PetFurnitureSlot;
class RenterStateData;
struct RenterSpawnData;

// A room to let. Besides its furniture it holds its tenants, the places where they stand, its light
// and its signs.
class RoomInfo : public Upgradable, public GuideTarget {
 public:
  // Both are set when the room is registered.
  int max_renter_num = 0;
  int belong_zone_id = 0;

  // A tenant under the finger as a tap began.
  struct TenantUnderTap {
    bool any = false;
    Ref<RenterStateData> troubled;
  };

  bool GetRoomIsOpened(int room_id) const override;
  void ShowUpdateUI() override;
  void PowerSystemChange(bool has_power) override;
  void OnGuideTargetClick(int /*step*/) override { ShowUI(); }
  void UpdateRoomBelongZoneOccupancyRate() const;

  // Tenants, in the order of their arrival

  // Takes a tenant in, if there is a place. With no tenant, dismisses the one of the record.
  void SetRenter(Ref<RenterStateData> renter, const std::shared_ptr<RenterSpawnData>& data);
  void OnRenterCheckOut(const std::shared_ptr<RenterSpawnData>& data);
  void LetRoomRenterLeave();
  const std::vector<Ref<RenterStateData>>& Renters() const { return cur_renter_state_data_; }
  void CloneRenterList(std::vector<Ref<RenterStateData>>& list) const { list = Renters(); }
  Ref<RenterStateData> GetRenter(int index) const;
  int GetRenterCount() const { return static_cast<int>(cur_renter_state_data_.size()); }
  Ref<RenterStateData> GetRenterStateData(int unique_id) const;
  bool RoomIdle() const { return cur_renter_state_data_.empty(); }
  Ref<CarStateData> Car() const { return car_; }
  void SetCheckInCar(Ref<CarStateData> car) { car_ = car; }

  // Rent, in coins each game hour

  // The most that the best-off tenant will pay for the furniture.
  int GetRoomRenterCanAfford() const;
  // What tenants add for having their favourite piece; given a type, for that piece alone.
  int GetRenterFurnitureAddition(FurnitureType type = FurnitureType::Null1) const;

  // Places

  Ref<Object> RoomEntry() const { return room_entry_; }
  Ref<Object> RoomCenter() const { return room_center_; }
  Ref<Object> RoomCheckIn() const { return room_check_in_; }
  Ref<Object> DeliveryStateTrans() const { return delivery_state_trans_; }
  // Where a tenant walks to use a piece. None for a type that the room lacks.
  Ref<Object> FurnitureAnchor(FurnitureType type) const;
  // The centre and the cleaning points.
  std::vector<Ref<Object>> CanGoTransList() const;
  const std::vector<Ref<Object>>& RoomCleanTransList() const { return room_clean_trans_list_; }
  // Takes a free cleaning point and sets `index` to it. With none free, gives the default one.
  Vec2 GetValidCleanPos(int default_index, int& index);
  void PushBackCleanIdx(int index);
  // The home activities that a room-mate has taken.
  const std::vector<int>& InHouseUsingIdxList() const { return in_house_using_idx_list_; }
  void AddInUsingIdx(int index);
  void RemoveInUsingIdx(int index) { std::erase(in_house_using_idx_list_, index); }
  // The sorting order of someone who walks about in the room.
  int RenterSortingOrder() const { return (RoomBaseLayerOffset() + 1) * kOrdersPerLayerOffset; }

  // Light and signs

  // The light stays on while anyone is awake in the room, and is dark without power.
  void SetLightState(bool light_on, bool animate, bool force = false);
  bool TurnOnLight() const { return turn_on_light_; }
  void SetSleepLamp(bool shown) { sleep_lamp_->SetActive(shown); }
  void SetWaitForRenterState();
  bool OpenUpdateUI() const { return open_update_ui_; }
  void SetRoomUpdateUIOpen(bool open) { open_update_ui_ = open; }

  // Pets

  Ref<Object> PetBornTrans() const { return pet_born_trans_; }
  Ref<Object> GetPetBedTrans(int index) const;
  const std::vector<Ref<Object>>& PetWanderTransList() const { return pet_wander_trans_list_; }
  void AddPetFurnitureId(int id);
  void RemovePetFurnitureId(int id) { std::erase(pet_furniture_list_, id); }
  bool HasContainOnePetFurniture(int id) const;
  const std::map<int, Ref<PetFurnitureSlot>>& AllPetFurnitureSlotDic() const { return slots_; }
  // A free piece of that size that serves the trait, drawn at random; `busy_seen` tells whether
  // one was passed over as taken.
  Ref<PetFurnitureInfo> GetCanInteractivePetFurniture(EPetAttribute attribute, EScaleType scale,
                                                      bool& busy_seen) const;
  bool HasPetFurniture(EPetAttribute attribute, EScaleType scale) const;
  // Whether a tenant's pet has the trait.
  bool HasPet(EPetAttribute attribute) const;

 private:
  void Init() override;
  void OnUpdate() override;
  void OnMousePressDown() override;
  void OnTap() override;
  void AnswerTenant(const TenantUnderTap& tenant);
  void OpenPanel();
  void OnRoomStateChanged() override { SetWaitForRenterState(); }
  void OnBuilt() override;

  void SetBaseSortingLayer();
  void InitAllPetFurnitureSlotDic();
  void ShowPetBeds();
  void DismissRenter(const std::shared_ptr<RenterSpawnData>& data);
  bool IsAnyoneAwake() const;

  Child<Object> base_{this, "Base"};
  Child<Object> anchors_{this, "Anchors"};
  Child<Object> room_entry_{this, "Anchors/Entry"};
  Child<Object> room_center_{this, "Anchors/Center"};
  Child<Object> room_check_in_{this, "Anchors/CheckIn"};
  OptionalChild<Object> delivery_state_trans_{this, "Anchors/Delivery"};
  Children<Object> room_clean_trans_list_{this, "CleanPoints"};
  Child<Object> wait_for_renter_obj_{this, "WaitForRenter"};
  Child<Object> have_rented_obj_{this, "Finished"};
  Child<SpriteRenderer> light_off_obj_{this, "LightOff"};
  Child<Object> sleep_lamp_{this, "SleepLamp"};
  Link<Object> pet_born_trans_{this, "petBorn"};
  Links<Object> pet_sleep_trans_list_{this, "petBeds"};
  Links<Object> pet_wander_trans_list_{this, "petWander"};
  Links<Object> pet_slot_trans_{this, "petSlots"};
  Value<Template> pet_furniture_slot_prefab_{this, "petSlotPrefab"};
  std::map<int, Ref<PetFurnitureSlot>> slots_;

  std::vector<Ref<RenterStateData>> cur_renter_state_data_;
  Ref<CarStateData> car_;
  std::vector<int> clean_pos_idx_list_;  // The free ones.
  std::vector<int> in_house_using_idx_list_;
  std::vector<int> pet_furniture_list_;
  bool open_update_ui_ = false;
  bool turn_on_light_ = false;
  TenantUnderTap tenant_under_tap_;
};

}  // namespace doorstep
