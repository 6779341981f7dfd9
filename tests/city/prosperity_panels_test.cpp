/*
 * Checks the prosperity level from its plain rules up to its panels in a running district. The
 * pages, progress, unlock order and share choices are tested by calling functions directly, while
 * the tip, the level-up and the share card are driven by scripted taps and waits. The level-up
 * panel is not opened by hand: a test sets a flag on the manager, and the panel appears once no
 * other is showing. InstanceIsNull tells whether a panel is open.
 */
#include "city/prosperity/panels/prosperity_level_items.h"
#include "city/prosperity/panels/prosperity_level_ui.h"
#include "city/prosperity/panels/prosperity_level_upgrade_ui.h"
#include "city/prosperity/panels/prosperity_unlock_tip_ui.h"
#include "city/prosperity/panels/share_level_upgrade_ui.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "city/prosperity/prosperity_unlocks.h"
#include "core/language/language_manager.h"
#include "core/session/game_manager.h"
#include "platform/android/analytics.h"
#include "platform/canvas/inspect.h"
#include "platform/canvas/rect_transform.h"
#include "support/district_test.h"
#include "support/full_district.h"
#include "support/panel_shots.h"

namespace doorstep {
namespace {

using enum ProsperityLevelUnlockType;
using testing::ElementsAre;

// The share card of a level that opened a new zone, as the level-up's Share button opens it.
DOORSTEP_PANEL_SHOT(ShareLevelUpgradeUI,
                    {"ShareLevelUpgradeUI", "ShareLevelUpgradeUI", "wait 1", [] {
                       ShareLevelUpgradeUI::Instance()->OpenUI(
                           ShareLevelUpgradeUI::SourceType::NewZone, 2, 3);
                     }});

// The pages run from 1 to the level reached plus one: level 2 of 5 gives 1, 2, 3. At level 5 of 5
// there is no next level, and -1 takes its place.
TEST(ProsperityPages, ThePagesAreTheLevelsReachedAndTheNext) {
  EXPECT_THAT(ProsperityPageLevels(0, 5), ElementsAre(1));
  EXPECT_THAT(ProsperityPageLevels(2, 5), ElementsAre(1, 2, 3));
  EXPECT_THAT(ProsperityPageLevels(4, 5), ElementsAre(1, 2, 3, 4, 5));
  // At the top, a page promises more.
  EXPECT_THAT(ProsperityPageLevels(5, 5), ElementsAre(1, 2, 3, 4, 5, -1));
}

TEST(ProsperityPages, ProgressIsTheMeanOfConditionsHeldToAHundred) {
  // No conditions give 0, a case of its own because a mean over none would divide by zero.
  EXPECT_EQ(ProsperityPageProgress({}), 0);
  EXPECT_EQ(ProsperityPageProgress({80, 100}), 90);
  EXPECT_EQ(ProsperityPageProgress({250, 0}), 50) << "a condition gives 100 at most";
  // Each condition is held between 0 and 100 before the mean is taken: -10 counts as 0, so 61 / 3
  // gives 20 after rounding down. Unheld, the sum would be 51 and the mean 17.
  EXPECT_EQ(ProsperityPageProgress({-10, 30, 31}), 20);
  // A row itself shows more than a hundred, and nothing for a target of nothing.
  EXPECT_EQ(ProsperityConditionPercent(6, 4), 150);
  EXPECT_EQ(ProsperityConditionPercent(3, 0), 0);
}

TEST(ProsperityPages, UnlocksComeInTheirOrder) {
  ProsperityLevelInfo info;
  info.condition.belong_zone_id = 2;
  info.new_renter_list = {1003};
  info.new_facility_list = {10002};
  info.upgrade_public_service_list = {10001};
  info.new_room_furniture = true;
  info.new_mission_zone_id = 2;
  info.new_tree_hole_list = {7};
  info.new_room = true;
  info.new_zone_id = 3;
  info.new_system_type_list = {ESystemType::TreeHole, ESystemType::BuildingSystem};
  // New rooms and furniture are mere flags, so their unlocks carry the zone the level belongs to,
  // here 2. Tree holes carry -1 instead of the ids in their list.
  EXPECT_THAT(NormalUnlocksOf(info),
              ElementsAre(ProsperityUnlock{1003, NewRenter}, ProsperityUnlock{10002, NewFacility},
                          ProsperityUnlock{10001, UpgradePublicService},
                          ProsperityUnlock{2, NewRoomFurniture}, ProsperityUnlock{2, NewMission},
                          ProsperityUnlock{-1, NewTreeHole}, ProsperityUnlock{2, NewRoom}));
  EXPECT_THAT(
      SpecialUnlocksOf(info),
      ElementsAre(ProsperityUnlock{3, NewZone},
                  ProsperityUnlock{static_cast<int>(ESystemType::TreeHole), NewSystem},
                  ProsperityUnlock{static_cast<int>(ESystemType::BuildingSystem), NewSystem}));
  info.new_scene_id = 2;
  info.new_landlord_id = 1;
  // The scene was filled in last but comes before the zone, and the landlord comes after the
  // systems, so the order is fixed by kind and not by when a field was set.
  EXPECT_EQ(SpecialUnlocksOf(info).front(), (ProsperityUnlock{2, NewScene}));
  EXPECT_EQ(SpecialUnlocksOf(info).back(), (ProsperityUnlock{1, NewLandlord}));
}

class ProsperityPanelsTest : public DistrictTest {};

TEST_F(ProsperityPanelsTest, AMirroredTipTurnsItselfOverAndNoOtherPanel) {
  Start();
  Play("tap MainUI/Level \n wait-for ProsperityLevelUI/Pages");
  // Both panels have a child called Root, so this one is kept to show that the mirroring reaches
  // the tip's own and no other.
  const Ref<Object> panel_root = Find("ProsperityLevelUI/Root");
  ASSERT_TRUE(panel_root);
  ProsperityUnlockTipUI::Instance()->Init({1, 2}, "Title", "Content", true);
  const Ref<Object> tip_root = Find("ProsperityUnlockTipUI/Root");
  EXPECT_EQ(tip_root->LocalScale().x, -1);
  // The title is turned over a second time inside the mirrored root: -1 times -1 is 1, so its text
  // reads the right way round.
  EXPECT_EQ(Find("ProsperityUnlockTipUI/Title")->LocalScale().x, -1);
  EXPECT_EQ(panel_root->LocalScale().x, 1);
  // And a plain one is put right again.
  ProsperityUnlockTipUI::Instance()->Init({1, 2}, "Title", "Content");
  EXPECT_EQ(tip_root->LocalScale().x, 1);
  ProsperityUnlockTipUI::Instance()->Destroy();
}

// An unlock at the right of a page has its card reach leftwards: held down, each card is whole on
// the screen, in both languages.
TEST_F(ProsperityPanelsTest, EachUnlocksCardStaysOnTheScreen) {
  Start();
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    LanguageManager::Instance().SetLanguageType(language);
    Play("tap MainUI/Level \n wait-for ProsperityLevelUI/Pages \n wait 0.5");
    // This collects the items of every page, so those scrolled out of sight have to be skipped
    // before one is held down.
    const std::vector<Ref<NormalProsperityLevelItem>> items =
        Find("ProsperityLevelUI")->GetAllInChildren<NormalProsperityLevelItem>();
    int held = 0;
    for (const Ref<NormalProsperityLevelItem>& item : items) {
      if (VisibleScreenRectOf(item->GetObject()).Empty()) continue;  // on another page
      item->OnPointerDown(PointerEvent{});
      Play("wait 0.1");
      // The tip panel's own rectangle serves as the screen, in the same world units as the card.
      const Rect screen = Find("ProsperityUnlockTipUI")->Get<RectTransform>()->WorldRect();
      const Rect card = Find("ProsperityUnlockTipUI/Root")->Get<RectTransform>()->WorldRect();
      EXPECT_GE(card.min.x, screen.min.x) << item->GetObject().Name();
      EXPECT_LE(card.max.x, screen.max.x) << item->GetObject().Name();
      item->OnPointerUp(PointerEvent{});
      Play("wait 0.1");
      ++held;
    }
    // Without this count the test would pass even if every item had been skipped as out of sight.
    EXPECT_GE(held, 4);
    Play("back \n wait-gone ProsperityLevelUI");
  }
}

// The request is made while another panel is open. It has to survive the wait, be taken up once
// that panel closes, and be cleared by the opening, or the level-up would come again in the last
// second of waiting.
TEST_F(ProsperityPanelsTest, TheLevelUpWaitsForQuietAndOpensOnce) {
  Start();
  Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
  Play("tap MainUI/Level \n wait-for ProsperityLevelUI/Pages");
  prosperity->SetShowUpgradeUI(true);
  Play("wait 0.5");
  EXPECT_TRUE(ProsperityLevelUpgradeUI::InstanceIsNull()) << "another panel is showing";
  Play("back \n wait-gone ProsperityLevelUI \n wait-for ProsperityLevelUpgradeUI 2");
  EXPECT_FALSE(prosperity->ShowUpgradeUI());
  Play("tap ProsperityLevelUpgradeUI/Close \n wait-gone ProsperityLevelUpgradeUI \n wait 1");
  EXPECT_TRUE(ProsperityLevelUpgradeUI::InstanceIsNull()) << "once";
  EXPECT_FALSE(GameManager::Instance()->GuideLockZone()) << "level 1 opens no zone";
}

TEST(ShareLevelUpgrade, OnlyDistrictsZonesTheEditorAndLandlordsAreShared) {
  using Source = ShareLevelUpgradeUI::SourceType;
  using Share = ShareLevelUpgradeUI::Share;
  // An empty share marks an unlock that is not offered for sharing, and no icon is looked up for
  // it. The building system is shared under id 1 and not under its enum value.
  const struct {
    ProsperityUnlock unlock;
    std::optional<Share> share;
    std::optional<int> icon;
  } cases[] = {
      {{2, NewScene}, Share{Source::NewScene, 2}, 4},
      {{4, NewScene}, Share{Source::NewScene, 4}, 10},
      {{9, NewScene}, Share{Source::NewScene, 9}, 0},
      {{3, NewZone}, Share{Source::NewZone, 3}, 3},
      {{static_cast<int>(ESystemType::BuildingSystem), NewSystem},
       Share{Source::NewSystem_BuildingSystem, 1},
       0},
      {{2, NewLandlord}, Share{Source::NewLandlord, 2}, 1},
      {{static_cast<int>(ESystemType::Mission), NewSystem}, std::nullopt, std::nullopt},
      {{1003, NewRenter}, std::nullopt, std::nullopt},
  };
  for (const auto& each : cases) {
    const std::optional<Share> share = ShareLevelUpgradeUI::ShareOf(each.unlock);
    EXPECT_EQ(share, each.share) << each.unlock.id;
    if (share) EXPECT_EQ(ShareLevelUpgradeUI::IconIndexOf(share->source, share->id), each.icon);
  }
}

TEST_F(ProsperityPanelsTest, TheLevelUpOffersNoShareAndThePostcardStillWorks) {
  Start();
  SaveFullDistrict(1);
  Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
  // The full district is saved after the start, when the manager already has a level, so it is
  // told to calculate again before Init brings it to 7.
  prosperity->SetNeedCalProsperityLevel(true);
  prosperity->Init();
  ASSERT_EQ(prosperity->CurProsperityLevel(), 7);
  prosperity->SetShowUpgradeUI(true);
  // The final 0 gives the Share button no time to go away: it must be absent already when the half
  // second is over.
  Play(
      "wait-for ProsperityLevelUpgradeUI 2 \n wait 0.5 \n wait-gone ProsperityLevelUpgradeUI/Share "
      "0");
  Play("back \n wait-gone ProsperityLevelUpgradeUI");

  // With no Share button on the level-up, the card is opened directly.
  ShareLevelUpgradeUI::Instance()->OpenUI(ShareLevelUpgradeUI::SourceType::NewZone, 2, 7);
  Play("wait-for ShareLevelUpgradeUI/Apps");
  // Read before anything else is tapped, so that the newest event is the one from opening the
  // card.
  EXPECT_EQ(Analytics::Recent().back().name, "Share:Share_Click:ProsperityLevel");
  Play("tap ShareLevelUpgradeUI/Twitter \n wait 0.2");
  EXPECT_FALSE(ShareLevelUpgradeUI::InstanceIsNull()) << "no app, so nothing is sent";
  Play("back \n wait-gone ShareLevelUpgradeUI");
  // Both languages fit on the postcard.
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    LanguageManager::Instance().SetLanguageType(language);
    ShareLevelUpgradeUI::Instance()->OpenUI(ShareLevelUpgradeUI::SourceType::NewZone, 2, 7);
    Play("wait-for ShareLevelUpgradeUI/Apps \n wait 0.6");
    // The language's number is part of the file name, so the second picture does not overwrite the
    // first.
    Play(Concat("shot ", testing::TempDir(), "share-level-", static_cast<int>(language), ".png"));
    Play("tap ShareLevelUpgradeUI/Close \n wait-gone ShareLevelUpgradeUI");
  }
}

}  // namespace
}  // namespace doorstep
