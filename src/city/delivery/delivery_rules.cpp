/*
 * Turns stock and temporary couriers into saved text and back, and works out order ids,
 * quantities, times and prices. The functions work from their arguments alone and share no state.
 * The parsers skip or default what they cannot read, so a damaged text still gives a list, and
 * each writer produces the layout its parser reads.
 */
#include "city/delivery/delivery_rules.h"

#include <algorithm>
#include <set>

#include "platform/base/format.h"
#include "platform/base/strings.h"

namespace doorstep {

// "5 3|7|5 9" gives 5 with 3 and 7 with 0: a missing count reads 0, and the second entry for 5 is
// dropped, not added.
DeliveryStock ParseDeliveryStock(std::string_view text) {
  DeliveryStock stock;
  for (const std::string& entry : SplitNonEmpty(text, '|')) {
    const std::vector<std::string> fields = Split(entry, ' ');
    const int goods = TryParseInt(fields[0]).value_or(0);
    const int count = fields.size() > 1 ? TryParseInt(fields[1]).value_or(0) : 0;
    if (std::ranges::none_of(stock, [goods](const auto& kind) { return kind.first == goods; })) {
      stock.emplace_back(goods, count);
    }
  }
  return stock;
}

std::string DeliveryStockText(const DeliveryStock& stock) {
  std::string text;
  for (const auto& [goods, count] : stock) {
    text += fmt::format("{}{} {}", text.empty() ? "" : "|", goods, count);
  }
  return text;
}

int StockCount(const DeliveryStock& stock, int goods_id) {
  const auto kind = std::ranges::find(stock, goods_id, &std::pair<int, int>::first);
  return kind == stock.end() ? 0 : kind->second;
}

int StockTotal(const DeliveryStock& stock) {
  long long total = 0;
  for (const auto& [goods, count] : stock) total += count;
  // The wide sum is held to a billion either way so that it fits an int.
  return static_cast<int>(std::clamp<long long>(total, -1'000'000'000, 1'000'000'000));
}

std::vector<TempCourierEntry> ParseTempCouriers(std::string_view text, int slots) {
  std::vector<TempCourierEntry> couriers;
  std::set<int> taken;
  for (const std::string& entry : SplitNonEmpty(text, '|')) {
    const std::vector<std::string> fields = SplitNonEmpty(entry, ' ');
    if (fields.size() != 3) continue;
    const std::optional<int> slot = TryParseInt(fields[0]);
    const std::optional<int> seconds = TryParseInt(fields[1]);
    if (!slot || !seconds || *slot < 1 || *slot > slots || taken.contains(*slot)) continue;
    if (*seconds <= 0 && fields[2] == "-1") continue;
    // Only a kept entry takes its slot: with two slots, "1 0 -1|1 40 -1" drops the first and still
    // gives slot 1 to the second.
    taken.insert(*slot);
    couriers.push_back({*slot, *seconds, fields[2]});
  }
  return couriers;
}

std::string TempCouriersText(const std::vector<TempCourierEntry>& couriers) {
  std::string text;
  for (const TempCourierEntry& courier : couriers) {
    text += fmt::format("{}{} {} {}", text.empty() ? "" : "|", courier.slot, courier.seconds,
                        courier.order_id);
  }
  return text;
}

std::string DeliveryOrderId(int zone_id, int unique_id, long long total_minutes) {
  return fmt::format("{}_{}_{}", zone_id, unique_id, total_minutes);
}

int DeliveryQuantity(int goods_count, int factor_percent) {
  // 7 at 150 percent is 1050 / 100, so 10; 1 at 50 percent comes to 0.
  return static_cast<int>(static_cast<long long>(goods_count) * factor_percent / 100);
}

bool IsFreshOrder(int waiting_time, int left_time) {
  // Of 300 seconds, 181 left means 119 waited, still fresh; with 180 left it no longer is.
  return static_cast<long long>(waiting_time) - left_time < kReorderSeconds;
}

std::string DeliveryTimeText(int seconds) {
  const int shown = std::max(seconds, 0);
  return fmt::format("{:02}m{:02}s", shown / 60 % 60, shown % 60);
}

std::string_view CentreFlagAnimation(bool short_of_stock, bool no_courier) {
  if (short_of_stock && no_courier) return "qr+qh";
  if (short_of_stock) return "qh";
  if (no_courier) return "qr";
  return "";
}

int PurchaseAmount(int wished, int free_room) {
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  return std::clamp(wished, 0, std::max(free_room, 0));
}

std::optional<int> ParseWholeAmount(std::string_view text) {
  const std::string trimmed = Trim(text);
  // Nine digits always fit an int; ten might not.
  if (trimmed.empty() || trimmed.size() > 9) return std::nullopt;
  if (!std::ranges::all_of(trimmed, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return TryParseInt(trimmed);
}

double PurchaseCost(double factor, int unit_price, int amount) {
  return factor * (static_cast<double>(unit_price) * amount);
}

std::optional<int> CourierHirePrice(const std::vector<int>& prices, int hired, int max_count) {
  // The number already hired is also the index of the next price, so with three prices a fourth
  // hire has none.
  if (hired < 0 || hired >= max_count || hired >= std::ssize(prices)) return std::nullopt;
  return prices[hired];
}

}  // namespace doorstep
