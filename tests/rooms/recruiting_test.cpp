/*
 * Drives recruiting and the tenants' stars in a running game, mostly through panel taps scripted
 * for Play, and checks coins, saved keys and what the panels show. The usual path is Start, Open
 * on a room, Search for a candidate, then signing or leaving; expected costs are worked out with
 * RecruitPrice. Two tests leave the recruiting panel aside and use Contract or the share callbacks
 * directly. The suite at the end takes pictures in two languages instead of comparing values.
 */
#include "characters/tenant/renter_state_data.h"
#include "core/language/language_manager.h"
#include "core/session/game_manager.h"
#include "platform/android/analytics.h"
#include "platform/scene/template.h"
#include "rooms/recruiting/panels/room_rent_ui.h"
#include "rooms/recruiting/recruit_rules.h"
#include "rooms/room_manager.h"
#include "rooms/sharing/ravavur_uzuzu.h"
#include "rooms/tenants/panels/rent_info_item_ui.h"
#include "rooms/tenants/panels/renter_upgrade_ui.h"
#include "rooms/tenants/renter_manager.h"
#include "save/values/balances.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

constexpr int kTeacher = 1005;
constexpr int kProgrammer = 1004;  // Locked at first.
constexpr int kSingleRoom = 10000;
constexpr int kDoubleRoom = 10006;

class RecruitingTest : public DistrictTest {
 protected:
  static Ref<RoomInfo> Room(int id) { return RoomManager::Instance()->GetRoomByID(id); }
  static float Coins() { return GameManager::Instance()->GetCoin(); }
  // The counter numbers the searches from 1: a new game's first search costs Price(1), and the one
  // after it Price(2).
  static float Price(int counter) {
    return RecruitPrice(ProfessionReps().GetByPK(kTeacher).ZhaoMuPriceFactor(), counter);
  }

  // Building is finished first, so the panel can also be opened on rooms that a new game has not
  // built, such as 10006.
  void Open(int room_id) {
    RoomManager::Instance()->FastFinishBuilding(room_id);
    RoomRentUI::Instance()->InitUI(room_id, Room(room_id));
  }
  void Search() { Play("tap RoomRentUI/Recruit \n wait-for RoomRentUI/Sign 1"); }
};

TEST_F(RecruitingTest, ASignedTenantArrivesPaysEveryHourAndIsThereAfterARestart) {
  Start();
  const float before = Coins();
  Open(kSingleRoom);
  Search();
  EXPECT_EQ(Coins(), before - Price(1));
  // The key is still 0 while the contract is merely shown: a candidate gets an id by being signed,
  // not by being found.
  Play("expect pref scene110000UniqueID = 0 \n tap RoomRentUI/Sign \n wait-gone RoomRentUI 1");
  // One payment is a hundredth of TotalEarning. Two are in the balance right after signing, and
  // about two more come during the 60 seconds below.
  const float rent = Room(kSingleRoom)->TotalEarning() / 100;
  EXPECT_NEAR(Coins(), before - Price(1) + 2 * rent, 0.01);
  Play("expect pref scene110000CareerType = 1005 \n expect pref scene1RenterTypeTeacher = 2");

  const Ref<RenterStateData> renter = Room(kSingleRoom)->GetRenter(0);
  // The new tenant is still on the way: the room has its car, and the tenant's object stays
  // inactive until the arrival.
  EXPECT_TRUE(Room(kSingleRoom)->Car());
  EXPECT_FALSE(renter->GetObject().Active());
  const float signed_with = Coins();
  Play("wait 60");
  EXPECT_FALSE(Room(kSingleRoom)->Car());
  EXPECT_TRUE(renter->RenterInRoom());
  EXPECT_NEAR(Coins(), signed_with + 2 * rent, 2);

  const std::string name = renter->RenterName();
  Restart();
  EXPECT_EQ(Room(kSingleRoom)->GetRenter(0)->RenterName(), name);
  // Another room shows that the search counter belongs to the whole game: the first search was
  // made for 10000, yet 10001 asks for Price(2).
  Open(10001);
  Play(Concat("expect text RoomRentUI/Cost ", Price(2)));
}

TEST_F(RecruitingTest, ADepartedTenantsIdIsNotGivenAgainAfterARestart) {
  Start();
  Open(kSingleRoom);
  Search();
  Play("tap RoomRentUI/Sign \n expect pref scene110000UniqueID = 1");
  Room(kSingleRoom)->LetRoomRenterLeave();
  Play("wait 1 \n expect pref scene110000UniqueID = 0");
  // With the map empty and the key at 0, no record of the tenant is left to derive the last id
  // from. The 2 below therefore needs a saved counter.
  EXPECT_TRUE(RenterManager::Instance()->RenterMap().empty());
  Restart();
  Open(kSingleRoom);
  Search();
  Play("tap RoomRentUI/Sign \n expect pref scene110000UniqueID = 2");
}

TEST_F(RecruitingTest, NothingIsSearchedWhenLockedUnaffordableOrAlreadySearching) {
  Start();
  // 9000 covers a search, as the end of the test shows, so here the lock alone must stop it.
  GameManager::Instance()->SetCoin(9000);
  Open(kSingleRoom);
  const Ref<RoomRentUI> panel = RoomRentUI::Instance();
  Play("tap Career1004 \n wait-for RoomRentUI/LockInfo 1");
  panel->OnGuideTargetClick(1012);
  EXPECT_EQ(Coins(), 9000);

  Play("tap Career1005");
  GameManager::Instance()->SetCoin(Price(1) - 1);
  panel->OnGuideTargetClick(1012);
  EXPECT_FALSE(Find("RoomRentUI")->Search("Search")->Active());

  GameManager::Instance()->SetCoin(9000);
  // The second call comes while the first search runs, the one after the wait when the contract is
  // up. A single Price(1) may be missing at the end, and leaving unsigned does not return it.
  panel->OnGuideTargetClick(1012);
  panel->OnGuideTargetClick(1012);
  Play("wait 1");
  panel->OnGuideTargetClick(1012);  // Nor from the contract.
  Play("back \n wait-for RoomRentUI/Recruit 1 \n back \n wait-gone RoomRentUI 1");
  EXPECT_EQ(Coins(), 9000 - Price(1));
  EXPECT_TRUE(Room(kSingleRoom)->RoomIdle());
}

TEST_F(RecruitingTest, AHalfFilledContractAsksFirstAndAnEmptyOneCannotBeSigned) {
  Start();
  Open(kDoubleRoom);
  Search();
  // One candidate in a room for two makes Sign ask first. Back closes just the question. Confirm
  // returns to the contract, where Remove can be tapped, while Cancel, further down, signs it as
  // it is.
  Play(R"(tap RoomRentUI/Sign
          back
          wait-gone SecondConfirmUI 1
          tap RoomRentUI/Sign
          tap SecondConfirmUI/Confirm
          tap RoomRentUI/Remove)");
  const float coins = Coins();
  RoomRentUI::Instance()->OnComfirmContract();
  EXPECT_EQ(Coins(), coins);
  EXPECT_TRUE(Room(kDoubleRoom)->RoomIdle());

  for (int place = 0; place < 2; ++place) {
    Play("tap RoomRentUI/chooseBtn");
    Search();
  }
  // Removing the first of two candidates must not move the second forward: the first place's key
  // stays 0 and the second's, ending in 1, gets the id.
  Play(R"(tap RoomRentUI/Remove
          tap RoomRentUI/Sign
          tap SecondConfirmUI/Cancel
          wait-gone RoomRentUI 1
          expect pref scene110006UniqueID = 0
          expect pref scene110006UniqueID1 = 1)");
}

TEST_F(RecruitingTest, ASearchForARoomMateLeavesTheOtherCandidateAlone) {
  Start();
  Contract contract(Room(kDoubleRoom));
  contract.AddCandidate(kTeacher);
  contract.AddCandidate(kTeacher);
  // A copy, not a reference, so that a change to the second place would show against it.
  const RenterRecruitInfo kept = *contract.GetPlaces()[1];
  int mixed = 0;
  for (int search = 0; search < 200; ++search) {
    contract.RemoveCandidate(0);
    contract.AddCandidate(kTeacher);
    ASSERT_EQ(contract.GetPlaces()[1]->renter_name, kept.renter_name);
    mixed += contract.GetPlaces()[0]->Gender() != kept.Gender();
  }
  // About 85 in 100 newcomers should differ in gender from the one who stays. For 200 independent
  // draws the standard deviation is about 5, so a margin of 20 rarely fails by chance.
  EXPECT_NEAR(mixed, 170, 20);
}

TEST_F(RecruitingTest, AnOpenAreaIsMarkedUntilChosenAndALockedOneCanBeLookedAt) {
  Start();
  Open(kSingleRoom);
  Play(R"(expect pref scene11RedPoint = 1
          wait-for Map/Lodgings/RedDot 1
          tap Map/Lodgings
          wait-gone Map/Lodgings/RedDot 1
          wait-for Career1006 1
          tap Map/Shops
          wait-for RoomRentUI/LockInfo 1
          expect pref scene12RedPoint = 1
          expect pref scene13RedPoint = 0)");
}

TEST_F(RecruitingTest, StarsAreBoughtOnlyWhenUnlockedAffordableAndLeft) {
  Start();
  const ProfessionRow teacher = ProfessionReps().GetByPK(kTeacher);
  // One point more than the second star costs: the first tap leaves 1, and the attempt after it
  // must fail for want of experience.
  GameDataManager::TotalRenterExp.Set(teacher.UpgradeExpArray()[1] + 1);
  const Ref<RenterUpgradeUI> panel = RenterUpgradeUI::Instance();
  // The list is the round that Previous and NextCareer walk. From the teacher, its first entry,
  // Previous wraps to the locked programmer, and NextCareer comes back.
  panel->Init(kTeacher, {kTeacher, 1006, kProgrammer});
  Play("tap RenterUpgradeUI/Upgrade");
  panel->OnGuideTargetClick(15009);
  Play("expect pref RenterStar1005 = 2 \n expect text RenterUpgradeUI/Balance 1");
  EXPECT_EQ(RenterManager::GetRenterFurnitureAddition(kTeacher, teacher.FurnitureType()),
            teacher.FurnitureAddition()[1]);

  GameDataManager::TotalRenterExp.Set(9000);
  Play("tap RenterUpgradeUI/Previous \n wait-for RenterUpgradeUI/LockInfo 1");
  panel->OnGuideTargetClick(15009);
  EXPECT_EQ(GameDataManager::TotalRenterExp(), 9000);

  Play("tap RenterUpgradeUI/NextCareer");
  // Three taps lead from star 2 to star 5, the last one, after which a further attempt must cost
  // nothing.
  for (int tap = 0; tap < 3; ++tap) Play("tap RenterUpgradeUI/Upgrade");
  const int left = GameDataManager::TotalRenterExp();
  panel->OnGuideTargetClick(15009);
  EXPECT_EQ(GameDataManager::TotalRenterExp(), left);
  Play("expect pref RenterStar1005 = 5 \n wait-for RenterUpgradeUI/TopLevel 1 \n back");
}

TEST_F(RecruitingTest, ASharePanelClosesWhateverTheResultButOnlySuccessIsReported) {
  Start();
  const size_t events = Analytics::Recent().size();
  bool closed = false;
  RavavurUzuzu::NormalShare(
      RavavurUzuzu::ShareTarget::Twitter, Pixels(2, 2), [&] { closed = true; }, "ProsperityLevel");
  Play("wait 0.1");
  EXPECT_TRUE(closed);
  EXPECT_EQ(Analytics::Recent().size(), events);

  RavavurUzuzu::ReportShare(ShareResult::Shared, "com.Twitter.android", "twitter", "Level");
  EXPECT_EQ(Analytics::Recent().back().name, "Share:share_complete:twitter");
}

// Every zone's map, every career and every size of contract, in a language whose texts must fit.
class RecruitingLookTest : public RecruitingTest, public testing::WithParamInterface<LanguageType> {
 protected:
  // The language's number is part of the file name, so the two runs do not overwrite each other's
  // pictures.
  void Shot(std::string_view name) {
    Play(Concat("wait 0.4 \n shot ", testing::TempDir(), name, "-", static_cast<int>(GetParam()),
                ".png"));
  }
};

TEST_P(RecruitingLookTest, EveryViewFits) {
  Start();
  LanguageManager::Instance().SetLanguageType(GetParam());
  for (const int room_id : {10016, 10024}) {
    Open(room_id);
    Play(Concat("tap Map/", room_id == 10016 ? "Market" : "Observatory"));
    Shot(Concat("rent-map", room_id));
    Play("back");
  }
  Open(10015);
  Shot("rent-choose");
  Play("tap RoomRentUI/Recruit");
  Shot("rent-search");
  Play("wait 1 \n tap RoomRentUI/chooseBtn \n tap Map/Lodgings");
  Search();
  Shot("rent-contract");
  Play("tap RoomRentUI/Sign \n tap SecondConfirmUI/Cancel");
  GameDataManager::TotalRenterExp.Set(30);
  RenterUpgradeUI::Instance()->Init(kTeacher, {});
  Play("tap RenterUpgradeUI/Upgrade");
  Shot("career-stars");
  const auto card =
      Instantiate<RentInfoItemUI>("Prefabs/UI/RentInfoItemUI", Find("RenterUpgradeUI/Root"));
  // The second tenant exists because the contract above was signed with two candidates.
  card->SetRenterBaseInfo(Room(10015)->GetRenter(1));
  Shot("tenant-card");
}

INSTANTIATE_TEST_SUITE_P(Languages, RecruitingLookTest,
                         testing::Values(LanguageType::Chinese_CHS, LanguageType::English));

}  // namespace
}  // namespace doorstep
