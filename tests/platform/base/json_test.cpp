/*
 * Checks the JSON value type, the mapping between records and text, and the ordered map. A record
 * lists its fields in MapJson, which serves reading and writing alike, while a value with
 * ToJsonValue and ReadJsonValue converts itself. Reading starts from the defaults of the members,
 * so whatever the text leaves out keeps them.
 */
#include "platform/base/json.h"

#include <gtest/gtest.h>

#include "platform/base/ordered_map.h"

namespace doorstep {
namespace {

TEST(Json, KeepsOrderAndNumberKinds) {
  // 3000000000 is too large for a 32-bit int and reads as Int64, while 2.0 stays a real and is
  // written with its fraction.
  const std::string text = R"({"z":1,"a":[3000000000,2.0,true,null],"门":"\"\n","e":{}})";
  const Json json = Json::Parse(text);
  EXPECT_EQ(json.Dump(), text);
  EXPECT_EQ(Json::Parse(json.Dump(2)), json);
  EXPECT_TRUE(json["z"].IsInt() && json["a"][0].IsInt64() && json["a"][1].IsReal());
  EXPECT_THROW(json["a"][0].AsInt(), JsonError);
  EXPECT_THROW(json["a"][4], JsonError);
  EXPECT_THROW(json["missing"], JsonError);
  EXPECT_EQ(json.Get("missing", "fallback"), "fallback");
}

TEST(Json, RefusesBadTextAndNeverWritesAny) {
  // The last text is balanced but nested 100,000 deep, and must be refused without exhausting the
  // stack.
  for (const std::string& bad : {std::string(), std::string("{\"a\":}"), std::string("1 2"),
                                 std::string(100'000, '[') + std::string(100'000, ']')}) {
    EXPECT_FALSE(Json::TryParse(bad));
  }
  // An invalid UTF-8 byte and an infinity have no JSON form, yet Dump must still write text that
  // parses.
  EXPECT_TRUE(Json::TryParse(Json::Array({"\xFF", 1e300 * 1e300}).Dump()));
}

struct Shelf {
  enum class Wood { Oak, Pine };
  Wood wood = Wood::Oak;
  float width = 1;
  std::optional<std::string> label;
  OrderedMap<int, int64_t> stock;
  std::vector<std::shared_ptr<Shelf>> below;

  // The order of these calls is the order of the written keys, while the text read may have them
  // in any order.
  void MapJson(JsonFields& field) {
    field("Wood", wood);
    field("Width", width);
    field("Label", label);
    field("Stock", stock);
    field("Below", below);
  }
};

TEST(Json, MapsRecords) {
  // Spare is ignored, the null in Below stays a null pointer, and Stock keeps 9 ahead of 2.
  const Shelf shelf = FromJsonText<Shelf>(
      R"({"Below":[{"Label":"x"},null],"Spare":0,"Wood":1,"Width":0.1,"Stock":{"9":1,"2":3}})");
  EXPECT_EQ(ToJsonText(shelf),
            R"({"Wood":1,"Width":0.1,"Label":null,"Stock":{"9":1,"2":3},"Below":[)"
            R"({"Wood":0,"Width":1.0,"Label":"x","Stock":{},"Below":[]},null]})");
  EXPECT_FALSE(TryFromJsonText<Shelf>(R"({"Width":"wide"})"));
  EXPECT_FALSE(TryFromJsonText<Shelf>("[]"));
}

// A value of its own reading and writing: a mark kept as that many stars.
struct Stars {
  int count = 0;
  Json ToJsonValue() const { return std::string(count, '*'); }
  // AsString refuses a number, which is what makes {"Mark":3} fail below.
  void ReadJsonValue(const Json& json) { count = static_cast<int>(json.AsString().size()); }
};

struct Review {
  // One star differs from the zero of Stars itself, so the null case can show that this member was
  // left alone.
  Stars mark{1};
  std::vector<Stars> earlier;

  void MapJson(JsonFields& field) {
    field("Mark", mark);
    field("Earlier", earlier);
  }
};

TEST(Json, MapsValuesThatReadAndWriteThemselves) {
  // The null in the list becomes a Stars with no stars, and is written back as "".
  const Review review = FromJsonText<Review>(R"({"Mark":"***","Earlier":["*",null,"**"]})");
  EXPECT_EQ(review.mark.count, 3);
  EXPECT_EQ(ToJsonText(review), R"({"Mark":"***","Earlier":["*","","**"]})");
  EXPECT_EQ(FromJsonText<Review>(R"({"Mark":null})").mark.count, 1) << "null leaves it as it was";
  EXPECT_FALSE(TryFromJsonText<Review>(R"({"Mark":3})")) << "its own reader refuses a number";
}

TEST(OrderedMap, WalksInInsertionOrderAndCopiesIndependently) {
  OrderedMap<int, std::string> map{{5, "a"}, {1, "b"}, {3, "c"}};
  OrderedMap<int, std::string> copy;
  copy = map;
  map.erase(5);
  // The erased 5 returns at the end, while writing to the existing 1 keeps its place.
  map[5] = "d";
  map[1] = "e";
  EXPECT_EQ(map.Keys(), (std::vector{1, 3, 5}));
  EXPECT_EQ(copy.at(1), "b");
  EXPECT_EQ(std::as_const(copy).ValueOr(7, "none"), "none");
  EXPECT_EQ(map.Find(7), nullptr);
  EXPECT_THROW(map.Add(3, "again"), std::invalid_argument);
}

}  // namespace
}  // namespace doorstep
