#include "platform/animation/object_clip.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/base/assets.h"
#include "platform/base/fault.h"
#include "platform/base/per_run.h"
#include "platform/scene/attributes.h"
#include "platform/scene/template_node.h"

namespace doorstep {
namespace {

struct ClipCache {
  std::map<std::string, std::unique_ptr<ObjectClip>, std::less<>> clips;
};

std::unique_ptr<ObjectClip> ReadClip(std::string_view path) {
  const std::string file = fmt::format("{}.xml", path);
  const auto xml = Assets::Read(file);
  const auto node = xml ? ParseTemplate(*xml, file) : nullptr;
  if (!node || node->tag != "clip") return nullptr;

  const Attributes root(*node, "clip");
  auto clip = std::make_unique<ObjectClip>();
  clip->name = std::filesystem::path(path).filename();
  for (const Attributes& track : root.Data("track")) {
    const Curve keys = track.Get<Curve>("keys");
    if (keys.Empty()) track.Fail("a track needs keys");
    clip->tracks.push_back(
        {track.Get<std::string>("path"), track.Get<std::string>("property"), keys});
    clip->length = std::max(clip->length, keys.Length());
  }
  for (const Attributes& event : root.Data("event")) {
    clip->events.push_back({event.Get<float>("time"), event.Get<std::string>("name")});
    clip->length = std::max(clip->length, clip->events.back().time);
  }
  std::ranges::stable_sort(clip->events, {}, &ClipEvent::time);
  root.Read("length", clip->length);
  clip->loop = root.Get("loop", false) && clip->length > 0;
  return clip;
}

}  // namespace

const ObjectClip* ObjectClip::Load(std::string_view path) {
  auto& clips = PerRun<ClipCache>().clips;
  auto known = clips.find(path);
  if (known == clips.end()) known = clips.emplace(path, ReadClip(path)).first;
  if (!known->second) Fault("The clip '{}' cannot be loaded", path);
  return known->second.get();
}

}  // namespace doorstep
