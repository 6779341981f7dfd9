#include "characters/grid/game_map.h"
#include "characters/pet/pet_activities.h"
#include "characters/pet/pet_rules.h"
#include "characters/pet/pet_state_data.h"
#include "characters/tenant/renter_state_data.h"
#include "core/language/language_type.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "platform/base/strings.h"
#include "platform/storage/prefs.h"
#include "platform/storage/temporary_folder.h"
#include "rooms/panels/room_update_ui.h"
#include "rooms/pets/panels/pet_attribute_list_ui.h"
#include "rooms/pets/panels/pet_furniture_item.h"
#include "rooms/pets/panels/pet_furniture_shop_item_ui.h"
#include "rooms/pets/panels/pet_furniture_shop_ui.h"
#include "rooms/pets/panels/pet_info_item_ui.h"
#include "rooms/pets/pet_furniture_info.h"
#include "rooms/pets/pet_furniture_slot.h"
#include "rooms/recruiting/contract.h"
#include "rooms/recruiting/panels/room_rent_ui.h"
#include "rooms/rent.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_spawn_data.h"
#include "support/district_test.h"
#include "support/shot_language.h"
#include "support/shots_folder.h"
#include "support/test_tables.h"
#include "support/venues.h"
#include "tables/pet_furniture.h"

namespace doorstep {
namespace {

constexpr int kTeacher = 1005;
constexpr int kCorgi = 9;     // A dog, of a size that its pieces below fit.
constexpr int kRoom = 10007;  // On the third floor.
constexpr int kBowl = 2;      // Serves big eaters, as the corgi is.
constexpr int kChewBone = 8;  // For a medium-sized pet: none that a corgi plays at.
constexpr int kToyMouse = 3;  // For the lively,
constexpr int kWheel = 7;     // and the sporty: the corgi is both.

// District 1 with a room of three pet furniture slots and teachers who keep corgis, who play alone
// all day and with their teacher from 18:00 to 20:00; as a district with pets, when asked.
class PetsTest : public DistrictTest {
 protected:
  explicit PetsTest(bool pet_district = false) {
    if (pet_district) {
      WriteTable(tables_.Path(), TableId::BigScene,
                 AlteredRows(TableId::BigScene, {{1, R"({"HasPets": true})"}}));
    }
    WriteTable(tables_.Path(), TableId::Room,
               AlteredRows(TableId::Room, {{kRoom, R"({"PetFunitureSlot": [1, 1, 1]})"}}));
    WriteTable(
        tables_.Path(), TableId::Profession,
        AlteredRows(TableId::Profession, {{kTeacher, Concat(R"({"PetID": )", kCorgi, "}")}}));
    // Long windows, so that the tests below need not wait for a spell of play.
    WriteTable(tables_.Path(), TableId::Pet,
               AlteredRows(TableId::Pet, {{kCorgi, R"({"InteractiveTime": "700 1300|1400 1800",
                                                      "InteractiveWithRenterTime": "1800 2000"})"}}));
    options_.content.push_back(tables_.Path());
  }

  static Ref<RoomInfo> Room() { return RoomManager::Instance()->GetRoomByID(kRoom); }
  static Ref<PetFurnitureSlot> Slot(int id) { return Room()->AllPetFurnitureSlotDic().at(id); }
  static void SetHour(int hour) { TimeManager::Instance().SetTime({.hour = hour}); }

  Ref<RenterStateData> SignAndMoveIn() {
    RoomManager::Instance()->FastFinishBuilding(kRoom);
    Contract contract(Room());
    contract.AddCandidate(kTeacher);
    contract.Sign();
    const Ref<RenterStateData> tenant = Room()->GetRenter(0);
    EXPECT_TRUE(AllMovedIn({tenant}));
    return tenant;
  }

  TemporaryFolder tables_;
};

TEST(PetRulesTest, WindowsThatPassMidnightAndLivesOfTheDay) {
  const auto windows = ParsePetWindows("2200 600|1300 1330");
  ASSERT_EQ(windows.size(), 2u);
  for (const auto [minute, asleep] : {std::pair{21 * 60 + 59, false},
                                      {22 * 60, true},
                                      {5 * 60 + 59, true},
                                      {6 * 60, false},
                                      {13 * 60 + 10, true}}) {
    EXPECT_EQ(InAnyWindow(windows, minute), asleep) << minute;
  }
  EXPECT_TRUE(ParsePetWindows("none").empty());
  EXPECT_FALSE(LivesAreStale(0, 5));  // The very first day never refills.
  EXPECT_FALSE(LivesAreStale(7, 7));
  EXPECT_TRUE(LivesAreStale(8, 7));
  const std::vector<EPetAttribute> all{EPetAttribute::Quiet, EPetAttribute::Clingy,
                                       EPetAttribute::Bite};
  EXPECT_EQ(TraitsAlone(all, {EPetAttribute::Clingy}),
            (std::vector{EPetAttribute::Quiet, EPetAttribute::Bite}));
  // Two pets of three traits each, four of them served, with 5 and 7 lives.
  EXPECT_FLOAT_EQ(PetCommentRate(4, 6, 12), 8);
  EXPECT_FLOAT_EQ(PetCommentRate(0, 0, 12), 0);
}

TEST(PetRulesTest, ASlotButtonsLook) {
  struct Case {
    bool chosen, has, cant_build;
    int background, front;
  };
  for (const Case& c : std::initializer_list<Case>{{true, false, false, 2, 0},
                                                   {true, true, false, 2, 2},
                                                   {true, false, true, 2, 2},
                                                   {false, true, false, 1, 1},
                                                   {false, false, true, 0, 3},
                                                   {false, false, false, 0, 0}}) {
    const SlotLook look = CalculateIdx(c.chosen, c.has, c.cant_build);
    EXPECT_EQ(look.background, c.background) << c.chosen << c.has << c.cant_build;
    EXPECT_EQ(look.front, c.front) << c.chosen << c.has << c.cant_build;
  }
}

TEST_F(PetsTest, ThePetChecksInAfterItsTenantAndSleepsInItsBedWithTheLightOff) {
  Start();
  SetHour(7);
  RoomManager::Instance()->FastFinishBuilding(kRoom);
  Contract contract(Room());
  contract.AddCandidate(kTeacher);
  contract.Sign();
  const Ref<RenterStateData> tenant = Room()->GetRenter(0);
  const Ref<PetStateData> pet = tenant->renter_pet;
  ASSERT_TRUE(pet);
  EXPECT_FALSE(pet->GetObject().Active());
  ASSERT_TRUE(Within(180, [&] { return pet->GetObject().Active(); }));
  EXPECT_EQ(pet->CurPetState(), PetStateType::CheckIn);
  EXPECT_TRUE(Within(1, [&] { return pet->Position() == Room()->PetBornTrans()->Position(); }));
  ASSERT_TRUE(Within(10, [&] { return pet->CurPetState() > PetStateType::CheckIn; }))
      << static_cast<int>(pet->CurPetState()) << " " << tenant->check_in;

  ASSERT_TRUE(Within(24 * 60, [&] { return pet->CurPetState() == PetStateType::Sleep; }));
  ASSERT_TRUE(Within(30, [&] { return !pet->IsPlayerInPathFinding(); }));
  EXPECT_EQ(pet->Position(), Room()->GetPetBedTrans(0)->Position());
  EXPECT_EQ(pet->SkeletonAnim()->AnimationName(), "shuijiao");
  EXPECT_FALSE(Room()->GetObject().Find("Base/Finished/PetBed0")->ActiveSelf());
  if (tenant->CurRenterState() == RenterStateType::Sleep) EXPECT_FALSE(Room()->TurnOnLight());

  // The eviction takes the pet too.
  Room()->LetRoomRenterLeave();
  Play("wait 0.1");
  EXPECT_FALSE(pet);
}

TEST_F(PetsTest, APlayAtAPieceSpendsOneLifeAndASaleMidPlayEndsItAngryOnce) {
  Start();
  SetHour(8);
  // A piece for another size is no piece for it.
  Slot(1)->OnPlacePetFurniture(kChewBone);
  EXPECT_FALSE(Room()->HasPetFurniture(EPetAttribute::BigEater, EScaleType::Small));
  Slot(1)->OnPlacePetFurniture(kBowl);
  EXPECT_FALSE(Room()->HasContainOnePetFurniture(kChewBone));  // Replaced, not orphaned.
  EXPECT_TRUE(Room()->HasPetFurniture(EPetAttribute::BigEater, EScaleType::Small));
  EXPECT_EQ(Prefs::GetInt(Concat("scene1room", kRoom, "slot1petFurnitureId")), kBowl);
  Slot(2)->OnPlacePetFurniture(kToyMouse);
  Slot(3)->OnPlacePetFurniture(kWheel);
  const Ref<RenterStateData> tenant = SignAndMoveIn();
  const Ref<PetStateData> pet = tenant->renter_pet;
  ASSERT_TRUE(pet);

  int playing = 0;
  ASSERT_TRUE(Within(6 * 60, [&] {
    for (int slot = 1; slot <= 3; ++slot) {
      if (Slot(slot)->CurPetFurnitureInfo()->GetBusyState()) playing = slot;
    }
    return playing > 0 && pet->SkeletonAnim()->AnimationName().starts_with("wan");
  }));
  const int sold = Slot(playing)->CurSlotPetFurnitureId();
  const int before = pet->GetPetLifeCount();
  ASSERT_GT(before, 0);
  Slot(playing)->OnRemovePetFurniture();
  EXPECT_EQ(pet->GetPetLifeCount(), before - 1);
  EXPECT_EQ(pet->SkeletonAnim()->AnimationName(), "zt_sq");
  EXPECT_FALSE(Room()->HasContainOnePetFurniture(sold));
  EXPECT_EQ(Prefs::GetInt(Concat("scene1room", kRoom, "slot", playing, "petFurnitureId")), 0);
  // The play's own end would have come within a minute: it must not spend another life.
  Within(2, [] { return false; });
  EXPECT_EQ(pet->GetPetLifeCount(), before - 1);
  EXPECT_GE(pet->GetPetLifeCount(), 0);
}

// In the evening the corgi wants its tenant at the wheel; a tenant called away ends the play.
TEST_F(PetsTest, AJointPlayBringsTheTenantAndEndsWhenTheTenantIsCalledAway) {
  Start();
  SetHour(8);
  Slot(1)->OnPlacePetFurniture(kWheel);
  const Ref<RenterStateData> tenant = SignAndMoveIn();
  const Ref<PetStateData> pet = tenant->renter_pet;
  SetHour(19);
  ASSERT_TRUE(Within(90, [&] { return tenant->IsPlayingWithPet(); }));
  const Ref<PetFurnitureInfo> wheel = Slot(1)->CurPetFurnitureInfo();
  EXPECT_TRUE(wheel->GetBusyState());
  const int lives = pet->GetPetLifeCount();
  tenant->CurrentState()->ForceEndState();
  Play("wait 0.1");
  EXPECT_FALSE(wheel->GetBusyState());
  EXPECT_EQ(pet->GetPetLifeCount(), lives - 1);
}

// The corgi wants its teacher at the wheel from two, as the teacher comes home from work: one on
// its way in is waited for, not taken for an absence that ends the play angry and spends a life.
class PetsAtHomeComingTest : public PetsTest {
 protected:
  PetsAtHomeComingTest() {
    WriteTable(tables_.Path(), TableId::Pet,
               AlteredRows(TableId::Pet, {{kCorgi, R"({"SleepTime": "2300 700",
                                                      "InteractiveTime": "none",
                                                      "InteractiveWithRenterTime": "1400 1600"})"}}));
  }
};

TEST_F(PetsAtHomeComingTest, AJointPlayWaitsForATenantOnItsWayHome) {
  Start();
  SetHour(8);
  Slot(1)->OnPlacePetFurniture(kWheel);
  const Ref<RenterStateData> tenant = SignAndMoveIn();
  const Ref<PetStateData> pet = tenant->renter_pet;
  ASSERT_TRUE(pet);
  const int lives = pet->GetPetLifeCount();
  SetHour(13);
  bool called_on_the_way = false;
  ASSERT_TRUE(Within(120, [&] {
    called_on_the_way |= TimeManager::Instance().Time().hour >= 14 && !tenant->RenterInRoom();
    return tenant->IsPlayingWithPet();
  }));
  EXPECT_TRUE(called_on_the_way);
  EXPECT_TRUE(tenant->RenterInRoom());
  EXPECT_EQ(pet->GetPetLifeCount(), lives);
}

// The teacher goes out to eat at half past five, and the corgi goes too, at its tenant's pace.
TEST_F(PetsTest, TheDogGoesOutWithItsTenantAndComesHomeWithIt) {
  Start();
  SaveEveryVenue();
  Restart();
  StaffEveryVenue();
  SetHour(8);
  const Ref<RenterStateData> tenant = SignAndMoveIn();
  const Ref<PetStateData> pet = tenant->renter_pet;
  const float own_speed = pet->PathSpeed();
  SetHour(17);
  ASSERT_TRUE(Within(90, [&] { return pet->CurPetState() == PetStateType::OutHouse; }));
  EXPECT_FALSE(pet->InRoom());
  EXPECT_EQ(pet->PathSpeed(), tenant->PathSpeed());
  ASSERT_TRUE(Within(180, [&] { return pet->CurPetState() != PetStateType::OutHouse; }));
  EXPECT_TRUE(pet->InRoom());
  EXPECT_EQ(pet->PathSpeed(), own_speed);
}

// The places where a pet and its tenant come to a piece and play at it lie on the walk grid, from
// every slot of every home.
TEST_F(PetsTest, APiecesPlacesLieOnTheWalkGridFromEverySlotOfEveryHome) {
  Start();
  RoomManager::Instance()->FastFinishBuilding(kRoom);
  Slot(1)->OnPlacePetFurniture(kBowl);
  const Ref<PetFurnitureInfo> piece = Slot(1)->CurPetFurnitureInfo();
  const Ref<PetFurnitureAnimInfo> places = piece->GetPetFurnitureAnimInfo(1);
  ASSERT_TRUE(places);
  std::vector<Vec2> offsets;
  for (const Ref<Object>& place : {places->PetEntransTrans(), places->PetInteractTrans(),
                                   places->RenterEntransTrans(), places->RenterInteractTrans()}) {
    const Vec2 offset = place->Position() - piece->GetObject().Position();
    offsets.push_back(Vec2(piece->GetObject().WorldScale().x < 0 ? -offset.x : offset.x, offset.y));
  }
  const Ref<GameMap> map = GameMapManager::Instance()->GetGameMap(GameMapType::eRole);
  int seen = 0;
  for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
    for (const int slot : {1, 2, 3}) {
      const Ref<Object> anchor = room->GetObject().Find(Concat("Anchors/PetSlot", slot));
      if (!anchor) continue;
      ++seen;
      // A mirrored slot mirrors its piece, and the places about it.
      const float facing = anchor->WorldScale().x < 0 ? -1.f : 1.f;
      for (const Vec2 offset : offsets) {
        EXPECT_TRUE(map->GetNearestNodeByWorldPos(
            anchor->Position() + Vec2(offset.x * facing, offset.y), 0))
            << room->RoomID() << " slot " << slot << " " << offset.x << "," << offset.y;
      }
    }
  }
  EXPECT_GT(seen, 0);
}

TEST_F(PetsTest, ARestartKeepsTheSlotsPiecesAndLives) {
  Start();
  SetHour(8);
  const Ref<RenterStateData> tenant = SignAndMoveIn();
  Slot(2)->OnPlacePetFurniture(kBowl);
  tenant->renter_pet->ReduceOneLifeCount();
  const int lives = tenant->renter_pet->GetPetLifeCount();
  EXPECT_EQ(Prefs::GetInt(Concat("scene1", kRoom, "PetLifeCount0")), lives);

  Restart();
  Play("wait 0.3");
  EXPECT_EQ(Slot(1)->CurSlotPetFurnitureId(), 0);
  EXPECT_EQ(Slot(2)->CurSlotPetFurnitureId(), kBowl);
  EXPECT_TRUE(Room()->HasContainOnePetFurniture(kBowl));
  const Ref<PetStateData> pet = Room()->GetRenter(0)->renter_pet;
  ASSERT_TRUE(pet);
  EXPECT_EQ(pet->GetPetLifeCount(), lives);
  EXPECT_NE(pet->CurPetState(), PetStateType::CheckIn);
}

class PetPanelsTest : public PetsTest {
 protected:
  PetPanelsTest() : PetsTest(true) {}

  static Ref<RoomUpdateUI> OpenPanel() {
    Room()->ShowUpdateUI();
    return RoomUpdateUI::Instance();
  }
  // Opens the shop's frame from the panel, a frame after any earlier one has closed.
  void OpenShop(RoomUpdateUI& panel) {
    Play("wait 0.1");
    panel.OnGoShopBtnClick();
    ASSERT_TRUE(PetFurnitureShopUI::IsOpen());
  }
  static Ref<PetFurnitureShopItemUI> ShopRow(const RoomUpdateUI& panel, int piece) {
    for (const Ref<PetFurnitureShopItemUI>& row : panel.ShopItems()) {
      if (row->Row().Id() == piece) return row;
    }
    return nullptr;
  }
  static float Coins() { return GameManager::Instance()->GetCoin(); }
};

TEST_F(PetPanelsTest, APieceIsPaidForOnlyWhenItGoesIntoAnEmptySlotAndASalePaysForWhatWentOut) {
  Start();
  RoomManager::Instance()->FastFinishBuilding(kRoom);
  GameManager::Instance()->RefreshCoin(100000, "test");
  const Ref<RoomUpdateUI> panel = OpenPanel();
  panel->OnPetFurnitureTabClick();
  ASSERT_EQ(panel->CurSelectSlotID(), 1);
  const PetFurnitureRow bowl = PetFurnitureReps().GetByPK(kBowl);

  const float before = Coins();
  OpenShop(*panel);
  ShopRow(*panel, kBowl)->OnBuyPetFurnitureBtnClick();
  EXPECT_EQ(Coins(), before - static_cast<float>(bowl.Price()));
  EXPECT_EQ(Slot(1)->CurSlotPetFurnitureId(), kBowl);
  // The piece in place, the shop closes.
  Play("wait 0.1");
  EXPECT_TRUE(PetFurnitureShopUI::InstanceIsNull());
  // On a filled slot the press takes nothing and places nothing.
  OpenShop(*panel);
  ShopRow(*panel, kToyMouse)->OnBuyPetFurnitureBtnClick();
  EXPECT_EQ(Coins(), before - static_cast<float>(bowl.Price()));
  EXPECT_EQ(Slot(1)->CurSlotPetFurnitureId(), kBowl);
  EXPECT_FALSE(Room()->HasContainOnePetFurniture(kToyMouse));

  panel->SellPetFurniture();
  EXPECT_EQ(Coins(), before - static_cast<float>(bowl.Price() - bowl.RecyclePrice()));
  EXPECT_EQ(Slot(1)->CurSlotPetFurnitureId(), 0);
  panel->SellPetFurniture();  // An empty slot pays nothing.
  EXPECT_EQ(Coins(), before - static_cast<float>(bowl.Price() - bowl.RecyclePrice()));

  // Without the coins, nothing.
  GameManager::Instance()->RefreshCoin(-Coins(), "test");
  ShopRow(*panel, kBowl)->OnBuyPetFurnitureBtnClick();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Slot(1)->CurSlotPetFurnitureId(), 0);
}

// The shop is a frame of its own: opened by a tap on an empty slot's button, closed by its own
// close button, and taken away with the panel's tab or the panel itself.
TEST_F(PetPanelsTest, TheShopOpensFromAnEmptySlotAndClosesWithItsButtonTheTabOrThePanel) {
  Start();
  RoomManager::Instance()->FastFinishBuilding(kRoom);
  Play(Concat(
      "look Room", kRoom, " \n tap Room", kRoom,
      " \n wait-for RoomUpdateUI/PetFurnitureTab \n tap RoomUpdateUI/PetFurnitureTab \n"
      "tap RoomUpdateUI/PetFurniturePage/Piece/Empty/GoShop \n wait-for PetFurnitureShopUI"));
  ASSERT_TRUE(PetFurnitureShopUI::IsOpen());
  EXPECT_FALSE(RoomUpdateUI::Instance()->ShopItems().empty());
  Play("tap PetFurnitureShopUI/Close \n wait 0.2");
  EXPECT_TRUE(PetFurnitureShopUI::InstanceIsNull());
  EXPECT_TRUE(RoomUpdateUI::Instance()->ShopItems().empty());
  EXPECT_FALSE(RoomUpdateUI::InstanceIsNull());

  Play("tap RoomUpdateUI/PetFurniturePage/Piece/Empty/GoShop \n wait-for PetFurnitureShopUI");
  RoomUpdateUI::Instance()->OnPetTabClick();
  Play("wait 0.2");
  EXPECT_TRUE(PetFurnitureShopUI::InstanceIsNull());

  // The tutorial's steps press the same: the shop, then the toy mouse into the chosen slot.
  GameManager::Instance()->RefreshCoin(100000, "test");
  RoomUpdateUI::Instance()->OnPetFurnitureTabClick();
  RoomUpdateUI::Instance()->OnGuideTargetClick(14007);
  ASSERT_TRUE(PetFurnitureShopUI::IsOpen());
  RoomUpdateUI::Instance()->OnGuideTargetClick(14010);
  EXPECT_EQ(Slot(1)->CurSlotPetFurnitureId(), kToyMouse);

  OpenShop(*RoomUpdateUI::Instance());
  RoomUpdateUI::Instance()->CloseUpdatableUI(true);
  Play("wait 0.2");
  EXPECT_TRUE(PetFurnitureShopUI::InstanceIsNull());
}

// In a district with pets each place's bed is drawn where its pet sleeps, while a tenant of that
// place keeps a pet: an empty room shows no beds, and a tenant who leaves takes the bed along.
TEST_F(PetPanelsTest, APetPlaceHasItsBedDrawnWhereItsPetSleepsWhileItHasAPet) {
  Start();
  RoomManager::Instance()->FastFinishBuilding(kRoom);
  const auto bed = [](int place) {
    return Room()->GetObject().Find(Concat("Base/Finished/PetBed", place));
  };
  for (const int place : {0, 1}) {
    ASSERT_TRUE(bed(place));
    EXPECT_FALSE(bed(place)->ActiveSelf()) << place;
    EXPECT_EQ(bed(place)->Position(), Room()->GetPetBedTrans(place)->Position());
  }
  Contract contract(Room());
  contract.AddCandidate(kTeacher);
  contract.Sign();
  ASSERT_TRUE(Room()->GetRenter(0));
  const int place = Room()->GetRenter(0)->CurRenterSpawnData()->room_index;
  EXPECT_TRUE(bed(place)->ActiveSelf());
  EXPECT_FALSE(bed(1 - place)->ActiveSelf());

  Room()->LetRoomRenterLeave();
  Play("wait 0.1");
  EXPECT_FALSE(bed(place)->ActiveSelf());
}

TEST_F(PetPanelsTest, TheCardsShowEachPlacesPetAndForgetOneThatIsGone) {
  Start();
  SetHour(8);
  Slot(1)->OnPlacePetFurniture(kBowl);
  const Ref<RenterStateData> tenant = SignAndMoveIn();
  const Ref<RoomUpdateUI> panel = OpenPanel();
  panel->OnPetTabClick();
  const auto cards = FindAllOfType<PetInfoItemUI>();
  ASSERT_EQ(std::ssize(cards), Room()->max_renter_num);
  EXPECT_EQ(cards[0]->Pet(), tenant->renter_pet);
  // The corgi is a big eater, and the bowl is for pets of its size.
  bool matched = false;
  for (const auto& tag : cards[0]->GetObject().GetAllInChildren<PetAttributeTagItem>()) {
    if (tag->Key() == "Pet_Attribute_BigEater") matched = tag->State() == TagState::Match;
  }
  EXPECT_TRUE(matched);
  cards[0]->SetPetBaseInfo(nullptr);
  EXPECT_FALSE(cards[0]->Pet());
}

// Pictures of the pets' pages and of a pet at home by day and night, in both languages, into the
// folder that DOORSTEP_SHOTS names.
class PetShotsTest : public PetPanelsTest {
 protected:
  void SetUp() override {
    folder_ = ShotsFolder();
    if (folder_.empty()) GTEST_SKIP() << "DOORSTEP_SHOTS names no folder";
  }
  void Shot(const std::string& name) {
    Play(Concat("wait 1 \n shot ", (folder_ / (name + ".png")).string()));
  }
  std::filesystem::path folder_;
};

TEST_F(PetShotsTest, PetPagesAndAPetAtHome) {
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string name = ShotLanguage(language);
    options_.language = language;
    options_.profile = folder_ / ".profile" / Concat("pets-", name);
    std::filesystem::remove_all(options_.profile);
    Start();
    SetHour(8);
    RoomManager::Instance()->FastFinishBuilding(kRoom);
    GameManager::Instance()->RefreshCoin(100000, "test");
    Room()->ShowUpdateUI();
    Play(
        "wait 0.5 \n tap RoomUpdateUI/TenantTab \n tap RoomUpdateUI/Recruit \n wait 0.5 \n tap "
        "RoomRentUI/Career1005");
    Shot(name + "-RoomRentUIForPet");
    Play("tap RoomRentUI/Recruit \n wait 5");
    Shot(name + "-RoomRentUIForPet-contract");
    RoomRentUI::Instance()->OnCloseButtonClick();
    if (!RoomRentUI::InstanceIsNull()) RoomRentUI::Instance()->OnCloseButtonClick();
    Play("wait 0.5");
    Slot(1)->OnPlacePetFurniture(kBowl);
    Slot(2)->OnPlacePetFurniture(kToyMouse);
    const Ref<RenterStateData> tenant = SignAndMoveIn();
    SetHour(10);
    Play(Concat("look Room", kRoom));
    Within(20, [] { return false; });
    Shot(name + "-pet-day");
    // At a piece, playing, close up.
    const Ref<PetStateData> pet = tenant->renter_pet;
    Within(240, [&] { return pet->SkeletonAnim()->AnimationName().starts_with("wan"); });
    Play(Concat("zoom 5 \n look ", pet->GetObject().Path()));
    Shot(Concat(name, "-pet-playing-", pet->SkeletonAnim()->AnimationName()));
    Play("zoom -5");
    // In the evening, at the wheel with its tenant.
    Slot(3)->OnPlacePetFurniture(kWheel);
    SetHour(19);
    Within(90, [&] { return tenant->IsPlayingWithPet(); });
    Within(8, [] { return false; });
    Play(Concat("look Room", kRoom));
    Shot(name + "-pet-evening");
    Slot(3)->OnRemovePetFurniture();
    Play(Concat("zoom 5 \n look ", tenant->renter_pet->GetObject().Path()));
    Shot(name + "-pet-close");
    Play("zoom -5");
    const Ref<RoomUpdateUI> panel = OpenPanel();
    panel->OnPetTabClick();
    Shot(name + "-RoomUpdateUIForPet-pets");
    panel->OnPetFurnitureTabClick();
    Shot(name + "-RoomUpdateUIForPet-furniture");
    panel->OnGoShopBtnClick();
    Shot(name + "-RoomUpdateUIForPet-shop");
    panel->CloseUpdatableUI(false);
    SetHour(23);
    Within(40, [] { return false; });
    Play(Concat("look Room", kRoom));
    Shot(name + "-pet-night");
    Play(Concat("zoom 5 \n look ", tenant->renter_pet->GetObject().Path()));
    Shot(name + "-pet-asleep");
    Play("zoom -5");
  }
}

}  // namespace
}  // namespace doorstep
