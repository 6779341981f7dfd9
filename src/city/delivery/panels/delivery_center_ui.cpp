/*
 * Fills a delivery centre's panel, whose two tabs list orders and couriers, and keeps it up to
 * date. InitUI has to come first: it stores the centre that nearly everything here reads, clones
 * the rows from hidden models and hooks the centre's stock and staff signals, which OnDestroy lets
 * go. The rows poll their own state about once a second, and the hire button also follows the coin
 * signal. An order's row works out what the order lacks, and that one answer decides both its
 * warning and where a tap leads, with the centre reached through the panel's singleton.
 */
#include "city/delivery/panels/delivery_center_ui.h"

#include "city/delivery/delivery_center_manager.h"
#include "city/delivery/delivery_rules.h"
#include "city/delivery/delivery_staff.h"
#include "city/delivery/panels/delivery_center_purchase_ui.h"
#include "core/camera/camera_move_controller.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/ads/video_offer.h"
#include "economy/currency_reasons.h"
#include "facilities/building/facility_build.h"
#include "facilities/panels/facility_update_ui.h"
#include "platform/audio/audio_emitter.h"
#include "platform/base/clock.h"
#include "rooms/tenants/renter_manager.h"
#include "tables/delivery_goods.h"
#include "tables/facility.h"
#include "tables/room.h"
#include "ui/widgets/color_define.h"

namespace doorstep {
namespace {

constexpr Color kStockRed = Color::Rgb(0xD8412A);
constexpr Color kStockNormal = Color::Rgb(0x5D4810);
constexpr Color kTimeColor = Color::Rgb(0xFFE682);
constexpr Color kTimeBgColor = Color::Rgb(0x965D1A);
constexpr Color kTimeBgUrgent = Color::Rgb(0xD8412A);
constexpr Color kHeadBg = Color::Rgb(0xF2B93A);
constexpr Color kNameBg = Color::Rgb(0xF17137);
constexpr Color kCountColor = Color::Rgb(0x5D4810);
constexpr Color kTimeDesColor = Color::Rgb(0xD0A749);
constexpr Color kGreyBg = Color::Rgb(0xAEAEAA);
constexpr Color kGreyText = Color::Rgb(0x919191);
constexpr Color kGreyRow = Color::Rgb(0xE4E1DA);

constexpr int kGuideCouriersTab = 19016;
constexpr int kGuidePurchase = 19011;
constexpr int kGuideHire = 19018;

// Without a session this is zero, so a hire that costs anything reads as too dear.
float Coins() {
  const Ref<GameManager> session = GameManager::Instance();
  return session ? session->GetCoin() : 0;
}

std::vector<int> Prices(const DeliveryCenterRow& row) {
  std::vector<int> prices;
  for (const int price : row.EmployeeMoney()) prices.push_back(price);
  return prices;
}

}  // namespace

REGISTER_COMPONENT(DeliveryOrderInfoItem);
REGISTER_COMPONENT(DeliveryStaffItem);
REGISTER_COMPONENT(DeliveryCenterUI);

// Slot j stands for the centre's j-th shop. With five slots and three shops, slots 3 and 4 are
// hidden; shops past the last slot are not shown.
void ShowDeliveryStock(const std::vector<Ref<Object>>& slots, const DeliveryCenterBuild& centre,
                       Color short_colour) {
  const std::vector<int>& shops = centre.PurchaseFacilityIDList();
  for (int j = 0; j < std::ssize(slots); ++j) {
    const bool used = j < std::ssize(shops);
    slots[j]->SetActive(used);
    if (!used) continue;
    const FacilityRow shop = FacilityReps().GetByPK(shops[j]);
    // A shop id without a table row leaves the goods empty as well. The slot then counts 0 in the
    // normal colour and keeps the picture it had.
    const DeliveryGoodsRow goods =
        shop ? DeliveryGoodsPoReps().GetByPK(shop.DeliveryGoods()) : DeliveryGoodsRow();
    const Ref<Text> count = slots[j]->Search("Count")->Get<Text>();
    const int held = goods ? centre.StockOf(goods.Id()) : 0;
    count->SetContent(ToString(held));
    // The comparison is strict: if one order takes 10, a stock of 9 gets the short colour and 10
    // the normal one.
    count->SetColor(goods && held < goods.GoodsCount() ? short_colour : kStockNormal);
    if (goods) {
      const Ref<Image> picture = slots[j]->Search("Goods")->Get<Image>();
      picture->SetSprite(DeliveryCenterManager::GetGoodsSprite(goods));
    }
  }
}

// An order's row

void DeliveryOrderInfoItem::OnCreate() {
  if (const Ref<Button> button = Get<Button>()) {
    button->OnClick(this, &DeliveryOrderInfoItem::EnterGazeModelButton);
  }
}

// The order has to be stored before the two refreshes, which read it. They run here so that the
// row is right at once and not only after the first timed check.
void DeliveryOrderInfoItem::InitItem(DeliveryOrder order) {
  order_ = std::move(order);
  renter_icon_->SetSprite(
      RenterManager::GetRenterIconSprite(order_->RenterCareerType, order_->RenterSkinName));
  renter_name_->SetContent(Tr("DeliveryItem_RenterName") + ":" + order_->RenterName);
  order_price_text_->SetContent(ToString(order_->Price, "N0"));
  const RoomRow room = RoomReps().GetByPK(order_->RoomId);
  location_text_->SetContent(room ? Tr("DeliveryItem_Location") + ":" + Tr(room.Name()) : "");
  if (const DeliveryGoodsRow goods = DeliveryGoodsPoReps().GetByPK(order_->NeedGoodsId)) {
    goods_icon_->SetSprite(DeliveryCenterManager::GetGoodsSprite(goods));
  }
  goods_count_->SetContent("x" + ToString(order_->NeedGoodsCount));
  RefreshOrderStatus();
  RefreshTimeCountDown();
}

void DeliveryOrderInfoItem::OnUpdate() {
  // The timer goes back to zero and drops what ran over: with frames of 0.4 s the checks come at
  // 1.2 s and 2.4 s. Unscaled time keeps the rhythm whatever the game's speed.
  check_time_ += Clock::UnscaledDelta();
  if (check_time_ < 1) return;
  check_time_ = 0;
  RefreshOrderStatus();
  RefreshTimeCountDown();
}

void DeliveryOrderInfoItem::RefreshOrderStatus() {
  if (!order_) return;
  // The state's parts are switched only when the state changes, and the initial Undefined makes
  // the first pass count as a change. The lack is worked out on every pass, since stock and
  // couriers can change while the order goes on waiting.
  if (order_->State != last_order_state_) {
    last_order_state_ = order_->State;
    // Leaves before ShowLack, as the row is on its way out. The panel's list keeps its reference,
    // which is why InitOrderUI tests each one before destroying it.
    if (last_order_state_ == DeliveryOrderState::TimeOut) return DestroyObject();
    const bool waiting = last_order_state_ == DeliveryOrderState::WaitingDelivery;
    left_time_go_->SetActive(waiting);
    delivery_obj_->SetActive(last_order_state_ == DeliveryOrderState::Delivery);
  }
  ShowLack(WhatItLacks());
}

DeliveryOrderInfoItem::Lack DeliveryOrderInfoItem::WhatItLacks() const {
  if (!order_ || order_->State != DeliveryOrderState::WaitingDelivery) return Lack::Nothing;
  // Filled by the call below as an out parameter; only the returned substate matters here.
  Ref<DeliveryStaffStateData> courier;
  const DeliveryOrderWaitingSubState wait = order_->GetOrderWaitingSubState(courier);
  if (wait == DeliveryOrderWaitingSubState::NoAvailableStaff) return Lack::Courier;
  if (wait != DeliveryOrderWaitingSubState::NotEnoughStock) return Lack::Nothing;
  // Stock comes only from a shop that stands and has its staff: until then, that is what is
  // missing.
  const Ref<DeliveryCenterBuild> depot = DeliveryCenterUI::InstanceIsNull()
                                             ? nullptr
                                             : DeliveryCenterUI::Instance()->OwnerCenterBuild();
  // With no panel or no centre to ask, the block counts as None and the row reports a plain lack
  // of stock.
  switch (depot ? depot->WhatBlocksStock(order_->NeedGoodsId)
                : DeliveryCenterBuild::StockBlock::None) {
    case DeliveryCenterBuild::StockBlock::NoShop:
      return Lack::Shop;
    case DeliveryCenterBuild::StockBlock::NoStaff:
      return Lack::ShopStaff;
    case DeliveryCenterBuild::StockBlock::None:
      return Lack::Stock;
  }
  return Lack::Stock;
}

// At most one of the four warnings is on: the lack chooses between staff and stock, and the
// urgency chooses between the plain and the urgent form. Nothing turns all four off.
void DeliveryOrderInfoItem::ShowLack(Lack lack) {
  const bool urgent = IsOrderUrgent();
  const bool no_staff = lack == Lack::Courier;
  const bool no_stock = lack == Lack::Stock || lack == Lack::Shop || lack == Lack::ShopStaff;
  not_enough_staff_->SetActive(no_staff && !urgent);
  not_enough_stock_->SetActive(no_stock && !urgent);
  not_enough_staff_urgent_->SetActive(no_staff && urgent);
  not_enough_stock_urgent_->SetActive(no_stock && urgent);
  // Past this point the lack concerns stock, which WhatItLacks reports only for an order it has
  // found, so order_ can be read below.
  if (!no_stock) return;
  const Ref<DeliveryCenterBuild> depot = DeliveryCenterUI::InstanceIsNull()
                                             ? nullptr
                                             : DeliveryCenterUI::Instance()->OwnerCenterBuild();
  const FacilityRow shop = depot ? depot->ShopRowOfGoods(order_->NeedGoodsId) : FacilityRow();
  const std::string name = shop ? Tr(shop.Name()) : "";
  const std::string words = lack == Lack::Shop        ? Tr("DeliveryItem_NoShop", name)
                            : lack == Lack::ShopStaff ? Tr("DeliveryItem_NoShopStaff", name)
                                                      : Tr("DeliveryItem_NoStock");
  // Both forms get the words, the hidden one too, so either is ready when the urgency changes.
  for (Object* warning : {not_enough_stock_.Get(), not_enough_stock_urgent_.Get()}) {
    warning->Get<Text>()->SetContent(words);
  }
}

void DeliveryOrderInfoItem::RefreshTimeCountDown() {
  // Only a waiting order has its countdown on show, so in other states the text and colours are
  // left as they were.
  if (!order_ || order_->State != DeliveryOrderState::WaitingDelivery) return;
  left_time_text_->SetContent(DeliveryTimeText(order_->LeftTime));
  const bool urgent = IsOrderUrgent();
  left_time_text_->SetColor(urgent ? kWhite : kTimeColor);
  time_icon_->SetColor(urgent ? kWhite : kTimeColor);
  time_bg_->SetColor(urgent ? kTimeBgUrgent : kTimeBgColor);
}

// The limit itself counts as urgent. The order's state is not looked at, so callers have to limit
// this to waiting orders themselves, as the warnings and the countdown do.
bool DeliveryOrderInfoItem::IsOrderUrgent() const {
  return order_ && order_->LeftTime <= kUrgentSeconds;
}

// A waiting order's row goes to what it lacks: the couriers, the stock, or the shop that sells it,
// on its staff. Otherwise it follows the order's courier.
void DeliveryOrderInfoItem::EnterGazeModelButton() {
  const Lack lack = WhatItLacks();
  const Ref<DeliveryCenterUI> panel =
      DeliveryCenterUI::InstanceIsNull() ? nullptr : DeliveryCenterUI::Instance();
  // These two cases return with the panel still open, since the couriers' tab is part of it and
  // the purchase is opened through it. The other ways on close it first.
  if (panel && lack == Lack::Courier) return panel->OnDeliveryStaffTabClick();
  if (panel && lack == Lack::Stock) return panel->OnPurchaseButtonClick();
  const Ref<DeliveryCenterBuild> depot = panel ? panel->OwnerCenterBuild() : nullptr;
  // The centre and the shop are fetched before the panel closes, because the centre is reached
  // through it. Only a lack of shop staff looks for a shop; for a shop that is not there, this
  // stays null.
  const Ref<FacilityBuild> shop =
      depot && lack == Lack::ShopStaff ? depot->ShopOfGoods(order_->NeedGoodsId) : nullptr;
  if (panel) panel->OnCloseButtonClick();
  if (shop) {
    shop->OpenUpdateFacilityUI();
    if (!FacilityUpdateUI::InstanceIsNull()) FacilityUpdateUI::Instance()->ShowStaffTab();
    return;
  }
  if (order_ && order_->StaffData) EnterGazeMode(order_->StaffData);
}

// A couriers' row

void DeliveryStaffItem::OnCreate() {
  employee_btn_->OnClick(this, &DeliveryStaffItem::OnEmployeeBtnClick);
}

// A permanent row stands for all the permanent couriers together. A temporary row stands for one
// slot, and its index is the key into the centre's temporary couriers. All three fields must be
// set before the refreshes at the end.
void DeliveryStaffItem::InitItem(Ref<DeliveryCenterBuild> centre, bool temp, int index) {
  centre_ = std::move(centre);
  temp_ = temp;
  staff_index_ = index;
  const DeliveryCenterRow& row = centre_->CenterCfg();
  icon_path_ = "Common/StaffIcon/" + (temp ? row.TempStaffHeadIcon() : row.StaffHeadIcon());
  grey_icon_path_ =
      "Common/StaffIcon/" + (temp ? row.TempStaffGreyHeadIcon() : row.StaffGreyHeadIcon());
  staff_name_->SetContent(Tr(temp ? "DeliveryCenterUI_StaffTmp" : "DeliveryCenterUI_Staff"));
  time_des_->GetObject().SetActive(temp);
  if (temp) {
    time_des_->SetContent(
        Format(Tr("DeliveryCenterUI_StaffTmpTime"), DeliveryTimeText(row.TempStaffExsitTime())));
    video_->Init(
        AdsPlacementIdType::RecruitDeliveryStaff, Bind(this, &DeliveryStaffItem::AdsOver),
        [this] { return centre_ && !centre_->AllTempDeliverStaffDic().contains(staff_index_); });
  }
  RefreshEmployeeButtonState();
  RefreshItemStatus();
}

void DeliveryStaffItem::OnEnable() {
  UIItemBase::OnEnable();
  // Puts the timer at its limit, so the first update after the row is shown refreshes its status
  // without a second's wait.
  check_time_ = 1;
  if (const Ref<GameManager> session = GameManager::Instance()) {
    // Added on enabling and removed on disabling, so a hidden row gets no coin signals.
    session->OnCoinChangedHandles.Add(this, &DeliveryStaffItem::RefreshEmployeeButtonState);
  }
}

void DeliveryStaffItem::OnDisable() {
  if (const Ref<GameManager> session = GameManager::Instance()) {
    session->OnCoinChangedHandles.RemoveAll(this);
  }
}

void DeliveryStaffItem::OnUpdate() {
  check_time_ += Clock::UnscaledDelta();
  if (check_time_ < 1) return;
  check_time_ = 0;
  RefreshItemStatus();
}

void DeliveryStaffItem::RefreshEmployeeButtonState() {
  // The panel switches a cloned row on before InitItem gives it a centre, so a refresh may come
  // while there is none.
  if (!centre_) return;
  const DeliveryCenterRow& row = centre_->CenterCfg();
  const std::optional<int> price =
      temp_ ? std::nullopt
            : CourierHirePrice(Prices(row), std::ssize(centre_->AllDeliverStaffList()),
                               row.StaffMaxCount());
  // No price means no button. A temporary row never has a price, since it hires through the video
  // offer.
  employee_btn_->GetObject().SetActive(price.has_value());
  if (!price) return;
  employee_money_->SetContent(ToString(*price, "N0"));
  employee_money_->SetColor(Coins() < *price ? ColorDefine::kRedColor : ColorDefine::kGreenColor);
  // The exact price is enough: with 500 coins and a price of 500 the figure is green and the
  // button works.
  employee_btn_->SetInteractable(Coins() >= *price);
}

void DeliveryStaffItem::RefreshItemStatus() {
  if (!centre_) return;
  const DeliveryCenterRow& row = centre_->CenterCfg();
  bool present = false;
  if (temp_) {
    // A missing slot and a slot holding a null courier both count as absent. The time left and the
    // video offer then change places: one shows while the courier is there, the other while he is
    // not.
    const auto found = centre_->AllTempDeliverStaffDic().find(staff_index_);
    const Ref<DeliveryStaffStateData> courier =
        found == centre_->AllTempDeliverStaffDic().end() ? nullptr : found->second;
    present = courier != nullptr;
    left_time_des_->GetObject().SetActive(present);
    if (present) left_time_des_->SetContent(DeliveryTimeText(courier->StaffExistTime));
    staff_count_->SetContent(Format(Tr("FacilityInteraction_Num"), present ? 1 : 0, 1));
    video_->GetObject().SetActive(!present);
  } else {
    const int hired = static_cast<int>(centre_->AllDeliverStaffList().size());
    present = hired > 0;
    left_time_des_->GetObject().SetActive(false);
    // The permanent row counts everyone hired against the maximum, so one courier is enough to
    // give the whole row its colours.
    staff_count_->SetContent(Format(Tr("FacilityInteraction_Num"), hired, row.StaffMaxCount()));
  }
  staff_icon_->SetSprite(present ? icon_path_ : grey_icon_path_);
  bg_img_->SetColor(present ? kWhite : kGreyRow);
  head_bg_img_->SetColor(present ? kHeadBg : kGreyBg);
  name_bg_img_->SetColor(present ? kNameBg : kGreyBg);
  staff_count_->SetColor(present ? kCountColor : kGreyText);
  time_des_->SetColor(present ? kTimeDesColor : kGreyText);
}

void DeliveryStaffItem::OnEmployeeBtnClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  if (!centre_ || temp_) return;
  const DeliveryCenterRow& row = centre_->CenterCfg();
  const int hired = static_cast<int>(centre_->AllDeliverStaffList().size());
  // The price is worked out again from the present head count and the coins are checked again,
  // because the tutorial calls this method directly, without going through the button's own state.
  const std::optional<int> price = CourierHirePrice(Prices(row), hired, row.StaffMaxCount());
  if (!price || Coins() < *price) return;
  GameManager::Instance()->RefreshCoin(static_cast<float>(-*price),
                                       GoldReason::EmployeeDeliveryStaff);
  // The head count doubles as the new courier's index: with two hired, the third gets index 2. The
  // -1 stands where a temporary courier's lifetime is passed.
  if (centre_->SpawnOneStaff(false, hired, -1)) {
    RefreshEmployeeButtonState();
    RefreshItemStatus();
  }
}

void DeliveryStaffItem::AdsOver() {
  if (!centre_ || !temp_) return;
  // The row's own index is passed, so the courier lands in the slot that RefreshItemStatus looks
  // up.
  if (centre_->SpawnOneStaff(true, staff_index_, centre_->CenterCfg().TempStaffExsitTime())) {
    RefreshItemStatus();
  }
}

// The panel

void DeliveryCenterUI::OnCreate() {
  // A toggle reports being turned off as well, and only turning on may switch the tab; otherwise
  // leaving a tab would select it again.
  order_tab_->OnChange(this, [this](bool on) {
    if (on) OnOrderTabClick();
  });
  staff_tab_->OnChange(this, [this](bool on) {
    if (on) OnDeliveryStaffTabClick();
  });
  purchase_->OnClick(this, &DeliveryCenterUI::OnPurchaseButtonClick);
  // The models serve only as patterns for the rows. They stay hidden, so each clone has to be
  // switched on.
  order_model_->SetActive(false);
  staff_model_->SetActive(false);
}

void DeliveryCenterUI::InitUI(Ref<DeliveryCenterBuild> centre, const DeliveryCenterRow& row) {
  // The centre and its table row come first: ShowTab reads the centre for the empty-list sign, and
  // the couriers' rows take their number of slots from the table row.
  centre_ = std::move(centre);
  row_ = row;
  ShowTab(TabType::Order);
  InitOrderUI();
  InitDeliveryStaffUI();
  RefreshStockShow();
  RefreshStaffCountShow();
  // The first stock and staff figures are drawn by the direct calls above; from here on the
  // signals redraw them.
  centre_->CenterStockChangedCallback.Add(this, &DeliveryCenterUI::RefreshStockShow);
  centre_->CenterStaffChangedCallback.Add(this, &DeliveryCenterUI::RefreshStaffCountShow);
  title_->SetContent(Tr(row_.Name()));
  if (const Ref<CameraMoveController> camera = CameraMoveController::Instance()) {
    camera->SetFollower(centre_->ObjectRef());
  }
}

void DeliveryCenterUI::ShowTab(TabType tab) {
  // Stored for InitOrderUI, which needs it to decide on the empty-list sign. The toggle is then
  // set quietly, since its change handler would call the tab's click method, which leads back
  // here.
  cur_selected_tab_ = tab;
  (tab == TabType::Order ? order_tab_ : staff_tab_)->SetOnQuietly(true);
  order_part_->SetActive(tab == TabType::Order);
  staff_part_->SetActive(tab == TabType::DeliveryStaff);
  no_order_obj_->SetActive(tab == TabType::Order && centre_ &&
                           centre_->AllInProgressOrderList().empty());
}

void DeliveryCenterUI::OnOrderTabClick() {
  // The sound belongs to the click and not to ShowTab, so opening the panel through InitUI makes
  // no tab sound.
  ShowTab(TabType::Order);
  SoundManager::PlaySound("UI/UI_tab_switch");
}

void DeliveryCenterUI::OnDeliveryStaffTabClick() {
  ShowTab(TabType::DeliveryStaff);
  SoundManager::PlaySound("UI/UI_tab_switch");
}

void DeliveryCenterUI::InitOrderUI() {
  // The old rows go first, so a second call replaces the list instead of doubling it.
  for (const Ref<DeliveryOrderInfoItem>& row : order_rows_) {
    if (row) row->DestroyObject();
  }
  order_rows_.clear();
  if (!centre_) return;
  for (const DeliveryOrder& order : centre_->AllInProgressOrderList()) {
    const Ref<Object> made = Clone(*order_model_, order_root_);
    made->SetActive(true);
    const Ref<DeliveryOrderInfoItem> row = made->Get<DeliveryOrderInfoItem>();
    row->InitItem(order);
    order_rows_.push_back(row);
  }
  // ShowTab sets the same sign, but the list may be rebuilt without a change of tab.
  no_order_obj_->SetActive(cur_selected_tab_ == TabType::Order &&
                           centre_->AllInProgressOrderList().empty());
}

void DeliveryCenterUI::InitDeliveryStaffUI() {
  for (const Ref<DeliveryStaffItem>& row : staff_rows_) {
    if (row) row->DestroyObject();
  }
  staff_rows_.clear();
  // Slot -1 is the one permanent row, 0 is skipped, and the temporary slots count from 1. With a
  // maximum of two the rows are -1, 1 and 2; with none, only the permanent row is made.
  for (int slot = -1; slot <= row_.TempStaffMaxCount(); ++slot) {
    if (slot == 0) continue;
    const Ref<Object> made = Clone(*staff_model_, staff_root_);
    made->SetActive(true);
    const Ref<DeliveryStaffItem> row = made->Get<DeliveryStaffItem>();
    row->InitItem(centre_, slot > 0, slot);
    staff_rows_.push_back(row);
  }
}

void DeliveryCenterUI::RefreshStockShow() {
  if (centre_) ShowDeliveryStock(stock_slots_, *centre_, kStockRed);
}

void DeliveryCenterUI::RefreshStaffCountShow() {
  if (!centre_) return;
  const int idle = centre_->GetCurrentAllIdleStaffCount();
  const int all = centre_->GetCurrentAllStaffCount();
  const std::string figures = Concat(idle, "/", all);
  // The whole line turns red when nobody is free, as with 0/3, and also for a centre without
  // couriers, 0/0. Otherwise only the figures are coloured.
  idle_staff_->SetContent(
      idle <= 0 || all <= 0
          ? "<color=#D8412A>" + Tr("DeliveryCenterUI_Tip") + ":" + figures + "</color>"
          : Tr("DeliveryCenterUI_Tip") + ":<color=#efbf25>" + figures + "</color>");
}

void DeliveryCenterUI::OnPurchaseButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  if (centre_) DeliveryCenterPurchaseUI::Instance()->InitUI(centre_);
}

void DeliveryCenterUI::OnCloseButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  Close();
}

// Whichever way it goes, it leaves the centre's signals and the camera.
void DeliveryCenterUI::OnDestroy() {
  // The centre is null if InitUI never ran, and then there are no signals to leave.
  if (centre_) {
    centre_->CenterStockChangedCallback.RemoveAll(this);
    centre_->CenterStaffChangedCallback.RemoveAll(this);
  }
  if (const Ref<CameraMoveController> camera = CameraMoveController::Instance()) {
    camera->SetFollower(nullptr);
  }
  if (sound_event_emitter_) sound_event_emitter_->Stop();
}

void DeliveryCenterUI::OnPhysicsExitClick() {
  // While a tutorial is showing, this way of closing does nothing; OnCloseButtonClick itself makes
  // no such test.
  if (TutorialShowing()) return;
  OnCloseButtonClick();
}

void DeliveryCenterUI::OnGuideTargetClick(int step) {
  if (step == kGuideCouriersTab) OnDeliveryStaffTabClick();
  if (step == kGuidePurchase) OnPurchaseButtonClick();
  if (step == kGuideHire) {
    // The hire goes to the permanent row whichever tab is open, and through the same price and
    // coin checks as a tap.
    for (const Ref<DeliveryStaffItem>& row : staff_rows_) {
      if (row && !row->IsTemp()) row->OnEmployeeBtnClick();
    }
  }
}

}  // namespace doorstep
