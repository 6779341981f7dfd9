// The arithmetic of the weather's delivery events: when one is announced, in effect and over, what
// it does to an order's quantity, and its saved form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace doorstep {

// An event chosen on day `begin` is announced for `lead` days, then in effect for `length` days.
struct EventTerms {
  int64_t begin = 0;
  int lead = 0;
  int length = 0;
};

bool IsInEffect(const EventTerms& terms, int64_t day);
// From the first day after its effect on.
bool HasEnded(const EventTerms& terms, int64_t today);

// The quantity in percent while the event is in effect: above 0 raises, otherwise lowers.
int BuyCountPercent(int buff_type, int buff_value);

struct SavedEvent {
  int id = -1;
  int64_t begin_day = 0;
};

// "{id}|{begin day}", as the district saves it.
std::string FormatSavedEvent(const SavedEvent& event);
// None for an empty text, for an id that does not parse or is not above 0 (id 0 would find the
// table's first row), and for a begin day after today.
std::optional<SavedEvent> ParseSavedEvent(std::string_view text, int64_t today);

}  // namespace doorstep
