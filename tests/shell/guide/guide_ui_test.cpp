#include "shell/guide/guide_ui.h"

#include "config/guide_moments.h"
#include "config/po_repository_manager.h"
#include "core/camera/camera_move_controller.h"
#include "core/framework/guide_answers.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "platform/base/format.h"
#include "platform/canvas/inspect.h"
#include "platform/canvas/rich_text.h"
#include "platform/render/screen.h"
#include "platform/scene/stage.h"
#include "save/values/tutorial.h"
#include "shell/comic/chapter.h"
#include "shell/guide/arrow_ui.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "ui/base/tr.h"
#include "ui/framework/float_canvas_event.h"

namespace doorstep {
namespace {

using GameDataManager::BaseGuideInfo;

// The game's own chains: 1001 opens with a long line, 2001 leads to 3001, 5001 is a side chain
// that ends on 0, and 6001 lies among the decoration editor's chains, which save nothing.
class GuideUITest : public DistrictTest {
 protected:
  static Ref<GuideUI> Guide() { return GuideUI::InstanceIsNull() ? nullptr : GuideUI::Instance(); }
  static std::string Line() {
    return Find("GuideUI/Dialogue/Box/Line")->Get<Text>()->PlainContent();
  }
  static bool DownMenuShown() { return MainUI::Instance()->GetObject().Find("DownMenu")->Active(); }
  // Starts a chain and lets its first step settle.
  void Begin(int step) {
    GuideUI::Instance()->StartGuide(step);
    Play("wait 0.1");
  }
  // Moves a chain on by so many steps, whatever they show.
  void Advance(int steps) {
    for (int i = 0; i < steps; ++i) Guide()->GuideNextItem(0);
    Play("wait 0.1");
  }
};

TEST_F(GuideUITest, ALineTypesItselfAndOneTapMakesTheRestThreeTimesFaster) {
  Start();
  GuideUI::Instance()->StartGuide(1001);
  const std::string whole = Tr("Guide_1001_GuideStr");
  ASSERT_GT(whole.size(), 60u);
  Play("wait 0.5");  // 0.04 s a character.
  EXPECT_NEAR(VisibleLength(Line()), 12, 2);
  // Taps while it types never move the chain on, and only the first one counts.
  Play("tap GuideUI/Dialogue \n tap GuideUI/Dialogue");
  const double left = (VisibleLength(whole) - VisibleLength(Line())) * 0.04 / 3;
  Play(fmt::format("wait {}", left - 0.1));
  EXPECT_NE(Line(), whole);
  Play("wait 0.2");
  EXPECT_EQ(Line(), whole);
  EXPECT_EQ(Guide()->CurGuideId(), 1001);
}

TEST_F(GuideUITest, TheLastStepSavesTheNextMainChainButASideChainWipesNothing) {
  options_.prefs = {{"scene1Coin", 50.f}};  // Too few for the next chain to begin at once.
  Start();
  BaseGuideInfo.Set(2001);
  Begin(2001);
  Advance(4);
  EXPECT_EQ(Guide()->CurGuideId(), 2011);
  EXPECT_EQ(BaseGuideInfo(), 3001);  // On reaching the last step, before its tap.
  Advance(1);
  EXPECT_FALSE(GuideUI::IsOpen());
  EXPECT_TRUE(DownMenuShown());

  Begin(5001);
  Advance(3);
  EXPECT_EQ(Guide()->CurGuideId(), 5005);
  Advance(1);
  EXPECT_EQ(BaseGuideInfo(), 3001);
  Begin(6001);
  Advance(3);
  EXPECT_FALSE(GuideUI::IsOpen());
  EXPECT_EQ(BaseGuideInfo(), 3001);
}

// The dark leaves a hole over what the finger points at, and covers all on a step without one. The
// hole's rounded edge is a picture that is clear inside; it surrounds the object.
TEST_F(GuideUITest, TheMaskLeavesTheFingersObjectInTheClear) {
  Start();
  const auto darkened = [](Vec2 point) {
    for (const Ref<Object>& piece : Find("GuideUI/Shade")->Children()) {
      if (piece->Name() == "Edge") continue;
      const std::optional<Rect> box = ScreenRectOf(*piece);
      if (box && box->Contains(point)) return true;
    }
    return false;
  };
  Begin(1001);
  const Vec2 middle = Screen::Size() / 2.f;
  EXPECT_TRUE(darkened(middle));
  EXPECT_TRUE(darkened({2, 2}));
  Advance(2);  // A room in the world, which the camera brings into view.
  ASSERT_EQ(Guide()->CurGuideId(), 1003);
  Play("wait 2");
  const Rect room = *ScreenRectOf(*Find("GuideUI/Finger"));
  EXPECT_FALSE(darkened(room.Center()));
  EXPECT_TRUE(darkened({2, 2}));
  EXPECT_TRUE(darkened({2, Screen::Size().y - 2.f}));
  Play("tap GuideUI/Finger \n wait 1");
  Advance(1);  // A tab of the room's panel.
  ASSERT_EQ(Guide()->CurGuideId(), 1008);
  Play("wait 1");
  const Rect tab = *ScreenRectOf(*Find("RoomUpdateUI/TenantTab"));
  EXPECT_FALSE(darkened(tab.Center()));
  const Rect edge = *ScreenRectOf(*Find("GuideUI/Shade/Edge"));
  EXPECT_TRUE(edge.Contains(tab.min) && edge.Contains(tab.max - 1.f));
  EXPECT_TRUE(darkened({tab.Center().x, tab.max.y + 40}));
}

// A step without a finger may name what its line speaks of: the lease's terms stay lit and clear
// of the landlady and her box, which stand at the bottom until then.
TEST_F(GuideUITest, TheLineKeepsOffWhatItSpeaksOf) {
  Start();
  Begin(1001);
  const auto box = [] {
    return ScreenRectOf(*Find("GuideUI/Dialogue/Box"))->Union(*ScreenRectOf(*Find("GuideUI/Role")));
  };
  EXPECT_LT(box().Center().y, Screen::Size().y / 2.f) << "at the bottom, as the screen counts up";
  for (int i = 0; i < 20 && Guide() && Guide()->CurGuideId() != 1013; ++i) {
    Play(Guide()->Finger() ? "tap GuideUI/Finger \n wait 3" : "tap GuideUI/Catcher \n wait 3");
  }
  ASSERT_TRUE(Guide() && Guide()->CurGuideId() == 1013);
  Play("wait 1");
  const Rect terms = *ScreenRectOf(*Find("RoomRentUI/Contract/Terms"));
  EXPECT_FALSE(box().Overlaps(terms));
  const Rect edge = *ScreenRectOf(*Find("GuideUI/Shade/Edge"));
  EXPECT_TRUE(edge.Contains(terms.min) && edge.Contains(terms.max - 1.f));
}

// Lines that speak of a panel's rows in the later districts: the landlady's box and her portrait
// keep clear of the rows each one names, opened as a player opens them.
TEST_F(GuideUITest, TheLaterDistrictsLinesKeepOffTheRowsTheySpeakOf) {
  struct Case {
    std::string scene;
    std::vector<std::pair<std::string, PrefValue>> prefs;
    std::string opening;  // The taps that bring up the panel.
    int step;
    std::string spoken_of;  // What must stay clear of her.
  };
  const std::vector<std::pair<std::string, PrefValue>> plant = {
      {"CurrentSceneID", 2}, {"GetMaxSceneIDKey", 2}, {"Sleepless_CityPowerGuide", 1}};
  const std::vector<std::pair<std::string, PrefValue>> bay = {
      {"CurrentSceneID", 3}, {"GetMaxSceneIDKey", 3}, {"Sunset_CityGuide", 1}};
  const std::vector<std::pair<std::string, PrefValue>> valley = {{"CurrentSceneID", 4},
                                                                 {"GetMaxSceneIDKey", 4},
                                                                 {"bFirstEnterGame", 1},
                                                                 {"WeatherDeliveryGuideInfo", 1}};
  const std::string machine = "tap MainUI/Power \n wait-for PowerMachineUI 3";
  const std::string slots =
      "look Room70000 \n tap Room70000 \n wait-for RoomUpdateUIForPet 3 \n"
      "tap RoomUpdateUIForPet/PetFurnitureTab";
  const std::string couriers =
      "look DeliveryCenterObject/DeliveryCenterManager/DeliveryCenter1/Center \n"
      "tap DeliveryCenterObject/DeliveryCenterManager/DeliveryCenter1/Center \n"
      "wait-for DeliveryCenterUI/OrderTab 5 \n tap DeliveryCenterUI/StaffTab";
  const std::string temporary = "DeliveryCenterUI/DeliveryStaffPart/Content/DeliveryStaffItemObj";
  const std::vector<Case> cases = {
      {"Scene2_new", plant, machine, 10007, "PowerMachineUI/Life"},  // Its wear.
      {"Scene2_new", plant, machine, 10010, "PowerMachineUI/Life"},  // Good as new.
      {"Scene3_new", bay, slots, 14006, "RoomUpdateUIForPet/Slots"},
      // The couriers' rows fill the panel: her box leaves the temporary ones, which a video
      // brings, clear.
      {"Scene4_new", valley, couriers, 19017, temporary + "[1]"},
      {"Scene4_new", valley, couriers, 19017, temporary + "[2]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    options_.scene = c.scene;
    options_.prefs = c.prefs;
    options_.prefs.emplace_back("GuideInfo", -1);
    Start();
    Play("settle \n" + c.opening + "\n wait 1");
    Begin(c.step);
    Play("wait 1");
    const Rect box =
        ScreenRectOf(*Find("GuideUI/Dialogue/Box"))->Union(*ScreenRectOf(*Find("GuideUI/Role")));
    const Rect rows = *ScreenRectOf(*Find(c.spoken_of));
    EXPECT_FALSE(box.Overlaps(rows)) << c.spoken_of;
  }
}

TEST_F(GuideUITest, AMissingStepClosesThePanelAndLeavesNoMaskBehind) {
  Start();
  Begin(404);
  EXPECT_FALSE(GuideUI::IsOpen());
  EXPECT_FALSE(FloatCanvasEvent::IsShowingCanvas());

  PoRepositoryManager::Instance().GuideMap().at(1001)->next_guide_id = 404;
  Begin(1001);
  Advance(1);
  EXPECT_FALSE(GuideUI::IsOpen());
  Play("tap MainUI/Settings \n wait-for SettingUI");
}

TEST_F(GuideUITest, TheCameraWaitAlsoEndsWhenTheMoveIsCutShort) {
  Start();
  Begin(5001);
  Advance(1);
  ASSERT_EQ(Guide()->CurGuideId(), 5003);
  ASSERT_TRUE(Guide()->IsBusy());
  // Another move replaces the tutorial's: its arrival never comes.
  const Ref<CameraMoveController> camera = CameraMoveController::Instance();
  camera->MoveToPos(Find("Room10000")->Position(), {}, true, true);
  Play("wait 2.5");
  EXPECT_FALSE(Guide()->IsBusy());
  Play("tap GuideUI/Dialogue");
  EXPECT_EQ(Guide()->CurGuideId(), 5004);
}

TEST_F(GuideUITest, SkippingGivesUpTheMainTutorialAndBringsTheMenuBack) {
  Start();
  BaseGuideInfo.Set(1001);
  Begin(1001);
  Play("wait 0.1");
  EXPECT_FALSE(DownMenuShown());
  Guide()->OnSkipGuide();
  Play("wait 0.1");
  EXPECT_EQ(BaseGuideInfo(), -1);
  EXPECT_FALSE(GuideUI::IsOpen());
  EXPECT_TRUE(DownMenuShown());
}

// The district's own triggers: each side chain marks itself done as it starts, and comes once.
TEST_F(GuideUITest, ChainsStartWhenTheirMomentComesAndSideChainsOnlyOnce) {
  options_.prefs = {{"GuideInfo", 3001},
                    {"scene1Coin", 50.f},
                    {"WaterAndElectricGuideInfo", 0},
                    {"LockZoneGuideInfo", 0}};
  Start();
  Play("wait 0.5");
  EXPECT_FALSE(GuideUI::IsOpen()) << "the first new room cannot be paid for yet";
  GameManager::Instance()->SetCoin(200);
  Play("wait 0.2");
  ASSERT_TRUE(GuideUI::IsOpen());
  EXPECT_EQ(Guide()->CurGuideId(), 3001);
  Guide()->Close();

  GameManager::Instance()->RefreshWater(-18);
  Play("wait 0.2");
  ASSERT_TRUE(GuideUI::IsOpen());
  EXPECT_EQ(Guide()->CurGuideId(), 5001);
  EXPECT_EQ(GameDataManager::WaterAndElectricGuideInfo(), 1);
  Guide()->Close();

  GameManager::Instance()->SetGuideLockZone(true);
  Play("wait 0.2");
  ASSERT_TRUE(GuideUI::IsOpen());
  EXPECT_EQ(Guide()->CurGuideId(), 6001);
  EXPECT_EQ(GameDataManager::ZoneUnLockGuideInfo(), 1);
  Guide()->Close();

  GameManager::Instance()->SetGuideLockZone(true);
  Play("wait 0.5");
  EXPECT_FALSE(GuideUI::IsOpen());
}

// The chain that follows the first tenant in points at the room, so a panel over the world holds
// it back until the panel closes.
TEST_F(GuideUITest, TheFirstTenantsChainWaitsForThePanelsOverTheRoom) {
  options_.prefs = {{"GuideInfo", 2001}, {"scene1Coin", 50.f}};
  Start();
  Play("wait 0.5");
  if (GuideUI::IsOpen()) Guide()->Close();  // The chain held over from the last visit.
  Play("tap MainUI/Management \n wait 1");
  ASSERT_TRUE(FloatCanvasEvent::IsShowingCanvas());
  GameManager::Instance()->SetArrivalGuideDue();
  Play("wait 0.5");
  EXPECT_FALSE(GuideUI::IsOpen());
  Play("tap ManagementUI/Close \n wait 1");
  ASSERT_TRUE(GuideUI::IsOpen());
  EXPECT_TRUE(FloatCanvasEvent::IsOnlyShowingCanvas(Guide().Get()));
  EXPECT_EQ(Guide()->CurGuideId(), 2001);
}

// The player raised the bed as far as the first level allows before the lesson on upgrades came:
// the lesson opens the room on a piece whose upgrade can be bought, not on a locked button.
TEST_F(GuideUITest, TheUpgradeLessonOpensOnAPieceThatCanBeUpgraded) {
  options_.prefs = {{"GuideInfo", 2001}, {"scene1Coin", 500.f}};
  Start();
  Play("wait 0.5");
  if (GuideUI::IsOpen()) Guide()->Close();
  Play("tap Room10000 \n wait 1");
  const auto upgrade = [] { return Find("RoomUpdateUI/Piece/Upgrade")->Get<Button>(); };
  for (int i = 0; i < 5 && upgrade()->Interactable(); ++i) {
    Play("tap RoomUpdateUI/Piece/Upgrade \n wait 1");
  }
  ASSERT_FALSE(upgrade()->Interactable()) << "the first piece is as high as it can go";
  Play("tap RoomUpdateUI/Close \n wait 1");

  Begin(2001);
  Advance(2);
  ASSERT_EQ(Guide()->CurGuideId(), 2003);
  Play("wait 2 \n tap GuideUI/Finger \n wait 1");
  ASSERT_EQ(Guide()->CurGuideId(), 2008);
  EXPECT_TRUE(upgrade()->Interactable());
}

// The features below the tutorial ask it through the base, and the district's shell answers.
TEST_F(GuideUITest, TheFeaturesHearWhatTheTutorialShows) {
  Start();
  Play("wait 0.5");
  if (GuideUI::IsOpen()) Guide()->Close();
  Play("wait 0.1");
  EXPECT_FALSE(TutorialShowing());
  EXPECT_FALSE(PanelBlocksWorld());
  Play("tap MainUI/Management \n wait 1");
  EXPECT_TRUE(PanelBlocksWorld());
  Play("tap ManagementUI/Close \n wait 1");

  StartTutorial(2001);
  Play("wait 0.1");
  EXPECT_TRUE(TutorialShowing());
  EXPECT_FALSE(PanelBlocksWorld());  // The tutorial's own panel holds nothing back.
  EXPECT_FALSE(TutorialAt("UpgradeLesson"));
  Advance(2);
  EXPECT_TRUE(TutorialAt("UpgradeLesson"));
  EXPECT_FALSE(TutorialOnSatisfactionChain());
  Guide()->Close();
  Play("wait 0.1");

  StartSatisfactionTutorial(GuideMomentStart("SatisfactionLesson"), 10000);
  Play("wait 0.1");
  EXPECT_TRUE(TutorialOnSatisfactionChain());
  EXPECT_FALSE(TutorialOnRecruitingChain());
  Guide()->Close();
  Play("wait 0.1");
  EXPECT_FALSE(TutorialOnSatisfactionChain());
  EXPECT_FALSE(TutorialAt("SatisfactionLesson"));
}

// The room that the chain builds was built by the player first: the chain is given up, and the
// main tutorial goes on to what its last step names.
TEST_F(GuideUITest, TheFirstRoomChainIsGivenUpOnceItsRoomIsBuilt) {
  options_.prefs = {{"GuideInfo", 3001}, {"scene1Coin", 5000.f}, {"scene110004BuildInfo", "-1"}};
  Start();
  Play("wait 0.5");
  EXPECT_FALSE(GuideUI::IsOpen());
  EXPECT_EQ(BaseGuideInfo(), 0);
}

TEST_F(GuideUITest, TheHoldArrowsRiseOneAfterAnotherAndGoWithTheLift) {
  Start();
  const Ref<ArrowUI> arrows = ArrowUI::Instance();
  const Vec2 tip = Find("Room10000")->Position();
  arrows->ShowArrowUI(tip);
  const auto shown = [&] {
    int count = 0;
    for (const char* name : {"Arrow1", "Arrow2", "Arrow3"}) {
      count += arrows->GetObject().Search(name)->ActiveSelf();
    }
    return count;
  };
  EXPECT_EQ(shown(), 1);
  Play("wait 0.12");
  EXPECT_EQ(shown(), 2);
  Play("wait 0.12");
  EXPECT_EQ(shown(), 3);
  EXPECT_NEAR(arrows->GetObject().Position().x, tip.x, 0.01);
  EXPECT_NEAR(arrows->GetObject().Position().y, tip.y, 0.01);
  arrows->DestroyArrowUI();
  Play("wait 0.1");
  EXPECT_TRUE(ArrowUI::InstanceIsNull());
}

class ComicTest : public DistrictTest {};

TEST_F(ComicTest, PagesTurnOnlyOnceInAndTheLastTapEndsTheComicForGood) {
  options_.prefs = {{"WatchCartoon", 0}};
  Start();
  ASSERT_FALSE(ChapterManager::InstanceIsNull());
  const Ref<ChapterManager> comic = ChapterManager::Instance();
  Play("tap CartoonCanvas/Pages");
  EXPECT_EQ(comic->CurChapterIndex(), 0);
  for (int page = 1; page <= 4; ++page) {
    Play("wait 3 \n tap CartoonCanvas/Pages");
    if (page < 4) EXPECT_EQ(comic->CurChapterIndex(), page);
  }
  Play("wait 0.1");
  EXPECT_TRUE(ChapterManager::InstanceIsNull());
  EXPECT_EQ(GameDataManager::WatchCartoon(), 1);
  Restart();
  EXPECT_TRUE(ChapterManager::InstanceIsNull());
}

}  // namespace
}  // namespace doorstep
