/*
 * Checks that saved numbers are read whether written as whole or real, with a default for an
 * absent key, and that lookups of unknown ids answer with an empty string or false.
 */
#include "core/lc_helper.h"

#include "platform/base/json.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

using CommonHelpersTest = EngineTest;

TEST_F(CommonHelpersTest, SavedNumbersMayBeIntegersOrAbsent) {
  // 5000000000 does not fit in 32 bits, so reading it through an int would show.
  const Json saved = Json::Parse(R"({"whole": 7, "real": 2.5, "long": 5000000000})");
  for (const auto& [key, expected] : {std::pair{"whole", 7.f}, {"real", 2.5f}, {"absent", -1.f}}) {
    float value = 0;
    LC_Helper::ParseFloat(value, saved, key, -1);
    EXPECT_EQ(value, expected) << key;
  }
  int64_t ticks = 0;
  LC_Helper::ParseLong(ticks, saved, "long", -1);
  EXPECT_EQ(ticks, 5'000'000'000);
}

TEST_F(CommonHelpersTest, WhatDoesNotExistGivesNothing) {
  EXPECT_EQ(LC_Helper::GetSceneName(999), "");
  EXPECT_EQ(LC_Helper::GetRequireStr(static_cast<ERequireLevel>(3)), "");
  EXPECT_FALSE(LC_Helper::CheckFurnitureIsFriendClassType(999'999));
  EXPECT_FALSE(LC_Helper::IsUnLimitItemFurniture(999'999));
}

}  // namespace
}  // namespace doorstep
