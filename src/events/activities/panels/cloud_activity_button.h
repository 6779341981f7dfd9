#pragma once

#include <cstdint>
#include <string>

#include "events/activities/cloud_activity_info.h"
#include "events/activities/cloud_activity_owners.h"
#include "platform/scene/parts.h"

namespace doorstep {

class Image;
class RectTransform;
class Text;

// One activity's button on the HUD (Prefabs/UI/CloudActivityButton): its icon, grey under a lock
// while the activity is only announced, its name, the time left to its start or its end, and a red
// dot. The HUD ticks it each frame; its text changes at most once a second, and only then is the
// HUD drawn again.
class CloudActivityButton final : public Component {
 public:
  static constexpr std::string_view kPath = "Prefabs/UI/CloudActivityButton";
  static constexpr Color GREY = Color::Rgb(0xBCBCBC);

  void Bind(const CloudActivityInfo& info, const CloudActivityButtonConfig& config);
  void SetCallBack(CloudActivityStep on_unlock, CloudActivityStep on_lock);
  // The lock by the activity's window, and the countdown.
  void Update();
  void SetRedPoint(bool show);
  void SetIconStatus(bool unlocked);
  void SetTime(const std::string& text);
  void Hide();
  void DestoryGO();

  const CloudActivityInfo& info() const { return info_; }
  bool IsUnlocked() const { return is_unlocked_; }
  // Where rewards fly to.
  Ref<Object> iconTrans() const;

 private:
  void OnTap();

  CloudActivityInfo info_;
  Child<Image> icon_{this, "Icon"};
  Child<Image> picture_{this, "Icon/Picture"};
  Child<Image> decorate_{this, "Icon/Decorate"};
  Child<Object> lock_{this, "Icon/Lock"};
  Child<Image> lock_icon_{this, "Icon/Lock/Icon"};
  Child<Text> name_{this, "Plate/Name"};
  Child<Text> time_{this, "Plate/Time"};
  Child<Object> red_point_{this, "Icon/RedPoint"};
  bool is_unlocked_ = false;
  bool has_decoration_ = false;
  // The whole second of the server's clock that the text was written for.
  int64_t written_second_ = -1;
  CloudActivityStep on_unlock_ = nullptr;
  CloudActivityStep on_lock_ = nullptr;
};

}  // namespace doorstep
