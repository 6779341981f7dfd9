/*
 * Runs the delivery centre's purchase panel: one row for each shop on the centre's list, the stock
 * readout, and a chart of the last days' weather. A row keeps its own amount and cost, and changes
 * of amount, stock or day lead to RefreshPrice, which fits the amount to the free room and
 * repaints the row. OnBuyItem charges the cost worked out there and adds the goods to the centre.
 * Rows reach the centre through their owner, so InitUI has to store it before it fills them.
 */
#include "city/delivery/panels/delivery_center_purchase_ui.h"

#include <cmath>

#include "city/delivery/delivery_center_manager.h"
#include "city/delivery/delivery_rules.h"
#include "city/delivery/panels/delivery_center_ui.h"
#include "city/weather/panels/chart_axis_items.h"
#include "city/weather/weather_system_manager.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/currency_reasons.h"
#include "facilities/building/facility_build.h"
#include "facilities/registry/facility_manager.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/template.h"
#include "tables/delivery_goods.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {
namespace {

constexpr Color kRed = Color::Rgb(0xC32B30);
constexpr Color kGreen = Color::Rgb(0x55AC0D);
constexpr Color kPriceRed = Color::Rgb(0xD64B4B);
constexpr Color kBgGreen = Color::Rgb(0xD3F7A5);
constexpr Color kBgGrey = Color::Rgb(0xC3BEB5);
constexpr Color kNameGrey = Color::Rgb(0x7F7A73);
constexpr Color kDesGreen = Color::Rgb(0x9CD36B);
constexpr Color kDesGrey = Color::Rgb(0xA19C94);
constexpr Color kStockRed = Color::Rgb(0xFA0A0A);
constexpr Color kFull = Color::Rgb(0xD63333);
constexpr float kTipHeight = 750;
constexpr int kGuideClosesPurchase = 19015;
constexpr int kChartLevels = 4;
constexpr int kChartDays = 7;
constexpr float kDrawDelay = 0.25f;
constexpr float kLineWidth = 8;
constexpr const char* kSegment = R"(<Image name="Segment" color="#6FAE3A" hit="false"/>)";

// The level of the chart that a day's weather reaches: the price rises with the snow.
int ChartLevelOf(EWeatherType weather) {
  // No weather lands on level 2, and weather other than snow stays at 0. The answer indexes
  // y_items_, so it must stay below kChartLevels.
  if (weather == EWeatherType::BigSnow) return 3;
  if (weather == EWeatherType::SmallSnow) return 1;
  return 0;
}

// Dearer as the snow gets heavier.
enum class Trend { Down, Level, Up };

Trend TodaysTrend() {
  const Ref<WeatherSystemManager> weather = WeatherSystemManager::Instance();
  // Without a weather manager the day counts as sunny, as in WeatherFactor(), so that arrow and
  // price agree.
  const EWeatherType today = weather ? weather->CurrentWeatherType() : EWeatherType::Sun;
  if (today == EWeatherType::BigSnow) return Trend::Up;
  if (today == EWeatherType::SmallSnow) return Trend::Level;
  return Trend::Down;
}

double Coins() {
  const Ref<GameManager> session = GameManager::Instance();
  return session ? session->GetCoin() : 0;
}

}  // namespace

REGISTER_COMPONENT(DeliveryPurchaseInfoItem);
REGISTER_COMPONENT(DeliveryCenterPurchaseUI);

double DeliveryCenterPurchaseUI::WeatherFactor() {
  const Ref<WeatherSystemManager> weather = WeatherSystemManager::Instance();
  return weather ? weather->GetWeatherFactor()
                 : WeatherSystemManager::GetWeatherFactor(EWeatherType::Sun);
}

// A row

void DeliveryPurchaseInfoItem::OnCreate() {
  buy_button_->OnClick(this, &DeliveryPurchaseInfoItem::OnBuyItem);
  add_num_->OnClick(this, &DeliveryPurchaseInfoItem::OnAddBuyCount);
  reduce_num_->OnClick(this, &DeliveryPurchaseInfoItem::OnReduceBuyCount);
  buy_num_field_->Changed().Add(this, &DeliveryPurchaseInfoItem::OnBuyNumChange);
}

// Binds the row to one shop. It runs again for existing rows when the day changes, which puts the
// amount back to 1.
void DeliveryPurchaseInfoItem::InitItem(Ref<DeliveryCenterPurchaseUI> owner, int facility_id) {
  owner_ = std::move(owner);
  buy_num_ = 1;
  facility_cfg_ = FacilityReps().GetByPK(facility_id);
  // A shop without a row leaves this one without a price; RefreshPrice and CheckCanPurchaseItem
  // both test for that.
  if (!facility_cfg_) return;
  if (const DeliveryGoodsRow goods = DeliveryGoodsPoReps().GetByPK(facility_cfg_.DeliveryGoods())) {
    goods_name_->SetContent(Tr(goods.Name()));
    goods_des_->SetContent(Tr(goods.Describe()));
    goods_icon_->SetSprite(DeliveryCenterManager::GetGoodsSprite(goods));
  }
  unit_price_ = DeliveryCenterManager::GetGoodsUnitPrice(facility_cfg_.FType());
  // Needs the unit price set just above, as the cost and both price texts are worked out from it.
  RefreshPrice();
  if (const Ref<DeliveryCenterBuild> centre = owner_ ? owner_->OwnerCenterBuild() : nullptr) {
    centre->CenterStockChangedCallback.Add(this, &DeliveryPurchaseInfoItem::RefreshPrice);
  }
}

void DeliveryPurchaseInfoItem::OnDestroy() {
  const Ref<DeliveryCenterBuild> centre = owner_ ? owner_->OwnerCenterBuild() : nullptr;
  // A stock change must not call into a row that is gone.
  if (centre) centre->CenterStockChangedCallback.RemoveAll(this);
}

void DeliveryPurchaseInfoItem::RefreshPrice() {
  const Ref<DeliveryCenterBuild> centre = owner_ ? owner_->OwnerCenterBuild() : nullptr;
  if (!centre || !facility_cfg_) return;
  const double factor = DeliveryCenterPurchaseUI::WeatherFactor();
  const int free_room = centre->LeftStockNum();
  // Fitted to the free room first, because the cost, the buttons and the tip below all read the
  // amount.
  buy_num_ = PurchaseAmount(buy_num_, free_room);
  const Trend trend = TodaysTrend();
  up_arrow_->SetActive(trend == Trend::Up);
  arrow_->SetActive(trend == Trend::Level);
  down_arrow_->SetActive(trend == Trend::Down);
  original_price_->SetContent(ToString(unit_price_));
  // A unit price of 20 at a factor of 1.5 shows as 30.
  current_price_->SetContent(ToString(factor * unit_price_, "N0"));
  // Level and falling prices share the green; a rising one alone is red.
  const Color price_colour = trend == Trend::Up ? kPriceRed : kGreen;
  // The figure turns red or green; the coin, a coloured picture, keeps its colours.
  current_price_->SetColor(price_colour);
  // Kept in the row, because OnBuyItem charges this figure and does not work out a new one.
  need_coin_ = PurchaseCost(factor, unit_price_, buy_num_);
  need_coin_text_->SetContent(ToString(need_coin_, "N0"));
  // Goes through the quiet setter, as the field's change signal leads to OnBuyNumChange and from
  // there back here.
  buy_num_field_->SetContentQuietly(ToString(buy_num_));
  const bool affordable = Coins() >= need_coin_;
  // Buying needs the coins, at least one unit and the room. With an amount of 3 and 3 units free
  // it can be on, while the add button is off.
  buy_button_->SetInteractable(affordable && buy_num_ >= 1 && free_room >= buy_num_);
  need_coin_text_->SetColor(affordable ? kGreen : kRed);
  add_num_->SetInteractable(buy_num_ < free_room);
  reduce_num_->SetInteractable(buy_num_ > 1);

  // Asks whether the shop is built and available, without a tip. Coins and room play no part, so a
  // row the player cannot afford keeps its green ground and its amount picker.
  const bool can = CheckCanPurchaseItem(false);
  item_bg_->SetColor(can ? kBgGreen : kBgGrey);
  goods_name_->SetColor(can ? kGreen : kNameGrey);
  goods_des_->SetColor(can ? kDesGreen : kDesGrey);
  num_select_part_->SetActive(can);
  cant_purchase_part_->SetActive(!can);
  original_price_->SetColor(can ? kDesGreen : kDesGrey);
  // Reaching the free room is enough: 5 units with 5 free already bring the tip.
  if (buy_num_ >= free_room) ShowTip(Tr("DeliveryCenterPurchaseUI_Tip3"), kTipHeight);
}

// Looks for the shop's building first and its availability second, each with its own tip. With
// tips false it stays silent, which lets RefreshPrice use it for colours.
bool DeliveryPurchaseInfoItem::CheckCanPurchaseItem(bool tips) const {
  const Ref<FacilityManager> shops = FacilityManager::Instance();
  const Ref<FacilityBuild> built =
      shops && facility_cfg_ ? shops->GetFacilityBuildByFacilityType(facility_cfg_.FType())
                             : nullptr;
  if (!built) {
    if (tips) ShowTip(Tr("DeliveryCenterPurchaseUI_Tip1"), kTipHeight);
    return false;
  }
  if (!built->IsFacilityAvailable()) {
    if (tips) ShowTip(Tr("DeliveryCenterPurchaseUI_Tip2"), kTipHeight);
    return false;
  }
  return true;
}

void DeliveryPurchaseInfoItem::OnBuyItem() {
  const Ref<DeliveryCenterBuild> centre = owner_ ? owner_->OwnerCenterBuild() : nullptr;
  if (!centre || !CheckCanPurchaseItem(true)) return;
  // Never under one unit: a full warehouse would otherwise sell for nothing, or pay the player.
  if (buy_num_ < 1 || centre->LeftStockNum() < buy_num_) {
    ShowTip(Tr("DeliveryCenterPurchaseUI_Tip3"), kTipHeight);
    return;
  }
  // The row listens to the stock but not to the coins, so the balance is read afresh before the
  // purchase.
  if (Coins() < need_coin_) return;
  // Paid before the goods are added, so that a refresh set off by the stock change already reads
  // the lower balance.
  GameManager::Instance()->RefreshCoin(static_cast<float>(-need_coin_), GoldReason::BuyStockItem);
  centre->AddStockItem(facility_cfg_.DeliveryGoods(), buy_num_);
  if (owner_) owner_->RefreshStockShow();
  SoundManager::PlaySound("UI/UI_purchase_click");
}

void DeliveryPurchaseInfoItem::OnBuyNumChange(const std::string& text) {
  const std::optional<int> typed = ParseWholeAmount(text);
  // Text that does not parse leaves the last amount and the field as they are.
  if (!typed) return;
  // A typed 0 or less becomes 1, and RefreshPrice sees to the upper end.
  buy_num_ = std::max(1, *typed);
  RefreshPrice();
}

void DeliveryPurchaseInfoItem::OnAddBuyCount() {
  // No upper check here: the button is off once the amount reaches the free room, and RefreshPrice
  // fits the amount again.
  ++buy_num_;
  RefreshPrice();
  SoundManager::PlaySound("UI/UI_click_normal");
}

void DeliveryPurchaseInfoItem::OnReduceBuyCount() {
  buy_num_ = std::max(1, buy_num_ - 1);
  RefreshPrice();
  SoundManager::PlaySound("UI/UI_click_normal");
}

// The panel

void DeliveryCenterPurchaseUI::OnCreate() {
  // The model serves only as the source of clones, each of which is switched on when made.
  row_model_->SetActive(false);
  // Taken before the first refresh, since RefreshStockShow paints the caption red when full and
  // needs this colour to go back.
  caption_colour_ = total_stock_des_->GetColor();
}

void DeliveryCenterPurchaseUI::InitUI(Ref<DeliveryCenterBuild> centre) {
  // Stored first, as both calls below work from it. The centre is used unchecked, so the caller
  // must pass one.
  centre_ = std::move(centre);
  InitCenterPurchaseUI();
  InitCenterPurchaseLineChart();
  TimeManager::Instance().OnDayChangeHandler.Add(this,
                                                 &DeliveryCenterPurchaseUI::RefreshPurchasePriceUI);
  centre_->CenterStockChangedCallback.Add(this, &DeliveryCenterPurchaseUI::RefreshStockShow);
}

void DeliveryCenterPurchaseUI::InitCenterPurchaseUI() {
  const std::vector<int>& shops = centre_->PurchaseFacilityIDList();
  for (int i = 0; i < std::ssize(shops); ++i) {
    // Rows are kept and used again: with 3 rows made and 5 shops listed, 2 more are cloned.
    if (i >= std::ssize(rows_)) {
      const Ref<Object> made = Clone(*row_model_, row_root_);
      made->SetActive(true);
      rows_.push_back(made->Get<DeliveryPurchaseInfoItem>());
    }
    rows_[i]->InitItem(this, shops[i]);
  }
  RefreshStockShow();
}

// The levels up the side, top first, and the last seven days that the clock has had along the
// bottom, today last.
void DeliveryCenterPurchaseUI::InitCenterPurchaseLineChart() {
  if (y_items_.empty()) {
    // Made from the top level down, which is their order under the root, but each goes in at the
    // front of y_items_, so that index 0 is level 0 and ChartLevelOf can index it directly.
    for (int level = kChartLevels - 1; level >= 0; --level) {
      const Ref<ChartYAsixItem> item =
          Instantiate<ChartYAsixItem>(ChartYAsixItem::kTemplate, chart_y_root_->ObjectRef());
      item->InitItem(level);
      y_items_.insert(y_items_.begin(), item);
    }
  }
  const TimeManager& clock = TimeManager::Instance();
  int used = 0;
  for (int day_after = -(kChartDays - 1); day_after <= 0; ++day_after) {
    // Skips days before the clock's day 0: on day 2 the offsets -6 to -3 drop out, and three
    // points remain.
    if (clock.GetTotalDayOfGame() + day_after < 0) continue;
    if (used >= std::ssize(x_items_)) {
      x_items_.push_back(Instantiate<ChartXAsixItem>(ChartXAsixItem::kTemplate, chart_x_root_));
    }
    x_items_[used++]->InitItem(clock.GetWeekendDayOfGame(day_after), day_after,
                               WeatherSystemManager::GetWeatherConfig(day_after).WeatherType());
  }
  // A drawing still waiting from an earlier call is stopped, so that one routine at a time draws
  // the line.
  drawing_.Stop();
  drawing_ = StartRoutine(Draw());
}

Routine DeliveryCenterPurchaseUI::Draw() {
  // Positions are read after this pause, so they are the items' places at that time and not at
  // their creation.
  co_await Seconds(kDrawDelay);
  std::vector<Vec2> points;
  for (const Ref<ChartXAsixItem>& item : x_items_) {
    if (!item || !item->GetObject().ActiveSelf()) continue;
    const Ref<ChartYAsixItem> level = y_items_[ChartLevelOf(item->CurWeatherType())];
    const Vec2 line = level->GetObject().Position();
    // The dot is moved to its level's height before its own x is read for the line.
    item->SetDotLocalPos(line);
    points.push_back({item->Dot()->Position().x, line.y});
  }
  // The line, one segment from each dot to the next.
  draw_line_->GetObject().DestroyChildren();
  // The points are gathered in world coordinates, while the segments are placed in those of the
  // line's object.
  const Affine to_local = draw_line_->GetObject().ToWorld().Inverse();
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = to_local.Point(points[i - 1]);
    const Vec2 to = to_local.Point(points[i]);
    const Ref<Object> segment =
        Template::FromXml(kSegment, "segment").Instantiate(draw_line_->ObjectRef());
    const Ref<RectTransform> rect = segment->Get<RectTransform>();
    // From (0, 0) to (30, 40) the segment is 50 long, centred on (15, 20) and turned by about 53
    // degrees. A single point draws none.
    rect->SetSize({glm::distance(from, to), kLineWidth});
    segment->SetLocalPosition((from + to) / 2.f);
    segment->SetLocalRotation(Degrees(std::atan2(to.y - from.y, to.x - from.x)));
  }
}

void DeliveryCenterPurchaseUI::RefreshStockShow() {
  if (!centre_) return;
  ShowDeliveryStock(stock_slots_, *centre_, kStockRed);
  const int capacity = centre_->AllStockNum();
  // A capacity of 20 with 5 left reads (15/20); with nothing left the readout turns red.
  const int used = capacity - centre_->LeftStockNum();
  const std::string fill = Format("({0}/{1})", used, capacity);
  const bool full = used >= capacity;
  total_stock_->SetContent(full ? "<color=#d63333>" + fill + "</color>" : fill);
  total_stock_des_->SetColor(full ? kFull : caption_colour_);
}

void DeliveryCenterPurchaseUI::RefreshPurchasePriceUI() {
  if (!centre_) return;
  // A new day can bring another weather, so the rows' prices and arrows are redone along with the
  // chart.
  InitCenterPurchaseUI();
  InitCenterPurchaseLineChart();
}

void DeliveryCenterPurchaseUI::OnCloseButtonClick() {
  // Stopped before closing, so that the delayed drawing does not run on a closed panel.
  drawing_.Stop();
  SoundManager::PlaySound("UI/UI_click_normal");
  Close();
}

// Every way out leaves the clock's and the centre's signals.
void DeliveryCenterPurchaseUI::OnDestroy() {
  TimeManager::Instance().OnDayChangeHandler.RemoveAll(this);
  // A panel destroyed before InitUI has no centre to leave.
  if (centre_) centre_->CenterStockChangedCallback.RemoveAll(this);
}

void DeliveryCenterPurchaseUI::OnPhysicsExitClick() {
  // The tutorial holds the panel open against this way out.
  if (TutorialShowing()) return;
  OnCloseButtonClick();
}

void DeliveryCenterPurchaseUI::OnGuideTargetClick(int step) {
  // Calls the close handler directly, past the tutorial check in OnPhysicsExitClick, so that the
  // guide's own step can close the panel.
  if (step == kGuideClosesPurchase) OnCloseButtonClick();
}

}  // namespace doorstep
