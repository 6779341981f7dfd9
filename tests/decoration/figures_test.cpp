// The house's figures: one for every career and every breed of pet, each its own rig and posing
// with that rig's own clips.

#include <set>

#include "core/lc_helper.h"
#include "core/vals.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/scene/template.h"
#include "support/engine_test.h"
#include "tables/building_system_furniture.h"
#include "tables/pet.h"
#include "tables/profession.h"

namespace doorstep {
namespace {

using FiguresTest = EngineTest;
using enum EBackpackFurnitureType;

// The pose wheel draws a pet's first five poses with its own icons: sitting, lying, walking,
// asleep and playing; a person's first two: standing and sitting.
constexpr size_t kPetPoses = 5, kPersonPoses = 2;

std::string RigOf(const std::string& template_path) {
  const Ref<Object> copy = Instantiate(template_path);
  const Ref<SkeletonAnimation> look = copy ? copy->GetInChildren<SkeletonAnimation>(true) : nullptr;
  return look && look->CurrentRig() ? look->CurrentRig()->Path() : "";
}

TEST_F(FiguresTest, EveryCareerAndBreedHasOneFigureOfItsOwnRigThatPlaysEachOfItsPoses) {
  std::set<int> careers;
  std::set<EPetType> breeds;
  for (const BuildingSystemFurnitureRow row : BuildingSystemFurnitureReps()) {
    if (!LC_Helper::CheckFurnitureIsFriendClassType(row)) continue;
    SCOPED_TRACE(row.Id());
    const Ref<Object> figure = Instantiate("Prefabs/BuildingSystemFurniture/" + row.PrefabName());
    ASSERT_TRUE(figure);
    const Ref<SkeletonAnimation> look = figure->GetInChildren<SkeletonAnimation>(true);
    ASSERT_TRUE(look && look->CurrentRig());
    const ProfessionRow career = ProfessionReps().GetByPK(std::stoi(row.CustomParam()));
    ASSERT_TRUE(career);

    if (row.ClassType() == Pet) {
      const PetRow pet = PetReps().GetByPK(career.PetID());
      ASSERT_TRUE(pet) << "its career brings no pet";
      EXPECT_TRUE(breeds.insert(pet.PetType()).second) << "a second figure of one breed";
      EXPECT_EQ(look->CurrentRig()->Path(), RigOf(pet.PrefabName()));
      EXPECT_GE(row.AllPose().size(), kPetPoses);
    } else {
      EXPECT_TRUE(careers.insert(career.Id()).second) << "a second figure of one career";
      EXPECT_EQ(look->CurrentRig()->Path(),
                Vals::Instance().GetRenterSkeletonData(static_cast<RenterType>(career.Id())));
      EXPECT_GT(row.AllPose().size(), kPersonPoses) << "only the basic poses";
    }
    std::set<std::string> poses;
    for (const std::string& pose : row.AllPose()) {
      EXPECT_TRUE(poses.insert(pose).second) << pose << " twice";
      ASSERT_TRUE(look->HasAnimation(pose)) << pose;
      look->Loop(pose);
      EXPECT_EQ(look->AnimationName(), pose);
    }
  }
  EXPECT_EQ(careers.size(), size_t(ProfessionReps().Count()));
  EXPECT_EQ(breeds.size(), size_t(PetReps().Count()));
}

}  // namespace
}  // namespace doorstep
