/*
 * Shows one change of coins as a tip that slides up, waits, fades and destroys itself, so its
 * owner has nothing to clean up. LookOf turns the kind and amount into text, resting height, slide
 * time and colour, and Init applies them and starts the tweens.
 */
#include "economy/rewards/panels/coin_tips_ui.h"

#include <cmath>

#include "platform/animation/tween.h"
#include "platform/base/format.h"
#include "platform/canvas/rect_transform.h"

namespace doorstep {
namespace {

constexpr Color kRed = Color::Rgb(0xDD1168);
constexpr float kRise = 80;
constexpr float kShownSeconds = 3;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(CoinTipsUI);

std::optional<CoinTipsUI::Look> CoinTipsUI::LookOf(CoinType coin_type, float coin) {
  // Rounded without its sign, as each kind below adds its own: a SatisfyRoomRent of -12.6 becomes
  // "13" and then "-13" on red.
  const std::string amount = ToString(std::round(double{std::abs(coin)}), "N0");
  switch (coin_type) {
    case CoinType::RoomRent:
      return Look{Tr("Common_Rent"), "+" + amount, 280, 1, false};
    case CoinType::SalaryPay:
      return Look{Tr("Common_Salary"), "-" + amount, 440, 0.6f, true};
    case CoinType::SatisfyRoomRent:
      return Look{Tr("Common_myd"), (coin > 0 ? "+" : "-") + amount, 360, 0.6f, coin < 0};
  }
  // Reached by a value outside the listed kinds; Init then destroys the tip unseen.
  return std::nullopt;
}

void CoinTipsUI::Init(CoinType coin_type, float coin, float top_offset) {
  const std::optional<Look> look = LookOf(coin_type, coin);
  if (!look) return DestroyObject();
  m_CoinType->SetContent(look->label);
  m_CoinNum->SetContent(look->amount);
  if (look->red) {
    m_Bg->SetColor(kRed);
    // The theme's brown ink is lost on red.
    m_CoinType->SetColor(Color::Rgb(0xFFFFFF));
    m_CoinNum->SetColor(Color::Rgb(0xFFFFFF));
  }
  // A larger rise_to rests lower. With a top_offset of 0, rent slides from -360 to -280 and salary
  // from -520 to -440.
  const float target = top_offset - look->rise_to;
  const Ref<RectTransform> rect = Get<RectTransform>();
  rect->SetAnchoredPosition({0, target - kRise});
  Tweens::To(
      this, [rect] { return rect->AnchoredPosition().y; },
      [rect](float y) { rect->SetAnchoredY(y); }, target, look->seconds);
  // Counted from Init, so the slide is part of the 3 seconds: rent takes 1 to arrive and rests for
  // 2. With the fade, the tip lasts 3.5 seconds.
  Tweens::After(this, kShownSeconds, [this] {
    Tweens::Fade(Ref<CanvasGroup>(m_CanvasGroup), 0, kFadeSeconds).OnComplete([this] {
      DestroyObject();
    });
  });
}

}  // namespace doorstep
