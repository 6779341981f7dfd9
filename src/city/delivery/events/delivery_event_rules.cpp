/*
 * Stateless day arithmetic and text conversion for delivery events, with nothing read from tables
 * or clock.
 */
#include "city/delivery/events/delivery_event_rules.h"

#include <charconv>

#include "platform/base/format.h"

namespace doorstep {
namespace {

template <class T>
T ParseOrZero(std::string_view text) {
  T value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12x" gives 0, and so does an empty text.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

bool IsInEffect(const EventTerms& terms, int64_t day) {
  // Begun on day 10 with lead 2 and length 3, an event is in effect on days 12 to 14, and HasEnded
  // answers true from day 15.
  const int64_t first = terms.begin + terms.lead;
  return day >= first && day <= first + terms.length - 1;
}

bool HasEnded(const EventTerms& terms, int64_t today) {
  return today >= terms.begin + terms.lead + terms.length;
}

int BuyCountPercent(int buff_type, int buff_value) {
  // A value of 30 gives 130 for type 1 and 70 for type -1.
  return buff_type > 0 ? 100 + buff_value : 100 - buff_value;
}

std::string FormatSavedEvent(const SavedEvent& event) {
  return Concat(event.id, '|', event.begin_day);
}

std::optional<SavedEvent> ParseSavedEvent(std::string_view text, int64_t today) {
  if (text.empty()) return std::nullopt;
  const size_t bar = text.find('|');
  // Without a bar the whole text is taken as the id, and the begin day is 0.
  const SavedEvent event{
      .id = ParseOrZero<int>(text.substr(0, bar)),
      .begin_day = bar == std::string_view::npos ? 0 : ParseOrZero<int64_t>(text.substr(bar + 1))};
  if (event.id <= 0 || event.begin_day > today) return std::nullopt;
  return event;
}

}  // namespace doorstep
