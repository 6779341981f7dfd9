// Landmarks: the pools their visitors fill, the rates the server gives, the slots that hold them
// and the grants of the collection book.

#include "save/scene/landmarks.h"
#include "city/landmarks/land_mark_data.h"
#include "city/landmarks/land_mark_manager.h"
#include "city/landmarks/land_mark_slot.h"
#include "city/landmarks/landmark_rules.h"
#include "city/landmarks/panels/land_mark_info_ui.h"
#include "city/landmarks/panels/land_mark_reward_ui.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "core/session/game_manager.h"
#include "core/wallet/wallet.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/text.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/template.h"
#include "rooms/collection/collection_rules.h"
#include "rooms/collection/panels/collection_ui.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_star_manager.h"
#include "save/values/activities.h"
#include "save/values/balances.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "support/full_district.h"
#include "support/panel_shots.h"
#include "ui/dialogs/second_confirm_ui.h"
#include "ui/widgets/color_define.h"

namespace doorstep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The album on the full district: every zone's careers, and the landmarks a few stars have won.
const std::vector<std::pair<std::string, PrefValue>> kCollected = {
    {"scene1open_zone_id", 3}, {"scene1Diamond", 300}, {"LandMarkIdList", "[101,103]"},
    {"RenterStar1005", 5},     {"RenterStar1006", 4},  {"RenterStar1007", 3}};

// Checks landmarks first as pictures of their panels, then as plain arithmetic, then in a running
// district. The fixture's tests put their saved state into options_.prefs before Start, add two
// slots to the scene where they need them, and drive the manager, the panels and the HUD. Results
// are read both from the live objects and from the saved values behind them. Coins reach the
// balance only when their flight to the HUD ends, so FinishMoneyEffects comes before a balance is
// compared.
DOORSTEP_PANEL_SHOT(
    CollectionUI,
    {"CollectionUI", "CollectionUI", "wait 1 \n tap MainUI/Collection \n wait 1", {}, kCollected});
DOORSTEP_PANEL_SHOT(CollectionUI_LandMarks,
                    {"CollectionUI-landmarks",
                     "CollectionUI",
                     "wait 1 \n tap MainUI/Collection \n tap CollectionUI/LandMarkTab \n wait 1",
                     {},
                     kCollected});
// 103 is among the landmarks kCollected owns, so the panel is pictured for an owned one, reached
// through the album's second tab.
DOORSTEP_PANEL_SHOT(LandMarkInfoUI,
                    {"LandMarkInfoUI",
                     "LandMarkInfoUI",
                     "wait 1 \n tap MainUI/Collection \n tap CollectionUI/LandMarkTab \n wait 1 \n"
                     "tap CollectionUI/2_103 \n wait 1",
                     {},
                     kCollected});
// The callback opens the panel itself, so the script has nothing to tap and only waits.
DOORSTEP_PANEL_SHOT(LandMarkRewardUI,
                    {"LandMarkRewardUI", "LandMarkRewardUI", "wait 2",
                     [] { LandMarkRewardUI::Instance()->Init(301); }, kCollected});

TEST(LandMarkRules, VisitsFillThePoolUpToItsCapacity) {
  std::vector<int> pools;
  int pool = 0;
  // Each visit adds 30 until the capacity cuts it short: 90 + 30 would be 120 and becomes 100,
  // where later visits leave it.
  for (int visit = 0; visit < 6; ++visit)
    pools.push_back(pool = LandMarkPoolAfterVisit(pool, 30, 100));
  EXPECT_THAT(pools, ElementsAre(30, 60, 90, 100, 100, 100));
  EXPECT_FALSE(LandMarkPoolIsFull(90, 100));
  EXPECT_TRUE(LandMarkPoolIsFull(100, 100)) << "red from the fourth visit";
}

TEST(LandMarkRules, ABadAnswerFromTheServerGivesNoRatesNeverAThrow) {
  const struct {
    std::string_view answer;
    std::optional<float> rate_of_101;  // None: the line is left out.
    size_t rates;
  } cases[] = {
      {R"({"101_Android": 125, "102_Android": 3})", 12.5f, 2},
      {R"({})", std::nullopt, 0},                               // today's switch
      {R"([125])", std::nullopt, 0},                            // not an object
      {R"(not json)", std::nullopt, 0},                         //
      {R"({"101_Android": "125"})", 0, 1},                      // not a whole number
      {R"({"101_Android": 12.5})", 0, 1},                       //
      {R"({"101_Android": 99999999999})", 0, 1},                // past 32 bits
      {R"({"101_iOS": 125, "x": {"y": 1}})", std::nullopt, 2},  // not ours
  };
  // A rate is a tenth of the number sent, so 125 reads as 12.5. A value of the wrong kind or size
  // still counts as an entry and reads 0, whereas a landmark with no entry has no rate. In the
  // last case both members are counted, yet 101 has no rate, because its key carries the other
  // platform's ending.
  for (const auto& each : cases) {
    std::map<std::string, int> rates;
    ASSERT_NO_THROW(rates = ParseLandMarkRates(each.answer)) << each.answer;
    EXPECT_EQ(rates.size(), each.rates) << each.answer;
    EXPECT_EQ(LandMarkRate(rates, 101), each.rate_of_101) << each.answer;
  }
}

TEST(LandMarkRules, RowsFillTheirLastLineWithEmptyCells) {
  // Seven cells in five columns need 2 lines, which is 10 places, so 3 are fillers. With no cells
  // there is still one line, made of fillers alone.
  const struct {
    int cells, columns, lines, fillers;
  } cases[] = {{7, 5, 2, 3}, {5, 5, 1, 0}, {0, 5, 1, 5}, {3, 2, 2, 1}, {2, 2, 1, 0}, {0, 2, 1, 2}};
  for (const auto& each : cases) {
    EXPECT_EQ(CollectionLineCount(each.cells, each.columns), each.lines) << each.cells;
    EXPECT_EQ(CollectionFillerCells(each.cells, each.columns), each.fillers) << each.cells;
  }
}

TEST(CollectionRules, TheLandmarkPageGlidesFasterTheNearerTheRow) {
  struct Case {
    float top;
    bool moves, to_end;
    float seconds;
  };
  // From 1 upwards nothing moves. Below that the glide lengthens in steps as the value falls: 0.8
  // takes a quarter of a second, 0.45 half and 0.2 a whole one. From 0 down the page goes to its
  // very end, still in one second.
  for (const Case& c :
       {Case{1, false, false, 0}, Case{1.4f, false, false, 0}, Case{0.8f, true, false, 0.25f},
        Case{0.45f, true, false, 0.5f}, Case{0.2f, true, false, 1}, Case{0, true, true, 1},
        Case{-0.3f, true, true, 1}}) {
    const BookScroll glide = BookScrollTo(c.top);
    EXPECT_EQ(glide.moves, c.moves) << c.top;
    EXPECT_EQ(glide.to_end, c.to_end) << c.top;
    EXPECT_FLOAT_EQ(glide.seconds, c.seconds) << c.top;
  }
}

TEST(LandMarkRules, ThresholdsReachedAndWhatALandmarkAsks) {
  // Each step pairs the experience asked with the landmark it wins. Meeting a threshold exactly is
  // enough, so 22 wins both and 8 misses the first by one. 301 is in no step and therefore asks 0.
  const std::vector<RenterExpRewardStep> steps = {{9, 101}, {22, 102}};
  EXPECT_THAT(ReachedLandMarks(8, steps), IsEmpty());
  EXPECT_THAT(ReachedLandMarks(22, steps), ElementsAre(101, 102));
  EXPECT_EQ(LandMarkNeedExp(102, steps), 22);
  EXPECT_EQ(LandMarkNeedExp(301, steps), 0);
  EXPECT_FLOAT_EQ(CollectionBarFill(11, 22), 0.5f);
  // 40 of 22 would be about 1.8, so the fill is held at 1 for the bar not to run past its end.
  EXPECT_FLOAT_EQ(CollectionBarFill(40, 22), 1);
}

// Two slots of the first district, on the lawn before its first room.
constexpr const char* kSlots = R"(
<Object name="Landmarks">
  <Object name="Slot1" with="LandMarkSlot" SlotId="1" Parent="Stand" CDShowPos="Stand"
          position="-4 0"><Object name="Stand"/></Object>
  <Object name="Slot2" with="LandMarkSlot" SlotId="2" Parent="Stand" position="4 0">
    <Object name="Stand"/></Object>
</Object>)";

class LandMarksTest : public DistrictTest {
 protected:
  // Call it after Start, since the slots are placed relative to the first room, and again after
  // Restart, since they belong to the running scene and not to the save. The last wait lets the
  // slots set themselves up before a test looks for them.
  void AddSlots() {
    Play("wait 0.5");
    const Ref<Object> stage = Template::FromXml(kSlots, "landmarks").Instantiate();
    stage->SetPosition(RoomManager::Instance()->Rooms().front()->GetObject().Position() +
                       Vec2(0, -9));
    Play("wait 0.2");
  }
  static Ref<LandMarkSlot> Slot(int id) {
    return LandMarkManager::Instance().GetLandMarkSlotBySlotId(id);
  }
  static float Coins() { return GameManager::Instance()->GetCoin(); }
  static void Own(std::string ids) { GameDataManager::LandMarkIdList.Set(std::move(ids)); }
  // Every career of the first zone at its top star.
  static void TopStarsInZoneOne() {
    for (const int career : CollectionCareersOfZone(1)) {
      GameDataManager::SetStarNumByRenterType(static_cast<RenterType>(career), 5);
    }
    // Released and built again so that the manager takes up the stars just saved in place of those
    // it read at the start.
    RenterStarManager::Instance().Release();
    RenterStarManager::Instance().InitRenterStarMap();
  }
};

TEST_F(LandMarksTest, APlacedLandmarkFillsItsPoolAndATapFliesItIn) {
  // The two numbers in a key are the district and the slot. Landmark 101 starts in slot 1 of
  // district 1 with 560 in its pool, which is two visits of 20 short of full.
  options_.prefs = {
      {"LandMarkIdList", "[101]"}, {"LandMarkBuild_1_1", 101}, {"LandMarkCoin_1_1", 560}};
  Start();
  AddSlots();
  const Ref<LandMarkBuild> fountain = Slot(1)->CurLandMarkBuild();
  ASSERT_TRUE(fountain);
  EXPECT_EQ(fountain->CurCoin(), 560);
  EXPECT_EQ(fountain->RenterStrollTransList().size(), 3u) << "its stroll points";
  std::vector<Ref<LandMarkBuild>> zone;
  LandMarkManager::Instance().GetZoneLandMarkBuildList(zone, 1);
  EXPECT_THAT(zone, ElementsAre(fountain)) << "an empty slot builds nothing";
  EXPECT_FALSE(Slot(2)->CurLandMarkBuild());

  // Capacity 600, 20 a visit: the third visit adds nothing, and the bubble is red.
  for (int visit = 0; visit < 3; ++visit) fountain->OnRenterArriveLandMark(nullptr);
  EXPECT_EQ(CommonSceneData::GetLandMarkCoin(1, 1), 600);
  const Ref<LandMarkCoinShow> bubble = fountain->LandMarkCoinItem();
  ASSERT_TRUE(bubble);
  const Ref<Text> text = bubble->GetObject().Search("CoinText")->Get<Text>();
  EXPECT_EQ(text->GetColor(), ColorDefine::kRedColor);
  EXPECT_EQ(text->Content(), "600");

  const float before = Coins();
  fountain->OnTap();
  // The pool is emptied by the tap itself, before the coins land, so coins still in flight cannot
  // be collected a second time.
  EXPECT_EQ(CommonSceneData::GetLandMarkCoin(1, 1), 0) << "taken at once";
  MainUI::Instance()->FinishMoneyEffects();
  EXPECT_FLOAT_EQ(Coins(), before + 600) << "paid when the coins land";
  EXPECT_FALSE(bubble->GetObject().ActiveSelf()) << "an empty pool hides its bubble";
  fountain->OnTap();
  MainUI::Instance()->FinishMoneyEffects();
  EXPECT_FLOAT_EQ(Coins(), before + 600) << "nothing more";
}

TEST_F(LandMarksTest, PlacingPansThereAndTakingAnotherDistrictsDownPaysHere) {
  // 102 is owned but stands nowhere yet, while 201 already stands in slot 1 of district 2 with 500
  // waiting in its pool.
  options_.prefs = {
      {"LandMarkIdList", "[102,201]"}, {"LandMarkBuild_2_1", 201}, {"LandMarkCoin_2_1", 500}};
  Start();
  AddSlots();
  LandMarkManager& land_marks = LandMarkManager::Instance();
  land_marks.PlaceOneLandMark(101);
  EXPECT_FALSE(land_marks.IsPlacing()) << "one the player does not own is never placed";

  // Far enough apart that the two only just fit side by side.
  Slot(1)->GetObject().SetPosition(Slot(2)->GetObject().Position() - Vec2(14, 0));
  land_marks.PlaceOneLandMark(102);
  // Placing takes time while the view pans to the slot, so the result is looked at only after two
  // seconds.
  Play("wait 2");
  // 102 goes to slot 2 although slot 1 is empty as well.
  ASSERT_TRUE(Slot(2)->CurLandMarkBuild());
  EXPECT_EQ(Slot(2)->CurLandMarkBuild()->LandMarkId(), 102);
  EXPECT_EQ(CommonSceneData::GetLandMarkSlotBuildInfo(1, 2), 102);
  EXPECT_TRUE(LandMarkManager::IsLandMarkPlaced(102));
  // The camera frames both of the zone's landmarks, clear of the HUD's side buttons.
  const Ref<RectTransform> side =
      MainUI::Instance()->GetObject().Search("Side")->Get<RectTransform>();
  ASSERT_TRUE(side);
  for (const int slot : {1, 2}) {
    // The point looked at lies one unit above the slot's stand, on the landmark and not at its
    // foot.
    const Vec2 seen = Camera::Main()->WorldToScreenPoint(Slot(slot)->ParentPosition() + Vec2(0, 1));
    EXPECT_TRUE(seen.x > 0 && seen.x < Screen::Width() && seen.y > 0 && seen.y < Screen::Height())
        << slot << " at " << seen.x << ", " << seen.y;
    EXPECT_FALSE(side->ContainsScreenPoint(seen)) << slot;
  }

  // The Neon Spire stands in the second district; its pool is paid in this one's coins.
  const float before = Coins();
  land_marks.CancelPlaceOneLandMark(201);
  MainUI::Instance()->FinishMoneyEffects();
  // The slot and its pool are both cleared in district 2's save, although that district is not the
  // one loaded.
  EXPECT_EQ(CommonSceneData::GetLandMarkSlotBuildInfo(2, 1), 0);
  EXPECT_EQ(CommonSceneData::GetLandMarkCoin(2, 1), 0);
  EXPECT_FLOAT_EQ(Coins(), before + 500);

  Restart();
  // The landmark is rebuilt from the save once its slot is back in the scene; without this call
  // there would be no slot to ask.
  AddSlots();
  ASSERT_TRUE(Slot(2)->CurLandMarkBuild()) << "kept";
  EXPECT_FALSE(LandMarkManager::IsLandMarkPlaced(201));
}

TEST_F(LandMarksTest, TheInfoPanelActsOnlyForAnOwnedLandmark) {
  Start();
  // No landmark is owned here, since the test sets no prefs, so 201 shows its locked side.
  LandMarkInfoUI::Instance()->RefreshUI(201);  // as the book's thresholds open it, alone
  Play("wait-for LandMarkInfoUI/LockGo \n wait-gone LandMarkInfoUI/UnLockGo 0");
  // The handlers are called directly, not through taps, so each has to refuse by itself whatever
  // the panel shows: no question is asked, no placing begins and the landmark stays the same.
  LandMarkInfoUI::Instance()->OnPlaceButtonClick();
  LandMarkInfoUI::Instance()->ConfirmPlaceLandMark();
  LandMarkInfoUI::Instance()->OnNextBtnClick();
  Play("wait 0.3");
  EXPECT_TRUE(SecondConfirmUI::InstanceIsNull());
  EXPECT_FALSE(LandMarkManager::Instance().IsPlacing());
  EXPECT_EQ(LandMarkInfoUI::Instance()->LandMarkId(), 201) << "no zone list, no arrows";
}

TEST_F(LandMarksTest, TheBooksButtonShowsOnceThereIsRenterExperience) {
  Start();
  const Ref<Object> button = MainUI::Instance()->GetObject().Search("Collection");
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->ActiveSelf()) << "nothing to collect yet";
  Wallet::Instance().RefreshRenterExp(5, "test");
  // No frame is played since the experience was added, so the button has to answer the change
  // itself and not wait for a later refresh.
  EXPECT_TRUE(button->ActiveSelf());
  // After a restart there is no change to answer, so it is the saved total that brings the button
  // up.
  Restart();
  EXPECT_TRUE(MainUI::Instance()->GetObject().Search("Collection")->ActiveSelf()) << "kept";
}

TEST_F(LandMarksTest, TheLandmarkPageGlidesToTheLastZoneInASecond) {
  options_.prefs = {{"GetMaxSceneIDKey", 4}, {"scene4open_zone_id", 12}, {"TotalRenterExp", 5}};
  Start();
  // Every zone up to the fourth district's last is open, which makes the page long, and 406 lies
  // far enough down it to call for the full one-second glide to the end.
  CollectionUI::Instance()->InitUI(CollectionUI::TabType::LandMark, 406);
  const Ref<ScrollView> list =
      CollectionUI::Instance()->GetObject().Search("LandMark/ScrollRect")->Get<ScrollView>();
  // One glide is looked at twice. At half a second the position must lie between the ends, where 1
  // is the top and 0 the bottom, so a jump would fail here; at 1.1 seconds it must have arrived.
  Play("wait 0.5");
  EXPECT_GT(list->NormalizedPosition().y, 0.05f) << "it glides, from the top";
  EXPECT_LT(list->NormalizedPosition().y, 0.95f);
  Play("wait 0.6");
  EXPECT_NEAR(list->NormalizedPosition().y, 0, 0.01f) << "to the end, in a second";
}

TEST_F(LandMarksTest, EachThresholdGrantsItsLandmarkOnceWhetherTheBookIsOpenOrNot) {
  options_.prefs = {{"TotalRenterExp", 5}};
  Start();
  SaveFullDistrict(1);
  ProsperityLevelManager::Instance()->SetNeedCalProsperityLevel(true);
  ProsperityLevelManager::Instance()->Init();
  TopStarsInZoneOne();
  // 22 stars are enough for both 101 and 102, so the single call below has to grant two landmarks
  // at once.
  ASSERT_GE(ZoneStarTotal(1), 22);

  GrantReachedLandMarks();
  EXPECT_THAT(LandMarkManager::Instance().LandMarkList(), ElementsAre(101, 102));
  // Won together, the two gifts open one after the other: the second over the album that the
  // first's button opens.
  Play("wait-for LandMarkRewardUI/ShowPartObj 3");
  EXPECT_EQ(LandMarkRewardUI::Instance()->LandMarkId(), 101);
  Play("tap LandMarkRewardUI/GoCollection \n wait-for LandMarkRewardUI/ShowPartObj 3");
  EXPECT_FALSE(CollectionUI::InstanceIsNull());
  EXPECT_EQ(LandMarkRewardUI::Instance()->LandMarkId(), 102);
  Play(
      "tap LandMarkRewardUI/Close \n wait-gone LandMarkRewardUI \n back \n wait-gone CollectionUI");
  // The thresholds are still reached at this second call, so only the list of owned landmarks
  // keeps it from granting again. Opening the album then tries the same from the book's side.
  GrantReachedLandMarks();
  Play("tap MainUI/Collection \n wait-for CollectionUI/AreaRenterCollectionItem_1 \n wait 0.5");
  EXPECT_TRUE(LandMarkRewardUI::InstanceIsNull()) << "the book grants nothing twice";
  Play("back \n wait-gone CollectionUI");

  // A restart drops what was held in memory, so from here it is the saved list that has to prevent
  // a second grant.
  Restart();
  Play("tap MainUI/Collection \n wait-for CollectionUI/AreaRenterCollectionItem_1 \n wait 0.5");
  EXPECT_TRUE(LandMarkRewardUI::InstanceIsNull()) << "nor after a restart";
  EXPECT_THAT(LandMarkManager::Instance().LandMarkList(), ElementsAre(101, 102));
}

TEST_F(LandMarksTest, TheCloudCopyCarriesEverySlotAndADownloadClearsTheUnlisted) {
  // Slots 2 and 5 of district 1 are filled and the others left empty, so that the copy has both
  // kinds to write.
  options_.prefs = {{"LandMarkBuild_1_2", 102},
                    {"LandMarkCoin_1_2", 75},
                    {"LandMarkBuild_1_5", 105},
                    {"LandMarkCoin_1_5", 9}};
  Start();
  const Json section = WriteLandMarkInfo(1);
  // Empty slots are written too, with zeros, so a record's index is its slot less one: section[1]
  // is slot 2. The records are compared as text, which makes the names and order of their members
  // part of the saved form.
  ASSERT_EQ(section.Size(), 6) << "one a slot of the district";
  EXPECT_EQ(section[1].Dump(), R"({"SoltId":2,"LandMarkCfgId":102,"CoinCount":75})");
  EXPECT_EQ(section[0].Dump(), R"({"SoltId":1,"LandMarkCfgId":0,"CoinCount":0})");

  // A copy that lists slot 3 only, with a record that is not whole, leaves 2 and 5 empty.
  ApplyLandMarkInfo(1, Json::Parse(R"([{"SoltId":3,"LandMarkCfgId":103,"CoinCount":40},
                                       {"SoltId":4,"LandMarkCfgId":"x"}, 7])"));
  // Both the landmark and its coins go, since a pool left behind would pass to whatever is placed
  // in the slot next.
  EXPECT_EQ(CommonSceneData::GetLandMarkSlotBuildInfo(1, 2), 0);
  EXPECT_EQ(CommonSceneData::GetLandMarkCoin(1, 2), 0);
  EXPECT_EQ(CommonSceneData::GetLandMarkSlotBuildInfo(1, 5), 0);
  EXPECT_EQ(CommonSceneData::GetLandMarkSlotBuildInfo(1, 3), 103);
  EXPECT_EQ(CommonSceneData::GetLandMarkCoin(1, 3), 40);
  EXPECT_EQ(CommonSceneData::GetLandMarkSlotBuildInfo(1, 4), 0) << "what it could not read";
}

}  // namespace
}  // namespace doorstep
