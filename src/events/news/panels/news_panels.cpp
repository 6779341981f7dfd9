/*
 * Opens the panel that fits a news's kind and runs the story, reward and event panels. Each panel
 * keeps its own copy of the detail, while the folder serves to find the feed's entry, which may be
 * missing, as in an editor preview, so lookups are checked before use. A reward is paid and
 * recorded within one tap; an event's link may come later, through a callback.
 */
#include "events/news/panels/news_panels.h"

#include "config/reward_info.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "core/vals.h"
#include "economy/currency_reasons.h"
#include "events/activities/panels/activity_entrance_ui.h"
#include "events/news/news_rules.h"
#include "platform/base/format.h"
#include "ui/feedback/open_link.h"

namespace doorstep {
namespace {

AndroidChannelType Channel() { return Vals::Instance().cur_android_channel_type; }

}  // namespace

REGISTER_COMPONENT(NewsNewVersionUI);
REGISTER_COMPONENT(NewsBuildingShowUI);
REGISTER_COMPONENT(NewsTreeHoleUI);
REGISTER_COMPONENT(NewsRewardUI);
REGISTER_COMPONENT(NewsActivitylUI);

void ReturnToActivityEntrance() { ActivityEntranceUI::Instance()->InitUI(false); }

void LeaveActivityEntrance() {
  if (ActivityEntranceUI::InstanceIsActive()) ActivityEntranceUI::Instance()->OnCloseButtonClick();
}

void OpenNewsKindPanel(const NewsServerInfo& info, const std::string& folder) {
  // std::get throws if the detail is not the alternative for Type, so the two must be set
  // together, as ReadNewsData and the editor's TypedNews do.
  switch (info.Type) {
    case NewsType::NewVersion:
      return NewsNewVersionUI::Instance()->OpenUI(std::get<NewsServerInfoNewVersion>(info.detail),
                                                  folder);
    case NewsType::Building:
      return NewsBuildingShowUI::Instance()->OpenUI(std::get<NewsServerInfoBuilding>(info.detail),
                                                    folder);
    case NewsType::TreeHole:
      return NewsTreeHoleUI::Instance()->OpenUI(std::get<NewsServerInfoTreeHole>(info.detail),
                                                folder);
    case NewsType::Reward:
      return NewsRewardUI::Instance()->OpenUI(std::get<NewsServerInfoReward>(info.detail), folder);
    case NewsType::Activity:
      return NewsActivitylUI::Instance()->OpenUI(std::get<NewsServerInfoActivity>(info.detail),
                                                 folder);
  }
}

void NewsTreeHoleUI::OpenUI(const NewsServerInfoTreeHole& data, const std::string& folder) {
  // Kept because the editor's button writes out what Detail returns, after this call has ended.
  _data = data;
  ok_btn_->OnClick(this, [this] { OnCloseButtonClick(); });
  ShowTexts(data.TitleName, data.Des);
  const NewsServerInfo* info = NewsBroadcastManager::Instance()->FindNews(folder);
  // With no entry in the feed, or an entry without a date, the text is empty and the date is
  // hidden.
  const std::string time = info ? info->BannerTime : "";
  time_->SetContent(time);
  time_->SetActive(!time.empty());
}

void NewsRewardUI::OpenUI(const NewsServerInfoReward& data, const std::string& folder) {
  Ref<NewsBroadcastManager> manager = NewsBroadcastManager::Instance();
  const NewsServerInfo* found = manager->FindNews(folder);
  // A copy, because the claim comes later and the feed may have been fetched again by then.
  if (found) info = *found;
  _data = data;
  ShowTexts(data.TitleName, data.Des);
  ShowPicture(folder, NewsPictureName(NewsType::Reward, Channel()));
  money_num_1_->SetContent(ToString(data.MoneyNum1));
  money_1_->SetActive(data.MoneyNum1 != 0);
  money_num_2_->SetContent(ToString(data.MoneyNum2, "N0"));
  money_2_->SetActive(data.MoneyNum2 != 0);
  text_time_->SetContent(info.BannerTime);
  // Only a gift that the feed holds can be claimed: not the editor's preview of one.
  get_reward_btn_->SetActive(found && !manager->IsGotRewardById(info.Id));
  get_reward_btn_->OnClick(this, &NewsRewardUI::OnGetRewardButtonClick);
}

// Pays both amounts and records the claim in the tap's frame, so that a quit while the fly-ins are
// in the air neither loses the reward nor lets it be claimed again; the fly-ins only show it.
void NewsRewardUI::OnGetRewardButtonClick() {
  Ref<NewsBroadcastManager> manager = NewsBroadcastManager::Instance();
  // A second tap finds the claim recorded and pays nothing.
  if (manager->IsGotRewardById(info.Id)) return;
  GameManager& game = *GameManager::Instance();
  // Taken while the panel is still open, as both fly-ins start from the button.
  const Vec2 from = get_reward_btn_->GetObject().Position();
  // A zero or negative amount is skipped, so a claim can never take diamonds away; the coins below
  // follow the same rule.
  if (_data.MoneyNum1 > 0) {
    game.RefreshDiamond(_data.MoneyNum1, DiamondReason::News);
    FlyRewardToHud(RewardType::Diamond, from);
  }
  if (_data.MoneyNum2 > 0) {
    game.RefreshCoin(static_cast<float>(_data.MoneyNum2), GoldReason::News);
    FlyRewardToHud(RewardType::Coin, from);
  }
  // Recorded before the close, because closing shows the activity entrance again, and a banner
  // drawn after this asks the manager whether its news is still red.
  manager->GetReward(info.Id);
  OnCloseButtonClick();
}

void NewsActivitylUI::OpenUI(const NewsServerInfoActivity& data, const std::string& folder) {
  const AndroidChannelType channel = Channel();
  mIsTapTap = channel == AndroidChannelType::taptap;
  _data = data;
  ShowTexts(data.TitleName, data.Des);
  ShowPicture(folder, NewsPictureName(NewsType::Activity, channel));
  ok_btn_->OnClick(this, &NewsActivitylUI::OnGotoButtonClick);
  // Drops the link of an earlier opening and hides the go button, which stays hidden on each path
  // below until an address is known.
  SetLink("");
  Ref<NewsBroadcastManager> manager = NewsBroadcastManager::Instance();
  const NewsServerInfo* info = manager->FindNews(folder);
  if (!info) return;
  // Anything but "default" is taken as the address itself. An empty one, as a banned channel gets,
  // also ends here: the button stays hidden and the link file is not fetched again.
  if (info->BannerTexName != "default") return SetLink(info->BannerTexName);
  // Resolved once a scene: the news keeps the address in place of "default".
  manager->GetNewsLinkDataFromCOS(folder, [folder, channel, panel = Ref<NewsActivitylUI>(this)](
                                              const NewsLinkServerInfo& link) {
    const std::string url = ResolveNewsLink(link, channel);
    // The entry is looked up again, since the feed may have changed while the link was on its way.
    // The address is stored even when it is empty or the panel has gone, so the next opening can
    // use it.
    if (NewsServerInfo* news = NewsBroadcastManager::Instance()->FindNews(folder)) {
      news->BannerTexName = url;
    }
    if (panel) panel->SetLink(url);
  });
}

void NewsActivitylUI::SetLink(const std::string& url) {
  _linkUrl = url;
  // The button shows only with an address behind it, so a channel without a link has nothing to
  // tap.
  ok_btn_->SetActive(!url.empty());
}

void NewsActivitylUI::OnGotoButtonClick() {
  if (_linkUrl.empty()) return;
  SoundManager::PlaySound("UI/UI_click_normal");
  OpenLink(_linkUrl);
}

}  // namespace doorstep
