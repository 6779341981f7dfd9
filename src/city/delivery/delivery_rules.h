// The arithmetic and the saved texts of the delivery centres, apart from any scene.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace doorstep {

// A warehouse: goods id and count, in the order the kinds first came in. Kinds stay at 0.
using DeliveryStock = std::vector<std::pair<int, int>>;

// "5 3|7 0". A count or an id that does not parse reads 0; the first entry of an id wins.
DeliveryStock ParseDeliveryStock(std::string_view text);
std::string DeliveryStockText(const DeliveryStock& stock);
int StockCount(const DeliveryStock& stock, int goods_id);
int StockTotal(const DeliveryStock& stock);

// One temporary courier of the saved list: "slot seconds order".
struct TempCourierEntry {
  int slot = 0;
  int seconds = 0;
  std::string order_id = "-1";
};
// The entries that fit a centre of so many temporary slots: a slot outside 1..slots, or one taken
// by an earlier entry, or a text that does not parse, is skipped, and so is a courier whose time
// is up with nothing in hand.
std::vector<TempCourierEntry> ParseTempCouriers(std::string_view text, int slots);
std::string TempCouriersText(const std::vector<TempCourierEntry>& couriers);

// "3_1042_5025": the zone, the tenant and the game minute.
std::string DeliveryOrderId(int zone_id, int unique_id, long long total_minutes);

// An order's quantity under an event's factor in percent, truncated.
int DeliveryQuantity(int goods_count, int factor_percent);

// A tenant whose order has waited less than two minutes does not order again.
inline constexpr int kReorderSeconds = 120;
bool IsFreshOrder(int waiting_time, int left_time);

// "02m05s": minutes and seconds, the hours dropped; below 0 reads 00m00s.
std::string DeliveryTimeText(int seconds);
// 30 seconds or less.
inline constexpr int kUrgentSeconds = 30;

// The flag over a centre: "qr+qh", "qh", "qr" or none.
std::string_view CentreFlagAnimation(bool short_of_stock, bool no_courier);

// The amount a player may buy: the wish held to the free room, never below 0 even in a warehouse
// that holds more than it should.
int PurchaseAmount(int wished, int free_room);
// The amount field: a whole number of at most nine digits, or none.
std::optional<int> ParseWholeAmount(std::string_view text);
// Coins for an amount at the day's factor, fractional.
double PurchaseCost(double factor, int unit_price, int amount);

// The price of hiring the next permanent courier, or none past the last priced slot.
std::optional<int> CourierHirePrice(const std::vector<int>& prices, int hired, int max_count);

}  // namespace doorstep
