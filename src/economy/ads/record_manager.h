#pragma once

#include "ui/base/singleton.h"

namespace doorstep {

// Keeps the rich man from calling too often on a player who takes his gifts without a video.
class RecordManager final : public SingletonScript<RecordManager> {
 public:
  void Init() { GetObject().KeepAcrossScenes(); }
  // The real seconds to add between two of his visits.
  float AddComefrequency() const;
};

}  // namespace doorstep
