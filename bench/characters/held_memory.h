#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the game holds: its peak resident memory run alone, and its objects and heap sampled over
// a long run, so that a leak shows as a rise.

namespace doorstep {

// `doorstep-playtest` run alone on the profile from the scene, playing the script from its standard
// input: its peak resident memory in MiB, polled every 2 ms, or nothing if it did not start or
// failed. Its rusage will not do: a spawned child carries the parent's mark over its exec.
std::optional<double> PeakResidentMiBAlone(const std::filesystem::path& profile,
                                           const std::string& scene, const std::string& script);

struct Sample {
  int objects;
  double heap_mib;
};

// The objects alive and the heap in use now.
Sample TakeSample();

// Reports the objects' and the heap's rise over the samples, held to 1 % and 1 MiB: the mean of the
// last sixth against the first, so that what comes and goes within a day does not count.
void ReportFlat(const std::vector<Sample>& samples, const std::string& over);

}  // namespace doorstep
