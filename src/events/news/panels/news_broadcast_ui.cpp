/*
 * Fills a panel with a banner for each news that the feed shows. OpenUI destroys the banners of
 * the last opening before it counts again, so repeated openings do not pile up. Without a feed the
 * count stays 0 and Empty shows.
 */
#include "events/news/panels/news_broadcast_ui.h"

#include "events/news/news_broadcast_manager.h"
#include "events/news/panels/news_broadcast_banner_item.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"

namespace doorstep {

REGISTER_COMPONENT(NewsBroadcastUI);

void NewsBroadcastUI::OpenUI() {
  BannerItemContent->DestroyChildren();
  banners_ = 0;
  if (const Ref<NewsBroadcastManager> feed =
          SingletonNoNewScript<NewsBroadcastManager>::Instance()) {
    for (const auto& [folder, info] : feed->ShownNews()) {
      const std::string name = NewsBroadcastManager::GetBannerPrefabName(info->Type);
      // A kind without a template is passed over and not counted.
      if (name.empty()) continue;
      const Ref<NewsBroadcastBannerItem> banner = Instantiate<NewsBroadcastBannerItem>(
          Concat("Prefabs/Activity/Banner/", name), BannerItemContent);
      if (!banner) continue;
      banner->InitUI(*info, folder);
      ++banners_;
    }
  }
  Empty->SetActive(banners_ == 0);
  Show();
}

}  // namespace doorstep
