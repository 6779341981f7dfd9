#pragma once

#include <optional>
#include <string>

#include "rooms/remarks/overhead_widget.h"
#include "ui/base/pool.h"

namespace doorstep {

class Image;
class RectTransform;
class Text;

// The face at a bubble's corner.
enum class Mood { Negative = -1, None, Positive };

struct Speech {
  std::string text;
  Mood mood = Mood::None;
  // For a pet: 0 is a cat, and any other kind a dog.
  std::optional<int> pet_kind = {};
  // With a shopkeeper's buff: the chance of praise that it gave, in per cent.
  std::optional<int> buff_rate = {};
};

// A speech bubble. It fits its line, and closes by itself after `stayTime`.
class CommonTalking final : public OverheadWidget {
 public:
  void Show(Ref<Object> target, const Speech& speech);
  // Puts it in a member of `holder`, and clears that when the bubble goes back to the pool, so that
  // the holder never closes somebody else's line.
  void HoldIn(Owner holder, Ref<CommonTalking>& member);

 private:
  void ShowBuff(std::optional<int> rate);
  // A speaker near the screen's side or below a HUD button: the balloon slides along to stay whole
  // in view and off the buttons, and its tail stays over the head. One that still lies over a
  // button is hidden until it is clear.
  void OnFollowed() override;

  Value<float> stay_time_{this, "stayTime", 3};
  Value<Color> default_color_{this, "defaultColor"};
  Value<Color> buff_color_{this, "buffColor"};
  Child<Text> talking_word_{this, "Words"};
  Child<Image> background_{this, "Balloon"};
  Child<RectTransform> balloon_{this, "Balloon"};
  Child<Image> tail_{this, "Tail"};
  Child<Image> emotion_icon_{this, "Face"};
  Child<Object> buff_trs_{this, "Buff"};
  Child<Text> buff_text_{this, "Buff/Value"};
};

class CommonTalkingPool final : public AMonoPool<CommonTalkingPool, CommonTalking> {
 public:
  Ref<CommonTalking> ShowAtPos(Ref<Object> target, const Speech& speech);

 private:
  std::string PrefabPath() const override { return "Prefabs/UI/ComTalkingShow"; }
};

}  // namespace doorstep
