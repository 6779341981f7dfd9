// The delivery events' time line, quantity and saved form, as plain arithmetic.

#include <gmock/gmock.h>

#include "city/delivery/events/delivery_event_rules.h"

namespace doorstep {
namespace {

// Chosen on day 10, announced for two days and in effect for three.
constexpr EventTerms kTerms{.begin = 10, .lead = 2, .length = 3};

TEST(DeliveryEventRulesTest, AnEventIsAnnouncedThenInEffectThenOver) {
  struct Case {
    int64_t day;
    bool in_effect, ended;
  };
  for (const Case& c : std::initializer_list<Case>{{10, false, false},
                                                   {11, false, false},
                                                   {12, true, false},
                                                   {14, true, false},
                                                   {15, false, true},
                                                   {40, false, true}}) {
    EXPECT_EQ(IsInEffect(kTerms, c.day), c.in_effect) << "day " << c.day;
    EXPECT_EQ(HasEnded(kTerms, c.day), c.ended) << "day " << c.day;
  }
  EXPECT_EQ(BuyCountPercent(1, 30), 130);
  EXPECT_EQ(BuyCountPercent(-1, 30), 70);
  EXPECT_EQ(BuyCountPercent(0, 30), 70) << "0 lowers";
}

TEST(DeliveryEventRulesTest, OnlyAWellFormedPastEventComesBack) {
  EXPECT_EQ(FormatSavedEvent({.id = 4, .begin_day = 120}), "4|120");
  struct Case {
    const char* saved;
    bool kept;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"4|120", true},
           {"", false},
           {"x|120", false},   // an id that does not parse would find the first row
           {"0|120", false},   // and so would 0
           {"-1|120", false},  // the form of no event
           {"4|130", false},   // begins after today
           {"4", true},        // no day reads as day 0
           {"4|soon", true},
           {"99999999999|1", false}}) {
    const std::optional<SavedEvent> event = ParseSavedEvent(c.saved, 125);
    EXPECT_EQ(event.has_value(), c.kept) << '"' << c.saved << '"';
  }
  EXPECT_EQ(ParseSavedEvent("4|soon", 125)->begin_day, 0);
  EXPECT_EQ(ParseSavedEvent("7|125", 125)->id, 7);
}

}  // namespace
}  // namespace doorstep
