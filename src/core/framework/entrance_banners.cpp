/*
 * Collects the features' banner sources in one sorted list, which the entrance then walks to add
 * banners and to ask whether anything waits.
 */
#include "core/framework/entrance_banners.h"

#include <algorithm>
#include <tuple>

#include "platform/base/fault.h"

namespace doorstep {
namespace {

// Written while statics are made, read afterwards.
std::vector<EntranceBanners>& Registry() {
  // Made on first use, so sources in other .cpp files can register in whatever order their statics
  // are initialised.
  static std::vector<EntranceBanners> sources;
  return sources;
}

auto Place(const EntranceBanners& banners) {
  return std::tuple(banners.source.order, banners.name);
}

}  // namespace

bool RegisterEntranceBanners(std::string_view name, const EntranceBannerSource& source) {
  std::vector<EntranceBanners>& sources = Registry();
  if (std::ranges::any_of(sources, [name](const auto& known) { return known.name == name; })) {
    // The first registration stays and the second is dropped.
    Fault("The entrance's banners {} are registered twice", name);
    return true;
  }
  const EntranceBanners added{name, source};
  // Inserting in place keeps the list sorted: with News at 100, Art at 100 goes before it and Shop
  // at 200 after.
  sources.insert(std::ranges::upper_bound(sources, Place(added), {}, Place), added);
  return true;
}

const std::vector<EntranceBanners>& AllEntranceBanners() { return Registry(); }

int AddEntranceBanners(const Ref<Object>& root) {
  int count = 0;
  for (const EntranceBanners& banners : Registry()) {
    // A source may leave either function null.
    if (banners.source.add) count += banners.source.add(root);
  }
  return count;
}

bool EntranceBannersWantAttention() {
  return std::ranges::any_of(Registry(), [](const EntranceBanners& banners) {
    return banners.source.red_point && banners.source.red_point();
  });
}

}  // namespace doorstep
