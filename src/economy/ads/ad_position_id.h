#pragma once

#include <string_view>

#include "core/vals.h"

namespace doorstep {

// What an advertising network would know this game by. None of these is registered anywhere.
struct AdPositionId {
  static constexpr std::string_view kWrapperAppId = "1000000000000000001";
  static constexpr std::string_view kWrapperAdUnitId = "00000000000000000000000000000001";

  static AdPositionId OfThisChannel() {
    return Vals::Instance().cur_android_channel_type == AndroidChannelType::taptap
               ? AdPositionId{"1000002", "100000201", "", "100002"}
               : AdPositionId{"1000001", "100000101", "100000102", "100001"};
  }

  std::string_view app_id;
  std::string_view reward_video_normal_code;
  std::string_view native_normal_code;
  std::string_view native_unified_code;
};

}  // namespace doorstep
