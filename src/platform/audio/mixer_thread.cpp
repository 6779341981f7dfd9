/*
 * Serves a queue of commands on a thread that owns the Mixer from opening to closing. Failures
 * travel back: Serve collects them, and the next Post or WaitUntilIdle reports them on its
 * caller's thread. `mutex_` guards the queue, the errors and `open_`, and is released while a
 * command runs, so posting does not wait for a clip to load.
 */
#include "platform/audio/mixer_thread.h"

#include <SDL_thread.h>

#include <utility>

#include "platform/audio/mixer.h"
#include "platform/base/fault.h"

namespace doorstep {

void MixerThread::Start() {
  if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

void MixerThread::Post(Command command) {
  const std::lock_guard lock(mutex_);
  commands_.push_back(std::move(command));
  changed_.notify_all();
  ReportErrors();
}

void MixerThread::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return failed_ || (open_ && commands_.empty()); });
  ReportErrors();
}

void MixerThread::Run(std::stop_token stop) {
  try {
    Mixer mixer(recording_);
    Serve(stop, mixer);
  } catch (const std::exception&) {
    // No device is not an error: the game plays in silence.
    const std::lock_guard lock(mutex_);
    failed_ = true;
    changed_.notify_all();
  }
  SDL_TLSCleanup();  // SDL does this only for threads of its own.
}

void MixerThread::Serve(std::stop_token stop, Mixer& mixer) {
  std::unique_lock lock(mutex_);
  open_ = true;
  changed_.notify_all();
  while (changed_.wait(lock, stop, [this] { return !commands_.empty(); }) &&
         !stop.stop_requested()) {
    // The emptied entry keeps its place, or WaitUntilIdle would see an empty queue while the
    // command is still running.
    const Command command = std::move(commands_.front());
    lock.unlock();
    try {
      command(mixer);
      lock.lock();
    } catch (const std::exception& error) {
      lock.lock();
      errors_.emplace_back(error.what());
    }
    commands_.pop_front();
    changed_.notify_all();
  }
}

void MixerThread::ReportErrors() {
  for (const std::string& error : std::exchange(errors_, {})) Fault("Cannot play {}", error);
}

}  // namespace doorstep
