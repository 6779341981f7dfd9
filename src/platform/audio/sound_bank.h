#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace doorstep {

struct AudioVariant {
  int value = 0;
  bool loops = false;
  std::string file;
};

struct AudioEvent {
  std::string path;
  // The name of the parameter whose value chooses among the variants.
  std::string parameter;
  std::vector<AudioVariant> variants;
  int times_started = 0;
};

// The events that the content compiler wrote to "Sounds/events.txt".
class SoundBank {
 public:
  SoundBank();

  // A miss is quiet.
  AudioEvent* Find(std::string_view path);

 private:
  std::map<std::string, AudioEvent, std::less<>> events_;
};

}  // namespace doorstep
