#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace doorstep {

class PublicServiceBuild;
class SpriteRenderer;
struct Material;

// Anything that stands in a building and is replaced as it is upgraded. It can shine as the
// selected piece, fade into a preview, drop in and lift out.
class FurnitureItemBase : public Component {
 public:
  virtual void Init(Ref<PublicServiceBuild> build) { owner_build_ = build; }
  virtual void OnEnter();
  virtual void OnExit(Action on_finish);

  void SetSelectedState();
  void ResetOriMat();
  // For a copy that is destroyed afterwards: it cannot be undone.
  void SetPreviewState();
  bool IsSelected() const { return selected_; }

 protected:
  // Those that it had when first asked.
  const std::vector<Ref<SpriteRenderer>>& Sprites();
  void DropIn(const std::vector<Ref<Object>>& parts);
  void LiftOut(const std::vector<Ref<Object>>& parts, Action on_finish);

  Ref<PublicServiceBuild> owner_build_;

 private:
  std::optional<std::vector<Ref<SpriteRenderer>>> sprites_;
  std::vector<const Material*> last_materials_;
  bool selected_ = false;
};

}  // namespace doorstep
