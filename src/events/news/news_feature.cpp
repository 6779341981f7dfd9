// The news heads the activity entrance, and offers it once a day at start-up while something is
// new.

#include "core/framework/entrance_banners.h"
#include "core/framework/feature.h"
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

// Holds the start-up pop-ups while the feed settles, a few seconds at most.
bool OfferEntrance() {
  const Ref<NewsBroadcastManager> feed = Feed();
  if (!feed) return false;
  feed->StartRoutine(feed->OfferEntranceOnceSettled());
  return true;
}

}  // namespace

DOORSTEP_ENTRANCE_BANNERS(News,
                          {.order = 100, .add = &AddNewsBanners, .red_point = &NewsWantsAttention});
DOORSTEP_FEATURE(News, {.pop_up = {700, &OfferEntrance}});

}  // namespace doorstep
