#include "events/news/panels/news_broadcast_banner_item.h"

#include "events/news/news_broadcast_manager.h"

namespace doorstep {

REGISTER_COMPONENT(NewsBroadcastBannerItem);

void NewsBroadcastBannerItem::InitUI(const NewsServerInfo& info, const std::string& folder) {
  banner_title_->SetContent(info.BannerTitle);
  banner_des_->SetContent(info.BannerDes);
  banner_time_->SetContent(info.BannerTime);
  time_go_->SetActive(!info.BannerTime.empty());
  banner_btn_->Clicked().Clear();
  // The news is looked up at the tap, since the feed may have been fetched again meanwhile.
  banner_btn_->OnClick(this, [folder] {
    Ref<NewsBroadcastManager> manager = NewsBroadcastManager::Instance();
    if (NewsServerInfo* news = manager->FindNews(folder)) manager->OpenNewsPanel(*news, folder);
  });
  redpoint_->SetActive(NewsBroadcastManager::Instance()->IsRedById(info.Id, info.Type));
}

}  // namespace doorstep
