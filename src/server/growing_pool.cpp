#include "server/growing_pool.h"

#include <chrono>

namespace doorstep::server {
namespace {

// How long a thread above the least number waits for work before it ends.
constexpr std::chrono::seconds kSpareThreadLife{10};

}  // namespace

GrowingPool::GrowingPool(size_t least, size_t most) : least_(least), most_(std::max(least, most)) {
  const std::lock_guard lock(mutex_);
  while (threads_.size() < least_) AddThread();
}

GrowingPool::~GrowingPool() { shutdown(); }

void GrowingPool::enqueue(std::function<void()> job) {
  const std::lock_guard lock(mutex_);
  JoinEnded();
  jobs_.push_back(std::move(job));
  if (idle_ < jobs_.size() && threads_.size() < most_) {
    AddThread();
  } else {
    wake_.notify_one();
  }
}

void GrowingPool::shutdown() {
  std::map<std::thread::id, std::thread> threads;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    threads.swap(threads_);
    JoinEnded();
  }
  wake_.notify_all();
  for (auto& [id, thread] : threads) thread.join();
}

size_t GrowingPool::Threads() {
  const std::lock_guard lock(mutex_);
  return threads_.size();
}

void GrowingPool::AddThread() {
  std::thread thread([this] { Work(); });
  const std::thread::id id = thread.get_id();
  threads_.emplace(id, std::move(thread));
}

// A thread cannot join itself, so one that ends leaves its handle for the next caller to join.
void GrowingPool::JoinEnded() {
  for (std::thread& thread : ended_) thread.join();
  ended_.clear();
}

void GrowingPool::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    const bool woken =
        wake_.wait_for(lock, kSpareThreadLife, [this] { return stopping_ || !jobs_.empty(); });
    --idle_;
    if (jobs_.empty() && (stopping_ || (!woken && threads_.size() > least_))) break;
    if (jobs_.empty()) continue;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
  // While stopping, shutdown() holds the handle and joins it.
  if (const auto self = threads_.find(std::this_thread::get_id()); self != threads_.end()) {
    ended_.push_back(std::move(self->second));
    threads_.erase(self);
  }
}

}  // namespace doorstep::server
