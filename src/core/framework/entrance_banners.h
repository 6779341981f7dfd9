#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace doorstep {

// What a feature puts at the head of the activities' entrance, before the activities that ship
// with the game, declared once in the feature's own folder:
//
//   DOORSTEP_ENTRANCE_BANNERS(News, {.order = 100, .add = &AddNewsBanners,
//                                    .red_point = &NewsWantsAttention});
//
// Each build of the entrance walks the sources by order (lower first, ties by name): `add` puts its
// banners, in its own order, under the root it is given and says how many it put; `red_point`
// says whether something of its own waits, which lights the HUD's activity dot too.
struct EntranceBannerSource {
  int order = 0;
  int (*add)(Ref<Object> root) = nullptr;
  bool (*red_point)() = nullptr;
};

struct EntranceBanners {
  std::string_view name;
  EntranceBannerSource source;
};

// Lives for the whole program, as the features' registry does. Returns true, so that it can
// initialise a static.
bool RegisterEntranceBanners(std::string_view name, const EntranceBannerSource& source);

// Every registered source, by order and then by name.
const std::vector<EntranceBanners>& AllEntranceBanners();

// Puts every source's banners under the root, in order, and gives how many there are.
int AddEntranceBanners(const Ref<Object>& root);
// Whether any source has something waiting.
bool EntranceBannersWantAttention();

// Write it once, at namespace scope in a .cpp file of the feature's own folder.
#define DOORSTEP_ENTRANCE_BANNERS(Name, ...)                                \
  [[maybe_unused]] static const bool entrance_banners_##Name##_registered = \
      ::doorstep::RegisterEntranceBanners(#Name, ::doorstep::EntranceBannerSource __VA_ARGS__)

}  // namespace doorstep
