#pragma once

#include <string>

#include "city/prosperity/prosperity_level_info.h"
#include "platform/canvas/pointer.h"
#include "ui/framework/panel.h"

namespace doorstep {

// What an unlock is called, its picture, and the card that a press shows. A missing row leaves
// the item as it was.
struct UnlockLook {
  std::string name;
  std::string tip_title;
  std::string tip_content;
  Sprite icon;
};

// A small unlock on a prosperity page or the level-up panel: a tenant, a shop, new furniture...
class NormalProsperityLevelItem final : public UIItemBase, public PressHandler {
 public:
  void InitItem(int id, ProsperityLevelUnlockType type, bool locked, float scaler, bool outline);

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  Child<Image> icon_{this, "Icon"};
  Child<Text> name_{this, "Name"};
  Child<Image> name_bg_{this, "NameBg"};
  Child<Object> lock_{this, "Lock"};
  Child<Object> outline_{this, "Outline"};
  Child<RectTransform> tip_at_{this, "TipAt"};

  ProsperityLevelUnlockType type_{};
  bool pressed_ = false;
  std::string tip_title_;
  std::string tip_content_;
};

// A big unlock: a district, a zone, a new system or a landlord's room.
class SpecialProsperityLevelItem final : public UIItemBase, public PressHandler {
 public:
  void InitItem(int id, ProsperityLevelUnlockType type, bool locked, float scaler);

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  Child<Image> icon_{this, "Icon"};
  Child<Text> name_{this, "Name"};
  Child<Image> name_bg_{this, "NameBg"};
  Child<Object> lock_{this, "Lock"};
  Child<RectTransform> tip_at_{this, "TipAt"};

  ProsperityLevelUnlockType type_{};
  std::string tip_title_;
  std::string tip_content_;
};

// Exposed for the tests.
UnlockLook NormalUnlockLook(int id, ProsperityLevelUnlockType type);
UnlockLook SpecialUnlockLook(int id, ProsperityLevelUnlockType type);

}  // namespace doorstep
