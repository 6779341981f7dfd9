// The power plant on a stage of its own: three machines beside the first district's first room.

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "city/panels/power_machine_ui.h"
#include "city/power/power_system_manager.h"
#include "core/camera/camera_move_controller.h"
#include "core/session/game_manager.h"
#include "platform/base/assets.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"
#include "platform/storage/temporary_folder.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "save/scene/power.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "support/shots_folder.h"
#include "ui/base/tr.h"
#include "ui/dialogs/normal_notice_ui.h"

namespace doorstep {
namespace {

// The wear period is the test's own.
constexpr const char* kPlant = R"(
<Object name="WaterAndElectricRoom">
  <Object name="PowerSystem" with="PowerSystemManager" ReduceTime="{}">
    <Object name="Slot1" with="PowerMachineSlot" SlotId="1" position="-4.5 0"/>
    <Object name="Slot2" with="PowerMachineSlot" SlotId="2" position="0 0"/>
    <Object name="Slot3" with="PowerMachineSlot" SlotId="3" position="4.5 0"/>
  </Object>
</Object>)";

// Fixture for a plant that the district itself does not contain. The constructor fills options_
// before the district starts, StartWithPlant adds the saved machine ids and starts it, and
// AddPlant then places the plant and sets plant_. Until AddPlant has run, neither plant_ nor
// Machine can be used. The plant is not part of the district, so a test that restarts and still
// wants one must call AddPlant again, as Pictures does.
class PowerPlantTest : public DistrictTest {
 protected:
  // The plant stands in the first district, which shows the second's part icons as its own.
  PowerPlantTest() {
    // Copying a directory creates the target folder but not its parents, so Scene1 must exist
    // first. Without the recursive option only the files directly in the icon folder are copied,
    // not subfolders.
    std::filesystem::create_directories(icons_.Path() / "Scene1");
    std::filesystem::copy(Assets::ProgramDir() / "content/Scene2/PowerSystemIcon",
                          icons_.Path() / "Scene1/PowerSystemIcon");
    options_.content.push_back(icons_.Path());
  }

  // Machines 1001, 1004 and 1007, wearing a unit every so many seconds.
  void StartWithPlant(float wear_seconds = 1000) {
    for (int slot = 1; slot <= 3; ++slot) {
      // The key is built from the scene and then the slot: slot 1 gives scene11PowerMachineId with
      // 998 + 3 = 1001, and slot 3 gives scene13PowerMachineId with 998 + 9 = 1007. The entries
      // must be in place before Start.
      options_.prefs.emplace_back(Concat("scene1", slot, "PowerMachineId"), 998 + 3 * slot);
    }
    Start();
    AddPlant(wear_seconds);
  }

  // Separate from StartWithPlant so that a plant can be put back after a restart without adding
  // the saved ids a second time. It needs a running district, because the plant's place is
  // measured from the first room. It must return void, since ASSERT_TRUE leaves by a plain return.
  void AddPlant(float wear_seconds = 1000) {
    Play("wait 0.5");
    // The wear period fills the one pair of braces in kPlant; any literal brace added to that text
    // would have to be doubled for fmt.
    const Ref<Object> stage =
        Template::FromXml(fmt::format(kPlant, wear_seconds), "plant").Instantiate();
    // On the lawn before the first room.
    stage->SetPosition(RoomManager::Instance()->Rooms().front()->GetObject().Position() +
                       Vec2(-2, -9));
    Play("wait 0.2");
    plant_ = PowerSystemManager::Instance();
    ASSERT_TRUE(plant_);
    plant_->GetSupplyElectric();  // The balance already counts the plant's output.
  }

  // Looks the machine up afresh on each call, which matters after an upgrade or a refresh, when
  // the slot holds another machine than before. An empty slot gives a null reference.
  Ref<PowerMachine> Machine(int slot) const { return plant_->GetPowerMachineBySlotID(slot); }
  static float Coins() { return GameManager::Instance()->GetCoin(); }
  // The largest sum paid in these tests, 1e7, lies below 2^24 = 16,777,216, up to which a float
  // holds every whole number.
  static void Pay(float coins) { GameManager::Instance()->RefreshCoin(coins, "Test"); }

  TemporaryFolder icons_;
  Ref<PowerSystemManager> plant_;
};

TEST_F(PowerPlantTest, TheFirstMachineStartsWornAndWearsOutIntoAPowerCut) {
  StartWithPlant(1);
  const Ref<PowerMachine> first = Machine(1);
  ASSERT_TRUE(first && Machine(2) && Machine(3));
  EXPECT_EQ(first->PowerMachineID(), 1001);
  EXPECT_EQ(first->RemainLifeCount(), first->MaxLifeCount() / 5);
  // Low rather than Normal because the fifth is rounded down: of 24 it would be 4, which is less
  // than a fifth, whereas exactly 20 of 100 still counts as Normal.
  EXPECT_EQ(first->GetPowerMachineState(), PowerMachineState::LowElectric);
  EXPECT_EQ(Machine(2)->RemainLifeCount(), Machine(2)->MaxLifeCount());
  // A machine that runs low still supplies its full output; only a break takes it away.
  EXPECT_EQ(plant_->GetSupplyElectric(),
            first->ElectricCount() + Machine(2)->ElectricCount() + Machine(3)->ElectricCount());

  // Nothing to spare: the machine's break cuts the power, and the machines' lights go out.
  plant_->SetPowerState(true);
  const Ref<Object> light = Machine(2)->GetObject().Search("MaskLight");
  EXPECT_TRUE(light->ActiveSelf());
  // Adding the negative of the balance leaves it at 0. The loss of the first machine's output then
  // puts the balance below zero by exactly that output, which is what the checks after the wait
  // rely on.
  GameManager::Instance()->RefreshElectric(-GameManager::Instance()->GetElectric());
  const int supply = plant_->GetSupplyElectric();
  // With a wear period of one second this is time enough for the first machine to use up its life.
  // The other two began with full lives and keep supplying, so the supply falls by one machine's
  // output only.
  Play("wait 1.5");
  EXPECT_EQ(first->GetPowerMachineState(), PowerMachineState::Broken);
  EXPECT_EQ(plant_->GetSupplyElectric(), supply - first->ElectricCount());
  EXPECT_EQ(GameManager::Instance()->GetElectric(), -first->ElectricCount())
      << "the shortfall shows";
  EXPECT_FALSE(light->ActiveSelf());
  EXPECT_FALSE(GameManager::Instance()->HasPower());
  EXPECT_TRUE(MainUI::Instance()->OutageFlagShown());
  EXPECT_TRUE(MainUI::Instance()->OutageFlagIsOutage());
  // A low warning does not hide the outage.
  MainUI::Instance()->ShowOrHideOutageFlag(true, false);
  EXPECT_TRUE(MainUI::Instance()->OutageFlagIsOutage());

  // A tap on the flag finds the machine and opens it, whose panel the camera then looks over.
  Play("tap MainUI/OutageFlag \n wait-for PowerMachineUI/ReplaceNewBtn 3 \n wait 2");
  // The two seconds of waiting let the camera finish its move before its position is compared, to
  // within half a unit, with a point offset by (0, -6) from the machine's follow target.
  EXPECT_EQ(PowerMachineUI::Instance()->Machine(), first);
  EXPECT_LT(glm::distance(CameraMoveController::Instance()->GetObject().Position(),
                          first->CameraFollowTargetTrans()->Position() + Vec2(0, -6)),
            0.5f);
  Play("tap PowerMachineUI/Close \n wait-gone PowerMachineUI 1");

  // Replacing it brings the power back, for three hours of rent.
  Pay(1e6f);
  plant_->OpenUpdateUI();
  Play("wait-for PowerMachineUI/ReplaceNewBtn");
  const Ref<PowerMachineUI> panel = PowerMachineUI::Instance();
  EXPECT_EQ(panel->Machine(), first) << "the weakest machine, being broken";
  // Coins and price are both read after the payment and before the tap, so the check compares the
  // charge with the price that the panel offered.
  const float coins = Coins();
  const float price = panel->ReplaceCost();
  EXPECT_EQ(price, 3 * RoomManager::Instance()->GetRentCoin());
  Play("tap PowerMachineUI/ReplaceNewBtn \n wait 0.1");
  EXPECT_EQ(Coins(), coins - price);
  EXPECT_EQ(first->RemainLifeCount(), first->MaxLifeCount());
  EXPECT_TRUE(light->ActiveSelf());
  // The balance stood at minus the first machine's output, so getting that output back must lift
  // it to zero at least.
  EXPECT_GE(GameManager::Instance()->GetElectric(), 0);
}

// Life is stored by scene and machine id, the wear timer by scene and slot, so the checks use 1004
// for the one and 2 for the other. No plant is added after the restart, so what they read is the
// stored state and not that of a machine wearing on.
TEST_F(PowerPlantTest, ARestartKeepsLifeAndTimers) {
  StartWithPlant(1);
  Play("wait 2.5");
  // No script runs between this reading and SaveSomeData, so the machine gets no time to wear
  // further and the saved life must equal this one.
  const int life = Machine(2)->RemainLifeCount();
  EXPECT_LT(life, Machine(2)->MaxLifeCount());
  plant_->SetReduceTimer(2, 0.5f);
  plant_->SaveSomeData();
  Restart();
  EXPECT_EQ(CommonSceneData::GetRemainLifeCount(1, 1004, CommonSceneData::kLifeNeverSet), life);
  EXPECT_FLOAT_EQ(CommonSceneData::GetReduceTimer(1, 2), 0.5f);
  // The digits run together: scene 1, then machine 1004.
  EXPECT_TRUE(Prefs::HasKey("scene11004PowerMachineRemainLifeCount"));
}

TEST_F(PowerPlantTest, ThePanelRepairsUpgradesAndGoesRound) {
  // The default period of 1000 seconds keeps the lives still while the panel is worked, so a
  // change in life comes from a button and not from wear.
  StartWithPlant();
  Pay(1e7f);
  Machine(2)->OpenUpdatePowerMachineUI();
  Play("wait-for PowerMachineUI/RepairBtn");
  const Ref<PowerMachineUI> panel = PowerMachineUI::Instance();

  // At full life a repair is refused and costs nothing.
  float coins = Coins();
  Play("tap PowerMachineUI/RepairBtn \n wait-for NormalNoticeUI");
  EXPECT_EQ(Coins(), coins);
  NormalNoticeUI::Instance()->OnClickComfirmBtn();

  // The steps go from slot 2 to 1, round to 3 and back to 1. They must end on slot 1, because the
  // repair that follows needs a worn machine and only the first one starts worn.
  Play("tap PowerMachineUI/PreButton \n wait 0.1");
  EXPECT_EQ(panel->Machine()->SlotID(), 1);
  Play("tap PowerMachineUI/PreButton \n wait 0.1");
  EXPECT_EQ(panel->Machine()->SlotID(), 3) << "round from the first to the last";
  Play("tap PowerMachineUI/NextButton \n wait 0.1");
  EXPECT_EQ(panel->Machine()->SlotID(), 1);

  // The worn first machine, repaired for its fee for every room owned.
  coins = Coins();
  const float price = panel->RepairCost();
  // The machine's own fee is per room: a fee of 8 with 12 rooms would come to 96.
  EXPECT_EQ(price, static_cast<float>(panel->Machine()->RepairPrice() *
                                      RoomManager::Instance()->GetOwnRoomCount()));
  Play("tap PowerMachineUI/RepairBtn \n wait 0.1");
  EXPECT_EQ(Coins(), coins - price);
  EXPECT_EQ(panel->Machine()->RemainLifeCount(), panel->Machine()->MaxLifeCount());

  // The output part to its top, and then the model after it.
  const int output = panel->Machine()->ElectricCount();
  // Five taps take the first part from level 1 to level 6, that is from 1001101 to 1001106. The
  // check before each tap shows that the model upgrade is not offered until the part has reached
  // its top.
  for (int level = 2; level <= 6; ++level) {
    EXPECT_FALSE(panel->MachineUpgradeShown());
    Play("tap PowerMachineUI/Piece/Upgrade \n wait 0.1");
  }
  EXPECT_GT(panel->Machine()->ElectricCount(), output);
  Play(fmt::format("expect text PowerMachineUI/PowerMachineElectricCount \"{}{}\"",
                   Tr("PowerSystemFurniture_ElectricNumber"), panel->Machine()->ElectricCount()));
  // The parts are saved as ids joined by bars. Only the first has moved; the other two are still
  // at their first level.
  EXPECT_EQ(CommonSceneData::GetPowerMachineFurnitureInfo(1001, 1), "1001106|1001201|1001301");
  EXPECT_TRUE(panel->MachineUpgradeShown());
  Play(
      "tap PowerMachineUI/UpgradeMachineBtn \n wait-for PowerMachineUI/ComfirmUpgradeBtn \n"
      "tap PowerMachineUI/ComfirmUpgradeBtn \n wait-gone PowerMachineUI");
  // The upgrade puts another machine into the slot, so it is looked up again rather than taken
  // from the panel, which has closed. It has full life, since starting worn belongs to model 1001
  // alone.
  EXPECT_EQ(Machine(1)->PowerMachineID(), 1002);
  EXPECT_EQ(CommonSceneData::GetPowerMachineId(1, 1), 1002);
  EXPECT_EQ(Machine(1)->RemainLifeCount(), Machine(1)->MaxLifeCount());
}

TEST_F(PowerPlantTest, TheTopModelOffersNoUpgradeAndUnknownIdsAreSkipped) {
  // This assignment replaces the whole list, so it must come before StartWithPlant, which appends
  // the three machine ids. In the saved parts, 0 is no row and 777 is no known part, and no id of
  // the form 10033xx is present, which leaves the maximum life at 0. Zero of zero counts as
  // Broken.
  options_.prefs = {{"scene11003PowerMachineFurnitureInfo", "1003104|0|777|1003201"}};
  StartWithPlant();
  CommonSceneData::SetPowerMachineId(1, 1, 1003);
  plant_->GetPowerMachineSlotBySlotID(1)->RefreshPowerMachine(1003);
  const Ref<PowerMachine> top = Machine(1);
  ASSERT_TRUE(top);
  Pay(1e7f);
  top->OpenUpdatePowerMachineUI();
  Play("wait-for PowerMachineUI/ReplaceNewBtn");
  EXPECT_FALSE(PowerMachineUI::Instance()->MachineUpgradeShown()) << "no model after the top";
  EXPECT_EQ(top->MaxLifeCount(), 0) << "no life part was read";
  EXPECT_EQ(top->GetPowerMachineState(), PowerMachineState::Broken);

  // A model that the tables lack leaves the slot empty.
  plant_->GetPowerMachineSlotBySlotID(2)->RefreshPowerMachine(4242);
  // Zero stands for no row at all, unlike 4242, which is in the range of ids but has no row. Both
  // empty the slot.
  plant_->GetPowerMachineSlotBySlotID(3)->RefreshPowerMachine(0);
  EXPECT_FALSE(Machine(2));
  EXPECT_FALSE(Machine(3));
}

// Neon Heights itself, entered straight away with every zone open.
class NeonHeightsPlantTest : public DistrictTest {
 protected:
  // The plant is part of this scene, so the tests need only Start and find it through its manager.
  // A test that wants another saved value must append to this list, as assigning a new one would
  // drop the entries that open the district.
  NeonHeightsPlantTest() {
    options_.scene = "Scene2_new";
    options_.prefs = {{"bFirstEnterGame", 1},    {"GuideInfo", -1},
                      {"CurrentSceneID", 2},     {"GetMaxSceneIDKey", 2},
                      {"scene2open_zone_id", 6}, {"Sleepless_CityPowerGuide", 1}};
  }
};

TEST_F(NeonHeightsPlantTest, ThePlantSuppliesTheDistrictAndItsWeakestMachineOpensFromTheHud) {
  Start();
  Play("wait 1");
  const Ref<PowerSystemManager> plant = PowerSystemManager::Instance();
  ASSERT_TRUE(plant);
  ASSERT_EQ(plant->GetTotalCount(), 3);
  // The HUD holds its supplier under another type, so the cast recovers the manager and the raw
  // pointers are compared to show that it is the same object. A supplier of a different kind would
  // give null and fail.
  EXPECT_EQ(dynamic_cast<PowerSystemManager*>(MainUI::Instance()->GetElectricRoomInfo().Get()),
            plant.Get())
      << "the HUD's supplier";
  const Ref<PowerMachine> first = plant->GetPowerMachineBySlotID(1);
  EXPECT_EQ(first->PowerMachineID(), 1001);
  EXPECT_EQ(plant->GetPowerMachineBySlotID(2)->PowerMachineID(), 1004);
  EXPECT_EQ(plant->GetPowerMachineBySlotID(3)->PowerMachineID(), 1007);
  EXPECT_EQ(first->RemainLifeCount(), first->MaxLifeCount() / 5);
  EXPECT_TRUE(MainUI::Instance()->OutageFlagShown()) << "the worn first machine runs low";
  EXPECT_FALSE(MainUI::Instance()->OutageFlagIsOutage());

  // The panel offers repair here because the machine is worn but not broken; for a broken one the
  // tests wait for ReplaceNewBtn instead.
  Play("tap MainUI/Power \n wait-for PowerMachineUI/RepairBtn");
  EXPECT_EQ(PowerMachineUI::Instance()->Machine(), first) << "the lowest output";
}

TEST_F(NeonHeightsPlantTest, ASavedModelThatTheTablesLackGivesWayToTheSlotsFirst) {
  // The key means scene 2, slot 2. An unknown model found in the save at the start falls back to
  // the slot's first, 1004, whereas RefreshPowerMachine with the same id leaves the slot empty.
  options_.prefs.emplace_back("scene22PowerMachineId", 4242);
  Start();
  Play("wait 1");
  const Ref<PowerMachine> second = PowerSystemManager::Instance()->GetPowerMachineBySlotID(2);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->PowerMachineID(), 1004);
}

TEST_F(NeonHeightsPlantTest, TheHudsFlagPopsInBobsAndPopsOutBeforeItHides) {
  Start();
  Play("wait 1");
  const Ref<MainUI> hud = MainUI::Instance();
  const Ref<Object> body = hud->GetObject().Search("OutageFlag/Body");
  ASSERT_TRUE(hud->OutageFlagShown() && body);

  // A change of warning pops the flag in afresh.
  hud->ShowOrHideOutageFlag(true, true);
  // The flag was already showing the low warning at full size. Turning it into an outage drops the
  // scale to nearly nothing at once, and half a second later it is back at 1.
  EXPECT_LT(body->LocalScale().x, 0.1f);
  Play("wait 0.5");
  EXPECT_FLOAT_EQ(body->LocalScale().x, 1);
  const float low = body->LocalPosition().y;
  Play("wait 0.6");
  // The difference is taken without its sign because the first sample may fall anywhere in the
  // bob. The 0.6 seconds between the samples must not be a whole number of bobs, or the two would
  // agree.
  EXPECT_GT(std::abs(body->LocalPosition().y - low), 2) << "it bobs";

  hud->ShowOrHideOutageFlag(false, true);
  Play("wait 0.2");
  // The flag counts as shown until it has shrunk away, which happens between 0.2 and 0.4 seconds
  // after the call.
  EXPECT_TRUE(hud->OutageFlagShown()) << "still on its way out";
  EXPECT_LT(body->LocalScale().x, 0.9f);
  Play("wait 0.2");
  EXPECT_FALSE(hud->OutageFlagShown());

  // Back again, and whole, whatever the last one left.
  hud->ShowOrHideOutageFlag(true, true);
  Play("wait 0.5");
  EXPECT_TRUE(hud->OutageFlagShown());
  EXPECT_FLOAT_EQ(body->LocalScale().x, 1);
}

// Pictures of the panel and of the HUD's flag, into the folder that DOORSTEP_SHOTS names.
TEST_F(PowerPlantTest, Pictures) {
  const std::string folder = ShotsFolder().string();
  if (folder.empty()) GTEST_SKIP() << "DOORSTEP_SHOTS names no folder";
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string name = language == LanguageType::English ? "English" : "Chinese";
    // The language must be set before the start or restart below, which is where the options take
    // effect.
    options_.language = language;
    if (language == LanguageType::Chinese_CHS) {
      StartWithPlant(1);
    } else {
      for (const int machine : {1001, 1004, 1007}) {
        // Saved lives outlast a restart, and the first round has worn these machines down. Marking
        // them as never set lets each begin again from its default, with the first one worn.
        CommonSceneData::SetRemainLifeCount(1, machine, CommonSceneData::kLifeNeverSet);
      }
      Restart();
      AddPlant(1);
    }
    // With nothing to spare, the break during the next wait becomes an outage, which the flag's
    // picture needs.
    GameManager::Instance()->RefreshElectric(-GameManager::Instance()->GetElectric());
    Play("look Slot2 \n wait 1.5");
    Play(Concat("shot ", folder, "/", name, "-PowerOutageFlag.png"));
    Pay(1e5f);
    plant_->OpenUpdateUI();
    Play(Concat("wait-for PowerMachineUI/ReplaceNewBtn \n wait 0.5 \n shot ", folder, "/", name,
                "-PowerMachineUI.png"));
    Play("tap PowerMachineUI/Close \n wait 0.3");
    // The second machine has worn during the waits but is not broken, so this picture shows the
    // panel with its repair button.
    Machine(2)->OpenUpdatePowerMachineUI();
    Play(Concat("wait-for PowerMachineUI/RepairBtn \n wait 0.5 \n shot ", folder, "/", name,
                "-PowerMachineUI-worn.png"));
    Play("tap PowerMachineUI/Close \n wait 0.3");
  }
}

// The plant in its yard, its flag and its panel, into the folder that DOORSTEP_SHOTS names.
TEST_F(NeonHeightsPlantTest, Pictures) {
  const std::string folder = ShotsFolder().string();
  if (folder.empty()) GTEST_SKIP() << "DOORSTEP_SHOTS names no folder";
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string name = language == LanguageType::English ? "English" : "Chinese";
    options_.language = language;
    // Only the first round starts the district; the second restarts it so that the new language is
    // taken up.
    language == LanguageType::Chinese_CHS ? Start() : Restart();
    Play("wait 1 \n look WaterAndElectricRoom/PowerSystem/powermachineslot \n wait 1.5");
    Play(Concat("shot ", folder, "/", name, "-NeonHeights-PowerPlant.png"));
    Play(Concat("tap MainUI/Power \n wait-for PowerMachineUI/RepairBtn \n wait 1 \n shot ", folder,
                "/", name, "-NeonHeights-PowerMachineUI.png"));
    Play("tap PowerMachineUI/Close \n wait 0.3");
  }
}

}  // namespace
}  // namespace doorstep
