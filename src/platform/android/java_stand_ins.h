#pragma once

#include <string_view>

#include "platform/android/java.h"

namespace doorstep {

// What a method of the Android side does on this machine, or nothing if there is no such method.
Java::Method FindStandIn(std::string_view class_name, std::string_view method);

}  // namespace doorstep
