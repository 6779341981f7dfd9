/*
 * Compares a cost with the player's balances, takes it from them, and keeps a price button up to
 * date. Show stores the cost, and each update tests that copy again.
 */
#include "rooms/panels/build_price.h"

#include "core/session/game_manager.h"

namespace doorstep {
namespace {

constexpr Color kCovered = Color::Rgb(0x5B4636);
constexpr Color kShort = Color::Rgb(0xAE1D24);

}  // namespace

REGISTER_COMPONENT(BuildPrice, Button);

bool BuildCost::ShortOfMoney() const { return GameManager::Instance()->GetCoin() < money; }

bool BuildCost::ShortOfElectric() const {
  // A building that needs no electricity is not refused for it, even if the balance is below 0.
  // Water follows the same rule.
  return electric > 0 && GameManager::Instance()->GetElectric() < electric;
}

bool BuildCost::ShortOfWater() const {
  return water > 0 && GameManager::Instance()->GetWater() < water;
}

// Nothing is tested here, so the caller must check Affordable first, as BuildInfoItem does.
void BuildCost::Pay(std::string_view reason) const {
  const Ref<GameManager> game = GameManager::Instance();
  game->RefreshCoin(-money, reason);
  game->RefreshElectric(-electric);
  game->RefreshWater(-water);
}

void BuildPrice::Show(const BuildCost& cost) {
  cost_ = cost;
  need_money_->SetContent(ToString(cost.money, "N0"));
  need_electric_->SetContent(ToString(cost.electric));
  need_water_->SetContent(ToString(cost.water));
  FollowBalances();
}

void BuildPrice::FollowBalances() {
  button_->SetInteractable(cost_.Affordable());
  need_money_->SetColor(cost_.ShortOfMoney() ? kShort : kCovered);
  need_electric_->SetColor(cost_.ShortOfElectric() ? kShort : kCovered);
  need_water_->SetColor(cost_.ShortOfWater() ? kShort : kCovered);
}

}  // namespace doorstep
