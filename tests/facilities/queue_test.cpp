// Visits to a small fixture of a venue in the first district: its own rows, a stand-in for the
// building, and real tenants who walk there from their rooms.
#include <map>
#include <set>

#include "characters/activities/venue_visits.h"
#include "characters/pet/pet_state_data.h"
#include "characters/tenant/renter_state_data.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "facilities/points/consume_point_base.h"
#include "facilities/queue/fishing.h"
#include "facilities/queue/fishing_furniture_info.h"
#include "facilities/queue/gym_furniture_item.h"
#include "facilities/queue/interaction_data.h"
#include "facilities/queue/interaction_service.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/queue/queue_info.h"
#include "facilities/queue/queue_messages.h"
#include "facilities/queue/spa.h"
#include "facilities/queue/swimming.h"
#include "facilities/queue/team_shows.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"
#include "platform/storage/temporary_folder.h"
#include "rooms/recruiting/contract.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "support/district_test.h"
#include "support/test_tables.h"
#include "tables/enums.h"

namespace doorstep {

// Stands in for a shop or an amenity: every answer is a knob of the test.
class TestVenue final : public Component, public IQueueInfo {
 public:
  // Only a Facility asks for coins. With any other type both price queries give 0, though the
  // charge is still counted.
  QueueType type = QueueType::Facility;
  // The ids of the top-level steps. The later steps of a chain are not listed here; they are
  // reached through NextId.
  std::vector<int> steps;
  std::map<int, int> open;   // By consume id; absent is 9.
  std::map<int, int> hired;  // By employee id; absent is 9.
  // Steps whose UnlockStage is above this are left out of a visit.
  int stage = 1;
  int max_queue = 3;
  // The time of a whole chain, which its steps share by their weights, and not the time of each
  // step.
  float seconds = 4;
  int price = 10;
  // Runs once, at the next service that ends with talking. A test uses it to act from inside the
  // point's own step.
  std::function<void()> on_service_talking;
  // Mutable because the queue reports through const methods.
  mutable int receptions = 0;
  mutable int charges = 0;  // Visitors who paid, or paid nothing at a free step.

  Ref<NewCommonPointsQueue> Queue() const { return Get<NewCommonPointsQueue>(); }
  // Sets the points up before the queue that uses them, then announces the change. The knobs that
  // the queue reads on being set up, such as steps, must be in place by now. A second call sets
  // the same queue up again, which ends the visits of its old steps.
  void Open() {
    for (const Ref<ConsumePointBase>& point : GetConsumePointList()) point->InitQueueInfo(this);
    Queue()->Init(this);
    Refresh();
  }
  // To be called after a change of stage or open counts, which are plain fields that announce
  // nothing themselves.
  void Refresh() { DispatchQueueEvent(ConsumePointChangeEvent{}); }

  QueueType GetQueueType() const override { return type; }
  std::vector<Ref<ConsumePointBase>> GetConsumePointList() const override {
    return GetObject().GetAllInChildren<ConsumePointBase>(true);
  }
  int GetQueueOwnerId() const override { return 1; }
  int GetQueueOwnerStage() const override { return stage; }
  int GetMaxQueueCount() const override { return max_queue; }
  std::vector<int> GetInteractionRegularList() const override { return steps; }
  // The default of 9 is more than any venue here has places, so everything is open unless a test
  // says otherwise.
  int GetConsumeOpenCount(int id) const override { return open.contains(id) ? open.at(id) : 9; }
  int GetHiredEmployeeCount(int id) const override { return hired.contains(id) ? hired.at(id) : 9; }
  // The employee id is ignored: the one waiter answers for all of them, at index 0 only. Until a
  // test sets it the result is null, which stands for a place with nobody in it.
  Ref<IQueueStaff> GetEmployeeByIdx(int, int index) const override {
    return index == 0 ? waiter : nullptr;
  }
  Ref<IQueueStaff> waiter;
  void ShowServiceTalking(Ref<RenterStateData>) override {
    // The hook is cleared before it runs, so a callback that leads back here does not run a second
    // time.
    if (on_service_talking) Call(std::exchange(on_service_talking, nullptr));
  }
  void NotifyReceptionMission() const override { ++receptions; }
  float GetQueueInteractionTime(int) const override { return seconds; }
  int GetConsumeGold() const override {
    // Counts each query, even when the answer is 0, so the number is how often visitors paid and
    // not how much.
    ++charges;
    return type == QueueType::Facility ? price : 0;
  }
  // The same price without counting, so that asking what a visit would cost does not look like a
  // payment.
  int GetBaseConsumeGold() const override { return type == QueueType::Facility ? price : 0; }
  bool HasServiceTarget() const override { return Queue()->HasServiceTarget(); }
};

REGISTER_COMPONENT(TestVenue);

// A waiter who stays at its counter, or a performer with its music.
class TestStaff final : public RoleStateData, public IQueueStaff {
 public:
  Ref<Object> music;
  // Null for a waiter. Only the concert's singer is given an object here.
  Ref<Object> MusicGo() const override { return music; }
  RoleStateData& StaffRole() override { return *this; }
  int ServingInteractionRegularId() const override { return serving_; }
  void SetServingInteractionRegularId(int id) override { serving_ = id; }
  // Always in place, so a service never has to wait for the staff to walk up. Whatever waiting a
  // test sees comes from the visitors.
  bool InWorkingPos() const override { return true; }
  Vec2 StaffWorkPos() const override { return Position(); }
  // Has to agree with the index at which TestVenue gives its waiter out.
  int StaffIndex() const override { return 0; }

 private:
  int serving_ = 0;
};

REGISTER_COMPONENT(TestStaff, Animator);

namespace {

constexpr int kTeacher = 1005;
constexpr int kChild = 1014;
// Rooms that stand from the start.
constexpr int kRooms[] = {10000, 10001, 10002, 10003};

// A place on the dance square's plot, by its cells from the far corner.
Vec2 Cell(float x, float y) {
  // Turns cells of the slanted grid into world units: a step in x goes right by 0.5 and down by
  // 0.25, a step in y left by 0.5 and down by 0.25. Cell (10, 7) is 1.5 to the right and 4.25
  // below the origin, so (1.5, -38.25).
  const Vec2 origin(0, -34);
  return origin + Vec2((x - y) * 0.5f, -(x + y) * 0.25f);
}

// The position as an XML attribute, to be put straight into a tag of the fixtures.
std::string At(float x, float y) {
  const Vec2 at = Cell(x, y);
  return Format("position=\"{0} {1}\"", at.x, at.y);
}

// A point of the given component, named like P901_0. Its Visitor child has no position of its own,
// so the visitor stands on the point itself.
std::string PointXml(std::string_view kind, int consume_id, int index, float x, float y) {
  return Format(R"(<{0} name="P{1}_{2}" ConsumeId="{1}" Index="{2}" MainRolePosParent="Visitor" {3}>
                     <Object name="Visitor"/></{0}>)",
                kind, consume_id, index, At(x, y));
}

// The common ground of the visits. A test calls Start(), then Build(), then Sign() and GoOut(),
// and watches the venue and tenants with Within() until the outing is over. The venue finder leads
// tenants to the venue built last, since each Build() replaces venue_ and entrance_.
class VisitTest : public DistrictTest {
 protected:
  // The district, with the rows of the fixture. Both go with the run.
  void Start() {
    // The district starts with its own tables, and the fixture's rows replace some of them
    // afterwards. They have to be in before Build(), whose queue reads its steps from them.
    DistrictTest::Start();
    // The steps: a chain of three (the last from stage 2), a second top-level step, a step that
    // needs a waiter, a group step, and the pool's two.
    UseTable(TableId::CommonQueueAnimation, R"({id: 1, InteractionAnim: ["huxi"]},
        {id: 2, RcAnim: ["huxi"], InteractionAnim: ["huxi"]},
        {id: 3, RcAnim: ["sj3"], InteractionAnim: ["ss_spa_Swimming"]},
        {id: 5, RcAnim: ["sj2"], InteractionAnim: ["hx"]})");
    // Row 2 needs employee 7 at its place, row 3 needs the performer, employee 8, and rows 5 and 6
    // give the pet a clip of its own.
    UseTable(TableId::CommonRegularConsumeInfo, R"({id: 1, RenterAnimId: [1]},
        {id: 2, RenterAnimId: [1], NeedServerEmployee: {EmployeeId: 7, EmployeeIdx: 0, AnimId: 0}},
        {id: 4, RenterAnimId: [2]},
        {id: 5, RenterAnimId: [1], PetAnimId: 3}, {id: 6, RenterAnimId: [1], PetAnimId: 5},
        {id: 3, RenterAnimId: [1], NeedMoodEmployee: [{EmployeeId: 8, EmployeeIdx: -1, AnimId: 1}]})");
    UseTable(TableId::CommonQueueEmployee, R"({id: 7, EmployeeMoney: [1]},
        {id: 8, EmployeeMoney: [0], IsServer: 0, BeginServeType: NeedAllReachPoint, CanInterupt: 1})");
    UseTable(TableId::CommonQueueConsume, R"({id: 901}, {id: 902}, {id: 903}, {id: 904},
        {id: 905}, {id: 910}, {id: 921}, {id: 922}, {id: 923}, {id: 931},
        {id: 941}, {id: 942})");
    // A step's id and its ConsumeId are different things: the second says at which points it is
    // served. Steps 910 and 911 share points, as do 921 and 924, and 901 and 906, so one layout of
    // points can be run under different rules. The chains are 901 to 902 to 903, 906 to 905, and
    // 941 to 942.
    UseTable(TableId::CommonQueueInteractionRegular, R"(
        {id: 901, NextId: 902, InteractiveType: Normal, ConsumeId: 901, NeedConsumeCoin: 0,
         InteractionRegularInfoID: [1, 1]},
        {id: 902, NextId: 903, InteractiveType: Normal, ConsumeId: 902,
         InteractionRegularInfoID: [1, 1]},
        {id: 903, UnlockStage: 2, TimeWeight: 2, InteractiveType: Normal, ConsumeId: 903,
         NeedConsumeCoin: 0, InteractionRegularInfoID: [1, 1]},
        {id: 904, InteractiveType: Normal, ConsumeId: 904, InteractionRegularInfoID: [1]},
        {id: 905, InteractiveType: Normal, ConsumeId: 905, InteractionRegularInfoID: [2]},
        {id: 906, NextId: 905, InteractiveType: Normal, ConsumeId: 901, NeedConsumeCoin: 0,
         InteractionRegularInfoID: [1, 1]},
        {id: 910, InteractiveType: Team, ConsumeId: 910, Param: "{\"time\": 20, \"count\": -1}",
         InteractionRegularInfoID: [1, 1, 1]},
        {id: 911, InteractiveType: Team, ConsumeId: 910, Param: "{\"time\": 20, \"count\": -1}",
         InteractionRegularInfoID: [3, 3, 3]},
        {id: 921, InteractiveType: Normal, ConsumeId: 921, InteractionRegularInfoID: [1, 1]},
        {id: 922, InteractiveType: Normal, ConsumeId: 922, InteractionRegularInfoID: [1]},
        {id: 931, InteractiveType: Normal, ConsumeId: 931, InteractionRegularInfoID: [4]},
        {id: 941, NextId: 942, InteractiveType: Normal, ConsumeId: 941, NeedConsumeCoin: 0,
         InteractionRegularInfoID: [5]},
        {id: 942, InteractiveType: Normal, ConsumeId: 942, InteractionRegularInfoID: [6]},
        {id: 924, InteractiveType: Normal, ConsumeId: 921, InteractionRegularInfoID: [1, 1],
         RandomEvent: {consumeId: 923, rate: 100, waitTime: 200, rndRenterAnim: [1]}})");
    // Asked when a tenant sets out, whatever shop or amenity it had in mind. Until a test builds a
    // venue there is none to visit, which the last test depends on.
    SetVenueFinder([this](bool, int) -> std::optional<VisitVenue> {
      if (!venue_) return std::nullopt;
      return VisitVenue{.queue = venue_->Queue(), .entrance = entrance_, .built = true};
    });
  }

  // A venue whose queue and points are given as XML, set up with these steps.
  // More attributes of the venue's object may be given, for a queue of another kind.
  Ref<TestVenue> Build(std::string_view queue_kind, std::string points, std::vector<int> steps,
                       std::string_view attributes = "") {
    // The line has three places, from Q0 nearest the points to Q2. The placeholders are not in
    // reading order: 6 is the points and 7 the further attributes of the venue's own object.
    const std::string xml = Format(
        R"(<Object name="Venue" with="TestVenue {0}" queuePoints="Line/Q0, Line/Q1, Line/Q2"
                   FinishPos="Finish" {7}>
             <Object name="Line"><Object name="Q0" {1}/><Object name="Q1" {2}/>
               <Object name="Q2" {3}/></Object>
             <Object name="Finish" {4}/><Object name="Entrance" {5}/>{6}</Object>)",
        queue_kind, At(13, 14), At(11, 14), At(9, 14), At(17, 14), At(15, 16), points, attributes);
    const Ref<Object> root = Template::FromXml(xml).Instantiate(nullptr);
    venue_ = root->Get<TestVenue>();
    entrance_ = root->Find("Entrance");
    // The steps have to be set before Open() hands the venue to the queue.
    venue_->steps = std::move(steps);
    venue_->Open();
    return venue_;
  }

  // Signs up to four tenants of one career, one to a room. More than four would ask the span for
  // rooms it does not have.
  std::vector<Ref<RenterStateData>> Sign(int career, int count) {
    std::vector<Ref<RenterStateData>> tenants;
    for (const int room_id : std::span(kRooms).first(count)) {
      // The room has to be finished before a contract can put a tenant in it.
      RoomManager::Instance()->FastFinishBuilding(room_id);
      Contract contract(RoomManager::Instance()->GetRoomByID(room_id));
      contract.AddCandidate(career);
      contract.Sign();
      tenants.push_back(RoomManager::Instance()->GetRoomByID(room_id)->GetRenter(0));
    }
    // Driven up, and moved in.
    EXPECT_TRUE(AllMovedIn(tenants));
    // Returned in the order of the rooms. All have moved in by now, so an outing can follow at
    // once.
    return tenants;
  }

  // Sends them out: a moment before their afternoon's outing, the schedule goes on from the
  // window before it.
  static void GoOut(const std::vector<Ref<RenterStateData>>& tenants) {
    // The first tenant's timetable stands for the others, who have the same career and so the same
    // hours.
    for (const auto& entry : tenants.front()->StateTimeList()) {
      // Takes the first outing that begins at noon or later; morning ones are skipped.
      if (entry.state_type != RenterStateType::OutHouse || entry.time.begin_time < 12 * 60)
        continue;
      TimeData time = TimeManager::Instance().Time();
      // Five minutes early. An outing at 15:00 begins at minute 900, so the clock is set to 895,
      // which is 14:55. If that time has already been reached today, it is tomorrow's.
      const int64_t start = entry.time.begin_time - 5;
      if (time.hour * 60 + time.minute >= start) ++time.day;
      time.hour = start / 60;
      time.minute = start % 60;
      TimeManager::Instance().SetTime(time);
      return;
    }
    // This macro returns from the function, which is possible only because GoOut() returns
    // nothing.
    FAIL() << "no outing";
  }

  std::set<int> PointsUsed(const Ref<TestVenue>& venue);

  // Null when the tenant is not out, or when its outing is of another kind.
  static SubStateVisit* Visit(const Ref<RenterStateData>& tenant) {
    return dynamic_cast<SubStateVisit*>(tenant->CurOuting());
  }
  // A tenant whose outing is a visit but not under way does not count, so this turns false when
  // the visit ends.
  static bool Visiting(const Ref<RenterStateData>& tenant) {
    SubStateVisit* visit = Visit(tenant);
    return visit && visit->InSubState();
  }

  Ref<TestVenue> venue_;
  Ref<Object> entrance_;
};

TEST_F(VisitTest, TheTimesOfAChainFollowItsWeightsAndTheStage) {
  Start();
  // No points are needed, since only the times are worked out and nobody comes.
  const Ref<TestVenue> venue = Build("NewCommonPointsQueue", "", {901});
  venue->seconds = 8;
  InteractionServiceBase& first = *venue->Queue()->InteractionServiceList().front();
  InteractionData data;
  // At stage 2 all three steps take part, with weights 1, 1 and 2. The 8 seconds are split in
  // four, giving 2, 2 and 4.
  venue->stage = 2;
  data.RefreshInteractionInfo(first);
  EXPECT_FLOAT_EQ(data.GetInteractionWaitTime(901), 2);
  EXPECT_FLOAT_EQ(data.GetInteractionWaitTime(902), 2);
  EXPECT_FLOAT_EQ(data.GetInteractionWaitTime(903), 4);
  // At stage 1 the third step is locked, so two weights of 1 share the 8 seconds, 4 each. The
  // locked one gets 0 and the second has no next step.
  venue->stage = 1;
  data.RefreshInteractionInfo(first);
  EXPECT_FLOAT_EQ(data.GetInteractionWaitTime(902), 4);
  EXPECT_FLOAT_EQ(data.GetInteractionWaitTime(903), 0);
  EXPECT_FALSE(data.HasNextInteractionService(*venue->Queue()->GetNextInteractionService(902)));
}

TEST_F(VisitTest, AQueueFillsServesEveryoneOnceAndTakesTheirCoins) {
  Start();
  const Ref<TestVenue> venue =
      Build("NewCommonPointsQueue", PointXml("NormalConsumePoint", 904, 0, 10, 7), {904});
  // One point and one place in line for four tenants, with a service long enough that the first is
  // still there when the others arrive.
  venue->max_queue = 1;
  venue->seconds = 40;
  const auto tenants = Sign(kTeacher, 4);
  GoOut(tenants);
  int most_waiting = 0;
  // Counts for each tenant how often its visit went from under way to over. A tenant that was let
  // go twice, or joined again, would show more than 1.
  std::map<int, int> ends;
  std::map<int, bool> was;
  ASSERT_TRUE(Within(600, [&] {
    most_waiting = std::max(most_waiting, venue->Queue()->Length());
    for (const auto& tenant : tenants) {
      const bool now = Visiting(tenant);
      if (was[tenant->UniqueID()] && !now) ++ends[tenant->UniqueID()];
      was[tenant->UniqueID()] = now;
    }
    // The sizes are compared so that the wait does not end before all four have had their visit,
    // including those who were turned away.
    return !venue->HasServiceTarget() && std::ranges::none_of(tenants, Visiting) &&
           ends.size() == tenants.size();
  }));
  // One is served at once and one waits; whoever comes meanwhile finds the line full.
  EXPECT_EQ(most_waiting, 1);
  EXPECT_EQ(venue->charges, venue->receptions);
  // Two of the four are served: the one who went straight to the point and the one who waited.
  EXPECT_EQ(venue->receptions, 2);
  for (const auto& [id, count] : ends) EXPECT_EQ(count, 1) << id;
}

TEST_F(VisitTest, AChainTakesAVisitorThroughEveryStepAtThePointsOfItsNumber) {
  Start();
  const Ref<TestVenue> venue = Build("NewCommonPointsQueue",
                                     PointXml("NormalConsumePoint", 901, 0, 10, 7) +
                                         PointXml("NormalConsumePoint", 902, 0, 7, 6) +
                                         PointXml("NormalConsumePoint", 903, 0, 11, 4) +
                                         PointXml("NormalConsumePoint", 904, 0, 8, 3),
                                     {901, 904});
  // Stage 2 opens the third step of the chain, so all of 901 to 903 are walked before the separate
  // step 904.
  venue->stage = 2;
  venue->seconds = 6;
  const auto tenants = Sign(kTeacher, 1);
  GoOut(tenants);
  std::vector<int> visited;
  ASSERT_TRUE(Within(240, [&] {
    for (const Ref<ConsumePointBase>& point : venue->GetConsumePointList()) {
      // A point is noted only when it differs from the last one noted, because a visitor stays at
      // it for many samples.
      if (point->HasServiceTarget() && (visited.empty() || visited.back() != point->ConsumeId())) {
        visited.push_back(point->ConsumeId());
      }
    }
    return !visited.empty() && !venue->HasServiceTarget() && !Visiting(tenants[0]);
  }));
  EXPECT_THAT(visited, testing::ElementsAre(901, 902, 903, 904));
  // One reception for each of the four steps, paid or not.
  EXPECT_EQ(venue->receptions, 4);
  // The second step of the chain charges, and the last top-level step.
  EXPECT_EQ(venue->charges, 2);
}

// Runs one outing of two tenants, and gives the kinds of point that were used.
std::set<int> VisitTest::PointsUsed(const Ref<TestVenue>& venue) {
  // Two tenants go out together, so that the rule is seen on the one who is served first and on
  // the one behind.
  const auto tenants = Sign(kTeacher, 2);
  GoOut(tenants);
  std::set<int> used;
  EXPECT_TRUE(Within(240, [&] {
    for (const Ref<ConsumePointBase>& point : venue->GetConsumePointList()) {
      if (point->HasServiceTarget()) used.insert(point->ConsumeId());
    }
    // Nobody is visiting at the very start either, so the end counts only after some point has
    // been used.
    return !used.empty() && !venue->HasServiceTarget() && std::ranges::none_of(tenants, Visiting);
  }));
  return used;
}

TEST_F(VisitTest, AVisitorWhoseNextChainStepIsUnstaffedLeavesByTheExit) {
  Start();
  // The chain's next point has a waiter's place with nobody in it.
  const Ref<TestVenue> venue = Build(
      "NewCommonPointsQueue",
      PointXml("NormalConsumePoint", 901, 0, 10, 7) + PointXml("NormalConsumePoint", 905, 0, 7, 6),
      {906});
  // Step 905 asks for employee 7, and the venue has no waiter set. Both visitors finish 901, and
  // neither is ever placed at 905.
  EXPECT_EQ(PointsUsed(venue), std::set<int>{901});
}

TEST_F(VisitTest, AVisitorWhoseNextStepIsShutLeavesByTheExitAndTheOthersAreServed) {
  Start();
  const Ref<TestVenue> venue = Build(
      "NewCommonPointsQueue",
      PointXml("NormalConsumePoint", 904, 0, 10, 7) + PointXml("NormalConsumePoint", 921, 0, 7, 6),
      {904, 921});
  // Closed after the queue was set up with both steps, so the visitors learn of it only when they
  // have finished 904.
  venue->open[921] = 0;
  EXPECT_EQ(PointsUsed(venue), std::set<int>{904});
  // Both tenants paid for 904, and the shut step took nothing.
  EXPECT_EQ(venue->charges, 2);
}

// The step's own count is fixed, but its points open with another's, which is down to none.
TEST_F(VisitTest, AStepWhosePointsOpenWithAnotherStepsAndAreAllShutSendsTheLineAway) {
  Start();
  const Ref<TestVenue> venue =
      Build("NewCommonPointsQueue",
            Format(R"(<NormalConsumePoint name="P" ConsumeId="904" Index="0" AttachConsumeId="921"
                  MainRolePosParent="Visitor" {0}><Object name="Visitor"/></NormalConsumePoint>)",
                   At(10, 7)),
            {904});
  // The open count of 904 itself stays at its default of 9. The point looks at 921 through
  // AttachConsumeId, and that count is now 0.
  venue->open[921] = 0;
  venue->Refresh();
  const auto tenants = Sign(kTeacher, 2);
  GoOut(tenants);
  // Must have been seen visiting first, or the wait would end before anyone set out.
  bool went = false;
  ASSERT_TRUE(Within(240, [&] {
    went |= std::ranges::any_of(tenants, Visiting);
    return went && std::ranges::none_of(tenants, Visiting);
  }));
  // They left without service, and the one point never kept a visitor.
  EXPECT_EQ(venue->charges, 0);
  EXPECT_FALSE(venue->HasServiceTarget());
}

TEST_F(VisitTest, AWaiterServesAndAVisitorWhoseWaiterIsDismissedLeavesWithoutPaying) {
  Start();
  const Ref<TestVenue> venue =
      Build("NewCommonPointsQueue", PointXml("NormalConsumePoint", 905, 0, 10, 7), {905});
  // Long enough that the waiter can be dismissed while the second visitor is still being served.
  venue->seconds = 20;
  const Ref<Object> waiter =
      Template::FromXml(
          Format(
              R"(<TestStaff with="SkeletonAnimation" rig="Rigs/People/Waiter" animation="huxi" {0}/>)",
              At(11, 6)))
          .Instantiate(nullptr);
  venue->waiter = waiter->Get<TestStaff>();
  // The waiter is set after the queue was opened, so the change has to be announced before a
  // visitor can be served.
  DispatchQueueEvent(EmployeeChangeEvent{.QueueEmployeeId = 7});
  const auto tenants = Sign(kTeacher, 2);
  GoOut(tenants);
  // The first is served, and pays.
  ASSERT_TRUE(Within(240, [&] { return venue->charges == 1; }));
  EXPECT_EQ(venue->receptions, 1);
  // The second is dismissed with the waiter, before its service ends.
  ASSERT_TRUE(Within(240, [&] { return venue->Queue()->GetCurServingRoleCount() == 1; }));
  // Both answers have to change before the event goes out, the person at the counter and the
  // number hired, since listeners ask the venue for them.
  venue->waiter = nullptr;
  venue->hired[7] = 0;
  DispatchQueueEvent(EmployeeChangeEvent{.QueueEmployeeId = 7});
  ASSERT_TRUE(Within(
      240, [&] { return !venue->HasServiceTarget() && std::ranges::none_of(tenants, Visiting); }));
  // Still only the first visitor's payment.
  EXPECT_EQ(venue->charges, 1);
}

// A counter's staff changes while a visitor waits there for it: the one who takes over serves it.
TEST_F(VisitTest, AVisitorWaitingForAWaiterWhoIsReplacedIsServedByTheNewOne) {
  Start();
  const Ref<TestVenue> venue =
      Build("NewCommonPointsQueue", PointXml("NormalConsumePoint", 905, 0, 10, 7), {905});
  const auto waiter_at = [](int x, int y) {
    return Template::FromXml(
               Format(
                   R"(<TestStaff with="SkeletonAnimation" rig="Rigs/People/Waiter" animation="huxi" {0}/>)",
                   At(x, y)))
        .Instantiate(nullptr);
  };
  const Ref<Object> first = waiter_at(11, 6);
  const Ref<Object> second = waiter_at(12, 4);
  venue->waiter = first->Get<TestStaff>();
  DispatchQueueEvent(EmployeeChangeEvent{.QueueEmployeeId = 7});
  const auto tenants = Sign(kTeacher, 1);
  GoOut(tenants);
  // Goes through the points of the step as the queue holds them and looks for a visitor in
  // JustWaiting, who is at the point but not yet being served.
  const auto waiting = [&] {
    for (const Ref<ConsumePointBase>& point :
         venue->Queue()->InteractionServiceList().front()->ServingConsumePointList()) {
      for (const auto& data : point->InteractingList()) {
        if (data->CurState == RenterInConsumePointState::JustWaiting) return true;
      }
    }
    return false;
  };
  ASSERT_TRUE(Within(240, waiting));
  // The first waiter's object still exists and is merely no longer the venue's answer, so the
  // visitor has to turn to the new one and not hold on to the old.
  venue->waiter = second->Get<TestStaff>();
  DispatchQueueEvent(EmployeeChangeEvent{.QueueEmployeeId = 7});
  ASSERT_TRUE(Within(240, [&] { return venue->charges == 1; }));
  // A visitor still tied to the first waiter would stay at the counter and fail here.
  EXPECT_TRUE(Within(240, [&] { return std::ranges::none_of(tenants, Visiting); }));
}

TEST_F(VisitTest, TheDancersStartTogetherAfterTheLastArrives) {
  Start();
  const Ref<TestVenue> venue = Build("NewCommonPointsQueue",
                                     PointXml("TeamConsumePoint", 910, 0, 10, 7) +
                                         PointXml("TeamConsumePoint", 910, 1, 7, 6) +
                                         PointXml("TeamConsumePoint", 910, 2, 11, 4),
                                     {910});
  // As a public service the venue charges nothing.
  venue->type = QueueType::PublicService;
  std::vector<ServiceTeamState> states;
  // Listens on the venue's own events, so the states are noted in the order they were announced
  // and none is lost between two samples.
  EventDispatchers::AddEventListener<TeamQueueStateChangedEvent>(
      NewQueueMessageCenter::Instance(), venue.Get(),
      [&](const TeamQueueStateChangedEvent& event) { states.push_back(event.ChangedTeamState); });
  // Holds the different action times seen among dancers who are in the middle of it. All who begin
  // together share one time, so a single entry proves a common start, and a dancer who began alone
  // would add another.
  std::vector<double> begins;
  const auto tenants = Sign(kTeacher, 3);
  GoOut(tenants);
  ASSERT_TRUE(Within(240, [&] {
    for (const Ref<ConsumePointBase>& point : venue->GetConsumePointList()) {
      for (const auto& data : point->InteractingList()) {
        if (data->CurState == RenterInConsumePointState::InterActing && data->CurInteractTime > 0 &&
            std::ranges::find(begins, data->NextActionTime) == begins.end()) {
          begins.push_back(data->NextActionTime);
        }
      }
    }
    // The list must not be empty, because before the first announcement there is no last state to
    // look at.
    return !states.empty() && states.back() == ServiceTeamState::Idle &&
           !venue->HasServiceTarget() && std::ranges::none_of(tenants, Visiting);
  }));
  // Later rounds may add states, so only the first four are compared.
  ASSERT_GE(states.size(), 4u);
  EXPECT_THAT(
      std::vector(states.begin(), states.begin() + 4),
      testing::ElementsAre(ServiceTeamState::WaitingBegin, ServiceTeamState::CheckAllRoleInPos,
                           ServiceTeamState::Busy, ServiceTeamState::Idle));
  // They waited for one another, and began as one.
  EXPECT_EQ(begins.size(), 1u);
}

TEST_F(VisitTest, TheCinemasAudienceGathersWatchesAFilmAndLeavesTheScreenIdle) {
  Start();
  const Ref<TestVenue> venue = Build(
      "CinemaNewPointsQueue",
      PointXml("TeamConsumePoint", 910, 0, 10, 7) + PointXml("TeamConsumePoint", 910, 1, 7, 6) +
          PointXml("TeamConsumePoint", 910, 2, 11, 4) +
          R"(<SkeletonAnimation name="Screen" rig="Rigs/Shows/CinemaScreen" animation="dy_xh"/>
             <SkeletonAnimation name="Gate" rig="Rigs/Shows/CinemaGate" animation="zj_k"
                                loop="false"/>)",
      {910}, R"(ScreenAnimation="Screen" ZhajiAnimation="Gate")");
  venue->type = QueueType::PublicService;
  const auto screen = venue->GetObject().Find("Screen")->Get<SkeletonAnimation>();
  const auto gate = venue->GetObject().Find("Gate")->Get<SkeletonAnimation>();
  // Both lists take a clip only when it changes, which leaves the order of the clips without
  // repeats.
  std::vector<std::string> reels;
  std::vector<std::string> gates;
  const auto tenants = Sign(kTeacher, 3);
  GoOut(tenants);
  ASSERT_TRUE(Within(240, [&] {
    if (reels.empty() || reels.back() != screen->AnimationName()) {
      reels.push_back(screen->AnimationName());
    }
    if (gates.empty() || gates.back() != gate->AnimationName()) {
      gates.push_back(gate->AnimationName());
    }
    // The screen shows its idle clip before the film too. The number of reels tells the end from
    // the beginning.
    return std::ranges::none_of(tenants, Visiting) && screen->AnimationName() == "dy_xh" &&
           screen->IsLooping() && reels.size() > 2;
  }));
  // Nothing while they gathered; the countdown as one, the film, the credits, and the idle screen.
  ASSERT_GE(reels.size(), 4u);
  EXPECT_EQ(reels[0], "dy_xh");
  EXPECT_EQ(reels[1], "dy_rc");
  // Counted from the end, because the clips of the film between the countdown and the credits are
  // not fixed here.
  EXPECT_EQ(reels[reels.size() - 2], "dy_tc");
  EXPECT_EQ(reels.back(), "dy_xh");
  // The gate opens at the start, closes once for the film and opens once after it.
  EXPECT_THAT(gates, testing::ElementsAre("zj_k", "zj_g", "zj_k"));
}

TEST_F(VisitTest, APerformersMusicPlaysFromTheShowsStartToItsEnd) {
  Start();
  // Step 911 uses the same three points as 910, but its rows also need the performer, employee 8.
  const Ref<TestVenue> venue = Build("OutdoorConcertNewPointsQueue",
                                     PointXml("TeamConsumePoint", 910, 0, 10, 7) +
                                         PointXml("TeamConsumePoint", 910, 1, 7, 6) +
                                         PointXml("TeamConsumePoint", 910, 2, 11, 4),
                                     {911});
  venue->type = QueueType::PublicService;
  const Ref<Object> singer =
      Template::FromXml(
          Format(R"(<TestStaff with="SkeletonAnimation" rig="Rigs/People/Singer" animation="huxi"
                               {0}><Object name="Music" active="false"/></TestStaff>)",
                 At(6, 3)))
          .Instantiate(nullptr);
  const Ref<TestStaff> staff = singer->Get<TestStaff>();
  // The Music object begins inactive, and being active is what stands for playing in this test.
  staff->music = singer->Find("Music");
  venue->waiter = staff;
  DispatchQueueEvent(EmployeeChangeEvent{.QueueEmployeeId = 8});
  std::vector<ServiceTeamState> states;
  // Noted inside the listener, so each value is the music's state at the very moment of the change
  // and not at the next sample.
  std::vector<bool> music_at_state;
  EventDispatchers::AddEventListener<TeamQueueStateChangedEvent>(
      NewQueueMessageCenter::Instance(), venue.Get(), [&](const TeamQueueStateChangedEvent& e) {
        states.push_back(e.ChangedTeamState);
        music_at_state.push_back(staff->music->ActiveSelf());
      });
  bool heard = false;
  const auto tenants = Sign(kTeacher, 3);
  GoOut(tenants);
  ASSERT_TRUE(Within(240, [&] {
    heard |= staff->music->ActiveSelf();
    return !states.empty() && states.back() == ServiceTeamState::Idle &&
           std::ranges::none_of(tenants, Visiting);
  }));
  // Silent while they gathered; from the start of the show its song plays, once through.
  EXPECT_FALSE(music_at_state.front());
  EXPECT_TRUE(heard);
}

TEST_F(VisitTest, ChildrenSwimInTheirOwnPool) {
  Start();
  // Two free lanes at step 921 and a single place in the children's pool at 922, for two children.
  // One has to wait for the other even though the lanes are empty.
  const Ref<TestVenue> venue = Build("SwimmingNewPointsQueue",
                                     PointXml("SwimmingConsumePoint", 921, 0, 10, 7) +
                                         PointXml("SwimmingConsumePoint", 921, 1, 7, 6) +
                                         PointXml("SwimmingConsumePoint", 922, 0, 11, 4),
                                     {921, 922});
  venue->type = QueueType::PublicService;
  const auto tenants = Sign(kChild, 2);
  GoOut(tenants);
  std::set<int> used;
  ASSERT_TRUE(Within(240, [&] {
    for (const Ref<ConsumePointBase>& point : venue->GetConsumePointList()) {
      if (point->HasServiceTarget()) used.insert(point->ConsumeId());
    }
    // Ends only when both have finished, so the second child's choice is in the set as well.
    return !used.empty() && !venue->HasServiceTarget() && std::ranges::none_of(tenants, Visiting);
  }));
  // Free lanes are no use to a child.
  EXPECT_EQ(used, std::set<int>{922});
}

TEST_F(VisitTest, ASwimmerGoesForAJuiceAndSwimsBackWithinItsVisit) {
  Start();
  // Step 924 uses the lanes of 921 and adds the random event, which sends a swimmer to the point
  // of 923.
  const Ref<TestVenue> venue = Build("SwimmingNewPointsQueue",
                                     PointXml("SwimmingConsumePoint", 921, 0, 10, 7) +
                                         PointXml("SwimmingConsumePoint", 921, 1, 7, 6) +
                                         PointXml("SwimmingRndConsumePoint", 923, 0, 11, 4),
                                     {924});
  venue->type = QueueType::PublicService;
  // The side trip has to fit within the visit, so the visit is made long.
  venue->seconds = 40;
  const auto tenants = Sign(kTeacher, 2);
  GoOut(tenants);
  bool juice = false;
  ASSERT_TRUE(Within(240, [&] {
    for (const Ref<ConsumePointBase>& point : venue->GetConsumePointList()) {
      // Remembered from any sample, since the trip is over well before the visits are.
      juice |= point->ConsumeId() == 923 && point->HasServiceTarget();
    }
    return juice && !venue->HasServiceTarget() && std::ranges::none_of(tenants, Visiting);
  }));
  // Nothing of a side trip outlives the visits.
  for (const Ref<ConsumePointBase>& point : venue->GetConsumePointList()) {
    // Both links between a lane and the side point have to be cleared, or the next visitor at
    // either would inherit a trip that is not its own.
    EXPECT_FALSE(point->TriggerRandomConsumePoint);
    EXPECT_FALSE(point->OwnerConsumePoint);
  }
}

TEST_F(VisitTest, TheGymsMachinesMoveWithTheirOwnVisitorsAlone) {
  Start();
  const std::string machines = R"(
      <GymFurnitureItem name="Stations" Bike1="Bike1" ShaBao="Bag">
        <SkeletonAnimation name="Bike1" rig="Rigs/Gym/Bike" skin="1" animation="zxc_jt1"/>
        <SkeletonAnimation name="Bag" rig="Rigs/Gym/Sandbag" skin="1" animation="ss_sd_sj1"/>
      </GymFurnitureItem>)";
  // The points have places 0 and 3. The stations have one bike, for the first place, and a
  // sandbag.
  const Ref<TestVenue> gym = Build("NewCommonPointsQueue",
                                   PointXml("NormalConsumePoint", 921, 0, 10, 7) +
                                       PointXml("NormalConsumePoint", 921, 3, 7, 6) + machines,
                                   {921});
  // A second venue with the same step and the same place number, so only the step object itself
  // tells the two apart.
  const Ref<TestVenue> other =
      Build("NewCommonPointsQueue", PointXml("NormalConsumePoint", 921, 0, 11, 4), {921});
  const auto points = gym->GetConsumePointList();
  InteractionServiceBase* own = gym->Queue()->InteractionServiceList().front().get();
  InteractionServiceBase* theirs = other->Queue()->InteractionServiceList().front().get();
  const Ref<SkeletonAnimation> bike =
      gym->GetObject().Find("Stations/Bike1")->Get<SkeletonAnimation>();
  const Ref<SkeletonAnimation> bag =
      gym->GetObject().Find("Stations/Bag")->Get<SkeletonAnimation>();
  const auto send = [](std::string name, Ref<ConsumePointBase> point,
                       InteractionServiceBase* step) {
    DispatchQueueEvent(
        RenterAnimEventEvent{.EventName = name, .ConsumePoint = point, .ServiceBase = step});
  };
  // The point is this gym's, but the step belongs to the other venue, so the bike must not move.
  send("zxc_xh", points[0], theirs);
  send("zxc_xh", points[1], own);  // The fourth place has no bike.
  EXPECT_EQ(bike->AnimationName(), "zxc_jt1");
  send("zxc_xh", points[0], own);
  EXPECT_EQ(bike->AnimationName(), "zxc_xh");
  EXPECT_TRUE(bike->IsLooping());
  // The sandbag answers to the fourth place, which shows that the event above was ignored for want
  // of a bike and not because of its point.
  send("ss_sd_xh", points[1], own);
  EXPECT_EQ(bag->AnimationName(), "ss_sd_xh");
}

TEST_F(VisitTest, TheGymsStationsLoadAtEveryStageAndSize) {
  Start();
  // Fifteen prefabs, from GymSlot_1_2 to GymSlot_3_6. A missing component fails with the stage and
  // size in the message.
  for (int stage = 1; stage <= 3; ++stage) {
    for (int count = 2; count <= 6; ++count) {
      const Ref<Object> stations =
          Template::Load(Format("Prefabs/PublicService/GymSlot_{0}_{1}", stage, count))
              .Instantiate(nullptr);
      EXPECT_TRUE(stations->Get<GymFurnitureItem>()) << stage << " " << count;
    }
  }
}

// Three places, of which the wharf has built `count`: the others show a locked mooring and no boat,
// and the built ones wear the painted boats from the second stage.
TEST_F(VisitTest, TheWharfShowsABoatAtEachBuiltPlaceAndALockAtTheOthers) {
  Start();
  std::string places;
  // Place i stands at x = i, which makes the expected positions below easy to work out.
  for (int i = 0; i < 3; ++i) {
    places += Format(R"(<Object name="P{0}" position="{0} 0">
                          <SkeletonAnimation name="Boat" rig="Rigs/Venues/Dinghy" skin="1"
                            position="0 2"><Object name="pet" position="0 1"/></SkeletonAnimation>
                          <Object name="Lock" active="false"/></Object>)",
                     i);
  }
  const Ref<Object> root = Template::FromXml(Format(R"(<Object>{0}
      <FishingFurnitureInfo name="Boats" BoatAnimList="P0/Boat, P1/Boat, P2/Boat"
        PetPosTrans="P0/Boat/pet, P1/Boat/pet, P2/Boat/pet"
        LockObjList="P0/Lock, P1/Lock, P2/Lock"/></Object>)",
                                                    places))
                               .Instantiate(nullptr);
  const Ref<FishingFurnitureInfo> boats = root->Find("Boats")->Get<FishingFurnitureInfo>();
  ASSERT_TRUE(boats);
  // The stage index counts from 0, so index 0 is the first stage with skin 1, and from index 1 on
  // it is skin 2.
  struct Case {
    int stage_idx, count;
    const char* skin;
  };
  // All cases run on the same object, one after the other. The last goes from three built places
  // down to none, so boats have to be hidden again and locks brought back.
  for (const Case& each : {Case{0, 2, "1"}, Case{1, 2, "2"}, Case{2, 3, "2"}, Case{0, 0, "1"}}) {
    boats->Refresh(each.stage_idx, each.count);
    for (int i = 0; i < 3; ++i) {
      const bool built = i < each.count;
      const std::string where =
          Format("stage {0}, {1} places, place {2}", each.stage_idx, each.count, i);
      EXPECT_EQ(root->Find(Format("P{0}/Lock", i))->Active(), !built) << where;
      EXPECT_EQ(boats->GetServerPointBoat(i)->GetObject().Active(), built) << where;
      // The skin is compared only at built places, as an unbuilt one shows no boat.
      if (built) EXPECT_EQ(boats->GetServerPointBoat(i)->SkinName(), each.skin) << where;
    }
  }
  // Where boat and seat stood when the wharf was built, however far they have rowed since.
  boats->GetServerPointBoat(1)->SetPosition({40, 40});
  // World positions: place 1 at (1, 0) and the boat 2 above it give (1, 2), and the seat 1 above
  // the boat gives (1, 3). The move to (40, 40) does not change them.
  EXPECT_EQ(boats->GetBoatOriPosition(1), Vec2(1, 2));
  EXPECT_EQ(boats->GetPetOnBoatOriPosition(1), Vec2(1, 3));
  EXPECT_EQ(boats->GetPetServerPointOnBoat(2), root->Find("P2/Boat/pet"));
  // An index past either end gives null or a zero position and does not read outside the lists.
  EXPECT_FALSE(boats->GetServerPointBoat(3));
  EXPECT_EQ(boats->GetBoatOriPosition(-1), Vec2(0));
}

TEST_F(VisitTest, DismissingEveryoneInTheMiddleOfAServiceEndsEachVisitOnce) {
  Start();
  const Ref<TestVenue> venue = Build(
      "NewCommonPointsQueue",
      PointXml("NormalConsumePoint", 904, 0, 10, 7) + PointXml("NormalConsumePoint", 904, 1, 7, 6),
      {904});
  venue->seconds = 2;
  const auto tenants = Sign(kTeacher, 4);
  GoOut(tenants);
  // Somebody has to be in service first, or the hook below would wait for a later service.
  ASSERT_TRUE(Within(240, [&] { return venue->Queue()->GetCurServingRoleCount() > 0; }));
  // Its first service ends by dismissing everybody, from inside the point's own step.
  venue->on_service_talking = [&] { venue->Queue()->DismissAllRoles(); };
  venue->seconds = 2;
  std::map<int, int> ends;
  std::map<int, bool> was;
  // Starts from the state of this moment, because some visits are already under way and their end
  // has to be counted.
  for (const auto& tenant : tenants) was[tenant->UniqueID()] = Visiting(tenant);
  ASSERT_TRUE(Within(240, [&] {
    for (const auto& tenant : tenants) {
      const bool now = Visiting(tenant);
      if (was[tenant->UniqueID()] && !now) ++ends[tenant->UniqueID()];
      was[tenant->UniqueID()] = now;
    }
    return !venue->HasServiceTarget() && std::ranges::none_of(tenants, Visiting);
  }));
  for (const auto& [id, count] : ends) EXPECT_EQ(count, 1) << id;
  // Nobody is left in a state that waits for a queue.
  for (const auto& tenant : tenants) EXPECT_FALSE(Visit(tenant)->InSubState());
}

TEST_F(VisitTest, SettingAQueueUpAgainEndsTheVisitsOfItsOldSteps) {
  Start();
  const Ref<TestVenue> venue =
      Build("NewCommonPointsQueue", PointXml("NormalConsumePoint", 904, 0, 10, 7), {904});
  venue->seconds = 30;
  const auto tenants = Sign(kTeacher, 2);
  GoOut(tenants);
  ASSERT_TRUE(Within(240, [&] { return venue->Queue()->GetCurServingRoleCount() > 0; }));
  // Kept here because the queue forgets the visitor when it is set up again.
  const Ref<RoleStateData> served = venue->Queue()->GetCurServingRoles().front();
  // Sets up the queue and its points a second time while a service is under way.
  venue->Open();
  // The one in service is let go at once; the other may join the new steps.
  EXPECT_TRUE(Within(2, [&] {
    // Only the one who was in service has to be out within this short span. The other tenant may
    // be visiting, so it is not looked at yet.
    return std::ranges::none_of(tenants, [&](const auto& each) {
      return Ref<RoleStateData>(each) == served && Visiting(each);
    });
  }));
  ASSERT_TRUE(Within(240, [&] { return std::ranges::none_of(tenants, Visiting); }));
  EXPECT_FALSE(venue->HasServiceTarget());
}

// One place on the wharf, its dinghy tied up a step from the stool (or further) and its fishing
// spot out on the water, both placed from the point.
std::string WharfXml(Vec2 boat = {9, 6}) {
  // The boat and the spot are children of the point, so their places are given as differences from
  // cell (10, 7). The default boat at (9, 6) becomes (0, 0.5), and the spot at (3, 2) becomes (-1,
  // 3).
  const auto from_point = [](float x, float y) {
    const Vec2 at = Cell(x, y) - Cell(10, 7);
    return Format("position=\"{0} {1}\"", at.x, at.y);
  };
  return Format(R"(<FishingConsumePoint name="P931_0" ConsumeId="931" Index="0"
                     MainRolePosParent="Visitor" ConsumeRenderer="Boat" FishingTrans="Spot" {0}>
                     <Object name="Visitor"/>
                     <SkeletonAnimation name="Boat" {1}><Object name="pet"/></SkeletonAnimation>
                     <Object name="Spot" {2}/></FishingConsumePoint>)",
                At(10, 7), from_point(boat.x, boat.y), from_point(3, 2));
}

// Faster than a player's fastest: every link of a trip must keep to its own visit, on game time.
TEST_F(VisitTest, EachFisherRowsItsOwnBoatOutAndBackOnceAndTheBoatEndsTiedUp) {
  Start();
  const Ref<TestVenue> venue = Build("FishingNewPointsQueue", WharfXml(), {931});
  venue->type = QueueType::PublicService;
  venue->seconds = 12;
  const auto tenants = Sign(kTeacher, 2);
  const Ref<FishingConsumePoint> wharf = venue->GetObject().GetInChildren<FishingConsumePoint>();
  ASSERT_TRUE(wharf && wharf->Boat());
  // Taken before anyone goes out, so it is the place where the boat was set up.
  const Vec2 tied = wharf->Boat()->Position();
  // Who has been in the boat, and how often each rowed out and back.
  std::map<int, std::pair<int, int>> trips;
  std::set<int> served;
  GoOut(tenants);
  ASSERT_TRUE(Within(240, [&] {
    if (const auto visit = wharf->GetFirstPointData()) {
      // The visit's role is checked by its type, because only a fisher's counts the trips.
      if (const auto* fisher = dynamic_cast<const FishingInteractionRole*>(visit->MainRole.get());
          fisher && visit->Renter()) {
        const int id = visit->Renter()->UniqueID();
        served.insert(id);
        // Keeps the highest count seen of each direction. The samples end with the visit, and a
        // trip counted twice would stay visible as a 2.
        trips[id] = {std::max(trips[id].first, fisher->TripsOut()),
                     std::max(trips[id].second, fisher->TripsBack())};
      }
    }
    // Both tenants have to have had the boat, one after the other, which shows that the second
    // starts from a boat that is back in its place.
    return served.size() == 2 && !venue->HasServiceTarget() &&
           std::ranges::none_of(tenants, Visiting);
  }));
  for (const auto& [id, counts] : trips) {
    EXPECT_EQ(counts, std::make_pair(1, 1)) << id;
  }
  // Compared exactly: the boat is put back where it was and not just near it.
  EXPECT_EQ(wharf->Boat()->Position(), tied);
}

// Down the planks to a dinghy eight cells off: the fisher walks there at its own pace, with its
// walking clip, and rows out only once it is aboard.
TEST_F(VisitTest, AFisherWalksToItsDinghyAndDoesNotSlide) {
  Start();
  // The dinghy is eight cells from the stool, about 4.47 units: 4 across and 2 up.
  const Ref<TestVenue> venue = Build("FishingNewPointsQueue", WharfXml({10, -1}), {931});
  venue->type = QueueType::PublicService;
  venue->seconds = 60;
  const auto tenants = Sign(kTeacher, 1);
  const Ref<FishingConsumePoint> wharf = venue->GetObject().GetInChildren<FishingConsumePoint>();
  // Both ends of the walk, read before the visit begins.
  const Vec2 stool = wharf->GetMainRoleAnimPos(), boat = wharf->BoatOriPos();
  GoOut(tenants);
  const Ref<RenterStateData> fisher = tenants[0];
  bool walked = false, seated = false;
  double last_time = 0;
  Vec2 last_at{0};
  float fastest = 0;
  ASSERT_TRUE(Within(240, [&] {
    const auto visit = wharf->GetFirstPointData();
    const auto* role =
        visit ? dynamic_cast<const FishingInteractionRole*>(visit->MainRole.get()) : nullptr;
    // Sampling ends once the fisher has rowed out. Before the role exists there is nothing to
    // measure, and the wait goes on.
    if (!role || role->TripsOut() > 0) return role != nullptr;
    const Vec2 at = fisher->Position();
    // From the stool, where its visit begins.
    seated = seated || glm::distance(at, stool) < 0.01f;
    // Between means more than 0.2 from both ends and close to the straight line: the two distances
    // together may exceed the direct one by less than 0.1. This leaves out sitting at either end.
    const bool between =
        seated && glm::distance(at, stool) > 0.2f && glm::distance(at, boat) > 0.2f &&
        glm::distance(at, stool) + glm::distance(at, boat) < glm::distance(stool, boat) + 0.1f;
    if (between) {
      const std::string clip = fisher->SkeletonAnim()->AnimationName();
      // Walking and running clips both count; what matters is that the figure does not glide in a
      // standing or sitting one.
      walked = walked || clip.starts_with("zou") || clip.starts_with("pao");
      // Skips the first sample, which has none to be compared with, and samples at the same
      // moment, which would divide by zero.
      if (last_time > 0 && Clock::Now() > last_time) {
        fastest = std::max(
            fastest, glm::distance(at, last_at) / static_cast<float>(Clock::Now() - last_time));
      }
      last_time = Clock::Now();
      last_at = at;
    }
    return false;
  }));
  EXPECT_TRUE(walked);
  // A tenth more than the walking speed is allowed for uneven frames. A slide to the boat in a
  // fixed short time would be well above it.
  EXPECT_LE(fastest, fisher->PathSpeed() * 1.1f);
}

// The first stage's fisher rows, casts and lands the catch in the plain forms; from the second
// stage on, in the painted boat's.
TEST_F(VisitTest, AFisherPlaysTheFormsOfItsWharfsStage) {
  Start();
  // The two sets have nothing in common, so each round can require all of one and none of the
  // other.
  const std::set<std::string> first{"ss_dy_kc1", "ss_dy_zs1", "ss_dy_fs1"};
  const std::set<std::string> later{"ss_dy_kc2", "ss_dy_zs2", "ss_dy_fs2"};
  const Ref<TestVenue> venue = Build("FishingNewPointsQueue", WharfXml(), {931});
  venue->type = QueueType::PublicService;
  venue->seconds = 12;
  const auto tenants = Sign(kTeacher, 1);
  // The same tenant goes out twice to the same venue, so the second round also shows that nothing
  // of the first stage's forms is kept.
  for (const int stage : {1, 2}) {
    venue->stage = stage;
    // The stage is a plain field, so the points learn of it only through this event.
    venue->Refresh();
    std::set<std::string> played;
    GoOut(tenants);
    ASSERT_TRUE(Within(240, [&] {
      if (const Ref<SkeletonAnimation> figure = tenants[0]->SkeletonAnim()) {
        played.insert(figure->AnimationName());
      }
      // The end of the visit alone would also be true before it began. The clip shows that the
      // tenant has fished.
      return played.contains("ss_dy_xc") && !Visiting(tenants[0]);
    })) << stage;
    const auto& own = stage == 1 ? first : later;
    const auto& other = stage == 1 ? later : first;
    for (const std::string& clip : own) EXPECT_TRUE(played.contains(clip)) << stage << clip;
    for (const std::string& clip : other) EXPECT_FALSE(played.contains(clip)) << stage << clip;
  }
}

TEST_F(VisitTest, AFisherSentAwayOnTheWaterLeavesTheBoatTiedUpAgain) {
  Start();
  const Ref<TestVenue> venue = Build("FishingNewPointsQueue", WharfXml(), {931});
  venue->type = QueueType::PublicService;
  // Leaves plenty of time to send the fisher away while it is still out on the water.
  venue->seconds = 60;
  const auto tenants = Sign(kTeacher, 1);
  const Ref<FishingConsumePoint> wharf = venue->GetObject().GetInChildren<FishingConsumePoint>();
  const Vec2 tied = wharf->Boat()->Position();
  GoOut(tenants);
  // More than half a unit from its mooring means that the boat is being rowed.
  ASSERT_TRUE(Within(240, [&] { return glm::distance(wharf->Boat()->Position(), tied) > 0.5f; }));
  venue->Queue()->DismissAllRoles();
  ASSERT_TRUE(Within(30, [&] { return !wharf->HasServiceTarget(); }));
  // Gives the boat a moment to be put back after the fisher is gone.
  Play("wait 2");
  EXPECT_EQ(wharf->Boat()->Position(), tied);
}

// Teachers who keep corgis, at a spa of a pool and a couch: each point with its pet's places, from
// the point.
class SpaVisitTest : public VisitTest {
 protected:
  // The changed profession rows go into a folder of their own that is added to the content before
  // Start(), because tenants get their pets from the tables the district starts with. The other
  // professions keep their rows.
  SpaVisitTest() {
    WriteTable(tables_.Path(), TableId::Profession,
               AlteredRows(TableId::Profession, {{kTeacher, R"({"PetID": 9})"}}));
    options_.content.push_back(tables_.Path());
  }

  static std::string SpaXml() {
    // Like the wharf's helper, but for either point: the place of a cell as seen from the point
    // that will hold it.
    const auto from = [](Vec2 point, float x, float y) {
      const Vec2 at = Cell(x, y) - point;
      return Format("position=\"{0} {1}\"", at.x, at.y);
    };
    const Vec2 pool = Cell(10, 7), couch = Cell(6, 10);
    // The pool has the places where the pet starts to swim and where it swims, and the couch the
    // place where it leaves the water. The couch's waiting place and its partner place are the
    // same object, pet.
    return Format(R"(<SpaConsumePoint name="P941_0" ConsumeId="941" Index="0" {0}
                       MainRolePosParent="Visitor" PartnerPosParent="pet"
                       StartSwimTrans="StartSwim" SwimmingTrans="Swimming">
                       <Object name="Visitor"/><Object name="pet" {1}/>
                       <Object name="StartSwim" {2}/><Object name="Swimming" {3}/>
                     </SpaConsumePoint>
                     <SpaConsumePoint name="P942_0" ConsumeId="942" Index="0" {4}
                       MainRolePosParent="Visitor" PartnerPosParent="pet" EndSwimTrans="EndSwim"
                       JZWaitingTrans="pet">
                       <Object name="Visitor"/><Object name="pet" {5}/><Object name="EndSwim" {6}/>
                     </SpaConsumePoint>)",
                  At(10, 7), from(pool, 11, 7), from(pool, 11, 8), from(pool, 11, 9.5), At(6, 10),
                  from(couch, 7, 10), from(couch, 7, 9));
  }

  // Holds the altered table on disk and has to live as long as the test, since the content list
  // refers to its path.
  TemporaryFolder tables_;
};

// The corgi comes with its tenant: it swims out beside it in the pool, then swims over to the
// couch's side of the pool, climbs out and waits there, and goes home with its tenant.
TEST_F(SpaVisitTest, ThePetSwimsBesideItsTenantAndWaitsByTheCouch) {
  Start();
  // Only the pool is a top-level step. The couch, 942, follows through the chain from 941.
  const Ref<TestVenue> venue = Build("NewCommonPointsQueue", SpaXml(), {941});
  venue->seconds = 20;
  const auto tenants = Sign(kTeacher, 1);
  const Ref<PetStateData> pet = tenants[0]->renter_pet;
  ASSERT_TRUE(pet);
  const auto point = [&](int id) {
    for (const Ref<ConsumePointBase>& each : venue->GetConsumePointList()) {
      if (each->ConsumeId() == id) return each.As<SpaConsumePoint>();
    }
    return Ref<SpaConsumePoint>();
  };
  const Ref<SpaConsumePoint> pool = point(941), couch = point(942);
  // Checks that the named places were found. With one missing, the positions asked for below would
  // mean nothing.
  ASSERT_TRUE(pool && pool->IntoThePool() && couch && couch->OutOfThePool());
  GoOut(tenants);
  const auto at = [&](Vec2 place) { return glm::distance(pet->Position(), place) < 0.05f; };
  bool swam = false, waited = false;
  ASSERT_TRUE(Within(240, [&] {
    const Ref<SkeletonAnimation> figure = pet->SkeletonAnim();
    if (pool->HasServiceTarget() && at(pool->SwimmingPos())) {
      // Set again at each sample taken at the swimming place, so an arrival in another clip is put
      // right once the swimming clip plays.
      swam = figure && figure->AnimationName() == "ss_spa_Swimming";
    }
    if (couch->HasServiceTarget() && at(couch->WaitingPos())) waited = true;
    return swam && waited && !venue->HasServiceTarget() && std::ranges::none_of(tenants, Visiting);
  }));
  // The pet's way home is waited for separately, as its tenant's visit can be over while the pet
  // is still out.
  ASSERT_TRUE(Within(180, [&] { return pet->CurPetState() != PetStateType::OutHouse; }));
  EXPECT_TRUE(pet->InRoom());
}

TEST_F(VisitTest, WithNoShopAVisitIsRefusedAndTheDayGoesOn) {
  Start();
  // No venue is built, so the finder has nothing to offer and the visit has nowhere to go.
  const auto tenants = Sign(kTeacher, 1);
  GoOut(tenants);
  bool went = false;
  ASSERT_TRUE(Within(120, [&] {
    // The visit does begin for a moment. Having seen that first keeps the wait from ending before
    // the tenant sets out.
    went |= Visiting(tenants[0]);
    return went && !Visiting(tenants[0]);
  }));
  // The outing itself is still there after the refusal and has reached its exit action.
  EXPECT_EQ(Visit(tenants[0])->CurActionType(), ISubState::OutHouseActionType::Exit);
}

}  // namespace
}  // namespace doorstep
