/*
 * Fills and drives the cards of the shop panel's staff tab. A subclass's Init stores the panel,
 * building and id, then calls Refresh, which reads the table row and the present count, sets
 * add_service_need_money_ and hands the rest to Show. A tap on add runs Pay, then the manager
 * call, then Refresh again; a tap on reduce does the same after a confirmation and without Pay.
 * Between refreshes a change of coins touches only the button and the price's colour, so the
 * stored price must be renewed whenever the count changes.
 */
#include "facilities/panels/facility_unlock_item_ui.h"

#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/currency_reasons.h"
#include "facilities/building/facility_build.h"
#include "facilities/panels/facility_panel_rules.h"
#include "facilities/panels/facility_update_ui.h"
#include "facilities/staff/consume_service_manager.h"
#include "facilities/staff/employee_manager.h"
#include "platform/base/format.h"
#include "tables/common_queue_consume.h"
#include "tables/common_queue_employee.h"
#include "ui/base/tr.h"
#include "ui/dialogs/second_confirm_ui.h"

namespace doorstep {

REGISTER_COMPONENT(FacilityEmployeeItemUI);
REGISTER_COMPONENT(FacilityConsumePointItemUI);

namespace {

constexpr Color kColorRed = Color::Rgb(0xAE1D24);
constexpr Color kColorGreen = Color::Rgb(0x58AF0F);
constexpr Color kColorGrey = Color::Rgb(0xAEAEAC);
constexpr Color kHeadBg = Color::Rgb(0xF2B93A);
constexpr Color kNameBg = Color::Rgb(0xF17137);
constexpr Color kGreyBg = Color::Rgb(0xAEAEAA);
constexpr Color kCountColor = Color::Rgb(0x5D4810);
constexpr Color kCostColor = Color::Rgb(0xD8A531);
// Here rather than in the template, whose root has no component of its own to read them.
constexpr std::string_view kCardSprite = "UI/Theme/Card";
constexpr std::string_view kGreyCardSprite = "UI/Theme/Inset";

float Coins() { return GameManager::Instance()->GetCoin(); }

}  // namespace

void FacilityUnlockItemUI::OnCreate() {
  add_btn_->OnClick(this, &FacilityUnlockItemUI::OnAddClick);
  reduce_btn_->OnClick(this, &FacilityUnlockItemUI::OnReduceClick);
}

// The card listens for coin changes only while it is enabled. Show calls OnMoneyChanged itself, so
// a refreshed card does not wait for the next change to get its colours.
void FacilityUnlockItemUI::OnEnable() {
  UIItemBase::OnEnable();
  GameManager::Instance()->OnCoinChangedHandles.Add(this, &FacilityUnlockItemUI::OnMoneyChanged);
}

void FacilityUnlockItemUI::OnDisable() {
  // The manager may already be gone when the card is disabled, so it is tested first. The removal
  // must name the same object and method as the Add in OnEnable.
  if (const Ref<GameManager> game = GameManager::Instance()) {
    game->OnCoinChangedHandles.Remove(this, &FacilityUnlockItemUI::OnMoneyChanged);
  }
}

// Must run before a subclass's first Refresh, which looks up its count by facility_id_. The
// building is dereferenced here, so it cannot be null.
void FacilityUnlockItemUI::Init(Ref<FacilityUpdateUI> panel, Ref<FacilityBuild> build) {
  update_ui_ = panel;
  owner_facility_build_ = build;
  facility_id_ = build->FacilityId();
}

void FacilityUnlockItemUI::OnAddClick() {
  SoundManager::PlaySound("UI/UI_Click_Recruit");
  OnAdd();
}

// What was paid for a unit is not paid back, so the player is asked first.
void FacilityUnlockItemUI::OnReduceClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  const Ref<SecondConfirmUI> dialog = SecondConfirmUI::Instance();
  // ReduceKey gives both the title and the confirming button, so the two read alike; the question
  // carries the name that the subclass's Init put in name_text_.
  dialog->InitUI(ConfirmMessageType::ConfirmCancel, Tr(ReduceKey()),
                 Tr(ReduceQuestionKey(), name_text_->Content()), Tr(ReduceKey()),
                 Tr("Common_Cancel"), Bind(this, [this](bool sure) {
                   if (!sure) return;
                   SoundManager::PlaySound("UI/UI_furniture_delete");
                   OnReduce();
                 }));
}

void FacilityUnlockItemUI::OnMoneyChanged() {
  // A balance equal to the price is enough: with a price of 500, 500 coins give a green price and
  // a live button, 499 a red one and a dead button.
  const bool affordable = Coins() >= add_service_need_money_;
  add_btn_->SetInteractable(affordable);
  unlock_need_coin_text_->SetColor(affordable ? kColorGreen : kColorRed);
}

// Expects add_service_need_money_ to be set for this count already. With 5 allowed, a count of 0
// shows the grey icon and no reduce button, 3 shows both buttons, and 5 hides the price and the
// add button.
void FacilityUnlockItemUI::Show(int count, int most, int running_cost, std::string_view cost_key,
                                std::string_view icon_normal, std::string_view icon_grey) {
  count_text_->SetContent(Tr("FacilityInteraction_Num", count, most));
  cost_text_->SetContent(Tr(cost_key, ToString(running_cost, "N0")));
  // An icon that is not found leaves the previous picture in place.
  if (const Sprite icon = Sprite::Find(count == 0 ? icon_grey : icon_normal)) {
    icon_img_->SetSprite(icon);
  }
  unlock_need_coin_text_->SetContent(ToString(add_service_need_money_, "N0"));
  price_tag_->SetActive(count < most);  // Once all are there, nothing is for sale.
  add_btn_->SetActive(count < most);
  reduce_btn_->SetActive(count > 0);
  OnMoneyChanged();
  // A changed count also changes the shop's daily cost and whether it is staffed, so the panel
  // works out its totals again.
  if (update_ui_) update_ui_->RefreshTotalInteractionInfo();
  RefreshUIState(count > 0);
}

// Tests the balance again at the moment of the tap, whatever the button shows. Callers must stop
// on false, since nothing has been taken then.
bool FacilityUnlockItemUI::Pay(std::string_view reason) {
  SoundManager::PlaySound("UI/UI_click_normal");
  if (Coins() < add_service_need_money_) return false;
  GameManager::Instance()->RefreshCoin(-static_cast<float>(add_service_need_money_), reason);
  return true;
}

void FacilityUnlockItemUI::RefreshUIState(bool has_count) {
  bg_img_->SetSprite(has_count ? kCardSprite : kGreyCardSprite);
  head_bg_img_->SetColor(has_count ? kHeadBg : kGreyBg);
  name_bg_img_->SetColor(has_count ? kNameBg : kGreyBg);
  count_text_->SetColor(has_count ? kCountColor : kColorGrey);
  cost_text_->SetColor(has_count ? kCostColor : kColorGrey);
}

void FacilityEmployeeItemUI::Init(Ref<FacilityUpdateUI> panel, Ref<FacilityBuild> build,
                                  int employee_id) {
  FacilityUnlockItemUI::Init(panel, build);
  employee_id_ = employee_id;
  if (const CommonQueueEmployeeRow row = CommonQueueEmployeeReps().GetByPK(employee_id)) {
    name_text_->SetContent(Tr(row.Name()));
  }
  add_btn_text_->SetContent(Tr("Common_ZhaoMu"));
  reduce_btn_text_->SetContent(Tr("Common_JieGu"));
  Refresh();
}

void FacilityEmployeeItemUI::Refresh() {
  const CommonQueueEmployeeRow row = CommonQueueEmployeeReps().GetByPK(employee_id_);
  // An unknown id leaves the card as it stands.
  if (!row) return;
  const int hired = EmployeeManager::GetHiredEmployeeCount(facility_id_, employee_id_, 0);
  const FieldList<int> prices = row.EmployeeMoney();
  // The length of the price list is also the most that can be hired. With prices 100, 200, 300 and
  // two hired, the next costs 300; at three Show hides the price. The temporary vector lives until
  // the call returns, which is long enough for the span made from it.
  add_service_need_money_ = NextUnitPrice(std::vector<int>(prices.begin(), prices.end()), hired);
  Show(hired, prices.size(), row.Salary().empty() ? 0 : row.Salary()[0], "FacilityInteraction_GZ",
       row.InteractionImageNormal(), row.InteractionImageGrey());
}

void FacilityEmployeeItemUI::OnAdd() {
  // Payment comes first, so a refused one hires nobody. The refresh afterwards reads the new count
  // and moves on to the next price.
  if (!Pay(GoldReason::Salary)) return;
  EmployeeManager::Instance()->OnHireOneNewEmployeeNew(facility_id_, employee_id_,
                                                       owner_facility_build_->CurFacilityType());
  Refresh();
}

void FacilityEmployeeItemUI::OnReduce() {
  SoundManager::PlaySound("UI/UI_click_normal");
  EmployeeManager::Instance()->OnFireOneEmployeeNew(facility_id_, employee_id_);
  Refresh();
}

void FacilityConsumePointItemUI::Init(Ref<FacilityUpdateUI> panel, Ref<FacilityBuild> build,
                                      int consume_id) {
  FacilityUnlockItemUI::Init(panel, build);
  consume_id_ = consume_id;
  if (const CommonQueueConsumeRow row = CommonQueueConsumeReps().GetByPK(consume_id)) {
    name_text_->SetContent(Tr(row.Name()));
  }
  add_btn_text_->SetContent(Tr("Common_Xiujian"));
  reduce_btn_text_->SetContent(Tr("Common_Chaichu"));
  Refresh();
}

void FacilityConsumePointItemUI::Refresh() {
  const CommonQueueConsumeRow row = CommonQueueConsumeReps().GetByPK(consume_id_);
  if (!row) return;
  const int open = ConsumeServiceManager::GetConsumeOpenCount(facility_id_, consume_id_);
  const FieldList<int> prices = row.ConsumUnlockCost();
  // Works as for staff: the entry at the open count is the price, and the list's length is the
  // limit passed to Show.
  add_service_need_money_ = NextUnitPrice(std::vector<int>(prices.begin(), prices.end()), open);
  Show(open, prices.size(), row.MaintainPrice().empty() ? 0 : row.MaintainPrice()[0],
       "FacilityInteraction_CB", row.InteractionImageNormal(), row.InteractionImageGrey());
}

void FacilityConsumePointItemUI::OnAdd() {
  // The price is taken before the point is built, and a refusal leaves the count untouched.
  if (!Pay(GoldReason::ConsumeMaintain)) return;
  ConsumeServiceManager::Instance()->OnBuildOneConsumeServiceNew(facility_id_, consume_id_);
  Refresh();
}

void FacilityConsumePointItemUI::OnReduce() {
  SoundManager::PlaySound("UI/UI_click_normal");
  ConsumeServiceManager::Instance()->OnRemoveConsumeServiceNew(facility_id_, consume_id_);
  Refresh();
}

}  // namespace doorstep
