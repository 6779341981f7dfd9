// News banners that only the tests have, so that the entrance shows something of a feature's own
// before the activities while the news feed is still to come. A test or journey sets how many
// ("TestNewsBanners") and whether one waits to be read ("TestNewsUnread").

#include "core/framework/entrance_banners.h"
#include "platform/canvas/text.h"
#include "platform/scene/template.h"
#include "platform/storage/saved.h"

namespace doorstep {
namespace {

constexpr SavedInt kBanners{"TestNewsBanners"};
constexpr SavedBool kUnread{"TestNewsUnread"};

int AddTestNews(Ref<Object> root) {
  const int count = kBanners();
  for (int index = 0; index < count; ++index) {
    const Ref<Object> banner = Instantiate("Prefabs/Activity/Banner/TestNews", root);
    if (!banner) return index;
    banner->SetName(Concat("TestNews", index));
  }
  return count;
}

}  // namespace

DOORSTEP_ENTRANCE_BANNERS(TestNews, {.order = 100, .add = &AddTestNews, .red_point = [] {
                                       return kUnread();
                                     }});

}  // namespace doorstep
