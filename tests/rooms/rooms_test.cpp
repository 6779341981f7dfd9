/*
 * Exercises the rooms of a started game: furniture, building, supplies, tenants, taps, troubles,
 * and the bubbles and badges that must keep clear of the HUD's buttons. Tests change a room or the
 * balances directly or through Play, let some time pass so that the game's steps can act on the
 * change, and then read the scene, the balances or the saved record. Several restart the game to
 * show that the same state comes back from the save. The helpers look rooms up anew at each call,
 * so they go on working after a restart.
 */
#include <fstream>
#include <functional>
#include <set>

#include "characters/tenant/renter_state_data.h"
#include "city/supply/supply_rooms.h"
#include "core/camera/camera_move_controller.h"
#include "core/framework/hud_buttons.h"
#include "core/session/game_manager.h"
#include "platform/base/strings.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/inspect.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "platform/render/collider.h"
#include "platform/render/screen.h"
#include "platform/render/view.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "platform/storage/prefs.h"
#include "rooms/building/room_building_cd_show.h"
#include "rooms/furniture/furniture_list.h"
#include "rooms/panels/room_update_ui.h"
#include "rooms/remarks/common_emotion.h"
#include "rooms/remarks/common_talking.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_recruit_info.h"
#include "rooms/troubles/can_consult_info.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "support/test_tables.h"
#include "tables/room.h"
#include "tables/tree_hole.h"

namespace doorstep {
namespace {

constexpr int kFirstRoom = 10000;
// The four rooms before it are owned from the start, so finishing this one brings GetOwnRoomCount
// to 5.
constexpr int kFirstToBuild = 10004;
constexpr int kTeacher = 1005;

class RoomsTest : public DistrictTest {
 protected:
  static RoomManager& Rooms() { return *RoomManager::Instance(); }
  static RoomInfo& Room(int id = kFirstRoom) { return *Rooms().GetRoomByID(id); }
  static bool Shows(int id, std::string_view part) {
    return Room(id).GetObject().Search(part)->Active();
  }
  // Starts from the piece that stands there at the time of the call, so repeated calls climb level
  // by level. Returns the new piece's id, or nothing above 0 when there is no further level.
  static int Upgrade(Upgradable& room, FurnitureType type) {
    return room.UpgradeFurniture(type, room.GetFurnitureIDByType(type));
  }
  // Reads the scene under the type's anchor, not the room's record. It therefore also finds
  // previews, and an old piece that has not gone yet.
  static std::vector<Ref<FurnitureInfo>> Visible(FurnitureType type) {
    return Room()
        .GetObject()
        .Search("Furniture/" + EnumName(type))
        ->GetAllInChildren<FurnitureInfo>();
  }
  // Relies on the last piece in the first room's list being unbuilt in a new game.
  static FurnitureRow Unbuilt() { return FindFurniture(Room().FurnitureIDs().back()); }
  // The gender is fixed because the trouble test's conditions depend on it. The restart brings the
  // tenant in from the save, so take references to rooms and tenants after this call, not before.
  void MoveIn(int room_id) {
    RenterRecruitInfo woman(kTeacher, room_id);
    woman.SpecificGender(0);
    RenterManager::GenOneRenter(room_id, woman, 0);
    Restart();
  }
};

TEST_F(RoomsTest, EveryLevelOfEveryPieceStandsInItsRoomAndEarnsMore) {
  Start();
  ASSERT_EQ(Rooms().Rooms().size(), 32u);
  for (const Ref<RoomInfo>& room : Rooms().Rooms()) {
    for (const int id : room->FurnitureIDs()) {
      const FurnitureType type = TypeOf(FindFurniture(id));
      EXPECT_TRUE(room->FurnitureAnchor(type)) << id;
      // The upgrade happens in the loop's condition, so the body sees the room after it. The
      // exchange yields the earning before the upgrade and stores the new one for the next round:
      // earnings of 10, 12 and 15 are compared as 12 > 10 and then 15 > 12.
      for (float before = room->TotalEarning(); Upgrade(*room, type) > 0;) {
        EXPECT_TRUE(room->IsFurnitureOpen(type)) << id;
        EXPECT_GT(room->TotalEarning(), std::exchange(before, room->TotalEarning())) << id;
      }
    }
  }
}

TEST_F(RoomsTest, QuickUpgradesLeaveOnePieceAndOutlastARestart) {
  Start();
  // Three upgrades take the bed from level 1 to 4, with too little time between them to wait for
  // each change to settle. One bed must remain in the end, not a pile of the levels passed
  // through.
  for (int i = 0; i < 3; ++i) {
    Upgrade(Room(), FurnitureType::BED1);
    Play("wait 0.2");
  }
  Play("wait 1");
  const auto beds = Visible(FurnitureType::BED1);
  ASSERT_EQ(beds.size(), 1u);
  EXPECT_EQ(beds[0]->cur_furniture_level, 4);
  EXPECT_TRUE(CameraMoveController::Instance()->follow_target);
  const float earning = Room().TotalEarning();
  // Kept to compare with the bed that the restart loads: a piece restored from the save must stand
  // where the one upgraded in play stood.
  const Vec2 place = beds[0]->FollowTarget()->Position();

  Restart();
  EXPECT_EQ(Room().GetFurnitureLevel(FurnitureType::BED1), 4);
  EXPECT_GT(Room().BuildProgress(), 0);
  EXPECT_EQ(Room().TotalEarning(), earning);
  EXPECT_LT(glm::distance(Visible(FurnitureType::BED1)[0]->FollowTarget()->Position(), place),
            1e-3);
}

TEST_F(RoomsTest, SelectingShinesABuiltPieceAndPreviewsAnUnbuiltOne) {
  Start();
  const FurnitureRow unbuilt = Unbuilt();
  const Ref<FurnitureInfo> bed = Room().GetFurniture(FurnitureType::BED1);
  const Ref<SpriteRenderer> picture = bed->GetObject().GetInChildren<SpriteRenderer>();
  EXPECT_EQ(picture->SortingOrder(), Room().RenterSortingOrder());

  // Asking for the target also selects the piece: a built one gets a material on its picture.
  // Selecting another piece takes that material away again, and an unbuilt one is put up as a
  // preview that does not count as open.
  Room().GetFurnitureFollowTarget(FurnitureType::BED1, bed->cur_furniture_id);
  EXPECT_TRUE(picture->GetMaterial());
  Room().GetFurnitureFollowTarget(TypeOf(unbuilt), unbuilt.Id());
  EXPECT_FALSE(picture->GetMaterial());
  EXPECT_EQ(Visible(TypeOf(unbuilt)).size(), 1u);
  EXPECT_FALSE(Room().IsFurnitureOpen(TypeOf(unbuilt)));

  Room().DestroyPreviewObj();
  Play("wait 0.1");
  EXPECT_TRUE(Visible(TypeOf(unbuilt)).empty());
}

TEST_F(RoomsTest, WhatCannotBeReadOfARecordIsSkippedAndKept) {
  Start();
  // The record is a list of piece ids joined by '|', saved under the room's id. One entry becomes
  // a word and another a number that is no piece of the room, so two pieces fewer are loaded. The
  // next room's record is unreadable as a whole, and its bed is open all the same.
  std::vector<std::string> entries = Split(Room().GetRoomFurnitureInfo(), '|');
  entries[1] = "what";
  entries[2] = "77";
  Prefs::Set("10000", Join(entries, '|'));
  Prefs::Set("10001", "???");
  Restart();
  EXPECT_EQ(Room().FurnitureIDs().size(), entries.size() - 2);
  EXPECT_EQ(Room(10001).GetRoomFurnitureInfo(), "???");
  EXPECT_TRUE(Room(10001).IsFurnitureOpen(FurnitureType::BED1));

  // An upgrade writes the record anew. The bed's entry takes the new id, while the two unreadable
  // entries must keep both their text and their places.
  entries[0] = ToString(Upgrade(Room(), FurnitureType::BED1));
  EXPECT_EQ(Room().GetRoomFurnitureInfo(), Join(entries, '|'));
}

TEST_F(RoomsTest, BuildingCountsDownAndPassesTheSignOn) {
  Start();
  EXPECT_TRUE(Shows(kFirstToBuild, "NextLockObj"));
  EXPECT_FALSE(Shows(kFirstToBuild + 1, "NextLockObj"));
  // Shortening a build that has not begun must not begin it: -1 stands for no build, here and
  // after the build has ended.
  Rooms().ReduceBuildTime(kFirstToBuild);
  EXPECT_EQ(Rooms().GetRoomUpdateRemainTime(kFirstToBuild), -1);

  Rooms().SaveBuildEndTime(kFirstToBuild);
  Play("wait 2");
  const Ref<RoomBuildingCdShow> badge = Room(kFirstToBuild).GetRoomBuildingCd();
  ASSERT_TRUE(badge);
  // While its room is being built, the unit offers no other one to build.
  EXPECT_FALSE(Room().OwnerUnit()->HasCanBuildRoom());

  // Comes on top of the two seconds already waited, so the whole building time has passed. The
  // badge is held in a Ref, which lets the test see it switched off after the room is done with
  // it.
  Play(Concat("wait ", RoomReps().GetByPK(kFirstToBuild).OpenTime()));
  EXPECT_FALSE(badge->GetObject().Active());
  EXPECT_EQ(Rooms().GetRoomBuildEndTime(kFirstToBuild), -1);
  EXPECT_FALSE(Shows(kFirstToBuild, "LockObj"));
  EXPECT_TRUE(Shows(kFirstToBuild, "WaitForRenter"));
  EXPECT_TRUE(Shows(kFirstToBuild + 1, "NextLockObj"));
}

TEST_F(RoomsTest, BuildingGoesOnWhileTheGameIsClosed) {
  Start();
  Rooms().SaveBuildEndTime(kFirstToBuild);
  // An hour passes between the two sessions. The room is then found finished at loading, with no
  // countdown badge put up for it.
  Restart(3600);
  EXPECT_EQ(Rooms().GetOwnRoomCount(), 5);
  EXPECT_TRUE(Shows(kFirstToBuild, "Finished"));
  EXPECT_FALSE(Room(kFirstToBuild).GetRoomBuildingCd());
}

TEST_F(RoomsTest, ARoomCanBeBuiltOnlyWhenUnlockedAndPaidFor) {
  Start();
  Play("wait 1");
  const Ref<GameManager> game = GameManager::Instance();
  // The conditions are tried one at a time: a coin too few, then plenty of money, then the same
  // money without water.
  game->SetCoin(static_cast<float>(RoomReps().GetByPK(kFirstToBuild).OpenMoney() - 1));
  EXPECT_FALSE(Rooms().HasCanBuildRoom());
  game->SetCoin(1e6);
  EXPECT_TRUE(Rooms().HasCanBuildRoom());
  // Another unit has nothing to build even with the money, so the answer for the whole game must
  // come from the units one by one.
  EXPECT_FALSE(Rooms().GetBuildUnit(0, 1)->HasCanBuildRoom());
  // The argument is a change, not a new amount: minus the present water leaves 0.
  game->RefreshWater(-game->GetWater());
  EXPECT_FALSE(Rooms().HasCanBuildRoom());
}

TEST_F(RoomsTest, AMachineRaisesItsOwnBalanceAtOnce) {
  Start();
  Play("wait 1");
  const Ref<GameManager> game = GameManager::Instance();
  const Ref<WaterRoomInfo> works = FindOfType<WaterRoomInfo>();
  const int water = game->GetWater();
  const int electric = game->GetElectric();
  // What a new game has to spend is the works' first supply less what the built rooms use.
  EXPECT_EQ(water, works->GetOriginSupplyWater() - Rooms().GetAllRoomBuildUseWater());

  Upgrade(*works, FurnitureType::WaterMechine);
  Upgrade(*works, FurnitureType::Water2);
  // Both upgrades count towards one gain in water. It must reach the balance without a restart,
  // leave the electricity alone, and be neither lost nor added twice when the game is loaded
  // again.
  const int gain = works->GetSupplyWater() - works->GetOriginSupplyWater();
  EXPECT_GT(gain, 0);
  EXPECT_EQ(game->GetWater(), water + gain);
  EXPECT_EQ(game->GetElectric(), electric);

  Restart();
  Play("wait 1");
  EXPECT_EQ(GameManager::Instance()->GetWater(), water + gain);
}

TEST_F(RoomsTest, ATenantPaysRentUntilDismissedAndTheBestOccupancyStays) {
  Start();
  EXPECT_EQ(Rooms().GetRentCoin(), 0);
  MoveIn(kFirstRoom);
  EXPECT_FALSE(Shows(kFirstRoom, "WaitForRenter"));
  // A tenant's rent is a hundredth of what the room earns, the same share as in the recruiting
  // tests.
  EXPECT_FLOAT_EQ(Rooms().GetRentCoin(), Room().TotalEarning() * 0.01f);

  Room().OnRenterCheckOut(Room().GetRenter(0)->CurRenterSpawnData());
  EXPECT_EQ(Rooms().GetRentCoin(), 0);
  EXPECT_TRUE(Shows(kFirstRoom, "WaitForRenter"));
  Restart();
  EXPECT_EQ(Rooms().GetZoneByZoneID(1)->GetZoneRealTimeOccupancyRate(), 0);
  // The zone keeps the highest rate it has reached, 6 with this one tenant, although the present
  // rate is back at 0. The restart shows that this maximum is saved.
  EXPECT_EQ(Rooms().GetZoneByZoneID(1)->CurZoneMaxOccupancyRate(), 6);
}

TEST_F(RoomsTest, ATapOpensARoomButADragDoesNot) {
  Start();
  // Brings the room under the middle of the screen, so that the drag, which moves just 30 along y,
  // begins on it. The light stands for an opened room.
  CameraMoveController::Instance()->SetCameraPos(Room().RoomCenter()->Position());
  Play("wait 1 \n drag 270,480 270,510 \n wait 2");
  EXPECT_FALSE(Room().TurnOnLight());
  Play("tap Room10000");
  EXPECT_TRUE(Room().TurnOnLight());
}

// The engine looks at the colliders once, as the tap begins, and the room ends the tap on what lay
// under the finger then: a tenant who walks off before it is let go still takes it from the room.
TEST_F(RoomsTest, ATapOnARoomEndsOnWhatLayUnderItsPress) {
  Start();
  MoveIn(kFirstRoom);
  const Ref<RenterStateData> tenant = Room().GetRenter(0);
  ASSERT_TRUE(AllMovedIn({tenant}));
  tenant->ForceInTroubleState();  // Only then can a tenant be tapped.
  ASSERT_TRUE(Within(60, [&] { return tenant->CurRenterState() == RenterStateType::InTrouble; }));
  CameraMoveController::Instance()->SetCameraPos(Room().RoomCenter()->Position());
  Play("wait 1");
  // A point above the tenant's own position. The assertions below make sure that the room and at
  // least one more collider lie under it.
  const Vec2 world = tenant->GetObject().Position() + Vec2(0, 2);
  const Vec2 screen = View::Current().WorldToScreen(world);
  // Press and release are fed at the same point with a game step between them. In that gap
  // before_release can change the scene after the press has been taken in.
  const auto tap = [&](const std::function<void()>& before_release) {
    Input::FeedPress(screen);
    Play("wait 0.02");
    before_release();
    Input::FeedRelease(screen);
    Play("wait 0.1");
  };
  // The room must come first, since it takes the press, and something must lie beneath it. Without
  // both, the check after the first tap would prove nothing.
  std::vector<Ref<Collider>> under = Collider::At(world);
  ASSERT_GE(under.size(), 2u);
  ASSERT_EQ(&under.front()->GetObject(), &Room().GetObject()) << "the room takes the press";

  tap([&] {
    EXPECT_EQ(Collider::UnderPress(), under);
    // Moves the tenant far from the finger before the release. The tap must still end on the
    // tenant, so the room's panel stays closed.
    tenant->GetObject().SetPosition(world + Vec2(100, 0));
  });
  EXPECT_FALSE(RoomUpdateUI::InstanceIsActive());

  // Nothing is changed during this tap. The tenant is still away from the first one, so the new
  // press finds the room without anyone in front of the panel.
  tap([] {});
  EXPECT_TRUE(RoomUpdateUI::InstanceIsActive()) << "with nobody there the room opens its panel";
}

TEST_F(RoomsTest, ATroubleNeedsExactlyItsCast) {
  const TemporaryFolder overlay;
  // The small table takes the place of the game's own through a content folder. Both the file and
  // the entry in options_ must be there before Start, and the folder must last as long as the
  // test, which is why overlay is declared first.
  const auto file = overlay.Path() / "Configs/FbsPoData/TreeHole.TreeHole.bytes";
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary that is closed at the end of the statement, so the file is complete
  // before the game reads it.
  std::ofstream(file, std::ios::binary) << CompileTable(TableId::TreeHole, R"(
      {id: 1, ProfessionCondition: [1005], GenderCondition: [0]},
      {id: 2, ProfessionCondition: [1005], GenderCondition: [1]},
      {id: 3, ProfessionCondition: [1005, 1005], GenderCondition: [0, 0]})");
  options_.content.push_back(overlay.Path());
  Start();
  MoveIn(kFirstRoom);
  const Ref<RenterStateData> teacher = Room().GetRenter(0);

  CanConsultInfo found;
  for (const TreeHoleRow trouble : TreeHoleReps()) {
    // With one teacher of gender 0 in the house, the first trouble fits. The second asks for the
    // other gender and the third for two such teachers.
    EXPECT_EQ(Rooms().CheckAllRoomTroubleConsult(found, trouble), trouble.Id() == 1);
  }
  // The three calls share one result, so this also shows that the two that failed added nobody to
  // the list.
  EXPECT_EQ(found.trouble_renter_id_list, std::vector{teacher->UniqueID()});
  // A trouble that the tenant has already had is not given again, although the cast still fits.
  teacher->SetHasRefreshTroubleID(1);
  EXPECT_FALSE(Rooms().CheckAllRoomTroubleConsult(found, TreeHoleReps().GetByPK(1)));
}

// A bubble that its speaker closes early goes back to the pool: its holder lets go of it, and the
// close that was due for that line does not cut short the next line that it shows.
TEST_F(RoomsTest, ABubbleClosedEarlyIsLetGoAndItsOwnCloseGoesWithIt) {
  Start();
  const Ref<CommonTalkingPool> pool = CommonTalkingPool::Instance();
  const Ref<Object> speaker = RoomManager::Instance()->GetRoomByID(10000)->ObjectRef();
  Tracked holder;
  Ref<CommonTalking> held;
  const Ref<CommonTalking> first = pool->ShowAtPos(speaker, {.text = "One"});
  // Has the bubble stored in held for as long as the holder lives. Releasing the bubble must empty
  // held, or it would later point at a bubble that speaks for someone else.
  first->HoldIn(&holder, held);
  Play("wait 1");
  held->Release();
  Play("wait 1");
  EXPECT_FALSE(held);

  // Counted from the first line, this one starts at 2 seconds. The first line's close was due at
  // 3, and its own is due at 5. The checks at 4.5 and 6.5 lie on either side of that, so a close
  // left over from the first line would fail the earlier one.
  const Ref<CommonTalking> second = pool->ShowAtPos(speaker, {.text = "Two"});
  ASSERT_EQ(second, first);  // The same bubble, from the pool.
  Play("wait 2.5");          // Past the first line's three seconds, not the second's.
  EXPECT_TRUE(second->GetObject().Active());
  EXPECT_FALSE(second->HasRlease());
  Play("wait 2");
  EXPECT_TRUE(second->HasRlease());
}

// Someone who speaks, or waits with a trouble's envelope over the head, just below a button of the
// HUD, and a building site's countdown there. A bubble that reaches a little over a button at the
// side slides off it, towards the middle, as it does off the screen's edge; one right under it, or
// among the bottom row's buttons, which it cannot slide off and keep its tail, waits unseen.
TEST_F(RoomsTest, ABubbleKeepsClearOfTheHudsButtons) {
  Start();
  const auto button_named = [](std::string_view name) -> std::optional<Rect> {
    for (const Ref<Button>& button : MainUI::Instance()->GetObject().GetAllInChildren<Button>()) {
      if (button->GetObject().Name() == name && IsShown(button->GetObject())) {
        const std::optional<Rect> area = ScreenRectOf(button->GetObject());
        // The corners are put in order, as the comparisons below need min to be the smaller one on
        // both axes.
        return Rect{glm::min(area->min, area->max), glm::max(area->min, area->max)};
      }
    }
    return std::nullopt;
  };
  // Picks out the part that is drawn, because the bubble's object may cover another area than its
  // picture. The result is null if no part has the name, which the caller checks.
  const auto drawn_part = [](Ref<Object> bubble, std::string_view name) {
    Ref<Object> drawn;
    for (const Ref<RectTransform>& each : bubble->GetAllInChildren<RectTransform>()) {
      if (each->GetObject().Name() == name) drawn = each->ObjectRef();
    }
    return drawn;
  };
  const auto screen_rect = [](const Object& drawn) {
    const std::optional<Rect> shown = ScreenRectOf(drawn);
    return Rect{glm::min(shown->min, shown->max), glm::max(shown->min, shown->max)};
  };
  // A speech balloon, or the thought bubble with the envelope: the bubble and the part it draws.
  const auto show = [](bool thought, Ref<Object> speaker) -> std::pair<Ref<Object>, std::string> {
    if (thought)
      return {CommonEmotionPool::Instance()->ShowAtPos(speaker, "qp_sj")->ObjectRef(), "Cloud"};
    return {CommonTalkingPool::Instance()->ShowAtPos(speaker, {.text = "Over here!"})->ObjectRef(),
            "Balloon"};
  };
  // The button, how far beyond its edge nearer the middle the speaker stands (below zero, inside
  // it), and whether the balloon can slide clear and stay in sight.
  const std::tuple<std::string_view, float, bool> cases[] = {{"TeamReward", 40, true},
                                                             {"TeamReward", -40, false},
                                                             {"Missions", 40, false},
                                                             {"Missions", -40, false}};
  for (const bool thought : {false, true}) {
    for (const auto& [name, beyond, slides] : cases) {
      const std::optional<Rect> button = button_named(name);
      ASSERT_TRUE(button) << name;
      const bool on_the_right = button->Center().x > Screen::Size().x / 2;
      // The edge nearer the middle is the left one for a button on the right, and the right one
      // for a button on the left. For a left edge at 900, 40 beyond puts the speaker at 860, and
      // -40 at 940, inside the button.
      const float x = on_the_right ? button->min.x - beyond : button->max.x + beyond;
      const std::string what = fmt::format("{} at {}{}", name, beyond, thought ? ", thought" : "");
      const Ref<Object> speaker = Object::Create("Speaker");
      speaker->SetPosition(Camera::Main()->ScreenToWorldPoint({x, button->Center().y}));
      const auto [bubble, part] = show(thought, speaker);
      ASSERT_TRUE(bubble);
      Play("wait 1");
      const Ref<Object> drawn = drawn_part(bubble, part);
      ASSERT_TRUE(drawn);
      // Down by the bubble's height over the speaker, so that it stands level with the button.
      const float above = Camera::Main()->WorldToScreenPoint(speaker->Position()).y -
                          screen_rect(*drawn).Center().y;
      speaker->SetPosition(Camera::Main()->ScreenToWorldPoint({x, button->Center().y + above}));
      Play("wait 0.5");
      const Rect balloon = screen_rect(*drawn);
      // Without a shared height the two could never overlap, and the checks below would pass for
      // nothing.
      EXPECT_TRUE(balloon.min.y < button->max.y && button->min.y < balloon.max.y) << what;
      if (slides) {
        EXPECT_TRUE(IsShown(*drawn)) << what;
        EXPECT_FALSE(balloon.Overlaps(*button)) << what;
      } else {
        // Either way out is accepted here: the bubble may have moved clear, or it may be hidden
        // where it would cover the button.
        EXPECT_TRUE(!balloon.Overlaps(*button) || !IsShown(*drawn)) << what;
      }
      if (thought) {
        // Given back before the speaker is destroyed and before the next case asks the pool for a
        // bubble.
        bubble->Get<CommonEmotion>()->RealRelease();
      } else {
        bubble->Get<CommonTalking>()->RealRelease();
      }
      speaker->Destroy();
    }
  }
  // A building site's countdown, which a tap on it speeds up, placed where the speaker stood.
  for (const auto& [name, beyond, slides] : cases) {
    const std::optional<Rect> button = button_named(name);
    const bool on_the_right = button->Center().x > Screen::Size().x / 2;
    const float x = on_the_right ? button->min.x - beyond : button->max.x + beyond;
    const std::string what = fmt::format("{} at {}, countdown", name, beyond);
    // The badge is placed by its own position, not above a speaker, so it needs no second placing
    // to stand level with the button.
    const Ref<RoomBuildingCdShow> badge = RoomBuildingCdShowPool::Instance()->ShowAtPos(
        Camera::Main()->ScreenToWorldPoint({x, button->Center().y}), 10001,
        BuildingCdShowType::Facility);
    // A constant time left keeps the badge from running out during the check, though no room is
    // being built.
    badge->get_remain_time_callback = [] { return int64_t{600}; };
    Play("wait 0.5");
    const Rect shown = screen_rect(badge->GetObject());
    EXPECT_TRUE(shown.min.y < button->max.y && button->min.y < shown.max.y) << what;
    if (slides) {
      EXPECT_TRUE(IsShown(badge->GetObject())) << what;
      EXPECT_FALSE(shown.Overlaps(*button)) << what;
    } else {
      EXPECT_TRUE(!shown.Overlaps(*button) || !IsShown(badge->GetObject())) << what;
    }
    badge->Release();
    Play("wait 0.5");
  }
}

// The HUD keeps its buttons' areas while nothing under it changes and the view stands: a button
// hidden, shown again or moved is seen in the next step's areas.
TEST_F(RoomsTest, TheHudsButtonAreasFollowItsButtons) {
  Start();
  Ref<Object> button;
  for (const Ref<Button>& each : MainUI::Instance()->GetObject().GetAllInChildren<Button>()) {
    if (each->GetObject().Name() == "TeamReward") button = each->ObjectRef();
  }
  ASSERT_TRUE(button);
  const auto area_of = [&] {
    const std::optional<Rect> area = ScreenRectOf(*button);
    return Rect{glm::min(area->min, area->max), glm::max(area->min, area->max)};
  };
  // Both corners must agree to within half a pixel on each axis, so rounding does not matter but a
  // real move does.
  const auto listed = [](const Rect& area) {
    return std::ranges::any_of(HudButtonAreas(), [&](const Rect& each) {
      return glm::all(glm::lessThan(glm::abs(each.min - area.min), Vec2(0.5f))) &&
             glm::all(glm::lessThan(glm::abs(each.max - area.max), Vec2(0.5f)));
    });
  };
  Play("wait 0.1");
  const Rect at_first = area_of();
  EXPECT_TRUE(listed(at_first));
  button->SetActive(false);
  // The areas are brought up to date in the game's steps, so every change in this test is followed
  // by a short wait before they are read.
  Play("wait 0.1");
  EXPECT_FALSE(listed(at_first));
  button->SetActive(true);
  Play("wait 0.1");
  EXPECT_TRUE(listed(at_first));
  // The area must change place, not be added a second time: the old one is gone and the new one is
  // listed.
  button->Get<RectTransform>()->SetAnchoredX(button->Get<RectTransform>()->AnchoredPosition().x -
                                             40);
  Play("wait 0.1");
  EXPECT_FALSE(listed(at_first));
  EXPECT_TRUE(listed(area_of()));
  // A button made under the HUD after its buttons were found is one of them; gone, it is not.
  const Ref<Object> copy = Clone(*button, button->Parent());
  // Moved off the original, whose area would otherwise match the copy's and hide that the copy is
  // missing from the list.
  copy->Get<RectTransform>()->SetAnchoredY(copy->Get<RectTransform>()->AnchoredPosition().y - 90);
  Play("wait 0.1");
  const std::optional<Rect> copy_area = ScreenRectOf(*copy);
  ASSERT_TRUE(copy_area);
  const Rect copied{glm::min(copy_area->min, copy_area->max),
                    glm::max(copy_area->min, copy_area->max)};
  EXPECT_TRUE(listed(copied));
  copy->Destroy();
  Play("wait 0.1");
  EXPECT_FALSE(listed(copied));

  // What is changed above a button moves or hides it as well, and the areas are those worked out
  // anew from every button.
  const auto anew = [] {
    std::vector<Rect> areas;
    for (const Ref<Button>& each : MainUI::Instance()->GetObject().GetAllInChildren<Button>()) {
      if (!each->Enabled() || !IsShown(each->GetObject())) continue;
      if (const std::optional<Rect> area = ScreenRectOf(each->GetObject())) {
        areas.push_back({glm::min(area->min, area->max), glm::max(area->min, area->max)});
      }
    }
    return areas;
  };
  // Stricter than listed: the same number of areas, in the same order, with exactly equal corners.
  // An area kept by mistake or left out shows up here.
  const auto same = [&] {
    const std::vector<Rect> expected = anew();
    const std::vector<Rect>& kept = HudButtonAreas();
    return kept.size() == expected.size() &&
           std::ranges::equal(kept, expected, [](const Rect& a, const Rect& b) {
             return a.min == b.min && a.max == b.max;
           });
  };
  Object& above = *button->Parent();
  // The order matters, since the changes build on one another. The fade, the hiding and the
  // switching off are each undone by the entry after them, while the move stays. At the end the
  // button is therefore visible in its new place, as the last check expects.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"its parent moved", [&] { above.SetLocalPosition(above.LocalPosition() + Vec2(0, -30)); }},
      {"its parent faded out", [&] { above.GetOrAdd<CanvasGroup>()->SetAlpha(0); }},
      {"its parent faded in", [&] { above.GetOrAdd<CanvasGroup>()->SetAlpha(1); }},
      {"its parent hidden", [&] { above.SetActive(false); }},
      {"its parent shown", [&] { above.SetActive(true); }},
      {"switched off", [&] { button->Get<Button>()->SetEnabled(false); }},
      {"switched on", [&] { button->Get<Button>()->SetEnabled(true); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    Play("wait 0.1");
    EXPECT_TRUE(same()) << what;
  }
  EXPECT_TRUE(listed(area_of()));
}

TEST_F(RoomsTest, RoomMatesCleanDifferentPoints) {
  Start();
  std::set<int> taken;
  int index = 0;
  for (size_t i = 0; i < Room().RoomCleanTransList().size(); ++i) {
    Room().GetValidCleanPos(0, index);
    // A call marks the point it hands out as taken, and insert reports a repeat. There are as many
    // calls as points, so afterwards none is free.
    EXPECT_TRUE(taken.insert(index).second);
  }
  // With no point free, the call falls back to index 0 instead of leaving the last index in place.
  Room().GetValidCleanPos(99, index);
  EXPECT_EQ(index, 0);
  // Point 2 is now the one free point, so the next call has to return it.
  Room().PushBackCleanIdx(2);
  EXPECT_EQ(Room().GetValidCleanPos(0, index), Room().RoomCleanTransList()[2]->Position());
}

}  // namespace
}  // namespace doorstep
