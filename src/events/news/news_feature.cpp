// The news heads the activity entrance; the entrance's start-up pop-up asks the feed whether to
// show itself (events/activities/panels/activity_entrance_ui.cpp).

#include "core/framework/entrance_banners.h"
#include "events/news/news_broadcast_manager.h"
#include "events/news/panels/news_broadcast_banner_item.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"

namespace doorstep {
namespace {

constexpr char kBannerFolder[] = "Prefabs/Activity/Banner/";

Ref<NewsBroadcastManager> Feed() { return SingletonNoNewScript<NewsBroadcastManager>::Instance(); }

// One banner a news that came, in the list's order; a kind without a template gets none.
int AddNewsBanners(Ref<Object> root) {
  const Ref<NewsBroadcastManager> feed = Feed();
  if (!feed) return 0;
  int count = 0;
  for (const auto& [folder, info] : feed->ShownNews()) {
    const std::string name = NewsBroadcastManager::GetBannerPrefabName(info->Type);
    if (name.empty()) continue;
    const Ref<NewsBroadcastBannerItem> banner =
        Instantiate<NewsBroadcastBannerItem>(Concat(kBannerFolder, name), root);
    if (!banner) continue;
    banner->InitUI(*info, folder);
    ++count;
  }
  return count;
}

bool NewsWantsAttention() {
  const Ref<NewsBroadcastManager> feed = Feed();
  return feed && feed->IsRed();
}

}  // namespace

DOORSTEP_ENTRANCE_BANNERS(News,
                          {.order = 100, .add = &AddNewsBanners, .red_point = &NewsWantsAttention});

}  // namespace doorstep
