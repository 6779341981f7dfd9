#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip_event.h"
#include "platform/animation/curve.h"

namespace doorstep {

// Keyframes for a tree of objects, played by a ClipPlayer. It is read once from "<path>.xml" and
// is named after its file:
//
//   <clip loop="false">
//     <track path="Panel" property="scale" keys="0 0.8 OutBack, 0.3 1"/>
//     <track property="alpha" keys="0 0, 0.15 1"/>
//     <event time="0.2" name="Landed"/>
//   </clip>
//
// A track with no path is for the player's own object; animated_property.h lists the properties,
// and curve.h the form of the keys. It lasts until its last key or event, unless it has a `length`.
struct ObjectClip {
  struct Track {
    std::string path;
    std::string property;
    Curve keys;
  };

  // A missing or broken clip is a fault and gives null.
  static const ObjectClip* Load(std::string_view path);

  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
};

}  // namespace doorstep
