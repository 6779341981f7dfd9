#pragma once

#include <functional>

#include "platform/animation/tween.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"

namespace doorstep {

// A label that remembers the number it shows, so that it can count on from there.
class BalanceLabel final : public Component {
 public:
  // Where the true balance comes from.
  void SetSource(std::function<double()> balance) { balance_ = std::move(balance); }

  double Shown() const { return shown_; }
  // Shows the balance at once, cutting any count short.
  void Refresh();
  void CountUpFrom(double from);
  // Shows this number, not the balance, until the next Refresh or count: what it was before a
  // reward that is still on its way.
  void Hold(double value);

 private:
  void Show(double value);

  Child<Text> label_{this, "."};
  Value<std::string> style_{this, "number", "0"};  // A style of ToString.
  std::function<double()> balance_;
  double shown_ = 0;
  Tween count_;
};

}  // namespace doorstep
