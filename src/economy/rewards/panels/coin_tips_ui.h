#pragma once

#include "economy/coin_type.h"
#include "ui/framework/panel.h"

namespace doorstep {

class CanvasGroup;

// A line under the top bar that says what just came in or went out, and fades.
class CoinTipsUI final : public UIItemBase {
 public:
  static constexpr std::string_view kPath = "Prefabs/UI/Rewards/CoinTipsUI";

  // How a kind of money reads: its label, its sign and where it rises to below the top bar.
  struct Look {
    std::string label;
    std::string amount;
    float rise_to;  // below the top bar
    float seconds;
    bool red;
  };
  // Nothing for a kind that has no tip.
  static std::optional<Look> LookOf(CoinType coin_type, float coin);

  void Init(CoinType coin_type, float coin, float top_offset);

 private:
  Child<Text> m_CoinNum{this, "Amount"};
  Child<Text> m_CoinType{this, "Label"};
  Child<Image> m_Bg{this, "."};
  Child<CanvasGroup> m_CanvasGroup{this, "."};
};

}  // namespace doorstep
