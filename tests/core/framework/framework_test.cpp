/*
 * Exercises the building blocks under the game: singletons, pools, events, a state machine, a root
 * of models and systems, and delayed calls. The cases use small probe types declared just above
 * them. Where a call leaves an object to be destroyed, the case steps the engine before it looks
 * at the Ref. Several cases collect letters in a string, so that one comparison proves both what
 * ran and in which order.
 */
#include "core/framework/easy_event.h"
#include "core/framework/event_dispatchers.h"
#include "core/framework/fsm.h"
#include "core/framework/manager.h"
#include "core/framework/timers.h"
#include "platform/base/clock.h"
#include "platform/scene/scene_manager.h"
#include "support/engine_test.h"
#include "ui/base/delay.h"
#include "ui/base/pool.h"
#include "ui/lists/pool_recyclable.h"

namespace doorstep {
namespace {

using Framework = EngineTest;

// A Placed has to be put in the scene by hand. The other two make themselves when first asked for;
// OnDemand goes with its scene and Lasting outlives it.
struct Placed : SingletonNoNewScript<Placed> {};
struct OnDemand : SingletonScript<OnDemand> {};
struct Lasting : DontDestroyOnLoadSingletonScript<Lasting> {};

TEST_F(Framework, SingletonsDifferInCreationAndLife) {
  EXPECT_FALSE(Placed::Instance());
  const Ref<Placed> placed = Object::Create("Managers")->Add<Placed>();
  // IsNullInstance does not search: the component exists, but it counts as missing until Instance
  // has been called and found it.
  EXPECT_TRUE(Placed::IsNullInstance());
  EXPECT_EQ(Placed::Instance(), placed);
  EXPECT_EQ(OnDemand::Instance()->ObjectName(), "OnDemand");
  const Ref<Lasting> lasting = Lasting::Instance();
  EXPECT_EQ(Object::Count(), 3);

  SceneManager::LoadNow("Empty");
  EXPECT_FALSE(Placed::Instance());
  // Asked with IsNullInstance, because Instance would make a new one.
  EXPECT_TRUE(OnDemand::IsNullInstance());
  EXPECT_TRUE(lasting && Lasting::Instance() == lasting);
}

struct PooledProbe : CommonPoolObj {
  std::string GetPoolObjName() const override { return "Pooled"; }
};
REGISTER_COMPONENT(PooledProbe);

struct ProbePool : AMonoPool<ProbePool, PooledProbe> {
  std::string PrefabPath() const override { return "Test/Pooled"; }
};
struct LostPool : AMonoPool<LostPool, PooledProbe> {
  std::string PrefabPath() const override { return "Test/Lost"; }
};
// The path is only a prefix that the key completes: "Pooled" loads Test/Pooled, and "Absent" leads
// to a template that is not there.
struct KeyedPool : DicMonoPool<KeyedPool, PooledProbe> {
  std::string PrefabPath() const override { return "Test/"; }
};

TEST_F(Framework, APoolKeepsThirtyAndReusesTheOldest) {
  StartRoutine(Owner::Run(), ProbePool::AsyPreload());
  ASSERT_TRUE(RunUntil([] { return !ProbePool::IsNullInstance(); }));
  std::vector<Ref<PooledProbe>> taken;
  for (int i = 0; i < 31; ++i) taken.push_back(ProbePool::Instance()->GetFromPool());
  // Released here and again in the loop. The second release must not take a second place, or
  // taken[29] would find the pool full.
  taken[0]->Release();
  for (const auto& each : taken) each->Release();
  Step();
  // taken[0] to taken[29] fill the thirty places, so the thirty-first is destroyed.
  EXPECT_TRUE(taken[29] && !taken[30]);
  EXPECT_EQ(ProbePool::Instance()->GetFromPool(), taken[0]);
  EXPECT_EQ(ProbePool::Instance()->GetFromPool(), taken[1]);

  // Moved out first, so that the pool's end cannot take it along as a child. The pool is then told
  // to listen to taken[30], which is already gone, and is itself gone after a step.
  taken[0]->GetObject().SetParent(nullptr);
  ProbePool::Instance()->Listen(taken[30]);
  Step();
  ASSERT_TRUE(ProbePool::IsNullInstance());
  taken[0]->Release();
  Step();
  EXPECT_FALSE(taken[0]);
}

TEST_F(Framework, AKeyedPoolWorksWhenPlacedAndAMissingTemplateGivesNothing) {
  Object::Create("Placed")->Add<KeyedPool>();
  const Ref<PooledProbe> first = KeyedPool::Instance()->GetFromPool("Pooled");
  first->Release();
  EXPECT_EQ(KeyedPool::Instance()->GetFromPool("Pooled"), first);
  EXPECT_FALSE(KeyedPool::Instance()->GetFromPool("Absent"));
  ExpectFault("Test/Absent");
  EXPECT_FALSE(LostPool::Instance()->GetFromPool());
  ExpectFault("Test/Lost");

  // One that is not the pool's, or came from no pool at all, goes.
  const Ref<PooledProbe> stray = Instantiate<PooledProbe>("Test/Pooled");
  const Ref<PooledProbe> unpooled = Instantiate<PooledProbe>("Test/Pooled");
  Object::Create("Other")->Add<KeyedPool>()->OnRelease(*stray);
  unpooled->Release();
  Step();
  EXPECT_FALSE(stray || unpooled);

  ComponentPool<PooledProbe> plain(Template::Load("Test/Pooled"), "Plain", 1);
  const Ref<PooledProbe> out = plain.GetFromPool();
  // The piece still out survives its pool, but with nowhere to return to, its release destroys it.
  plain.DestroyPool();
  out->Release();
  Step();
  EXPECT_FALSE(out);
}

TEST_F(Framework, ARecyclingListReusesTheCellReturnedLast) {
  const Ref<PoolRecyclable> cells = Object::Create("List")->Add<PoolRecyclable>();
  const Ref<Object> model = Make("<Object/>");
  const Ref<Object> a = cells->GetPoolsObj(model, cells->ObjectRef());
  const Ref<Object> b = cells->GetPoolsObj(model, cells->ObjectRef());
  EXPECT_FALSE(cells->HasObjInPool(model));
  cells->SetPoolsObj(a);
  cells->SetPoolsObj(b);
  cells->SetPoolsObj(model);  // Never handed out.
  // Last in, first out, unlike the pools above: b was returned after a. The model returned in
  // between is ignored, or it would come out here.
  EXPECT_EQ(cells->GetPoolsObj(model, cells->ObjectRef()), b);
  EXPECT_TRUE(cells->HasItemsInPoolByInstance(b));
  EXPECT_EQ(cells->GetPoolsObj(model, cells->ObjectRef()), a);
  EXPECT_FALSE(cells->HasObjInPool(model) || cells->GetPoolsObj(nullptr, nullptr));
}

struct Ear : Tracked {
  void Hear(const ElectAndWaterChanged&) { heard += "m"; }
  void Ping() { heard += "p"; }
  std::string heard;
};

TEST_F(Framework, EventsGoByPriorityThenAgeAndSkipTheRemoved) {
  using Bus = EventDispatchers;
  using Event = ElectAndWaterChanged;
  auto& center = GameMessageCenter::Instance();
  Ear ear;
  // Declared ahead of the listener that removes it, which reads the id at dispatch, when it has
  // been filled in.
  int64_t doomed = 0;
  Bus::AddEventListener<Event>(center, &ear, &Ear::Hear);
  Bus::AddEventListener<Event>(center, &ear, &Ear::Hear);
  // Runs first for its priority of 10. It removes "x" before its turn, and the listener it adds
  // has to wait for a later dispatch.
  const auto first = [&](const Event&) {
    ear.heard += "1";
    Bus::RemoveEventListener(center, doomed);
    Bus::AddEventListener<Event>(center, &ear, [&](const Event&) { ear.heard += "new"; });
  };
  Bus::AddEventListener<Event>(center, &ear, first, 10);
  doomed = Bus::AddEventListener<Event>(center, &ear, [&](const Event&) { ear.heard += "x"; });
  Bus::AddEventListener<Event>(center, &ear, [&](const Event&) { ear.heard += "z"; });
  // Hear was added twice and one removal takes away one of them, which leaves a single "m".
  EXPECT_TRUE(Bus::RemoveEventListener<Event>(center, &ear, &Ear::Hear));

  Bus::DispatchEvent<Event>(NewQueueMessageCenter::Instance());
  Bus::DispatchEvent<Event>(center);
  EXPECT_EQ(ear.heard, "1mz");
  Bus::RemoveAllEventListeners(center);
  // Ids start again from 1 after a clear, so one kept from before it must not be used.
  EXPECT_EQ(Bus::AddEventListener<Event>(center, &ear, &Ear::Hear), 1);
}

TEST_F(Framework, EnumEventsReachOnlyTheirKey) {
  enum class Topic { kOne, kTwo };
  auto& events = EnumEventManager::Instance();
  Ear ear;
  events.Register(Topic::kOne, &ear, &Ear::Ping);
  events.Send(Topic::kTwo);
  events.Send(Topic::kOne);
  // Ping takes no arguments, so sending one is a logic error and adds no second "p".
  EXPECT_THROW(events.SendEventWithKey(Topic::kOne, {1}), std::logic_error);
  events.UnRegister(Topic::kOne, &ear, &Ear::Ping);
  events.Send(Topic::kOne);
  EXPECT_EQ(ear.heard, "p");
}

template <char kName>
struct Lettered : FSMState<std::string> {
  void OnEnter() override { *owner_ += {'+', kName}; }
  void OnExit() override { *owner_ += {'-', kName}; }
};

TEST_F(Framework, AMachineExitsBeforeItEntersAndIgnoresStrangers) {
  std::string trail;
  FSM<std::string> fsm("Test", trail);
  fsm.AddState<Lettered<'a'>>();
  fsm.AddState<Lettered<'b'>>();
  fsm.ChangeState<Lettered<'a'>>();
  fsm.ChangeState<Lettered<'b'>>();
  // This state was never added, so the machine stays in b and a remains the last state. Changing
  // to b from b then still exits and enters: "-b+b".
  fsm.ChangeState<Lettered<'c'>>();
  EXPECT_TRUE(fsm.IsLastState<Lettered<'a'>>());
  fsm.ChangeState<Lettered<'b'>>();
  EXPECT_EQ(trail, "+a-a+b-b+b");
}

struct Purse : AbstractModel {
  void OnInit() override { coins = 10; }
  int coins = 0;
};
struct Interest : AbstractSystem {
  void OnInit() override { GetModel<Purse>()->coins *= 2; }
};
struct Spend : AbstractCommand {
  void OnExecute() override { --GetModel<Purse>()->coins; }
};
struct Bank : Manager<Bank> {
  void Init() override {
    // Registered before the model it needs, on purpose: Interest can double the 10 coins to 20
    // only if Purse is initialised first.
    RegisterSystem<Interest>();
    RegisterModel<Purse>();
  }
};

TEST_F(Framework, ARootInitialisesModelsFirstAndStartsAfreshAfterRelease) {
  Bank::Instance().SendCommand<Spend>();
  EXPECT_EQ(Bank::Instance().GetModel<Purse>()->coins, 19);
  // The next Instance sets everything up anew, so the coin spent is back.
  Bank::Instance().Release();
  EXPECT_EQ(Bank::Instance().GetModel<Purse>()->coins, 20);
}

TEST_F(Framework, DelayedCallsRunLatestFirstOnScaledTimeAndGoWithTheirOwner) {
  std::string trail;
  Tracked killed;
  const Ref<Object> destroyed = Object::Create("Owner");
  const Ref<DestroyTimer> timer = Object::Create("Spark")->Add<DestroyTimer>();
  const auto mark = [&](char letter) { return [&trail, letter] { trail += letter; }; };
  CommonDelay::Delay(mark('a'), 1);
  DelayCallExtention::Delay(&killed, mark('k'), 1);
  DelayCallExtention::Delay(destroyed, mark('d'), 1);
  // Added after "k" with the same delay, yet it runs first and kills it in time.
  CommonDelay::Delay([&] { trail += 'b', DelayCallExtention::KillDelay(&killed); }, 1);
  CommonDelay::Delay(mark('0'), 0);
  EXPECT_EQ(trail, "0");
  destroyed->Destroy();

  Clock::SetTimeScale(0);
  RunFor(1.9f);
  EXPECT_TRUE(timer);
  // The timer ends about two seconds in although the time scale is 0, so it counts real time; the
  // delayed calls have not moved.
  RunFor(0.2f);
  EXPECT_FALSE(timer);
  EXPECT_EQ(trail, "0");
  Clock::SetTimeScale(1);
  RunFor(1.1f);
  EXPECT_EQ(trail, "0ba");
}

}  // namespace
}  // namespace doorstep
