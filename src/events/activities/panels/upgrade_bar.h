#pragma once

#include "platform/scene/parts.h"

namespace doorstep {

class Image;
class SkeletonGraphic;
class Text;

// The HUD's bar of the upgrade-count track that a running activity installs: shown while an
// upgrade panel is open and the track is neither empty nor complete. It follows each new track.
class UpgradeBar final : public Component {
 public:
  void Regsiter();
  void SetUIActive(bool active) { ui_active_ = active; }
  void SetActive(bool show);
  void OnProgressChanged(int current, int total);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Child<Object> body_{this, "Body"};
  Child<Image> icon_{this, "Body/Icon"};
  Child<Image> progress_{this, "Body/Progress/Fill"};
  Child<Text> text_{this, "Body/Progress/Value"};
  Child<SkeletonGraphic> tap_{this, "Body/Progress/Tap"};
  bool ui_active_ = false;
};

}  // namespace doorstep
