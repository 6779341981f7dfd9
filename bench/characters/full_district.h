#pragma once

#include <filesystem>
#include <memory>

#include "platform/scene/engine.h"

namespace doorstep {

// Launches into the first district on this profile, repeatably, and steps until its clock runs.
std::unique_ptr<Engine> EnterDistrict(const std::filesystem::path& profile);

// Enters the district, lets all its rooms to tenants of every career and enters it again, so that
// everything a player can own is there. Shops and whatever else the district gains come with it.
std::unique_ptr<Engine> EnterFullDistrict(const std::filesystem::path& profile);

// The bytes that this process's heap has in use, from every thread and library, in MiB.
double HeapInUse();

}  // namespace doorstep
