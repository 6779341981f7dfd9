/*
 * Reads the event list once, on construction, into a map by path that Find searches.
 */
#include "platform/audio/sound_bank.h"

#include <sstream>

#include "platform/base/assets.h"
#include "platform/base/fault.h"

namespace doorstep {
namespace {

constexpr std::string_view kEventsFile = "Sounds/events.txt";

}  // namespace

SoundBank::SoundBank() {
  std::istringstream lines(Assets::Read(kEventsFile).value_or(""));
  std::string path, parameter, mode;
  AudioVariant variant;
  while (lines >> path) {
    if (!(lines >> parameter >> variant.value >> mode >> variant.file)) {
      // Events from the lines before the broken one remain usable.
      Fault("{}: the line of {} is broken", kEventsFile, path);
      return;
    }
    variant.loops = mode == "loop";
    // Lines that share a path add variants to one event, whose parameter comes from the first; no
    // event is without a variant.
    events_.try_emplace(path, AudioEvent{path, parameter})
        .first->second.variants.push_back(variant);
  }
}

AudioEvent* SoundBank::Find(std::string_view path) {
  const auto found = events_.find(path);
  return found == events_.end() ? nullptr : &found->second;
}

}  // namespace doorstep
