/*
 * Worker threads take each job from queued_ through running_ to finished_, where TakeFinished or
 * Await collects it. One mutex guards all three lists and is released while a drawing is made, so
 * callers can go on submitting.
 */
#include "platform/render/rasteriser.h"

#include <algorithm>

#include "platform/render/sprite_data.h"

namespace doorstep {

Rasteriser::Rasteriser(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

Rasteriser::~Rasteriser() {
  {
    // Under the lock, so that a thread about to sleep cannot miss it. Jobs still queued are
    // dropped.
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

uint64_t Rasteriser::Submit(std::shared_ptr<const std::string> svg, int width, float priority) {
  uint64_t id;
  {
    const std::scoped_lock lock(mutex_);
    id = ++last_id_;
    queued_.push_back({id, std::move(svg), width, priority});
  }
  wake_.notify_one();
  return id;
}

std::vector<Rasteriser::Done> Rasteriser::TakeFinished() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(finished_, {});
}

std::optional<Pixels> Rasteriser::Await(uint64_t id) {
  std::unique_lock lock(mutex_);
  if (std::erase_if(queued_, [&](const Job& job) { return job.id == id; }) > 0) return {};
  // An id that is not running is finished, already taken or unknown, so there is nothing to wait
  // for.
  finished_one_.wait(lock, [&] { return std::ranges::find(running_, id) == running_.end(); });
  const auto done = std::ranges::find(finished_, id, &Done::id);
  if (done == finished_.end()) return {};
  Pixels pixels = std::move(done->pixels);
  finished_.erase(done);
  return pixels;
}

void Rasteriser::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
    if (stopping_) return;
    // Of equal priorities the earliest submitted wins.
    const auto first = std::ranges::min_element(queued_, {}, &Job::priority);
    Job job = std::move(*first);
    queued_.erase(first);
    // Noted before unlocking, or Await would find the job nowhere and give up.
    running_.push_back(job.id);
    lock.unlock();
    Pixels pixels = RasteriseDrawing(*job.svg, job.width);
    lock.lock();
    std::erase(running_, job.id);
    finished_.push_back({job.id, std::move(pixels)});
    finished_one_.notify_all();
  }
}

}  // namespace doorstep
