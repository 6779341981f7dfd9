/*
 * Carries a won reward's effect to its place on the HUD and runs the caller's callback when it
 * lands. Play picks the target: a counter for the kinds in the table, an activity's button for
 * keys and dice, or none, when the callback runs at once. A flight's callback waits in a map under
 * the flight's number, and Finish takes it out and runs it. Pausing or disabling finishes the
 * waiting callbacks early, so a landing must cope with finding its callback gone.
 */
#include "shell/hud/reward_fly_ins.h"

#include "core/sound/sound_manager.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/activities/panels/cloud_activity_button.h"
#include "platform/base/fault.h"
#include "platform/base/format.h"
#include "platform/render/particle_system.h"
#include "platform/scene/template.h"
#include "shell/hud/main_ui.h"

namespace doorstep {

struct RewardFlyIns::Kind {
  RewardType type;
  std::string_view counter;  // An object with an "Icon", a "Landing" on that and a label.
  std::string_view effect;
  std::string_view fly_sound;
  std::string_view arrival_sound;
};

namespace {

constexpr RewardFlyIns::Kind kKinds[] = {
    {RewardType::Coin, "Coins", "fx_money_fly", "UI/UI_coin_fly", "UI/UI_coin_collect"},
    {RewardType::Diamond, "Diamonds", "fx_zuanshi_fly", "UI/UI_diamond_fly",
     "UI/UI_diamond_collect"},
    {RewardType::RenterExp, "RenterExp", "fx_hua_fly", "UI/UI_socks_fly", "UI/UI_socks_collect"},
};

constexpr float kFlightSeconds = 1;
// Half a second longer than the flight, so particles already out can fade after the emitter stops
// at the landing.
constexpr float kEffectSeconds = 1.5f;
constexpr float kBadgeLingerSeconds = 0.5f;  // While it counts.
constexpr float kBadgeShrinkSeconds = 0.5f;

// Starts enlarged and settles to 1, so bounces close together don't add up.
void Bounce(Ref<Object> icon) {
  icon->SetLocalScale(1.3f);
  Tweens::Scale(icon, 1, 0.3f).SetEase(Ease::kOutBack);
}

}  // namespace

REGISTER_COMPONENT(RewardFlyIns);

void RewardFlyIns::Play(RewardType type, Vec2 from_world, Action on_arrival) {
  if (type == RewardType::ActivityKey) {
    const CloudActivityType owner = CloudActivityManager::Instance()->GetGainKeyInfo().ActivityType;
    return FlyToButton(owner, "fx_yaoshi_fly", from_world, std::move(on_arrival));
  }
  if (type == RewardType::ChessDice) {
    return FlyToButton(CloudActivityType::Chess, "fx_touzi_fly", from_world, std::move(on_arrival));
  }
  const Kind* kind = std::ranges::find(kKinds, type, &Kind::type);
  // Nothing may be left waiting on a disabled component, since its OnDisable has already run.
  if (kind == std::end(kKinds) || !ActiveAndEnabled()) return Call(on_arrival);
  const int flight = ++flights_;
  waiting_[flight] = std::move(on_arrival);

  // Shown before the flight, as the badge is the target and may be hidden or shrinking.
  if (type == RewardType::RenterExp) ShowExpBadge();
  const Ref<Object> counter = GetObject().Search(kind->counter);
  const Ref<Object> icon = counter->Search("Icon");
  const Ref<BalanceLabel> label = counter->GetInChildren<BalanceLabel>();
  const Ref<Object> effect = IdleEffect(*kind, counter->Search("Landing"));
  // The effect is a child of the landing. It is placed in world space at the start, and the move
  // to local 0, 0 then brings it to the landing.
  effect->SetPosition(from_world);
  effect->SetActive(true);
  SoundManager::PlaySound(kind->fly_sound);

  Tweens::After(effect, kEffectSeconds, [effect] { effect->SetActive(false); });
  Tweens::LocalMove(effect, {0, 0}, kFlightSeconds).SetEase(Ease::kInQuad).OnComplete([=, this] {
    SoundManager::PlaySound(kind->arrival_sound);
    effect->GetInChildren<ParticleSystem>()->Stop();
    Bounce(icon);
    // The order matters. If the label shows 100 and the callback pays 50, it may already read 150
    // after Finish; the count still has to start from 100.
    const double shown = label->Shown();  // Paying the reward may redraw it.
    Finish(flight);
    label->CountUpFrom(shown);
    if (type == RewardType::RenterExp) HideExpBadgeSoon();
  });
}

// Keys and the board's dice have no counter: they fly to the button of the activity that they
// belong to, and land with nothing when it has none on the HUD.
void RewardFlyIns::FlyToButton(CloudActivityType owner, std::string_view effect_name,
                               Vec2 from_world, Action on_arrival) {
  const Ref<MainUI> hud = MainUI::Instance();
  const Ref<CloudActivityButton> button = hud ? hud->GetCloudActivityButton(owner) : nullptr;
  if (!button || !ActiveAndEnabled()) return Call(on_arrival);
  const int flight = ++flights_;
  waiting_[flight] = std::move(on_arrival);
  const Ref<Object> icon = button->iconTrans();
  const Ref<Object> effect =
      Template::Load(Concat("Prefabs/Effect/", effect_name)).InstantiateInactive(icon);
  effect->SetPosition(from_world);
  effect->SetActive(true);
  SoundManager::PlaySound("UI/UI_diamond_fly");
  Tweens::LocalMove(effect, {0, 0}, kFlightSeconds).SetEase(Ease::kInQuad).OnComplete([=, this] {
    SoundManager::PlaySound("UI/UI_diamond_collect");
    Bounce(icon);
    // Unlike the counters' effects, this one is not kept for another flight.
    effect->Destroy();
    Finish(flight);
  });
}

// An inactive child is one whose flight is over. When all are in use a new one is made, so flights
// can overlap.
Ref<Object> RewardFlyIns::IdleEffect(const Kind& kind, Ref<Object> landing) {
  for (const Ref<Object>& effect : landing->Children()) {
    if (!effect->ActiveSelf()) return effect;
  }
  return Template::Load(Concat("Prefabs/Effect/", kind.effect)).InstantiateInactive(landing);
}

// Taking the callback out of the map makes it run at most once: a flight that lands after
// FinishAll finds nothing and only shows its effects.
void RewardFlyIns::Finish(int flight) {
  // Off the list first: the callback may pause, or leave the scene.
  if (const auto taken = waiting_.extract(flight)) {
    Guarded("a reward's arrival", [&] { Call(taken.mapped()); });
  }
}

void RewardFlyIns::FinishAll() {
  while (!waiting_.empty()) Finish(waiting_.begin()->first);
}

void RewardFlyIns::ShowExpBadge() {
  // A shrink left running would hide the badge at its end, in the middle of the new flight.
  badge_shrink_.Kill();
  renter_exp_badge_->SetActive(true);
  renter_exp_badge_->SetLocalScale(1);
}

// Restarts the wait at full size, so with several flights the badge goes one second after the last
// landing.
void RewardFlyIns::HideExpBadgeSoon() {
  ShowExpBadge();
  badge_shrink_ = Tweens::Scale(renter_exp_badge_, 0.1f, kBadgeShrinkSeconds)
                      .SetDelay(kBadgeLingerSeconds)
                      .SetEase(Ease::kInBack)
                      .OnComplete([this] { renter_exp_badge_->SetActive(false); });
}

}  // namespace doorstep
