/*
 * Drives tilemaps, colliders and particle systems through a running test engine. Each test builds
 * its objects from inline XML, moves the engine on by steps or by simulated seconds, and reads the
 * outcome from the component or from what its signals wrote down. A bad attribute shows up as a
 * fault to be expected after Make, not as an exception.
 */
#include "platform/base/random.h"
#include "platform/render/collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/tilemap.h"
#include "platform/render/view.h"
#include "platform/scene/input.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

using WorldTest = EngineTest;
using testing::ElementsAre;

TEST_F(WorldTest, TilesKeepTheirValuesAndEveryLowerCornerBelongsToItsCell) {
  // The origin is the cell of the first value: 1*3 fills x -2 to 0 at y 5, the empty row leaves y
  // 6 bare, and in 0 2 the 0 leaves (-2, 7) without a tile while the 2 puts the second tile, Door,
  // at (-1, 7).
  const auto map = Make(R"(<Tilemap position="-13.3 77.7" origin="-2 5" rows="1*3 / / 0 2"
                           tiles="Path; Door Layer=Floor1 SortInLayer=20"/>)")
                       ->Get<Tilemap>();
  EXPECT_EQ(map->Size(), Vec2i(3, 3));
  EXPECT_TRUE(map->HasTile({0, 5}));
  for (Vec2i gap : {Vec2i(1, 5), {-3, 5}, {-1, 6}, {-2, 7}, {0, 7}})
    EXPECT_FALSE(map->HasTile(gap));
  EXPECT_EQ(map->GetTile({-1, 7})->Int("SortInLayer"), 20);
  EXPECT_EQ(map->GetTile({-1, 7})->Value("Layer"), "Floor1");

  for (int x = -300; x <= 300; x += 7) {
    for (int y = -300; y <= 300; y += 11) {
      // Half a cell below the centre lies the corner shared with the cell diagonally beneath, so a
      // step of 0.01 further down must change both coordinates.
      const Vec2 corner = map->GetCellCenterWorld({x, y}) - Vec2(0, map->CellSize().y / 2);
      ASSERT_EQ(map->WorldToCell(corner), Vec2i(x, y));
      ASSERT_EQ(map->WorldToCell(corner - Vec2(0, 0.01f)), Vec2i(x - 1, y - 1));
    }
  }

  // The list has one tile, so the 2 in the rows refers to nothing.
  Make(R"(<Tilemap tiles="Path" rows="1 2"/>)");
  ExpectFault("bad tiles 2");
}

TEST_F(WorldTest, APressGoesToTheSmallestColliderAndItsReleaseFollowsItAnywhere) {
  const Ref<Object> scene = Make(R"(<Object>
    <PolygonCollider name="Room" points="0,-2 4,0 0,2 -4,0"/>
    <BoxCollider name="Tenant" size="1 2" offset="0 1" scale="-1 1"/></Object>)");
  std::vector<std::string> heard;
  for (const Ref<Collider>& collider : scene->GetAllInChildren<Collider>()) {
    const std::string name = collider->ObjectName();
    collider->pressed.Add(scene, [&heard, name] { heard.push_back(name + " down"); });
    collider->released.Add(scene, [&heard, name] { heard.push_back(name + " up"); });
    collider->clicked.Add(scene, [&heard, name] { heard.push_back(name + " click"); });
  }
  // Without a second point the press is cancelled instead of released. The exchange hands back
  // what was heard and empties the list for the next gesture.
  auto gesture = [&](Vec2 from, std::optional<Vec2> to) {
    Input::FeedPress(View::Current().WorldToScreen(from));
    to ? Input::FeedRelease(View::Current().WorldToScreen(*to)) : Input::FeedCancel();
    Step(3);
    return std::exchange(heard, {});
  };

  // Both contain (0, 1): the tenant covers 2 square units, the room's diamond 16, so the tenant
  // alone hears the press.
  EXPECT_EQ(Collider::At({0, 1}).size(), 2u);
  EXPECT_THAT(gesture({0, 1}, Vec2(0, 1)), ElementsAre("Tenant down", "Tenant up", "Tenant click"));
  // The release lands outside the room, which still hears it but counts no click.
  EXPECT_THAT(gesture({0, -1}, Vec2(5, 5)), ElementsAre("Room down", "Room up"));
  EXPECT_THAT(gesture({0, -1}, std::nullopt), ElementsAre("Room down", "Room up"));
  EXPECT_THAT(gesture({3, 1.5}, Vec2(0, 0)), ElementsAre());
  scene->Find("Tenant")->Destroy();
  EXPECT_EQ(Collider::At({0, 1}).size(), 1u);
}

TEST_F(WorldTest, ParticlesOutliveTheirEmissionAndLeaveTheGamesChanceAlone) {
  // Restarting brings the same sequence of chance back, so the last line would draw another number
  // if the particles had taken any from it.
  const float first_roll = Random::Value();
  Restart();
  const auto effect = Make(R"(<ParticleSystem burst="5" duration="0.1" lifetime="0.5">
      <ParticleSystem name="Smoke" rate="30" loop="true" lifetime="1"/></ParticleSystem>)")
                          ->Get<ParticleSystem>();
  Step(2);
  EXPECT_EQ(effect->ParticleCount(), 5);
  RunFor(2);
  EXPECT_FALSE(effect->IsPlaying());
  // At 30 a second, each living one second, the smoke levels off at about 30.
  EXPECT_NEAR(effect->GetObject().Find("Smoke")->Get<ParticleSystem>()->ParticleCount(), 30, 1);
  effect->Stop();
  RunFor(0.5f);
  // Smoke emitted just before the stop has half its second left here; after 1.1 seconds in all it
  // is gone.
  EXPECT_TRUE(effect->IsAlive());
  RunFor(0.6f);
  EXPECT_FALSE(effect->IsAlive());
  EXPECT_EQ(Random::Value(), first_roll);
}

}  // namespace
}  // namespace doorstep
