// A backpack piece's description, opened by a tap on its cell: some of a counted piece thrown away
// with the stepper, or all of a piece held without limit, each after a question.

#include "core/language/language_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/panels/backpack_ui.h"
#include "decoration/panels/furniture_description_backpack_ui.h"
#include "platform/base/format.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

// The bed is held by count and chosen with the stepper; the other piece is held without limit,
// shows no number to step and has a delete button of its own.
constexpr int kBed = 4, kOak = 21;

class BackpackDescriptionTest : public DistrictTest {
 protected:
  static BackpackLocalData& Backpack() { return GameDataManager::GetBackpackLoadData(); }
  static int Held(int id) { return BackpackLocalData::GetBackpackFurnitureCountByID(id); }
  // Waits 0 seconds and reads an empty failure text as yes, so a path that isn't shown gives false
  // here instead of failing the test.
  bool Shown(std::string_view path) { return FailureOf(Concat("wait-for ", path, " 0")).empty(); }

  // The backpack holding only `id`, `count` times, open on the tab of that piece.
  void OpenOn(int id, int count, std::string_view tab) {
    options_.language = LanguageType::English;
    Start();
    WalkIntoHouse();
    // Ids are tried from 1 up until the table has no row for one. Asking for more than is held
    // clears the entry, so 1000 stands for all of it.
    for (int other = 1; BuildingSystemFurnitureReps().GetByPK(other); ++other) {
      Backpack().DeleteFurnitureFromBackPack(other, 1000);
    }
    Backpack().AddFurnitureIntoBackPack(id, count);
    // The cell is tapped by its place, index 0, which is the wanted piece only because the loop
    // above emptied the list first.
    Play(Concat("tap BuildingSystemMainUI/Backpack \n wait 0.7 \n tap BackpackUI/", tab,
                " \n tap BackpackUI/BackpackItemParent/*[0] \n",
                "wait-for FurnitureDescriptionBackpackUI 1 \n wait 0.4"));
  }
};

TEST_F(BackpackDescriptionTest, ThrowsAwayWhatTheStepperChose) {
  OpenOn(kBed, 3, "FurnitureBtn");
  Play(
      "expect text FurnitureDescriptionBackpackUI/FurnitureName \"Double Bed\" \n"
      "expect text FurnitureDescriptionBackpackUI/RemainingCount \"Owned: 3\"");
  const Ref<FurnitureDescriptionBackpackUI> panel = FurnitureDescriptionBackpackUI::Instance();
  // With 0 chosen there is nothing to throw away, so the grey button stands in place of the live
  // one.
  EXPECT_TRUE(Shown("FurnitureDescriptionBackpackUI/DeleteGreyBtn"));
  EXPECT_FALSE(Shown("FurnitureDescriptionBackpackUI/DeleteBtn"));
  Play("tap FurnitureDescriptionBackpackUI/ReduceNumBtn");  // greyed at 0
  EXPECT_EQ(panel->ChosenCount(), 0);
  // Four taps for three pieces: the count goes 1, 2, 3 and stays at 3.
  for (int i = 0; i < 4; ++i) Play("tap FurnitureDescriptionBackpackUI/AddNumBtn");
  EXPECT_EQ(panel->ChosenCount(), 3);  // no more than is held
  Play("tap FurnitureDescriptionBackpackUI/ReduceNumBtn");
  EXPECT_EQ(panel->ChosenCount(), 2);
  // The 2 chosen go only after the question's own Delete, which closes the description as well; 3
  // - 2 leaves 1, in the data and on the cell.
  Play(
      "tap FurnitureDescriptionBackpackUI/DeleteBtn \n wait-for SecondConfirmDeleteUI 1 \n"
      "tap SecondConfirmDeleteUI/Delete \n wait-gone FurnitureDescriptionBackpackUI 1");
  EXPECT_EQ(Held(kBed), 1);
  Play("wait 0.2 \n expect text BackpackUI/BackpackItemParent/*[0]/FurnitureCount 1");
}

TEST_F(BackpackDescriptionTest, APieceWithoutLimitGoesWhole) {
  OpenOn(kOak, 1, "BaseBtn");
  EXPECT_TRUE(Shown("FurnitureDescriptionBackpackUI/DeleteInfiniteBtn"));
  EXPECT_FALSE(Shown("FurnitureDescriptionBackpackUI/Num"));
  // The label shows the infinity sign although the count kept for the piece is 1.
  Play("expect text FurnitureDescriptionBackpackUI/RemainingCount \"Owned: ∞\"");
  // No: it stays.
  Play(
      "tap FurnitureDescriptionBackpackUI/DeleteInfiniteBtn \n wait-for SecondConfirmDeleteUI 1 \n"
      "back \n wait-gone SecondConfirmDeleteUI 1");
  EXPECT_EQ(Held(kOak), 1);
  // The same button is tapped again, this time with a yes. The piece was the only one held, so the
  // list's empty tip appears.
  Play(
      "tap FurnitureDescriptionBackpackUI/DeleteInfiniteBtn \n wait-for SecondConfirmDeleteUI 1 \n"
      "tap SecondConfirmDeleteUI/Delete \n wait-gone FurnitureDescriptionBackpackUI 1 \n"
      "wait-for BackpackUI/EmptyTip 1");
  EXPECT_EQ(Held(kOak), 0);
}

}  // namespace
}  // namespace doorstep
