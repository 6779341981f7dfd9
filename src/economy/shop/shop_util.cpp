/*
 * Works out the shop's countdown and its income floor, and animates rewards onto the header's
 * balances. OnCreate gives each label the function it reads its balance from, then shows all
 * three. PlayGetMoneyEffect and Refresh share in_flight_, a count of running flights per reward
 * type: a flight raises it at launch and lowers it on landing. While a count is above zero,
 * Refresh leaves that label alone, so the number doesn't jump before its reward arrives.
 */
#include "economy/shop/shop_util.h"

#include <cmath>

#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/animation/tween.h"
#include "platform/base/format.h"
#include "platform/render/particle_system.h"
#include "platform/scene/template.h"
#include "rooms/income.h"
#include "save/values/balances.h"
#include "ui/widgets/balance_label.h"

namespace doorstep {
namespace {

struct Flight {
  RewardType type;
  std::string_view counter;
  std::string_view effect;
  std::string_view fly_sound;
  std::string_view arrival_sound;
};

constexpr Flight kFlights[] = {
    {RewardType::Coin, "Coins", "fx_money_fly", "UI/UI_coin_fly", "UI/UI_coin_collect"},
    {RewardType::Diamond, "Diamonds", "fx_zuanshi_fly", "UI/UI_diamond_fly",
     "UI/UI_diamond_collect"},
    {RewardType::RenterExp, "RenterExp", "fx_hua_fly", "", ""},
};

constexpr float kFlightSeconds = 1;
// Half a second longer than the flight, so that the particles stopped on landing have time to fade
// before the effect is hidden.
constexpr float kEffectSeconds = 1.5f;

}  // namespace

REGISTER_COMPONENT(Shop_Util);

std::string Shop_Util::GetLeftTimeStr(DateTime now) {
  // Adding the day before cutting off the time gives the coming midnight across month and year
  // ends too. At 22:15:30 the result is 01:44:30.
  const TimeSpan left = (now + TimeSpan::FromDays(1)).Date() - now;
  return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

std::string Shop_Util::GetLeftTimeStr() {
  return GetLeftTimeStr(TimeManager::Instance().GetServerDateTime());
}

int Shop_Util::OutputFloor(int minutes) {
  return minutes == 30 ? 6000 : minutes == 60 ? 12000 : 1000;
}

int Shop_Util::GetTotalOutputWithMinutes(int minutes) {
  // The namespace is spelled out to reach the free function; the bare name would find this method
  // and recurse.
  return std::max(doorstep::GetTotalOutputWithMinutes(minutes), OutputFloor(minutes));
}

void Shop_Util::OnCreate() {
  coins_->SetSource([] {
    const Ref<GameManager> game = GameManager::Instance();
    return game ? std::round(double{game->GetCoin()} * 100) / 100 : 0.0;
  });
  diamonds_->SetSource([] { return static_cast<double>(GameDataManager::Diamond()); });
  renter_exp_->SetSource([] { return static_cast<double>(GameDataManager::TotalRenterExp()); });
  Refresh();
}

void Shop_Util::Refresh() {
  // A type that has not flown yet is created in the map with a count of 0, so its label refreshes.
  if (in_flight_[RewardType::Coin] == 0) coins_->Refresh();
  if (in_flight_[RewardType::Diamond] == 0) diamonds_->Refresh();
  if (in_flight_[RewardType::RenterExp] == 0) renter_exp_->Refresh();
}

void Shop_Util::PlayGetMoneyEffect(RewardType type, Vec2 from_world) {
  const Flight* flight = std::ranges::find(kFlights, type, &Flight::type);
  if (flight != std::end(kFlights)) {
    if (type == RewardType::Diamond) Call(Action_RefreshEXP);
    const Ref<Object> counter = GetObject().Search(flight->counter);
    const Ref<Object> landing = counter->Search("Landing");
    const Ref<BalanceLabel> label = counter->GetInChildren<BalanceLabel>();
    Ref<Object> effect;
    // Effects are kept under their landing and used again. An active child is still in flight or
    // fading, so overlapping flights each get an effect of their own.
    for (const Ref<Object>& idle : landing->Children()) {
      if (!idle->ActiveSelf()) effect = idle;
    }
    if (!effect) {
      effect =
          Template::Load(Concat("Prefabs/Effect/", flight->effect)).InstantiateInactive(landing);
    }
    effect->SetPosition(from_world);
    effect->SetActive(true);
    if (!flight->fly_sound.empty()) SoundManager::PlaySound(flight->fly_sound);
    // The balance has already changed: the number holds where it was until the flight lands.
    const double shown = label->Shown();
    ++in_flight_[type];
    Tweens::After(effect, kEffectSeconds, [effect] { effect->SetActive(false); });
    // The start was set in world space, but the target is local: the effect is a child of the
    // landing, so zero is the landing itself.
    Tweens::LocalMove(effect, {0, 0}, kFlightSeconds)
        .SetEase(Ease::kInQuad)
        .OnComplete([this, type, effect, label, shown, sound = flight->arrival_sound] {
          if (!sound.empty()) SoundManager::PlaySound(sound);
          effect->GetInChildren<ParticleSystem>()->Stop();
          --in_flight_[type];
          label->CountUpFrom(shown);
        });
  }
}

}  // namespace doorstep
