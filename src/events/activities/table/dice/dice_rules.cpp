#include "events/activities/table/dice/dice_rules.h"

#include "events/activities/local/activity_manager.h"
#include "platform/storage/saved.h"

namespace doorstep {
namespace {

// The days of the track's row ("yyyy/MM/dd yyyy/MM/dd") when its pawn last moved.
constexpr SavedString kDiceWindow{"RichManActivityWindowKey"};

}  // namespace

DiceSquarePay PayOfSquare(BonusType kind, int param, int multiple) {
  DiceSquarePay pay;
  switch (kind) {
    case BonusType::Diamond:
      pay.diamonds = param * multiple;
      break;
    case BonusType::SkipAds:
      pay.tickets = param * multiple;
      break;
    case BonusType::Furniture:
      pay.furniture = param;
      break;
    case BonusType::ChessDice:
      pay.again = param < 0;
      pay.move = param > 0 ? param : 0;
      break;
    default:
      break;
  }
  return pay;
}

bool AdoptDiceWindow(std::string_view activity_time) {
  if (kDiceWindow() == activity_time) return false;
  const bool had_one = !kDiceWindow().empty();
  kDiceWindow.Set(std::string(activity_time));
  // A game from before the window was kept goes on where its pawn stands.
  if (!had_one) return false;
  ActivityManager::RichManCurrentStep.Set(1);
  return true;
}

}  // namespace doorstep
