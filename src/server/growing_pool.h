#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace doorstep::server {

// The server's threads. Each connection holds one while it is open, even one that says nothing, so
// a thread is added whenever every one is busy, up to `most`; above `least`, a thread that has had
// nothing to do for a while ends. Past `most` a connection waits for a thread.
class GrowingPool final : public httplib::TaskQueue {
 public:
  GrowingPool(size_t least, size_t most);
  ~GrowingPool() override;

  void enqueue(std::function<void()> job) override;
  // Lets the queued jobs finish, then ends every thread.
  void shutdown() override;

  size_t Threads();

 private:
  void Work();
  void AddThread();  // Call with the mutex held.
  void JoinEnded();  // Call with the mutex held.

  const size_t least_;
  const size_t most_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::map<std::thread::id, std::thread> threads_;
  std::vector<std::thread> ended_;
  size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace doorstep::server
