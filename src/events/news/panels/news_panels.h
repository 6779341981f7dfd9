#pragma once

#include <string>

#include "events/news/news_info.h"
#include "events/news/panels/news_panel_base.h"

namespace doorstep {

// Opens the panel of the news's kind with its detail; a kind outside the five opens none.
void OpenNewsKindPanel(const NewsServerInfo& info, const std::string& folder);
// Closes the activity entrance, if it is open, as a news replaces it.
void LeaveActivityEntrance();

// The panels of a version note and a decoration showcase: a picture, a title, a text and OK.
template <class T>
class NewsPicturePanel : public NewsPanelBase<T> {
 public:
  void OpenUI(const NewsServerInfoNewVersion& data, const std::string& folder) {
    _data = data;
    ok_btn_->OnClick(this, [this] { this->OnCloseButtonClick(); });
    this->ShowTexts(data.TitleName, data.Des);
    this->ShowPicture(folder, "1.png");
  }
  const NewsServerInfoNewVersion& Detail() const { return _data; }

 protected:
  Child<Button> ok_btn_{this, "OKBtn"};
  NewsServerInfoNewVersion _data;
};

class NewsNewVersionUI final : public NewsPicturePanel<NewsNewVersionUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/NewsNewVersionUI"};
};

class NewsBuildingShowUI final : public NewsPicturePanel<NewsBuildingShowUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/NewsBuildingShowUI"};
};

// A story from the tree hole: no picture, and its date when it has one.
class NewsTreeHoleUI final : public NewsPanelBase<NewsTreeHoleUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/NewsTreeHoleUI"};

  void OpenUI(const NewsServerInfoTreeHole& data, const std::string& folder);
  const NewsServerInfoTreeHole& Detail() const { return _data; }

 private:
  Child<Button> ok_btn_{this, "OKBtn"};
  Child<Text> time_{this, "Time"};
  NewsServerInfoTreeHole _data;
};

// A reward: diamonds and coins, paid once by the claim, which closes the panel.
class NewsRewardUI final : public NewsPanelBase<NewsRewardUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/NewsRewardUI"};

  void OpenUI(const NewsServerInfoReward& data, const std::string& folder);
  const NewsServerInfoReward& Detail() const { return _data; }
  void OnGetRewardButtonClick();

 private:
  Child<Button> get_reward_btn_{this, "GetRewardBtn"};
  Child<Text> text_time_{this, "TextTime"};
  Child<Object> money_1_{this, "MoneyIcon1"};
  Child<Text> money_num_1_{this, "MoneyNum1"};
  Child<Object> money_2_{this, "MoneyIcon2"};
  Child<Text> money_num_2_{this, "MoneyNum2"};
  NewsServerInfoReward _data;
  NewsServerInfo info;
};

// A community event: its go button opens the event's page, for this channel, in the browser.
class NewsActivitylUI final : public NewsPanelBase<NewsActivitylUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/NewsActivitylUI"};

  void OpenUI(const NewsServerInfoActivity& data, const std::string& folder);
  const NewsServerInfoActivity& Detail() const { return _data; }
  void OnGotoButtonClick();

 private:
  void SetLink(const std::string& url);

  Child<Button> ok_btn_{this, "OKBtn"};
  NewsServerInfoActivity _data;
  std::string _linkUrl;
  bool mIsTapTap = false;
};

}  // namespace doorstep
