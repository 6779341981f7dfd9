#pragma once

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "tables/building_system_furniture.h"
#include "ui/framework/panel.h"

namespace doorstep {

class FurnitureShopUI;

// Whether a figure may be bought: its career (or, for a pet, any career with a pet of its kind) has
// reached its top star. The stars and the top of the last career looked at come back, -1 for none.
bool CanBuyFriendClassTypeFurniture(const BuildingSystemFurnitureRow& figure, int& star_num,
                                    int& max_num);
bool CanInviteFriendClassTypeFurniture(int& star_num, int& max_num, int renter_id);

// One piece of the furniture shop: its icon and price, the owned mark of a piece bought once, or
// the lock of a figure not yet available. A tap opens the shop's buy view, or says why not.
class FurnitureShopItem final : public UIItemBase {
 public:
  void RefreshFurnitureShopItem(int furniture_id, Ref<FurnitureShopUI> furniture_shop_ui);
  void RefreshShopItem(int current_furniture_id, const BuildingSystemFurnitureRow& row);
  void OnShopItemClick();
  void OnConfirmGotoCollectionUI(bool b_go);
  void SetCurrentCanLockSlot(bool can);
  bool CanLock() const { return can_lock_; }

  int FurnitureId() const { return furniture_id_; }
  bool CanBuy() const { return can_buy_; }
  bool Locked() const { return friend_lock_flag_->ActiveSelf(); }

 private:
  void OnCreate() override;
  void InitNormalFurnitureShopItem();
  void ShowPricePlate();

  Child<Image> bg_{this, "bg"};
  Child<Image> furniture_icon_{this, "FurnitureIcon"};
  Child<Text> decoration_coin_{this, "DecorationCoin"};
  Child<Text> diamond_{this, "Diamond"};
  Child<Object> only_buy_once_time_{this, "OnlyBuyOnceTime"};
  Child<Object> furniture_state_{this, "FurnitureState"};
  Child<Object> null_state_{this, "NullState"};
  Child<Object> friend_lock_flag_{this, "FriendLockFlag"};
  Child<Object> current_flag_{this, "CurrentFlag"};
  int furniture_id_ = 0;
  Ref<FurnitureShopUI> shop_;
  bool can_buy_ = true;
  bool can_lock_ = false;
  bool b_theme_furniture_ = false;
  BuildingSystemFurnitureRow cur_furniture_item_cfg_;
};

}  // namespace doorstep
