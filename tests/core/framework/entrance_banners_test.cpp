// Sources of banners that only this test has stand among the tests' news (order 100) by their
// order, and each puts its banners under the root in its own order.

#include "core/framework/entrance_banners.h"

#include <gmock/gmock.h>

#include "platform/base/per_run.h"
#include "platform/storage/prefs.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

// The two sources stand in every entrance of this program, so they put nothing unless asked.
struct Lit {
  bool on = false;
  bool early = false;
};

int AddNamed(const Ref<Object>& root, std::initializer_list<const char*> names) {
  if (!PerRun<Lit>().on) return 0;
  for (const char* name : names) Object::Create(name, root);
  return static_cast<int>(names.size());
}

DOORSTEP_ENTRANCE_BANNERS(ZEarly, {.order = 10,
                                   .add =
                                       [](Ref<Object> root) {
                                         return AddNamed(root, {"Early1", "Early2"});
                                       },
                                   .red_point = [] { return PerRun<Lit>().early; }});
DOORSTEP_ENTRANCE_BANNERS(Late, {.order = 500, .add = [](Ref<Object> root) {
                                   return AddNamed(root, {"Late1"});
                                 }});

using EntranceBannersTest = EngineTest;

std::vector<std::string> ChildNames(const Object& root) {
  std::vector<std::string> names;
  for (const Ref<Object>& child : root.Children()) names.push_back(child->Name());
  return names;
}

TEST_F(EntranceBannersTest, SourcesGoByOrderAndEachKeepsItsOwn) {
  PerRun<Lit>().on = true;
  Prefs::SetInt("TestNewsBanners", 2);
  const Ref<Object> root = Object::Create("Banners");
  EXPECT_EQ(AddEntranceBanners(root), 5);
  EXPECT_THAT(ChildNames(*root),
              testing::ElementsAre("Early1", "Early2", "TestNews0", "TestNews1", "Late1"));
}

TEST_F(EntranceBannersTest, AnySourceWithSomethingWaitingLightsTheDot) {
  EXPECT_FALSE(EntranceBannersWantAttention());
  PerRun<Lit>().early = true;
  EXPECT_TRUE(EntranceBannersWantAttention());
  PerRun<Lit>().early = false;
  Prefs::SetInt("TestNewsUnread", 1);
  EXPECT_TRUE(EntranceBannersWantAttention());
}

}  // namespace
}  // namespace doorstep
