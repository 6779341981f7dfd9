#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip_player.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "ui/base/pool.h"

namespace doorstep {

// A line of text that rises over the screen, fades, and goes back to its pool by itself.
class CommonTipsUI final : public CommonPoolObj {
 public:
  void ShowTips(std::string_view tips);
  // For this showing only.
  void SetContentColor(Color color);
  void Release() override;
  bool Showing() const { return !has_released_; }
  const std::string& Content() const { return tip_content_text_->Content(); }
  // Where the body goes over its whole rise, around where the tip stands.
  Rect Reach() const;

 private:
  void OnCreate() override;
  void OnAlphaComplete() { Release(); }

  Child<Text> tip_content_text_{this, "Content"};
  Child<ClipPlayer> rise_{this, "Body"};
  Color usual_color_;
  bool has_released_ = false;
};

class CommonTipsUIPool final : public AMonoPool<CommonTipsUIPool, CommonTipsUI> {
 public:
  // `pos` is in canvas units from the middle of the screen. The tip stands there, or as much lower
  // as it takes to keep it readable all its life: off the HUD's top bar and the open windows'
  // titles and the fields that the player types in, and below the tips still showing. The same
  // words again take the place of those still showing, rather than pile up below them.
  Ref<CommonTipsUI> ShowAtPos(Vec2 pos, std::string_view tips);

 private:
  std::string PrefabPath() const override { return "Prefabs/UI/CommonTipsUI"; }
  // A window that opens while tips show may push them down too.
  void OnLateUpdate() override;
  void KeepInLane(size_t index);

  std::vector<Ref<CommonTipsUI>> shown_;
};

// ShowTip(Tr("Shop_SoldOut"));
Ref<CommonTipsUI> ShowTip(std::string_view text, float height = 650);

}  // namespace doorstep
