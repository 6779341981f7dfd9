// The features that run the server's activities, each declared once in its own folder:
//
//   DOORSTEP_CLOUD_ACTIVITY(SevenSign, {.type = CloudActivityType::SevenSign,
//                                       .fresh = &RefreshSign,
//                                       .name = "ActivitySignUI_Title",
//                                       .button = {"UI/Icons/Calendar", Color::Rgb(0x8A5A2B)},
//                                       .on_unlock = &OpenSignIn, .on_lock = &ShowSignComing});
//
// A type that nobody owns is still listed, so that the look-ups see it, but gets no button on the
// HUD. Each step is optional.
#pragma once

#include <string_view>
#include <vector>

#include "events/activities/cloud_activity_info.h"
#include "platform/base/math.h"

namespace doorstep {

// The art of a type's button on the HUD.
struct CloudActivityButtonConfig {
  std::string_view iconSprite;  // empty: the type has no button
  Color lockColor = Color::Rgb(0xFFFFFF);
  std::string_view decorate;  // a festival edition's decoration, if it has one

  explicit operator bool() const { return !iconSprite.empty(); }
};

using CloudActivityStep = void (*)(const CloudActivityInfo&);

struct CloudActivityOwner {
  CloudActivityType type = CloudActivityType::None;
  // A new instance, whose key differs from the one saved: the owner starts afresh.
  CloudActivityStep fresh = nullptr;
  // Every build of the list hands each instance over, new or not.
  CloudActivityStep init = nullptr;
  // False for an owner that lists a running instance itself, once its own data has come.
  bool lists_running = true;
  // The text key of the activity's name, written on its button above the countdown.
  std::string_view name;
  CloudActivityButtonConfig button;
  // Taps on its button, while it runs and while it is only announced.
  CloudActivityStep on_unlock = nullptr;
  CloudActivityStep on_lock = nullptr;
  // The instance has left the list: its window is over, or the owner ended it. Heard at every
  // scene start without registering again, as the listeners of RegisterOnOverdue are not.
  CloudActivityStep overdue = nullptr;
  // Whether its running button shows a red dot, asked once a second.
  bool (*red_point)(const CloudActivityInfo&) = nullptr;
};

// Lives for the whole program, as the features' registry does. Returns true, so that it can
// initialise a static.
bool RegisterCloudActivityOwner(std::string_view name, const CloudActivityOwner& owner);

// The owner of a type, or null.
const CloudActivityOwner* CloudActivityOwnerOf(CloudActivityType type);

// Write it once, at namespace scope in a .cpp file of the owner's own folder.
#define DOORSTEP_CLOUD_ACTIVITY(Name, ...)                                \
  [[maybe_unused]] static const bool cloud_activity_##Name##_registered = \
      ::doorstep::RegisterCloudActivityOwner(#Name, ::doorstep::CloudActivityOwner __VA_ARGS__)

}  // namespace doorstep
