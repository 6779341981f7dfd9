#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

// The developers' list of the news the feed took in, in the list's order, each as its banner,
// whether it is on for players or not: a look at what the server serves, from the debug panel.
// Nothing is uploaded from here; the news editor does that.
class NewsBroadcastUI final : public ABaseSingletonFloatCanvas<NewsBroadcastUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/NewsBroadcastUI"};

  void OpenUI();

  // How many banners the last opening made.
  int BannerCount() const { return banners_; }

 private:
  Child<Object> BannerItemContent{this, "BannerItemContent/Content"};
  Child<Object> Empty{this, "Empty"};
  int banners_ = 0;
};

}  // namespace doorstep
