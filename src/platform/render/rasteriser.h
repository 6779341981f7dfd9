#pragma once

// Private to the platform.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/pixels.h"

namespace doorstep {

// Turns drawings into pixels on threads of its own. It takes the drawing's text and a width and
// gives back pixels: it never sees a sprite or anything else of the game's. The job with the
// lowest priority goes first.
class Rasteriser {
 public:
  struct Done {
    uint64_t id;
    Pixels pixels;
  };

  explicit Rasteriser(int threads);
  ~Rasteriser();
  Rasteriser(const Rasteriser&) = delete;
  Rasteriser& operator=(const Rasteriser&) = delete;

  // The job's id, never 0.
  uint64_t Submit(std::shared_ptr<const std::string> svg, int width, float priority);
  // What has been made since the last call.
  std::vector<Done> TakeFinished();
  // The job's pixels, waiting if a thread is on it. None if it had not begun, in which case it is
  // dropped and the caller does the work itself, or if it was already taken.
  std::optional<Pixels> Await(uint64_t id);

 private:
  struct Job {
    uint64_t id;
    std::shared_ptr<const std::string> svg;
    int width;
    float priority;
  };

  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_one_;
  std::vector<Job> queued_;
  std::vector<uint64_t> running_;
  std::vector<Done> finished_;
  uint64_t last_id_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace doorstep
