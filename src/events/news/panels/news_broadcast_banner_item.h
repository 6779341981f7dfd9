#pragma once

#include <string>

#include "events/news/news_info.h"
#include "ui/framework/panel.h"

namespace doorstep {

// One news at the head of the activity entrance: its title, text, date and red dot. A tap opens
// the news.
class NewsBroadcastBannerItem final : public UIItemBase {
 public:
  void InitUI(const NewsServerInfo& info, const std::string& folder);

 private:
  Child<Button> banner_btn_{this, "BannerBtn"};
  Child<Text> banner_title_{this, "BannerBtn/Texts/BannerTitle"};
  Child<Text> banner_des_{this, "BannerBtn/Texts/BannerDes"};
  Child<Text> banner_time_{this, "BannerBtn/Texts/TimeGo/BannerTime"};
  Child<Object> time_go_{this, "BannerBtn/Texts/TimeGo"};
  Child<Object> redpoint_{this, "BannerBtn/Redpoint"};
};

}  // namespace doorstep
