// The type and tag filter of the house's lists, played by taps on the backpack's filter bar.

#include "core/language/language_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/panels/backpack_ui.h"
#include "decoration/panels/furniture_retrieval.h"
#include "platform/base/format.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

// The house's content: types 1 seating and 3 beds; tags 1 cosy, 2 wooden, 5 classic, 6 playful.
constexpr int kSofa = 1, kChair = 2, kBed = 4, kSeat = 1, kBeds = 3, kCosy = 1, kWooden = 2,
              kClassic = 5, kPlayful = 6;

TEST(FurnitureFilter, KeepsAPieceOfTheTypeWithEveryTag) {
  const BuildingSystemFurnitureRow chair = BuildingSystemFurnitureReps().GetByPK(kChair);
  ASSERT_TRUE(chair);  // seating, cosy and classic
  const struct {
    int type;
    std::vector<int> tags;
    bool kept;
  } kCases[] = {{0, {}, true},
                {kSeat, {}, true},
                {kBeds, {}, false},
                {0, {kClassic}, true},
                {0, {kClassic, kCosy}, true},
                {0, {kClassic, 7}, false},
                {kSeat, {kCosy}, true},
                {kBeds, {kCosy}, false},
                {0, {kWooden}, false}};
  for (const auto& [type, tags, kept] : kCases) {
    EXPECT_EQ(PassesRetrieval(type, tags, chair), kept) << type << " " << tags.size();
  }
  EXPECT_FALSE(PassesRetrieval(0, {}, BuildingSystemFurnitureRow()));
}

class RetrievalTest : public DistrictTest {
 protected:
  static std::vector<int> Listed() {
    std::vector<int> ids;
    for (const BackpackUI::ItemData& item : BackpackUI::Instance()->Items()) ids.push_back(item.id);
    return ids;
  }
  // Whether a player could see it: a hidden part is not found at all.
  bool Shown(std::string_view path) { return FailureOf(Concat("wait-for ", path, " 0")).empty(); }
  template <class T>
  static T& Part(std::string_view path) {
    return *Find(std::string(path))->Get<T>();
  }
  static FurnitureRetrievalModule& Bar() {
    return Part<FurnitureRetrievalModule>("BackpackUI/RetrievalModule");
  }

  void OpenBackpack() {
    options_.language = LanguageType::English;
    Start();
    ASSERT_TRUE(WalkIntoHouse());
    BackpackLocalData& backpack = GameDataManager::GetBackpackLoadData();
    for (const int id : {kSofa, kChair, kBed, 5, 6}) backpack.AddFurnitureIntoBackPack(id, 1);
    Play("tap BuildingSystemMainUI/Backpack \n wait 0.7");
  }
};

// One type and two tags narrow the list; a third tag is refused; each chip comes off by itself.
TEST_F(RetrievalTest, ATypeAndTwoTagsAndNoThird) {
  OpenBackpack();
  EXPECT_TRUE(Shown("BackpackUI/StartRetrieval"));
  EXPECT_FALSE(Shown("BackpackUI/RetrievalModule/ClearAll"));
  const size_t all = Listed().size();

  Play("tap BackpackUI/StartRetrieval \n wait-for FurnitureRetrievalUI 2 \n wait 0.5");
  const Ref<FurnitureRetrievalUI> dialog = FurnitureRetrievalUI::Instance();
  EXPECT_FALSE(Part<Button>("FurnitureRetrievalUI/ResetBtn").Interactable());
  Play(
      "tap FurnitureRetrievalUI/TypeParent/*[0]/TagTypeToggle \n"
      "tap FurnitureRetrievalUI/TagParent/*[0]/TagTypeToggle \n"
      "tap FurnitureRetrievalUI/TagParent/*[4]/TagTypeToggle");
  EXPECT_EQ(dialog->SelectFurnitureType(), kSeat);
  EXPECT_EQ(dialog->SelectfurnitureTagList(), (std::vector{kCosy, kClassic}));
  EXPECT_TRUE(Part<Button>("FurnitureRetrievalUI/ResetBtn").Interactable());

  // A third tag: the notice, and the chip ends off.
  Play(
      "tap FurnitureRetrievalUI/TagParent/*[1]/TagTypeToggle \n wait-for NormalNoticeUI 1 \n"
      "expect text NormalNoticeUI/Content \"You can choose two tags at most\" \n"
      "tap NormalNoticeUI/Confirm \n wait-gone NormalNoticeUI");
  EXPECT_EQ(dialog->SelectfurnitureTagList(), (std::vector{kCosy, kClassic}));
  EXPECT_FALSE(Part<Toggle>("FurnitureRetrievalUI/TagParent/*[1]/TagTypeToggle").IsOn());

  Play("tap FurnitureRetrievalUI/Confirm \n wait-gone FurnitureRetrievalUI");
  EXPECT_EQ(Listed(), (std::vector{kChair}));
  EXPECT_FALSE(Shown("BackpackUI/StartRetrieval"));
  for (const char* chip : {"Chip0", "Chip1", "Chip2"}) {
    EXPECT_TRUE(Shown(std::string("BackpackUI/RetrievalLayoutParent/") + chip)) << chip;
  }
  Play(
      "expect text BackpackUI/Chip0/NameText Seating \n expect text BackpackUI/Chip2/NameText "
      "Classic");

  // The classic tag comes off, then the type: the cosy tag stays.
  Play("tap BackpackUI/Chip2/ClearBtn");
  EXPECT_EQ(Listed(), (std::vector{kSofa, kChair}));
  Play("tap BackpackUI/Chip0/ClearBtn");
  EXPECT_EQ(Bar().SelectFurnitureType(), 0);
  EXPECT_EQ(Bar().SelectfurnitureTagList(), (std::vector{kCosy}));
  EXPECT_EQ(Listed(), (std::vector{kSofa, kChair, kBed}));

  // Opened again, the cosy chip is ticked; Reset unticks it and keeps the dialog open.
  Play("tap BackpackUI/Chip1/NameText \n wait 0.1");  // a bar chip only reads
  ASSERT_TRUE(FurnitureRetrievalUI::InstanceIsNull());
  Play("tap BackpackUI/RetrievalModule/ClearAll");
  EXPECT_EQ(Listed().size(), all);
  EXPECT_TRUE(Shown("BackpackUI/StartRetrieval"));
}

// Closing the dialog any way but Confirm leaves no filter, and nothing matching shows its own tip.
TEST_F(RetrievalTest, CloseDropsTheFilterAndNothingMatchingSaysSo) {
  OpenBackpack();
  Play(
      "tap BackpackUI/StartRetrieval \n wait-for FurnitureRetrievalUI 2 \n wait 0.5 \n"
      "tap FurnitureRetrievalUI/TypeParent/*[2]/TagTypeToggle \n"
      "tap FurnitureRetrievalUI/TagParent/*[5]/TagTypeToggle \n"
      "tap FurnitureRetrievalUI/Confirm \n wait-gone FurnitureRetrievalUI");
  EXPECT_EQ(Bar().SelectFurnitureType(), kBeds);
  EXPECT_EQ(Bar().SelectfurnitureTagList(), (std::vector{kPlayful}));
  EXPECT_TRUE(Listed().empty());  // no playful bed
  EXPECT_TRUE(Shown("BackpackUI/RetrievalEmptyTip"));
  EXPECT_FALSE(Shown("BackpackUI/EmptyTip"));

  // Opened on the filter: both chips ticked; Reset clears them and stays.
  Play("tap BackpackUI/RetrievalModule/Chip0/NameText");
  ASSERT_TRUE(FurnitureRetrievalUI::InstanceIsNull());
  Bar().OnOpenRetrievalUI();
  Play("wait 0.5");
  const Ref<FurnitureRetrievalUI> dialog = FurnitureRetrievalUI::Instance();
  EXPECT_TRUE(Part<Toggle>("FurnitureRetrievalUI/TypeParent/*[2]/TagTypeToggle").IsOn());
  EXPECT_TRUE(Part<Toggle>("FurnitureRetrievalUI/TagParent/*[5]/TagTypeToggle").IsOn());
  Play("tap FurnitureRetrievalUI/ResetBtn");
  EXPECT_EQ(dialog->SelectFurnitureType(), 0);
  EXPECT_TRUE(dialog->SelectfurnitureTagList().empty());
  EXPECT_FALSE(Part<Toggle>("FurnitureRetrievalUI/TagParent/*[5]/TagTypeToggle").IsOn());
  EXPECT_FALSE(Part<Button>("FurnitureRetrievalUI/ResetBtn").Interactable());

  // A choice made, then the back key: no filter at all, though one had been confirmed.
  Play(
      "tap FurnitureRetrievalUI/TagParent/*[0]/TagTypeToggle \n back \n wait-gone "
      "FurnitureRetrievalUI");
  EXPECT_FALSE(Bar().HasCondition());
  EXPECT_TRUE(Shown("BackpackUI/StartRetrieval"));
  EXPECT_FALSE(Shown("BackpackUI/RetrievalEmptyTip"));
  EXPECT_EQ(Listed().size(), 5u);
}

}  // namespace
}  // namespace doorstep
