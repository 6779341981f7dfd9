/*
 * Measures memory in two ways. The peak comes from a child process that is fed its script through
 * a pipe and watched through /proc until it exits; the flatness check compares early and late
 * samples of this process's own objects and heap.
 */
#include "bench/characters/held_memory.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "bench/characters/full_district.h"
#include "bench/targets.h"
#include "platform/base/assets.h"
#include "platform/scene/object.h"

extern char** environ;

namespace doorstep {
namespace {

// The high-water mark of a running process's resident memory.
double PeakResidentMiB(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string word; status >> word;) {
    // The kernel gives the mark in kB, so 204800 reads as 200 MiB. A process that has already
    // exited has no such line, and the 0 returned then cannot lower the caller's maximum.
    if (word == "VmHWM:" && status >> word) return std::stod(word) / 1024;
  }
  return 0;
}

template <class Figure>
double Rise(const std::vector<Sample>& samples, Figure figure) {
  // 30 samples compare the mean of the first 5 with that of the last 5; fewer than 12 compare one
  // with one. There must be at least one sample.
  const size_t few = std::max<size_t>(1, samples.size() / 6);
  double early = 0;
  double late = 0;
  for (size_t i = 0; i < few; ++i) {
    early += figure(samples[i]) / static_cast<double>(few);
    late += figure(samples[samples.size() - 1 - i]) / static_cast<double>(few);
  }
  return late - early;
}

}  // namespace

std::optional<double> PeakResidentMiBAlone(const std::filesystem::path& profile,
                                           const std::string& scene, const std::string& script) {
  const std::string program = (Assets::ProgramDir() / "doorstep-playtest").string();
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[0], STDIN_FILENO);
  // If the child kept its copy of the write end, its standard input would never reach end of file.
  posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  std::vector<std::string> words{program, "--profile", profile.string(), "--scene", scene, "-"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[0]);
  const bool written = !failed && write(pipe_ends[1], script.data(), script.size()) ==
                                      static_cast<ssize_t>(script.size());
  // Closing the last write end ends the script for the child.
  close(pipe_ends[1]);
  if (failed) return std::nullopt;
  double peak = 0;
  int status = 0;
  // With WNOHANG, 0 means still running; the call that ends the loop also reaps the child and
  // fills its status.
  while (waitpid(child, &status, WNOHANG) == 0) {
    peak = std::max(peak, PeakResidentMiB(child));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!written || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return peak;
}

Sample TakeSample() { return {Object::Count(), HeapInUse()}; }

void ReportFlat(const std::vector<Sample>& samples, const std::string& over) {
  const auto objects = [](const Sample& s) { return static_cast<double>(s.objects); };
  // The rise is a percentage of the first sample's count: 50 more objects on 10000 is 0.5 %.
  ReportAtMost("objects gained over " + over, 100 * Rise(samples, objects) / objects(samples[0]), 1,
               "%");
  ReportAtMost("heap gained over " + over,
               Rise(samples, [](const Sample& s) { return s.heap_mib; }), 1, "MiB");
}

}  // namespace doorstep
