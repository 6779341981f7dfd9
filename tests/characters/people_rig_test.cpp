#include "core/vals.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/assets.h"
#include "platform/scene/template.h"
#include "rooms/career_lookups.h"
#include "support/engine_test.h"
#include "tables/profession.h"

namespace doorstep {
namespace {

using PeopleRigTest = EngineTest;

// Behaviour asks for these by name, and mostly skips a missing one in silence.
constexpr std::string_view kClipsNamedInCode[] = {
    "huxi", "huxi2", "zou",  "zou_b", "pao",  "pao_b", "RZ",      "RZ_B",   "RZ_XC",   "RZ_QS",
    "td_1", "td_2",  "td_3", "sd_bq", "yc_y", "xz_sx", "xz_sx_b", "zou_lj", "zou_lj2", "heshui2"};

TEST_F(PeopleRigTest, EverybodyHasTheNamedClipsAndIsWholeInThem) {
  const Ref<SkeletonAnimation> figure = Object::Create("Somebody")->Add<SkeletonAnimation>();
  int people = 0;
  for (std::filesystem::path file : Assets::List("Rigs/People")) {
    if (file.extension() != ".rig" || file.stem() == "Body") continue;
    ++people;
    figure->SetRig(file.replace_extension().string());
    const Rig& rig = *figure->CurrentRig();
    for (std::string_view clip : kClipsNamedInCode) {
      figure->Play(clip);
      for (size_t slot = 0; slot < rig.Slots().size(); ++slot) {
        const int shown = figure->CurrentPose().Slots()[slot].attachment;
        if (shown == Rig::kNone || rig.Slots()[slot].name == "hair") continue;
        EXPECT_TRUE(rig.Picture(rig.FindSkin(figure->SkinName()), shown))
            << file << " " << clip << " " << rig.Slots()[slot].name;
      }
    }
  }
  EXPECT_GT(people, 0);
}

// A career is drawn by its tenant's template, whose name the game spells its own way, and in the
// panels by the rig that the game's settings give it; each must be there with a skin for every
// look.
TEST_F(PeopleRigTest, EveryCareerHasItsTemplateAndRigWithASkinForEachLook) {
  const Ref<SkeletonAnimation> figure = Object::Create("Somebody")->Add<SkeletonAnimation>();
  for (const ProfessionRow career : ProfessionReps()) {
    SCOPED_TRACE(career.Id());
    EXPECT_TRUE(Template::Find(LC_Helper::GetPrefabNameByCareer(career.Id())));
    const std::string rig =
        Vals::Instance().GetRenterSkeletonData(static_cast<RenterType>(career.Id()));
    ASSERT_FALSE(rig.empty());
    figure->SetRig(rig);
    for (const std::string& skin : career.SkinName()) EXPECT_TRUE(figure->HasSkin(skin)) << skin;
  }
}

}  // namespace
}  // namespace doorstep
